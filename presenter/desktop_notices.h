#pragma once

#include <cstdint>
#include <string>

#include "core/settings_model.h"
#include "platform/notifier.h"

namespace dialtally {

// The events that matter, told to the desktop besides the meter's own sound, colour and boxes,
// unless the Notifications setting is off: a warning reached, a dropped connection, a session
// recovered after a crash, a configuration that could not be saved.
class DesktopNotices {
  public:
    // The settings are read as each notice goes, so the notices may be made before them.
    DesktopNotices(Notifier& notifier, const SettingsModel& settings)
        : notifier_(notifier), settings_(settings) {}

    // `session` is the live session time in tenths of a second.
    void WarningReached(const std::string& setup, int32_t session);
    void ConnectionDropped(const std::string& setup);
    void SessionRecovered(const std::string& message);
    void SaveFailed(const std::string& message);

  private:
    void Send(const std::string& summary, const std::string& body);

    Notifier& notifier_;
    const SettingsModel& settings_;
};

}  // namespace dialtally

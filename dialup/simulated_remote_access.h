#pragma once

#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "dialup/remote_access.h"
#include "dialup/simulated_calls.h"

namespace dialtally {

inline constexpr const char* kSimulatedEntry = "Simulated Modem";

// A modem that is not there: one entry, whose calls go as the script says (see
// ParseSimulatedScript), for trying the dialer and for tests.
class SimulatedRemoteAccess final : public RemoteAccess {
  public:
    explicit SimulatedRemoteAccess(std::string script) : script_(std::move(script)) {}

    RasResult<EntryCount> ListEntries(std::span<EntryName> records) override;
    RasResult<ConnectionHandle> Dial(const DialParams& params, QObject* receiver) override;
    // As the script says ("nocredentials").
    bool NeedsCredentials(const std::string& entry) override;
    RasResult<ConnectionStatus> GetConnectStatus(ConnectionHandle handle) override;
    // The simulated line is free at once.
    DialError HangUp(ConnectionHandle handle) override;
    EntryLink EntryConnection(const std::string& entry) override;
    // A device error names the word of the script that was not understood.
    bool ErrorString(DialError error, std::string& text) const override;

  private:
    struct Call {
        DialCall dial;
        SimulatedCall script;
        QTimer answer;
        QTimer drop;
    };

    void Answer(ConnectionHandle handle);

    std::string script_;
    std::map<ConnectionHandle, std::unique_ptr<Call>> calls_;
    ConnectionHandle nextHandle_ = 1;
    std::size_t callsMade_ = 0;
    std::string scriptError_;
};

}  // namespace dialtally

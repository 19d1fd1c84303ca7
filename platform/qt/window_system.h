#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/program_paths.h"
#include "platform/diagnostics.h"

namespace dialtally {

// The window system a program's QApplication starts on, chosen before it exists.
//
// Wayland lets no client place its windows or keep them above others, and the meter's windows
// rely on both (the saved places, keep-on-top). So in a Wayland session that also names an X
// server (DISPLAY: Xwayland), the meter runs as an X client there, where both work; natively on
// Wayland only without one. A platform chosen by the user (-platform, QT_QPA_PLATFORM) is kept.

// The platform list to hand Qt for a program whose windows are placed and kept on top: X first,
// Wayland should the X server not answer. None when the user chose, or no X server is named.
std::optional<std::string> PlatformForPlacedWindows(
    const std::optional<std::string>& platformOption, const EnvironmentLookup& environment);

// Why `program` cannot start: the session is Wayland alone (WAYLAND_DISPLAY, no DISPLAY, nothing
// chosen) and Qt's Wayland platform is not installed, where Qt itself would abort.
std::optional<std::string> MissingWaylandPlatform(std::string_view program,
                                                  const std::optional<std::string>& platformOption,
                                                  const EnvironmentLookup& environment,
                                                  bool waylandInstalled);

// The line `program` says before it ends when Qt could start no window system: no display
// (LacksDisplay), or a Wayland session alone without Qt's Wayland platform. None when it can.
std::optional<std::string> WhyNoWindowSystem(std::string_view program,
                                             const std::optional<std::string>& platformOption);

// Whether Qt's Wayland platform plugin is in one of the directories Qt loads plugins from.
bool QtWaylandInstalled(const EnvironmentLookup& environment);

// The command line handed to QApplication: the program's own, with the platform chosen in
// front. It outlives the application, which keeps a reference to its count.
class QtCommandLine {
  public:
    QtCommandLine(int argc, char** argv, const std::optional<std::string>& platform);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;
    int& Count() { return count_; }
    char** Words() { return words_.data(); }

  private:
    std::string platformOption_ = "-platform";
    std::string platform_;
    std::vector<char*> words_;
    int count_ = 0;
};

// What the meter cannot do on the platform Qt started, said once on standard error and in the
// diagnostic log; the diagnostic log also names the platform.
void ReportWindowSystem(const QString& platformName, Diagnostics& diagnostics);

// What is said on native Wayland, after "dialtally: " on standard error.
inline constexpr std::string_view kNativeWaylandNotice =
    "running on Wayland without an X server (Xwayland): windows open where the desktop puts them "
    "and cannot stay on top, the clipboard is captured only while the meter has the focus, and "
    "the tray icon needs a StatusNotifierItem tray";

}  // namespace dialtally

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/general_settings.h"
#include "log/session_log_recorder.h"
#include "platform/desktop_profile.h"
#include "platform/program_launcher.h"

namespace dialtally {

inline constexpr std::string_view kDefaultTextEditor = "xdg-open";
inline constexpr int kEditorLimit = 253;

// Opening the session log in the text editor or the companion viewer: the "&Edit" (8005) and
// "&View" (8026) menu commands and the Log page's "Edit Log" (7117) and "View Log" (7165)
// buttons. The log path always reaches the program as one argument, blanks and all; nothing
// goes through a shell. A program that cannot be started fails silently.
class LogCommands {
  public:
    // `viewer` is the companion viewer's path, empty when there is none.
    LogCommands(SessionLogRecorder& log, DesktopProfile& profile, ProgramLauncher& launcher,
                std::filesystem::path viewer);

    // 8005: LogPath is made again for the configured log mode, then opened in the editor.
    void EditLog();
    // 7117: the file of the mode selected on the Log page, which LogPath does not follow.
    void EditLogOfMode(int32_t logMode);
    // 8026: the current LogPath, as it stands, in the viewer.
    void ViewLog();
    // 7165: the file of the mode selected on the Log page, in the viewer.
    void ViewLogOfMode(int32_t logMode);

    // The menus offer View only when there is a viewer.
    bool HasViewer() const { return !viewer_.empty(); }
    // [Extensions] txt of the system profile, at most 253 characters and cut at its first
    // blank; "xdg-open" when the key is missing or empty.
    std::string TextEditor();

  private:
    void Edit(const std::filesystem::path& file);
    void Open(const std::string& commandLine, const std::filesystem::path& file);

    SessionLogRecorder& log_;
    DesktopProfile& profile_;
    ProgramLauncher& launcher_;
    std::filesystem::path viewer_;
};

}  // namespace dialtally

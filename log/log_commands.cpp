#include "log/log_commands.h"

#include "log/append_file.h"

#include "config/text_encoding.h"

namespace dialtally {

LogCommands::LogCommands(SessionLogRecorder& log, DesktopProfile& profile,
                         ProgramLauncher& launcher, std::filesystem::path viewer)
    : log_(log), profile_(profile), launcher_(launcher), viewer_(std::move(viewer)) {}

void LogCommands::EditLog() {
    log_.RemakeLogPath();
    Edit(log_.LogPath());
}

void LogCommands::EditLogOfMode(int32_t logMode) {
    Edit(log_.MakeLogFileName(logMode));
}

void LogCommands::Edit(const std::filesystem::path& file) {
    // Before the first record there is no log yet, and an editor or a desktop opener may
    // refuse a name that does not exist: it gets the empty, private log instead.
    AppendToFile(file, "", false);
    Open(TextEditor(), file);
}

void LogCommands::ViewLog() {
    if (HasViewer()) {
        Open(QuoteCommandWord(viewer_.string()), log_.LogPath());
    }
}

void LogCommands::ViewLogOfMode(int32_t logMode) {
    if (HasViewer()) {
        Open(QuoteCommandWord(viewer_.string()), log_.MakeLogFileName(logMode));
    }
}

std::string LogCommands::TextEditor() {
    const auto value = profile_.ProfileString("Extensions", "txt");
    std::string editor(CutToCharacters(value.value_or(""), kEditorLimit));
    // Such values carry a document placeholder after the program's name.
    editor = editor.substr(0, editor.find(' '));
    if (editor.empty()) {
        return std::string(kDefaultTextEditor);
    }
    return editor;
}

void LogCommands::Open(const std::string& commandLine, const std::filesystem::path& file) {
    // The result is not looked at: a program that cannot be started fails silently.
    launcher_.Start(commandLine, {file.string()}, ShowState::Normal);
}

}  // namespace dialtally

#include "ui/autostart_entry.h"

#include <QStandardPaths>
#include <system_error>

#include "config/atomic_file.h"

namespace dialtally {

namespace {

// One word of an Exec line: quoted, with the characters that the quotes do not protect escaped,
// and then escaped again as the text of a desktop entry's value.
std::string ExecWord(const std::string& word) {
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\') {
            value += '\\';
        } else if (c == '%') {
            value += '%';
        }
        value += c;
    }
    return value;
}

}  // namespace

AutostartEntry::AutostartEntry(const SettingsModel& settings, std::filesystem::path entry,
                               std::filesystem::path program, Reporter report)
    : settings_(settings),
      entry_(std::move(entry)),
      program_(std::move(program)),
      report_(std::move(report)) {}

std::filesystem::path AutostartEntry::DesktopLocation() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "autostart" /
           "org.dialtally.Dialtally.desktop";
}

std::string AutostartEntry::EntryText(const std::filesystem::path& program) {
    return "[Desktop Entry]\nType=Application\nName=Dialtally\n"
           "Comment=Meter the time you are on line from the start of the session\n"
           "Exec=" +
           ExecWord(program.string()) +
           "\nIcon=org.dialtally.Dialtally\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

void AutostartEntry::SettingsChanged(const SettingsChange& change) {
    if (!change.Wrote(KeyOf(&GeneralSettings::Autostart))) {
        return;
    }
    std::error_code error;
    if (settings_.Settings().Autostart == 0) {
        std::filesystem::remove(entry_, error);
        if (error) {
            report_("Cannot remove " + entry_.string() + ": " + error.message());
        }
        return;
    }
    std::filesystem::create_directories(entry_.parent_path(), error);
    const WriteResult written = WriteFileAtomically(entry_, EntryText(program_));
    if (!written.ok) {
        report_(written.error);
    }
}

}  // namespace dialtally

// dialtly: the companion log viewer of the meter.
#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "log/pace_history.h"
#include "platform/qt/local_wall_clock.h"
#include "platform/qt/program_arguments.h"
#include "platform/qt/screen_fit.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/window_system.h"
#include "viewer/csv_mode.h"
#include "viewer/log_follower.h"
#include "viewer/log_window.h"
#include "viewer/viewer_source.h"

namespace {

constexpr const char* kUsage =
    "Usage: dialtly [LOGFILE]\n"
    "       dialtly --csv [LOGFILE]\n"
    "Shows the meter's session log: the sessions of a month, their sums and a chart.\n"
    "Without LOGFILE the log files in the program directory are read.\n"
    "  --csv      write every record as CSV to standard output; no window\n"
    "  --version  print the version\n"
    "  --help     print this text\n";

bool IsViewerOption(std::string_view word) {
    return word == "--help" || word == "--version" || word == "--csv";
}

}  // namespace

int main(int argc, char** argv) {
    const dialtally::ProgramArguments arguments =
        dialtally::SplitProgramArguments(argc, argv, IsViewerOption);
    if (arguments.unknown) {
        std::fprintf(stderr, "dialtly: unknown option %s\n", arguments.unknown->c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
    bool csv = false;
    std::vector<std::string> words;
    for (const std::string& word : arguments.words) {
        if (word == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (word == "--version") {
            std::printf("dialtly (%s) %s\n", std::string(dialtally::kProductName).c_str(),
                        std::string(dialtally::kVersionNumber).c_str());
            return 0;
        }
        if (word == "--csv") {
            csv = true;
        } else {
            words.push_back(word);
        }
    }
    // The viewer's own path, before Qt is there to tell it: CSV mode needs no display.
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const dialtally::ViewerSource source =
        dialtally::ResolveViewerSource(self, words, dialtally::ProcessEnvironment());
    if (csv) {
        return dialtally::WriteCsvOfFiles(source.files, source.hints, std::cout, std::cerr);
    }

    // Native on Wayland where Qt's platform for it is there (Qt's own choice): the viewer places
    // no window and keeps none on top.
    if (const auto why = dialtally::WhyNoWindowSystem("dialtly", arguments.platform)) {
        std::fputs(why->c_str(), stderr);
        return 1;
    }
    dialtally::KeepToTheSessionBus();
    QApplication application(argc, argv);
    dialtally::LocalWallClock clock;
    QApplication::setApplicationName(QStringLiteral("dialtly"));
    QApplication::setApplicationDisplayName(dialtally::LogWindow::ProgramName());
    QApplication::setDesktopFileName(QStringLiteral("org.dialtally.Dialtally.LogViewer"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.dialtally.Dialtally")));
    const dialtally::ScreenFitting screenFitting;
    dialtally::LogFollower follower(source.files, source.hints);
    follower.ReadOn();
    // The forecast from the total the meter last saved, read again at each reading.
    const auto forecast = [&source, &clock](const std::vector<dialtally::LogRow>& rows) {
        const dialtally::LocalTime now = clock.LocalNow();
        const auto setup = dialtally::ReadCurrentSetup(source.configFile, now);
        return setup ? dialtally::PaceForecastText(rows, setup->title, setup->entry,
                                                   setup->entry.TotalTime, now, source.dates)
                     : std::nullopt;
    };
    dialtally::LogWindow window(follower, forecast);
    window.show();
    return QApplication::exec();
}

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <cstdio>

#include "config/program_paths.h"
#include "core/version.h"
#include "dialup/remote_access_factory.h"
#include "log/sysfs_interface_counters.h"
#include "platform/qt/desktop_locale.h"
#include "platform/qt/desktop_notifier.h"
#include "platform/qt/device_modem_status.h"
#include "platform/qt/event_sound_player.h"
#include "platform/qt/local_wall_clock.h"
#include "platform/qt/monotonic_clock.h"
#include "platform/qt/posix_program_launcher.h"
#include "platform/qt/proc_process_table.h"
#include "platform/qt/program_arguments.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_diagnostics.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_window_timers.h"
#include "platform/qt/screen_fit.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/termination_signals.h"
#include "platform/qt/window_system.h"
#include "ui/command_line.h"
#include "ui/program_services.h"
#include "ui/timer_app.h"

using dialtally::SingleInstance;

namespace {

// The meter's windows keep their places and stay on top only on an X server: Xwayland in a
// Wayland session that has one.
std::optional<std::string> MeterPlatform(const dialtally::ProgramArguments& arguments) {
    return dialtally::PlatformForPlacedWindows(arguments.platform, dialtally::ProcessEnvironment());
}

// On standard error always, and in a box where the user may have started us from a menu.
int ReportRefusal(const SingleInstance& instance, const dialtally::ProgramArguments& arguments,
                  int argc, char** argv) {
    std::fprintf(stderr, "dialtally: %s\n", instance.Refusal().c_str());
    if (!dialtally::WhyNoWindowSystem("dialtally", arguments.platform)) {
        dialtally::KeepToTheSessionBus();
        dialtally::QtCommandLine qtCommandLine(argc, argv, MeterPlatform(arguments));
        QApplication application(qtCommandLine.Count(), qtCommandLine.Words());
        QMessageBox::critical(nullptr, QStringLiteral("Dialtally"),
                              QString::fromStdString(instance.Refusal()));
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const dialtally::ProgramArguments arguments =
        dialtally::SplitProgramArguments(argc, argv, dialtally::IsMeterOption);
    if (arguments.unknown) {
        std::fprintf(stderr, "dialtally: unknown option %s\n", arguments.unknown->c_str());
        std::fputs(dialtally::kUsage.data(), stderr);
        return 2;
    }
    const dialtally::CommandLine commandLine =
        dialtally::ParseCommandLine(dialtally::JoinArguments(arguments.words));
    if (commandLine.help) {
        std::fputs(dialtally::kUsage.data(), stdout);
        return 0;
    }
    if (commandLine.version) {
        std::printf("%s\n", dialtally::WindowTitle().c_str());
        return 0;
    }
    // Before anything else: a second start hands over to the running meter, touching no file
    // and needing no display.
    SingleInstance instance;
    const auto claim = instance.Take(commandLine.closeRequest ? SingleInstance::Request::Close
                                                              : SingleInstance::Request::Restore);
    if (claim != SingleInstance::Claim::First) {
        return claim == SingleInstance::Claim::HandedOver
                   ? 0
                   : ReportRefusal(instance, arguments, argc, argv);
    }
    if (const auto why = dialtally::WhyNoWindowSystem("dialtally", arguments.platform)) {
        std::fputs(why->c_str(), stderr);
        return 1;
    }
    if (!dialtally::KeepToTheSessionBus()) {
        std::fputs("dialtally: no session bus: no keyring and no desktop notifications\n", stderr);
    }

    dialtally::QtCommandLine qtCommandLine(argc, argv, MeterPlatform(arguments));
    QApplication application(qtCommandLine.Count(), qtCommandLine.Words());
    QApplication::setApplicationName(QStringLiteral("dialtally"));
    // The desktop matches the windows to the installed launcher and its icon by this name.
    QApplication::setDesktopFileName(QStringLiteral("org.dialtally.Dialtally"));
    QApplication::setQuitOnLastWindowClosed(false);
    instance.Serve();
    // Before the first window shows: each one opens within the screen it opens on.
    const dialtally::ScreenFitting screenFitting;

    // The services of the system, made here and nowhere else.
    dialtally::MonotonicClock clock;
    dialtally::LocalWallClock wallClock;
    dialtally::QtWindowTimers timers;
    dialtally::EventSoundPlayer sounds(QStringLiteral(":/sounds/20017.wav"));
    dialtally::QtMessageBoxes boxes;
    dialtally::QtClipboard clipboard;
    dialtally::QtDiagnostics diagnostics;
    dialtally::ReportWindowSystem(QGuiApplication::platformName(), diagnostics);
    dialtally::PosixProgramLauncher launcher;
    dialtally::ProcProcessTable processes;
    dialtally::DeviceModemStatus portLines;
    dialtally::SysfsInterfaceCounters interfaceCounters;
    dialtally::DesktopNotifier notifier(QDBusConnection::sessionBus(), diagnostics);
    const dialtally::ProgramPaths paths = dialtally::ResolveProgramPaths(
        QApplication::applicationFilePath().toStdString(), dialtally::ProcessEnvironment());
    dialtally::SystemDesktopProfile desktopProfile(paths.programDir);
    const auto remoteAccess = [&diagnostics](const dialtally::GeneralSettings& settings) {
        return dialtally::MakeRemoteAccess(settings, diagnostics);
    };
    const dialtally::ProgramServices services{.clock = clock,
                                              .wallClock = wallClock,
                                              .timers = timers,
                                              .sounds = sounds,
                                              .boxes = boxes,
                                              .clipboard = clipboard,
                                              .launcher = launcher,
                                              .starter = launcher,
                                              .processes = processes,
                                              .desktopProfile = desktopProfile,
                                              .portLines = portLines,
                                              .interfaceCounters = interfaceCounters,
                                              .remoteAccess = remoteAccess,
                                              .paths = paths,
                                              .diagnostics = diagnostics,
                                              .notifier = notifier};

    dialtally::CTimerApp timerApp(services, commandLine);
    QObject::connect(&instance, &SingleInstance::Requested, &application,
                     [&timerApp](SingleInstance::Request r) {
                         r == SingleInstance::Request::Close ? timerApp.CloseRequest()
                                                             : timerApp.RestoreRequest();
                     });
    dialtally::TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &dialtally::TerminationSignals::Received, &application,
                     [&timerApp] { timerApp.CloseRequest(); });
    // The desktop ending the session: the same orderly end.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&timerApp](QSessionManager&) { timerApp.CloseRequest(); });
    timerApp.Start();
    return QApplication::exec();
}

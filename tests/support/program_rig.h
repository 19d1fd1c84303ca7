#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/session_checkpoint.h"
#include "dialup/remote_access_factory.h"
#include "log/sysfs_interface_counters.h"
#include "platform/qt/posix_program_launcher.h"
#include "platform/qt/proc_process_table.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/fake_time.h"
#include "tests/support/file_dates.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scripted_boxes.h"
#include "ui/command_line.h"
#include "ui/program_services.h"
#include "ui/timer_app.h"

namespace dialtally::testing {

// The whole program on fake clocks, keeping its files in a directory of its own. Real
// processes and the dial-up service the file chooses; fakes for what a test must see or answer.
class ProgramRig {
  protected:
    // The desktop's notices are recorded, or go to `notifier`.
    ProgramRig() : ProgramRig(notices_) {}
    explicit ProgramRig(Notifier& notifier) : notifier_(notifier) {
        time_.Set(2026, 12, 22, 10, 0, 0);
    }

    std::unique_ptr<CTimerApp> Start(const std::string& commandLine = "") {
        DateCheckpointOnTheFakeClock();
        auto app = std::make_unique<CTimerApp>(services_, ParseCommandLine(commandLine));
        app->Start();
        return app;
    }
    std::filesystem::path Home() const { return home_.path().toStdString(); }
    // A checkpoint that a run on the fake clock left was written at its fake moment, and its
    // file says so, as it would after a real run.
    void DateCheckpointOnTheFakeClock() const {
        const CheckpointRead read = CheckpointFile(Home() / "dialtally.INI").Read();
        if (read.checkpoint && !read.checkpoint->logged) {
            SetModified(Home() / "dialtally.INI.SESSION", LocalEpochSeconds(read.checkpoint->at));
        }
    }
    std::string ConfigFile() const {
        std::ifstream in(Home() / "dialtally.INI");
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void WriteConfig(const std::string& text) const {
        std::ofstream(Home() / "dialtally.INI") << text;
    }
    static void Click(CTimerApp& app, int id) {
        QTest::mouseClick(app.MainDialog().Control<QWidget>(id), Qt::LeftButton);
    }
    // The event loop's timers over `seconds` of the fake clock.
    void RunFor(int64_t seconds) {
        timers_.Fire(kStartupTimerId);
        const int64_t ticks = seconds * 1000 / kTickPeriodMs;
        Ticks(ticks);
        time_.Advance(seconds * 1000 - ticks * kTickPeriodMs);
    }
    // `count` periods of the meter's tick on the fake clock.
    void Ticks(int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            time_.Advance(kTickPeriodMs);
            timers_.Fire(kTickTimerId);
        }
    }

    QTemporaryDir home_;
    FakeTime time_;
    FakeTimers timers_;
    RecordingSounds sounds_;
    ScriptedBoxes boxes_;
    FakeClipboard clipboard_;
    RecordingLauncher launcher_;
    FakeProfile profile_;
    NoModemLines lines_;
    PosixProgramLauncher starter_;
    ProcProcessTable processes_;
    // The network interfaces a test makes, under the program directory.
    SysfsInterfaceCounters interfaceCounters_{Home() / "net"};
    RecordingNotifier notices_;
    Notifier& notifier_;
    ProgramServices services_{
        .clock = time_,
        .wallClock = time_,
        .timers = timers_,
        .sounds = sounds_,
        .boxes = boxes_,
        .clipboard = clipboard_,
        .launcher = launcher_,
        .starter = starter_,
        .processes = processes_,
        .desktopProfile = profile_,
        .portLines = lines_,
        .interfaceCounters = interfaceCounters_,
        .remoteAccess = [](const GeneralSettings& settings) { return MakeRemoteAccess(settings); },
        .paths =
            ProgramPaths{
                .programDir = Home(), .configFile = Home() / "dialtally.INI", .viewer = {}},
        .diagnostics = NoDiagnostics(),
        .notifier = notifier_};
};

}  // namespace dialtally::testing

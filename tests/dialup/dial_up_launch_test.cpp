// Launch on a setup whose target is the simulated modem: the connect dialog opens over a window,
// dials by itself with the stored credentials, and the connection is timed and hung up as the
// settings say. The dialog runs modally on its own timers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "dialogkit/control.h"
#include "dialup/connect_dialog_host.h"
#include "dialup/connect_dialog_ids.h"
#include "dialup/launch_command.h"
#include "dialup/simulated_remote_access.h"
#include "platform/qt/posix_program_launcher.h"
#include "platform/qt/proc_process_table.h"
#include "tests/dialup/map_keyring.h"
#include "tests/support/engine_rig.h"
#include "tests/support/platform_fakes.h"

namespace dialtally {
namespace {

using testing::NoModemLines;

// Boxes the user reads before closing them, doing meanwhile what `whileShown` says.
class ReadBoxes final : public MessageBoxes {
  public:
    bool AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) override {
        Show(caption, text, icon);
        return false;
    }
    void Show(std::string_view caption, std::string_view, BoxIcon) override {
        captions.emplace_back(caption);
        if (whileShown) {
            whileShown();
        }
    }
    std::vector<std::string> captions;
    std::function<void()> whileShown;
};

// The connect dialog while it is the modal window; null otherwise.
QWidget* ConnectDialogShown() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->objectName() == QString::number(connect_dialog::kResource)
               ? modal
               : nullptr;
}

struct DialUpRig : testing::EngineRig {
    explicit DialUpRig(std::string script)
        : EngineRig(testing::EngineParts{&carrierDetector}), service(std::move(script)) {
        Setup().LaunchNormPgm = 0;
        Setup().LaunchEnable = 1;
        Setup().LaunchProgram = kSimulatedEntry;
        Setup().AutoDial = 1;
        setups.SetDialCredentials(0, {"bob", ""});
        keyring.secrets[DialPasswordKey(SetupTable::kFirstSetupTitle, kSimulatedEntry)] = "pw";
        settings.RedialSecs = 0;
        carrierDetector.ShowConnectionOn(presenter);
    }

    std::array<SerialPort, kSerialPortCount> ports{};
    NoModemLines lines;
    SimulatedRemoteAccess service;
    QWidget window;
    QTemporaryDir dir;
    ConfigStore config{(dir.path() + "/DIALTALLY.INI").toStdString(), [](const std::string&) {}};
    testing::MapKeyring keyring;
    ReadBoxes boxes;
    ConnectDialogActivity connectDialog;
    CarrierDetector carrierDetector{model, setups, ports, {lines, lines}, service, connectDialog};
    ConnectDialogHost host{ConnectDialogHost::Parts{
        window, model, setups, config, service, carrierDetector, boxes, keyring, connectDialog}};
    ProcProcessTable processes;
    WatchedProcess process{processes};
    LaunchWatch watch{process, [this](int64_t pid) { engine.WatchLaunchedProcess(pid); },
                      [this](int64_t pid) { engine.LaunchedProcessEnded(pid); }};
    PosixProgramLauncher starter;
    ProgramLaunch launch{starter, boxes, watch};
    LaunchCommand command{engine, settings,  launch,
                          watch,  presenter, LaunchDialUp{setups, service, host, boxes}};
};

TEST(DialUpLaunch, ManualTimingStartsWithTheConnectionAndLaunchAgainHangsUp) {
    DialUpRig rig("connect 0 33600");
    rig.settings.Mode = 1;
    // Before the dialog's own auto-dial timer, which is started later and runs longer.
    bool activeWhileOpen = false;
    std::optional<ConnectOutcome> second;
    QTimer::singleShot(100, &rig.window, [&] {
        activeWhileOpen = rig.connectDialog.ConnectDialogActive();
        second = rig.host.OpenConnectDialog(kSimulatedEntry, 0, {});
    });
    rig.command.Run();
    EXPECT_TRUE(activeWhileOpen);
    // One dialog at a time: a second request while it is open is turned down at once.
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->connected);
    EXPECT_EQ(second->autoDial, 0);
    EXPECT_NE(rig.carrierDetector.Connection(), kNoConnection);
    EXPECT_EQ(rig.carrierDetector.ConnectSpeedText(), "33600");
    EXPECT_TRUE(rig.account.Timing());
    EXPECT_EQ(rig.surface.launch, "Hang Up");
    EXPECT_FALSE(rig.connectDialog.ConnectDialogActive());
    EXPECT_TRUE(rig.boxes.captions.empty());

    rig.command.Run();
    EXPECT_EQ(rig.carrierDetector.Connection(), kNoConnection);
    EXPECT_EQ(rig.carrierDetector.ConnectSpeedText(), "Not Connected");
    EXPECT_EQ(rig.surface.launch, "Launch");
}

// The keyring takes 8 s over the closing step's write and then gives up, and the user reads the
// notice that says so for a minute: all of it is time on line, counted from the connection.
// The notice comes once in the run, and only after the dialog has gone.
TEST(DialUpLaunch, TimingStartsAtTheConnectionWhateverTheKeyringAndItsNoticeTake) {
    DialUpRig rig("connect 0");
    rig.settings.Mode = 1;
    bool noticeOverTheDialog = false;
    rig.boxes.whileShown = [&] {
        noticeOverTheDialog = noticeOverTheDialog || rig.connectDialog.Open();
        rig.time.Advance(60000);
    };
    rig.keyring.beforeWrite = [&] {
        rig.time.Advance(8000);
        rig.keyring.answers = false;
    };
    rig.command.Run();
    ASSERT_TRUE(rig.account.Timing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.boxes.captions.empty(); }));
    EXPECT_EQ(rig.boxes.captions, std::vector<std::string>{"NO KEYRING"});
    EXPECT_FALSE(noticeOverTheDialog);
    rig.Tick();
    EXPECT_EQ(rig.account.LiveSession(), (68000 + kTickPeriodMs) / 100);
    // Nothing lost: saved scrambled where no keyring took it.
    const GeneralSettings& settings = rig.settings;
    EXPECT_EQ(Scrambler(settings.ScrambleKey, settings.ScrambleMask)
                  .Unscramble(rig.setups.Credentials(0).Password),
              "pw");

    rig.engine.StartStopCommand();  // the session ends
    rig.command.Run();              // hangs up
    rig.command.Run();              // dials again, from the file's password
    EXPECT_TRUE(rig.account.Timing());
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.boxes.captions, std::vector<std::string>{"NO KEYRING"});
}

// A keyring at its unlock prompt: the dialog is there all the same, says what it waits for and
// dials once the keyring has answered. The closing step's write is still waiting when the
// dialog has gone, and while it waits (the prompt may be up) no notice is shown.
TEST(DialUpLaunch, TheDialogOpensWhileTheKeyringAsksAndDialsOnceItAnswers) {
    DialUpRig rig("connect 0");
    rig.settings.Mode = 1;
    rig.keyring.holding = true;
    QString statusWhileAsking;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, &rig.window, [&] {
        QWidget* dialog = ConnectDialogShown();
        if (dialog != nullptr && rig.keyring.Held() == 1 && statusWhileAsking.isEmpty()) {
            statusWhileAsking = FindControl<QLabel>(*dialog, connect_dialog::kStatusLine)->text();
            rig.keyring.ReleaseOne();
        }
    });
    user.start(20);
    rig.command.Run();
    EXPECT_EQ(statusWhileAsking, "Asking The Keyring");
    EXPECT_TRUE(rig.account.Timing());
    EXPECT_EQ(rig.surface.launch, "Hang Up");
    ASSERT_EQ(rig.keyring.Held(), 1U);  // the closing step's write
    rig.keyring.answers = false;
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.boxes.captions.empty());
    rig.keyring.ReleaseAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.boxes.captions.empty(); }));
    EXPECT_EQ(rig.boxes.captions, std::vector<std::string>{"NO KEYRING"});
}

TEST(DialUpLaunch, AutomaticTimingFollowsTheConnectionAfterABusyLineRedials) {
    DialUpRig rig("busy 0; connect 0");
    rig.settings.Mode = 0;
    rig.command.Run();
    ASSERT_NE(rig.carrierDetector.Connection(), kNoConnection);
    EXPECT_TRUE(rig.account.TimerArmed());
    EXPECT_EQ(rig.Setup().AutoDial, 1);
    rig.Tick();
    EXPECT_TRUE(rig.account.Timing());

    rig.command.Run();
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());
    EXPECT_TRUE(rig.boxes.captions.empty());
}

// However the connection ends, the Launch button says so at once: a "Hang Up" left standing
// would dial again when pressed, a call nobody asked for.
TEST(DialUpLaunch, EveryEndOfTheConnectionGivesTheLaunchButtonBack) {
    enum class End { DropSeenByTheTick, ExitOrCloseHangsUp };
    const struct {
        const char* name;
        int mode;
        End end;
    } cases[] = {
        {"a drop, manual", 1, End::DropSeenByTheTick},
        {"a drop, automatic", 0, End::DropSeenByTheTick},
        {"Exit or Close, manual", 1, End::ExitOrCloseHangsUp},
        {"Exit or Close, automatic", 0, End::ExitOrCloseHangsUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialUpRig rig(c.end == End::DropSeenByTheTick ? "connect 0 33600 drop 1" : "connect 0");
        rig.settings.Mode = c.mode;
        rig.command.Run();
        rig.Tick();
        ASSERT_TRUE(rig.account.Timing());
        ASSERT_EQ(rig.surface.launch, "Hang Up");
        if (c.end == End::DropSeenByTheTick) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.carrierDetector.CarrierPresent(0); }));
            rig.Tick();
        } else {
            rig.engine.HangUpConnection();
        }
        EXPECT_EQ(rig.carrierDetector.Connection(), kNoConnection);
        EXPECT_EQ(rig.surface.launch, "Launch");
    }
}

TEST(DialUpLaunch, AFailedDialLeavesTheLaunchButtonAsItWas) {
    DialUpRig rig("busy 0");
    rig.settings.Mode = 1;
    rig.settings.RedialEnable = 0;
    rig.surface.launch = "Launch";
    // The user reads the error and closes the dialog.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &rig.window, [&] {
        if (!rig.boxes.captions.empty() && QApplication::activeModalWidget() != nullptr) {
            QApplication::activeModalWidget()->close();
        }
    });
    poll.start(20);
    rig.command.Run();
    EXPECT_EQ(rig.boxes.captions, std::vector<std::string>{"CONNECT ERROR"});
    EXPECT_EQ(rig.carrierDetector.Connection(), kNoConnection);
    EXPECT_EQ(rig.surface.launch, "Launch");
    EXPECT_FALSE(rig.account.Timing());
}

}  // namespace
}  // namespace dialtally

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/qt/desktop_notifier.h"
#include "tests/support/notification_server.h"
#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

using testing::NotificationServer;
using Notices = std::vector<NotificationServer::Received>;

// The server is up before the program that tells it.
struct ServerFirst {
    NotificationServer server;
    DesktopNotifier notifier{server.Bus(), NoDiagnostics()};
};

// The whole program on fake clocks, telling python3-dbusmock's notification daemon.
class DesktopNotificationsTest : public ::testing::Test,
                                 protected ServerFirst,
                                 protected testing::ProgramRig {
  protected:
    DesktopNotificationsTest() : ProgramRig(notifier) {}

    void SetUp() override {
        ASSERT_TRUE(server.Started()) << "python3-dbusmock's notification daemon did not start";
    }
    // What the server holds once it has `count` notices, or after a generous while.
    Notices WaitForNotices(size_t count) {
        static_cast<void>(QTest::qWaitFor([&] { return server.Notices().size() >= count; }, 10000));
        return server.Notices();
    }
    static NotificationServer::Received Notice(const std::string& summary,
                                               const std::string& body) {
        return {"Dialtally", kNotificationIcon, summary, body};
    }
    static void ArmSessionWarning(CTimerApp& app) {
        SetupEntry& setup = app.Setups().Entry(0);
        setup.WarnEnable = 1;
        setup.WarnSessData = 600;
    }
    static void Configured(CTimerApp& app, int32_t notifications) {
        GeneralSettings edited = app.Settings();
        edited.ShowSummary = 0;
        edited.Notifications = notifications;
        app.Model().ApplyConfigure(edited);
    }
};

TEST_F(DesktopNotificationsTest, ARecoveredSessionAndAWarningReachedAreTold) {
    {
        auto app = Start();
        Click(*app, main_dialog::kStartStop);
        RunFor(90);
    }  // gone without a word, as under kill -9
    auto again = Start();
    Configured(*again, 1);
    ArmSessionWarning(*again);
    Click(*again, main_dialog::kStartStop);
    RunFor(70);
    const Notices notices = WaitForNotices(2);
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_EQ(notices[0].summary, "Session recovered");
    EXPECT_NE(notices[0].body.find("\"Connection 1\" interrupted at 2026-12-22 10:01:0"),
              std::string::npos)
        << notices[0].body;
    // At the first tick past the minute.
    EXPECT_EQ(notices[1], Notice("Warning reached",
                                 "\"Connection 1\" has reached a warning, "
                                 "00:01:01 into the session."));
}

TEST_F(DesktopNotificationsTest, AFullSaveThatFailsIsTold) {
    std::filesystem::create_directory(Home() / "dialtally.INI");
    auto app = Start();
    Configured(*app, 1);
    Click(*app, main_dialog::kClose);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 1);
    const Notices notices = WaitForNotices(1);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].summary, "Configuration not saved");
    EXPECT_NE(notices[0].body.find("dialtally.INI"), std::string::npos) << notices[0].body;
}

TEST_F(DesktopNotificationsTest, SwitchedOffOnTheSheetNothingIsToldAndTheChoiceIsKept) {
    {
        auto app = Start();
        Configured(*app, 0);
        // Saved as it changes, like the other keys only this system has.
        EXPECT_NE(ConfigFile().find("Notifications=0"), std::string::npos) << ConfigFile();
        ArmSessionWarning(*app);
        Click(*app, main_dialog::kStartStop);
        RunFor(90);
    }  // and a crash, for the recovery at the next start
    auto again = Start();
    EXPECT_EQ(again->Settings().Notifications, 0);
    QCoreApplication::processEvents();
    // Told after everything the program might have sent, on the same connection.
    notifier.Notify("marker", "");
    EXPECT_EQ(WaitForNotices(1), (Notices{Notice("marker", "")}));
}

}  // namespace
}  // namespace dialtally

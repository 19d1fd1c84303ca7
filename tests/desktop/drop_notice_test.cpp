// The desktop's notice of a connection the meter hung up because its carrier went: the whole
// program on a desktop of its own, launching the simulated modem, whose script drops the line,
// and telling python3-dbusmock's notification daemon. The meter runs on the test's clock; the
// modem keeps its own timers, so the call and the drop take their real seconds.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/qt/desktop_notifier.h"
#include "tests/desktop/dial_up_setup.h"
#include "tests/desktop/x_input.h"
#include "tests/support/notification_server.h"
#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally::testing {
namespace {

using Notices = std::vector<NotificationServer::Received>;

// The call, its connection and its drop.
constexpr int kModemTimeoutMs = 20000;

// The server is up before the program that tells it.
struct ServerFirst {
    NotificationServer server;
    DesktopNotifier notifier{server.Bus(), NoDiagnostics()};
};

class DropNoticeTest : public ::testing::Test, protected ServerFirst, protected ProgramRig {
  protected:
    DropNoticeTest() : ProgramRig(notifier) {}

    Notices WaitForNotices(size_t count) {
        static_cast<void>(QTest::qWaitFor([&] { return server.Notices().size() >= count; }, 10000));
        return server.Notices();
    }
};

TEST_F(DropNoticeTest, ADroppedConnectionIsToldOnce) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    ASSERT_TRUE(server.Started()) << "python3-dbusmock's notification daemon did not start";
    WriteConfig(DialUpSetup(Scrambled("secret"), "", "connect 1 28800 drop 2"));
    auto app = Start();
    RunFor(1);
    CMainDlg& window = app->MainDialog();
    const auto* launch = window.Control<QPushButton>(main_dialog::kLaunch);
    ASSERT_TRUE(Framed(window));
    ClickOn(*launch);
    // The connect dialog runs modally inside this wait and ends once the call is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch->text() == QStringLiteral("Hang Up"); },
                                kModemTimeoutMs))
        << "boxes shown: " << ::testing::PrintToString(boxes_.captions);
    Ticks(1);
    ASSERT_TRUE(app->Account().Timing());

    // The meter's ticks go on until one finds the carrier gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Ticks(1);
            return !app->Account().Timing();
        },
        kModemTimeoutMs));
    EXPECT_EQ(launch->text(), QStringLiteral("Launch"));
    EXPECT_EQ(app->Setups().Entry(0).TotalCalls, 1);

    // Later ticks find the line still down and tell nothing more; the marker, sent after
    // them on the same connection, comes next.
    Ticks(20);
    QCoreApplication::processEvents();
    notifier.Notify("marker", "");
    EXPECT_EQ(WaitForNotices(2), (Notices{{"Dialtally", kNotificationIcon, "Connection dropped",
                                           "The carrier of \"ISP\" has gone; the meter hung up."},
                                          {"Dialtally", kNotificationIcon, "marker", ""}}));
    EXPECT_EQ(boxes_.captions, std::vector<std::string>{"NO KEYRING"});
}

}  // namespace
}  // namespace dialtally::testing

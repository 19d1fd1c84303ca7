#include "platform/qt/desktop_notifier.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QTest>

#include "tests/support/notification_server.h"
#include "tests/support/recording_diagnostics.h"

namespace dialtally {
namespace {

using testing::NotificationServer;
using testing::RecordingDiagnostics;

TEST(DesktopNotifier, ANoticeReachesTheServiceAsPlainTextWithTheProgramsNameAndIcon) {
    NotificationServer server;
    ASSERT_TRUE(server.Started()) << "python3-dbusmock's notification daemon did not start";
    RecordingDiagnostics log;
    DesktopNotifier notifier(server.Bus(), log);
    // A file's name may hold what a service that reads markup would take for it.
    notifier.Notify("Configuration not saved", "/home/a&b/<x>.INI");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Notices().empty(); }, 10000));
    EXPECT_EQ(server.Notices(), (std::vector<NotificationServer::Received>{
                                    {"Dialtally", "org.dialtally.Dialtally",
                                     "Configuration not saved", "/home/a&amp;b/&lt;x&gt;.INI"}}));
    EXPECT_TRUE(log.lines.empty());
}

TEST(DesktopNotifier, WithoutTheServiceNoticesAreLostQuietlyAndTheLogSaysSoOnce) {
    NotificationServer server;
    ASSERT_TRUE(server.Started());
    server.Stop();
    RecordingDiagnostics log;
    QDBusConnection bus = server.Bus();
    DesktopNotifier notifier(bus, log);
    notifier.Notify("Warning reached", "first");
    notifier.Notify("Warning reached", "second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines.empty(); }, 10000));
    // The bus answers in order: once it has answered this, both notices have had their answer.
    ASSERT_TRUE(bus.interface()->isServiceRegistered("org.freedesktop.DBus").isValid());
    QCoreApplication::processEvents();
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(log.lines[0].first, DiagnosticTopic::Notify);
    EXPECT_NE(log.lines[0].second.find("no desktop notifications"), std::string::npos);

    // Nor does a meter without a session bus wait or say more than once.
    RecordingDiagnostics noBus;
    DesktopNotifier unconnected(QDBusConnection(QStringLiteral("no such bus")), noBus);
    unconnected.Notify("Warning reached", "first");
    unconnected.Notify("Warning reached", "second");
    EXPECT_EQ(noBus.lines,
              (std::vector<RecordingDiagnostics::Line>{
                  {DiagnosticTopic::Notify, "no desktop notifications: no session bus"}}));
}

}  // namespace
}  // namespace dialtally

// The meter and the viewer at a scale factor of two on a screen of 1280x1024 pixels, under a
// real window manager: 640x512 to windows made for more.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRect>
#include <optional>

#include "tests/desktop/framed_desktop.h"
#include "tests/support/temp_home.h"

namespace {

using dialtally::testing::FramedDesktop;
using dialtally::testing::TrayHost;
using dialtally::testing::WaitUntil;

TEST(ScaledWindows, TheMainWindowAndTheViewerOpenWithinTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    FramedDesktop desktop(TrayHost::None, screen.size());
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    dialtally::testing::TempHome home;
    // Kept where a larger screen had the window.
    QFile config(home.Path() + QStringLiteral("/dialtally.INI"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[GENERAL]\nSaveWinPos=1\nWinPos=-300,-200\n");
    config.close();
    QProcessEnvironment env = home.Environment();
    desktop.PutInto(env);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));

    QProcess meter;
    QProcess viewer;
    meter.setProcessEnvironment(env);
    viewer.setProcessEnvironment(env);
    meter.start(QStringLiteral(DIALTALLY_BINARY), {});
    viewer.start(QStringLiteral(DIALTLY_BINARY),
                 {QStringLiteral(DIALTALLY_LOG_DATA "/sample.log")});
    ASSERT_TRUE(meter.waitForStarted(5000));
    ASSERT_TRUE(viewer.waitForStarted(5000));
    // The viewer's title says its name once: the desktop's "... - Dialtally Log Viewer" is
    // found by that title alone.
    for (const QString& title : {QStringLiteral("Dialtally Max v1.1"),
                                 QStringLiteral("sample.log - Dialtally Log Viewer")}) {
        SCOPED_TRACE(title.toStdString());
        std::optional<QRect> frame;
        const bool within = WaitUntil([&] {
            const std::optional<QString> id = desktop.WindowNamed(title);
            frame = id ? desktop.FrameOf(*id) : std::nullopt;
            return frame && screen.contains(*frame);
        });
        ASSERT_TRUE(frame) << desktop.Tree().toStdString();
        EXPECT_TRUE(within) << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
                            << frame->height();
    }
    for (QProcess* program : {&meter, &viewer}) {
        program->kill();
        program->waitForFinished(5000);
    }
}

}  // namespace

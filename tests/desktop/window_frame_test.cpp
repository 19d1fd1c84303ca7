// The real program under a real window manager, on an X server of its own: the window is
// placed by its outer frame, which only the window manager knows.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "tests/desktop/framed_desktop.h"
#include "tests/support/temp_home.h"

namespace {

using dialtally::testing::FramedDesktop;
using dialtally::testing::kScreenHeight;
using dialtally::testing::kScreenWidth;
using dialtally::testing::RunOn;

TEST(WindowFrame, TheWindowIsClampedAndCentredByItsRealFrame) {
    FramedDesktop desktop;
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    // Kept a pixel inside the right and bottom edges, as the stored position always was.
    const struct {
        const char* settings;
        bool (*placed)(const QRect& frame);
    } cases[] = {
        {"SaveWinPos=1\nWinPos=100,700\n",
         [](const QRect& f) {
             return f.left() == 100 && f.top() + f.height() + 1 == kScreenHeight;
         }},
        {"SaveWinPos=1\nWinPos=2000,100\n",
         [](const QRect& f) { return f.left() + f.width() + 1 == kScreenWidth && f.top() == 100; }},
        {"SaveWinPos=0\nStayOnTop=0\n",
         [](const QRect& f) {
             return std::abs(f.left() - (kScreenWidth - f.width()) / 2) <= 1 &&
                    std::abs(f.top() - (kScreenHeight - f.height()) / 2) <= 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        dialtally::testing::TempHome home;
        QFile config(home.Path() + QStringLiteral("/dialtally.INI"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QByteArray("[GENERAL]\n") + c.settings);
        config.close();
        QProcess program;
        QProcessEnvironment env = home.Environment();
        env.insert(QStringLiteral("DISPLAY"), desktop.Display());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(program.waitForStarted(5000));
        std::optional<QRect> frame;
        for (int waited = 0; waited < 10000 && !(frame && c.placed(*frame)); waited += 100) {
            QThread::msleep(100);
            if (const auto id = desktop.WindowNamed(QStringLiteral("Dialtally Max v1.1"))) {
                frame = desktop.FrameOf(*id);
            }
        }
        ASSERT_TRUE(frame);
        EXPECT_TRUE(c.placed(*frame))
            << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x' << frame->height();
        // A window of fixed size: the window manager offers no resizing and no maximize.
        const QString id = RunOn(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-name"), QStringLiteral("Dialtally Max v1.1")},
                                 desktop.Display())
                               .section(QStringLiteral("Window id: "), 1)
                               .section(' ', 0, 0);
        const QString hints = RunOn(QStringLiteral("xprop"),
                                    {QStringLiteral("-id"), id, QStringLiteral("_MOTIF_WM_HINTS"),
                                     QStringLiteral("_NET_WM_ALLOWED_ACTIONS")},
                                    desktop.Display());
        const QRegularExpressionMatch motif =
            QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\S* = 0x(\\w+), 0x(\\w+)"))
                .match(hints);
        ASSERT_TRUE(motif.hasMatch()) << hints.toStdString();
        const uint functions = motif.captured(2).toUInt(nullptr, 16);
        EXPECT_EQ(functions & 0x12U, 0U) << hints.toStdString();  // resize, maximize
        EXPECT_FALSE(hints.contains(QStringLiteral("MAXIMIZE"))) << hints.toStdString();
        program.kill();
        program.waitForFinished(5000);
    }
}

}  // namespace

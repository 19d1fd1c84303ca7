// The real program under a real window manager, on an X server of its own: the window is
// placed by its outer frame, which only the window manager knows.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "tests/support/temp_home.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

QString RunOn(const QString& program, const QStringList& arguments, const QString& display) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// An Xvfb with openbox on it, both ended with the test.
class FramedDesktop {
  public:
    FramedDesktop() {
        // Xvfb picks a free display and names it on its standard output.
        xvfb_.start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb_.waitForStarted(5000) || !xvfb_.waitForReadyRead(10000)) {
            return;
        }
        display_ = ':' + QString::fromUtf8(xvfb_.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        openbox_.setProcessEnvironment(env);
        openbox_.start(QStringLiteral("openbox"), {});
        for (int waited = 0; waited < 10000; waited += 100) {
            if (RunOn(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                      display_)
                    .contains(QStringLiteral("window id"))) {
                ready_ = true;
                return;
            }
            QThread::msleep(100);
        }
    }
    ~FramedDesktop() {
        for (QProcess* p : {&openbox_, &xvfb_}) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    bool Ready() const { return ready_; }
    const QString& Display() const { return display_; }

  private:
    QProcess xvfb_;
    QProcess openbox_;
    QString display_;
    bool ready_ = false;
};

// The outer rectangle of the window with that title: its client area and the frame extents
// the window manager put around it.
std::optional<QRect> FrameOf(const QString& title, const QString& display) {
    const QString tree = RunOn(QStringLiteral("xwininfo"),
                               {QStringLiteral("-root"), QStringLiteral("-tree")}, display);
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"") +
                                  QRegularExpression::escape(title) + '"');
    const QRegularExpressionMatch window = line.match(tree);
    if (!window.hasMatch()) {
        return std::nullopt;
    }
    const QString id = window.captured(1);
    const QString info = RunOn(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}, display);
    const auto number = [&](const char* label) {
        const QRegularExpression field(QString::fromLatin1(label) +
                                       QStringLiteral(":\\s+(-?\\d+)"));
        return field.match(info).captured(1).toInt();
    };
    const QString extents =
        RunOn(QStringLiteral("xprop"),
              {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}, display);
    const QRegularExpressionMatch e =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!e.hasMatch()) {
        return std::nullopt;
    }
    const int left = e.captured(1).toInt(), right = e.captured(2).toInt();
    const int top = e.captured(3).toInt(), bottom = e.captured(4).toInt();
    return QRect(number("Absolute upper-left X") - left, number("Absolute upper-left Y") - top,
                 number("Width") + left + right, number("Height") + top + bottom);
}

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
            frame = FrameOf(QStringLiteral("Dialtally Max v1.1"), desktop.Display());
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

// Clipboard capture against the real X clipboard, with xclip as the other program.
#include <gtest/gtest.h>
#include <signal.h>

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <functional>
#include <memory>

#include "log/clipboard_capturer.h"
#include "platform/qt/qt_clipboard.h"
#include "tests/support/engine_rig.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

// xclip owning the clipboard, in the foreground, until another program takes it over or
// empties it.
class XclipOwner {
  public:
    XclipOwner(const QByteArray& bytes, const QString& target = {}) {
        QStringList args{QStringLiteral("-selection"), QStringLiteral("clipboard"),
                         QStringLiteral("-quiet"), QStringLiteral("-i")};
        if (!target.isEmpty()) {
            args << QStringLiteral("-t") << target;
        }
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("xclip"), args);
        started_ = process_.waitForStarted(5000);
        process_.write(bytes);
        process_.closeWriteChannel();
    }
    ~XclipOwner() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool Started() const { return started_; }
    bool Running() const { return process_.state() != QProcess::NotRunning; }

  private:
    QProcess process_;
    bool started_ = false;
};

// What another program reads from the clipboard in the given form; nullopt when it reads
// nothing.
std::optional<QByteArray> ReadWithXclip(const QString& target = QStringLiteral("UTF8_STRING")) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-o"), QStringLiteral("-t"), target});
    if (!xclip.waitForFinished(5000) || xclip.exitStatus() != QProcess::NormalExit ||
        xclip.exitCode() != 0) {
        return std::nullopt;
    }
    return xclip.readAllStandardOutput();
}

// Lets the program run its ticks (with its event loop between them) until `done`.
bool TickUntil(ClipboardCapturer& capturer, const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        capturer.CaptureClipboard();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (done()) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

class DesktopCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qGuiApp == nullptr) {
            GTEST_SKIP() << "needs an X server";
        }
        rig.settings.Grabber = 1;
        rig.settings.GrabCarrier = 0;
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    }

    std::string File() const { return ReadFile(file); }
    bool FileHas(const std::string& bytes) const {
        return std::filesystem::exists(file) && File() == bytes;
    }

    testing::EngineRig rig;
    TempDir dir;
    std::filesystem::path file = dir.path() / "dialtally.TXT";
    QtClipboard clipboard;
    std::vector<std::string> reports;
    ClipboardCapturer capturer{rig.settings, rig.account, clipboard, file,
                               [this](const std::string& m) { reports.push_back(m); }};
};

TEST_F(DesktopCapture, TextFromAnotherProgramIsWrittenAndTheClipboardEmptied) {
    XclipOwner abc("abc");
    ASSERT_TRUE(abc.Started()) << "xclip is not installed";
    ASSERT_TRUE(TickUntil(
        capturer, [&] { return FileHas("abc\n"); }, 10000))
        << File();
    // The owner lost the clipboard and ended (within a tick or two: the first attempt to
    // empty it can come before Qt has seen the owner's time); nobody can read the text now.
    EXPECT_TRUE(TickUntil(
        capturer, [&] { return !abc.Running(); }, 5000));
    EXPECT_FALSE(ReadWithXclip());
    EXPECT_FALSE(clipboard.Text());

    XclipOwner def("déf\n");
    ASSERT_TRUE(TickUntil(
        capturer, [&] { return FileHas("abc\ndéf\n"); }, 10000))
        << File();
    EXPECT_TRUE(TickUntil(
        capturer, [&] { return !def.Running(); }, 5000));
    EXPECT_FALSE(ReadWithXclip());
    // Nothing more is written while the clipboard stays empty.
    TickUntil(
        capturer, [] { return false; }, 500);
    EXPECT_EQ(File(), "abc\ndéf\n");
    EXPECT_TRUE(reports.empty());
}

// A clipboard manager of the simplest kind: whenever the clipboard is empty, it puts "abc"
// back.
class RestoringManager {
  public:
    RestoringManager() {
        // In a process group of its own, with the xclips it leaves serving the clipboard, so
        // that the test ends them all and nothing of another test's.
        process_.start(QStringLiteral("setsid"),
                       {QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("while :; do xclip -selection clipboard -o -t UTF8_STRING "
                                       ">/dev/null 2>&1 || printf abc | xclip -selection "
                                       "clipboard -i; sleep 0.1; done")});
        started_ = process_.waitForStarted(5000);
    }
    ~RestoringManager() {
        if (const qint64 group = process_.processId(); group > 0) {
            ::kill(static_cast<pid_t>(-group), SIGKILL);
        }
        process_.waitForFinished(5000);
    }
    bool Started() const { return started_; }

  private:
    QProcess process_;
    bool started_ = false;
};

TEST_F(DesktopCapture, TheTextAClipboardManagerPutsBackIsCapturedOnce) {
    RestoringManager manager;
    ASSERT_TRUE(manager.Started());
    ASSERT_TRUE(TickUntil(
        capturer, [&] { return FileHas("abc\n"); }, 10000))
        << File();
    // The manager puts it back after each emptying; ticks for three seconds more.
    TickUntil(
        capturer, [] { return false; }, 3000);
    EXPECT_EQ(File(), "abc\n");
    EXPECT_EQ(ReadWithXclip(), QByteArray("abc"));
}

QByteArray SmallPng() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(DesktopCapture, APictureIsLeftOnTheClipboardAndNothingIsWritten) {
    const QByteArray png = SmallPng();
    XclipOwner picture(png, QStringLiteral("image/png"));
    ASSERT_TRUE(picture.Started()) << "xclip is not installed";
    // Wait until the picture is there for everybody, then give the capture its ticks.
    ASSERT_TRUE(TickUntil(
        capturer, [] { return ReadWithXclip(QStringLiteral("image/png")).has_value(); }, 10000));
    TickUntil(
        capturer, [] { return false; }, 1500);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(picture.Running());
    EXPECT_EQ(ReadWithXclip(QStringLiteral("image/png")), png);
}

TEST_F(DesktopCapture, TextThatCannotBeWrittenStaysOnTheClipboard) {
    std::filesystem::create_directory(file);  // no file can be opened there
    XclipOwner precious("precious");
    ASSERT_TRUE(precious.Started()) << "xclip is not installed";
    ASSERT_TRUE(TickUntil(
        capturer, [&] { return !reports.empty(); }, 10000));
    TickUntil(
        capturer, [] { return false; }, 1000);
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_TRUE(precious.Running());
    EXPECT_EQ(ReadWithXclip(), QByteArray("precious"));
    // Once the file can be written, the text is captured after all.
    std::filesystem::remove(file);
    ASSERT_TRUE(TickUntil(
        capturer, [&] { return FileHas("precious\n"); }, 10000));
    EXPECT_TRUE(TickUntil(
        capturer, [&] { return !precious.Running(); }, 5000));
    EXPECT_FALSE(ReadWithXclip());
}

TEST_F(DesktopCapture, WithGrabCarrierTextWaitsForTheTimer) {
    rig.settings.GrabCarrier = 1;
    XclipOwner waiting("waiting");
    ASSERT_TRUE(waiting.Started()) << "xclip is not installed";
    ASSERT_TRUE(TickUntil(
        capturer, [] { return ReadWithXclip().has_value(); }, 10000));
    TickUntil(
        capturer, [] { return false; }, 1000);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadWithXclip(), QByteArray("waiting"));
    rig.engine.StartStopCommand();
    ASSERT_TRUE(TickUntil(
        capturer, [&] { return FileHas("waiting\n"); }, 10000));
    EXPECT_TRUE(TickUntil(
        capturer, [&] { return !waiting.Running(); }, 5000));
    EXPECT_EQ(File(), "waiting\n");
}

}  // namespace
}  // namespace dialtally

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> application;
    // Listing the tests needs no display; running them needs the real X clipboard.
    if (!GTEST_FLAG_GET(list_tests) && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}

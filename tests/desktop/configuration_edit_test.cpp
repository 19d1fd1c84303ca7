// The configuration file edited by hand while the real program runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>

#include "tests/desktop/framed_desktop.h"

#include "tests/support/temp_home.h"

namespace {

// A file that cannot be opened reads as empty, so the checks on its text fail instead of the
// helper.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return from this helper alone, and need it to be void: after a failed write
// the test is marked failed but still runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ConfigurationEdit, AnEditMadeWhileTheMeterRunsIsInTheFileAfterItEnds) {
    const dialtally::testing::TempHome home;
    QProcessEnvironment env = home.Environment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString config = home.Path() + QStringLiteral("/dialtally.INI");
    WriteAll(config,
             "[GENERAL]\nNumEntries=1\nVersion=3.0\n\n[CONNECT1]\nTitle=Dial-up\n"
             "TotalTime=600\nLaunchProgram=\n");

    QProcess meter;
    meter.setProcessEnvironment(env);
    meter.start(QStringLiteral(DIALTALLY_BINARY),
                {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(meter.waitForStarted(5000));
    // The edit has to fall within the meter's run, so the test holds it back until this socket,
    // named after the user id, appears in the temporary home.
    const QString socket = home.Path() + QStringLiteral("/DIZ30-%1").arg(getuid());
    ASSERT_TRUE(dialtally::testing::WaitUntil([&] { return QFile::exists(socket); }, 20000))
        << meter.readAllStandardError().toStdString();

    // Starts from the file as it is now, not from the text written above, so anything the meter
    // has saved since stays in. A replace that finds no match changes nothing and shows up in the
    // checks at the end.
    QByteArray edited = ReadAll(config);
    edited.replace("Title=Dial-up", "Title=Edited by hand");
    edited.replace("LaunchProgram=\n", "LaunchProgram=/usr/bin/env true\n");
    WriteAll(config, edited);

    QProcess closer;
    closer.setProcessEnvironment(env);
    closer.start(QStringLiteral(DIALTALLY_BINARY), {QStringLiteral("-X")});
    ASSERT_TRUE(closer.waitForFinished(10000));
    EXPECT_EQ(closer.exitCode(), 0);
    // The file is read only once the meter itself has ended; the closer's exit alone does not show
    // that the last save is done.
    ASSERT_TRUE(meter.waitForFinished(10000));
    EXPECT_EQ(meter.exitCode(), 0) << meter.readAllStandardError().toStdString();

    const QByteArray saved = ReadAll(config);
    EXPECT_TRUE(saved.contains("\nTitle=Edited by hand\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nLaunchProgram=/usr/bin/env true\n")) << saved.toStdString();
    // The full save did run: it wrote the keys the starting file lacked.
    EXPECT_TRUE(saved.contains("\nTotalTime=600\n")) << saved.toStdString();
    // This is the key the starting text did not have; TotalTime=600 was there from the beginning.
    EXPECT_TRUE(saved.contains("\nRoundupSec=0\n")) << saved.toStdString();
}

}  // namespace

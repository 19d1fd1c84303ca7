// How the real program starts, or refuses to: its command line and a session without a
// display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>

#include "tests/desktop/framed_desktop.h"

#include "tests/support/temp_home.h"

namespace {

// Runs the built binary as a child process and checks its exit code, its output and whether it
// leaves a configuration file in a temporary home. The two refusal tests run it to its end and
// read the captured result. The last test keeps one instance running in the background while a
// second, started in the same home, tells it to close.
struct ProgramRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Blocks until the program ends, for 20 seconds at most. A crash gives -1, so it cannot pass for
// one of the exit codes 0, 1 or 2 expected here.
ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DIALTALLY_BINARY), arguments);
    program.waitForFinished(20000);
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

// Both variables have to go, since either one names a display the program could use.
QProcessEnvironment WithoutDisplay(const dialtally::testing::TempHome& home) {
    QProcessEnvironment env = home.Environment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

TEST(ProgramStart, AnUnknownOptionIsRefusedWithTheUsage) {
    const dialtally::testing::TempHome home;
    // The refused option is the last argument in each case: for "3" "-v" the message has to name
    // -v, not 3. "-platform" stands here without its value.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("3"), "-v"},
          QStringList{QStringLiteral("-platform")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = RunProgram(arguments, WithoutDisplay(home));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.startsWith("dialtally: unknown option " + arguments.last().toUtf8()))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("\nUsage: dialtally")) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(home.Path() + QStringLiteral("/dialtally.INI")));
}

TEST(ProgramStart, WithoutADisplayItSaysSoAndEnds) {
    const dialtally::testing::TempHome home;
    const ProgramRun run = RunProgram({}, WithoutDisplay(home));
    EXPECT_EQ(run.exitCode, 1);
    // Compares the whole of standard error, so one extra line fails the test too.
    EXPECT_EQ(run.err, "dialtally: no display: set DISPLAY or WAYLAND_DISPLAY\n");
    EXPECT_FALSE(QFile::exists(home.Path() + QStringLiteral("/dialtally.INI")));
}

// Qt's own options are still Qt's: a platform that draws nowhere needs no display.
TEST(ProgramStart, QtsPlatformOptionStartsTheMeterWithoutADisplay) {
    const dialtally::testing::TempHome home;
    QProcess meter;
    meter.setProcessEnvironment(WithoutDisplay(home));
    meter.start(QStringLiteral(DIALTALLY_BINARY),
                {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("S")});
    ASSERT_TRUE(meter.waitForStarted(5000));
    // Once its one-meter socket is there, a second start finds it and closes it, which saves.
    const QString socket = home.Path() + QStringLiteral("/DIZ30-%1").arg(getuid());
    ASSERT_TRUE(dialtally::testing::WaitUntil([&] { return QFile::exists(socket); }, 20000))
        << meter.readAllStandardError().toStdString();
    EXPECT_EQ(RunProgram({QStringLiteral("-x")}, WithoutDisplay(home)).exitCode, 0);
    // The second start's exit does not mean the first has ended, so wait for that before reading
    // its exit code and looking for the file.
    ASSERT_TRUE(meter.waitForFinished(10000));
    EXPECT_EQ(meter.exitCode(), 0) << meter.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(home.Path() + QStringLiteral("/dialtally.INI")));
}

}  // namespace

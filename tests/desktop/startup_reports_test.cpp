// The real program started on a desktop with a file it cannot read where it looks for one:
// each start-up report with each kind of bad file. The report is shown once the window is
// there, is answered, and the meter runs on and ends on -X.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "config/guarded_read.h"
#include "tests/desktop/framed_desktop.h"
#include "tests/support/temp_home.h"

namespace dialtally::testing {
namespace {

namespace fs = std::filesystem;

const QString kMainTitle = QStringLiteral("Dialtally Max v1.1");

// Where the start looks, what it says when it cannot read what is there, and how much it
// reads at most.
struct Report {
    const char* name;
    const char* file;  // in the program directory
    const char* caption;
    size_t limit;
};

void PrintTo(const Report& report, std::ostream* out) {
    *out << report.name;
}

const Report kReports[] = {
    {"Configuration", "dialtally.INI", "CONFIGURATION NOT READ", kConfigurationFileLimit},
    {"SystemIni", "system.ini", "SYSTEM.INI NOT READ", kSystemProfileLimit},
    {"SerialTable", "serial", "SERIAL STATUS NOT READ", kSerialTableLimit},
    {"Checkpoint", "dialtally.INI.SESSION", "SESSION NOT RECOVERED", kCheckpointFileLimit},
};

enum class BadFile { Fifo, DevZero, OverTheLimit, Directory, Unreadable };

const char* NameOf(BadFile kind) {
    switch (kind) {
        case BadFile::Fifo:
            return "Fifo";
        case BadFile::DevZero:
            return "DevZero";
        case BadFile::OverTheLimit:
            return "OverTheLimit";
        case BadFile::Directory:
            return "Directory";
        case BadFile::Unreadable:
            break;
    }
    return "Unreadable";
}

void PrintTo(BadFile kind, std::ostream* out) {
    *out << NameOf(kind);
}

// Fails the test when the file cannot be made.
void Make(BadFile kind, const fs::path& path, size_t limit) {
    switch (kind) {
        case BadFile::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return;
        case BadFile::DevZero:
            fs::create_symlink("/dev/zero", path);
            return;
        case BadFile::OverTheLimit:
            // Sparse: its size is what counts.
            std::ofstream(path) << "[GENERAL]\n";
            fs::resize_file(path, limit + 1);
            return;
        case BadFile::Directory:
            fs::create_directory(path);
            return;
        case BadFile::Unreadable:
            std::ofstream(path) << "[GENERAL]\n";
            fs::permissions(path, fs::perms::none);
            return;
    }
}

class StartupReports : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop_.Ready()) {
            GTEST_SKIP() << "needs Xvfb and openbox";
        }
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        ASSERT_TRUE(bus_.waitForStarted(5000) && bus_.waitForReadyRead(5000));
        busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
    }
    void TearDown() override {
        for (QProcess* p : {&program_, &bus_}) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

    fs::path Home() const { return home_.Path().toStdString(); }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = home_.Environment();
        desktop_.PutInto(env);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        return env;
    }
    // A setup timed in automatic mode from the serial table beside the configuration file,
    // so that the table is read from the first tick.
    void WriteConfiguration() const {
        std::ofstream(Home() / "dialtally.INI")
            << "[GENERAL]\nVersion=3.0\nNumEntries=1\nMode=0\nCarrierMode=1\nMinimized=0\n"
               "EnabStrtSnd=0\nEnabStopSnd=0\n[CONNECT1]\nTitle=ISP\n[LINUX]\n"
               "RemoteAccess=simulated\nSerialStatusTable="
            << (Home() / "serial").string() << "\n";
    }
    void StartProgram() {
        program_.setProcessEnvironment(Environment());
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
    }
    // The box of that caption, once it is shown; empty when none came.
    QString WaitForBox(const QString& caption) const {
        QString box;
        WaitUntil(
            [&] {
                box = desktop_.WindowNamed(caption).value_or(QString());
                return !box.isEmpty() && desktop_.Viewable(box);
            },
            20000);
        return box;
    }
    void Answer(const QString& box) const {
        desktop_.Run(QStringLiteral("xdotool"),
                     {QStringLiteral("windowactivate"), QStringLiteral("--sync"), box,
                      QStringLiteral("key"), QStringLiteral("Return")});
        EXPECT_TRUE(WaitUntil([&] { return !desktop_.Viewable(box); }, 10000));
    }
    int CloseFromOutside() const {
        QProcess second;
        second.setProcessEnvironment(Environment());
        second.start(QStringLiteral(DIALTALLY_BINARY), {QStringLiteral("-X")});
        second.waitForFinished(10000);
        return second.exitCode();
    }

    const FramedDesktop desktop_;
    TempHome home_;
    QProcess bus_;
    QString busAddress_;
    QProcess program_;
};

class StartupReportTest : public StartupReports,
                          public ::testing::WithParamInterface<std::tuple<Report, BadFile>> {};

TEST_P(StartupReportTest, IsShownWithTheWindowAnsweredAndTheMeterEndsOnDashX) {
    const auto& [report, kind] = GetParam();
    if (kind == BadFile::Unreadable && ::geteuid() == 0) {
        GTEST_SKIP() << "root reads any file";
    }
    const bool configuration = std::string_view(report.name) == "Configuration";
    if (!configuration) {
        WriteConfiguration();
    }
    const fs::path bad = Home() / report.file;
    Make(kind, bad, report.limit);
    StartProgram();

    const QString box = WaitForBox(QString::fromLatin1(report.caption));
    ASSERT_FALSE(box.isEmpty()) << program_.readAll().toStdString()
                                << desktop_.Tree().toStdString();
    // The window was there before the box.
    const std::optional<QString> window = desktop_.WindowNamed(kMainTitle);
    ASSERT_TRUE(window);
    EXPECT_TRUE(desktop_.Viewable(*window));
    Answer(box);
    EXPECT_EQ(program_.state(), QProcess::Running);

    EXPECT_EQ(CloseFromOutside(), 0);
    if (configuration) {
        // The file that could not be read is not saved over, and the end says so.
        const QString notSaved = WaitForBox(QStringLiteral("CONFIGURATION NOT SAVED"));
        ASSERT_FALSE(notSaved.isEmpty()) << desktop_.Tree().toStdString();
        Answer(notSaved);
    }
    ASSERT_TRUE(program_.waitForFinished(20000)) << desktop_.Tree().toStdString();
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), configuration ? 1 : 0) << program_.readAll().toStdString();
    // What stood there is left as it was, but a checkpoint: dropped, unless it is a directory.
    const bool checkpoint = std::string_view(report.name) == "Checkpoint";
    EXPECT_EQ(fs::exists(fs::symlink_status(bad)), !checkpoint || kind == BadFile::Directory);
}

// A checkpoint whole and matching the configuration file, but dated in the year 2200: refused
// and dropped, and nothing of it booked or logged.
TEST_F(StartupReports, ACheckpointDatedInTheFutureIsRefusedAndNothingIsBooked) {
    WriteConfiguration();
    std::ofstream(Home() / "dialtally.INI.SESSION")
        << "[SESSION]\nSetup=0\nSessionTime=600\nTotalTime=600\nTodayTime=600\nPrimeData=0\n"
           "TotalCalls=1\nCallsToday=1\nTodayDOY=1\nYear=300\nMonth=0\nDay=1\nHour=10\n"
           "Minute=0\nSecond=0\nTitle=ISP\nStoredTotal=\nStoredCalls=\nInPrimeTime=0\n";
    StartProgram();
    const QString box = WaitForBox(QStringLiteral("SESSION NOT RECOVERED"));
    ASSERT_FALSE(box.isEmpty()) << program_.readAll().toStdString();
    Answer(box);
    EXPECT_EQ(CloseFromOutside(), 0);
    ASSERT_TRUE(program_.waitForFinished(20000));
    EXPECT_EQ(program_.exitCode(), 0);
    std::ifstream in(Home() / "dialtally.INI");
    const std::string config{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(config.find("TotalCalls=1"), std::string::npos) << config;
    EXPECT_FALSE(fs::exists(Home() / "DQX10.LOG"));
    EXPECT_FALSE(fs::exists(Home() / "dialtally.INI.SESSION"));
}

INSTANTIATE_TEST_SUITE_P(
    EachReportAndBadFile, StartupReportTest,
    ::testing::Combine(::testing::ValuesIn(kReports),
                       ::testing::Values(BadFile::Fifo, BadFile::DevZero, BadFile::OverTheLimit,
                                         BadFile::Directory, BadFile::Unreadable)),
    [](const ::testing::TestParamInfo<std::tuple<Report, BadFile>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
    });

}  // namespace
}  // namespace dialtally::testing

// The analog-modem chat script, run by the real chat against a fake modem on a pseudo-terminal;
// what chat says is read as the pppd service reads it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <fstream>
#include <sstream>

#include "dialup/pppd_transcript.h"
#include "dialup/remote_access_codes.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

const std::filesystem::path kTestDir = DIALUP_TEST_DIR;
const std::filesystem::path kChatScript = CHAT_SCRIPT;
const char* const kChat = "/usr/sbin/chat";

struct ChatRun {
    int exitCode = -1;
    DialError error = DialError::None;
    std::string speed;
};

// A modem that gives `answer` to the dialling, on a pseudo-terminal that socat makes.
class FakeModem {
  public:
    FakeModem(const std::filesystem::path& dir, const std::string& answer) : link_(dir / "modem") {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ANSWER", QString::fromStdString(answer));
        socat_.setProcessEnvironment(environment);
        socat_.start("socat",
                     {QString::fromStdString("PTY,link=" + link_.string() + ",raw,echo=0"),
                      QString::fromStdString("EXEC:" + (kTestDir / "fake_modem").string())});
    }
    ~FakeModem() {
        socat_.terminate();
        socat_.waitForFinished(5000);
    }
    bool Ready() {
        return QTest::qWaitFor([&] { return std::filesystem::exists(link_); }, 10000);
    }
    const std::filesystem::path& Device() const { return link_; }

  private:
    std::filesystem::path link_;
    QProcess socat_;
};

ChatRun RunChat(const std::string& answer, const std::filesystem::path& script = kChatScript) {
    TempDir dir;
    FakeModem modem(dir.path(), answer);
    EXPECT_TRUE(modem.Ready());
    QProcess chat;
    chat.setStandardInputFile(QString::fromStdString(modem.Device().string()));
    chat.setStandardOutputFile(QString::fromStdString(modem.Device().string()));
    chat.start(kChat, {"-s", "-v", "-T", "5551234", "-f", QString::fromStdString(script.string())});
    EXPECT_TRUE(chat.waitForFinished(30000));
    std::istringstream log(chat.readAllStandardError().toStdString());
    PppdTranscript transcript;
    std::string line;
    while (std::getline(log, line)) {
        transcript.ReadLine(line);
    }
    constexpr int kConnectScriptFailed = 8;
    return {chat.exitCode(),
            chat.exitCode() == 0 ? DialError::None : transcript.ErrorAtExit(kConnectScriptFailed),
            transcript.Speed()};
}

bool ToolsPresent() {
    return std::filesystem::exists(kChat) && !QStandardPaths::findExecutable("socat").isEmpty();
}

TEST(ChatScript, AnswersOfTheModem) {
    if (!ToolsPresent()) {
        GTEST_SKIP() << "chat or socat is not installed";
    }
    const struct {
        const char* answer;
        int exitCode;  // chat's: 0 done, 4 and up the ABORT string matched, in the script's order
        DialError error;
        const char* speed;
    } cases[] = {
        {"CONNECT 28800", 0, DialError::None, "28800"},
        {"CONNECT", 0, DialError::None, ""},
        {"BUSY", 4, DialError::LineBusy, ""},
        {"NO CARRIER", 5, DialError::NoCarrier, ""},
        {"NO DIALTONE", 6, DialError::NoDialTone, ""},
        {"NO DIAL TONE", 7, DialError::NoDialTone, ""},
        {"NO ANSWER", 8, DialError::NoAnswer, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const ChatRun run = RunChat(c.answer);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(run.speed, c.speed);
    }
}

TEST(ChatScript, SilenceAfterDiallingIsNoAnswer) {
    if (!ToolsPresent()) {
        GTEST_SKIP() << "chat or socat is not installed";
    }
    // The script as shipped, with its waits cut to a second so that the test need not sit out
    // a real modem's minute.
    TempDir dir;
    std::ifstream shipped(kChatScript);
    std::ostringstream quick;
    std::string line;
    while (std::getline(shipped, line)) {
        quick << (line.starts_with("TIMEOUT ") ? std::string("TIMEOUT 1") : line) << '\n';
    }
    WriteFile(dir.path() / "quick.chat", quick.str());
    const ChatRun run = RunChat("SILENCE", dir.path() / "quick.chat");
    EXPECT_EQ(run.exitCode, 3);  // chat's timeout
    EXPECT_EQ(run.error, DialError::NoAnswer);
}

}  // namespace
}  // namespace dialtally

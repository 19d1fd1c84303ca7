// Appending records to the log and capture files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "log/append_file.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

TEST(AppendFile, CreatesThenAppends) {
    TempDir dir;
    const auto file = dir.path() / "DQX10.LOG";
    EXPECT_TRUE(AppendToFile(file, "one\n", true).ok);
    EXPECT_TRUE(AppendToFile(file, "two\n", false).ok);
    EXPECT_EQ(ReadFile(file), "one\ntwo\n");
}

TEST(AppendFile, AWriteThatFailsPartWayIsTakenBack) {
    TempDir dir;
    const auto file = dir.path() / "DQX10.LOG";
    WriteFile(file, std::string(100, 'a'));
    // A file size limit makes the write stop after 20 of its 50 bytes.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    limit.rlim_cur = 120;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const AppendResult result = AppendToFile(file, std::string(50, 'b'), true);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("DQX10.LOG"), std::string::npos);
    EXPECT_EQ(ReadFile(file), std::string(100, 'a'));
}

TEST(AppendFile, AFifoThatNobodyReadsFailsAtOnce) {
    TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(AppendToFile(fifo, "x\n", false).ok);
}

TEST(AppendFile, AnExistingFileKeepsItsMode) {
    TempDir dir;
    const auto file = dir.path() / "shared.txt";
    WriteFile(file, "");
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    EXPECT_TRUE(AppendToFile(file, "x", false).ok);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0644));
}

}  // namespace
}  // namespace dialtally

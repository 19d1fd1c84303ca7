#include "config/guarded_read.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

TEST(GuardedRead, ReadsRegularFilesWholeAndRefusesEverythingElse) {
    TempDir dir;
    WriteFile(dir.path() / "small", "[GENERAL]\nMode=0\n");
    WriteFile(dir.path() / "at-limit", std::string(100, 'x'));
    WriteFile(dir.path() / "over-limit", std::string(101, 'x'));
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);  // nobody ever writes to it
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("small", dir.path() / "link");
    fs::create_symlink("/dev/zero", dir.path() / "zero");
    fs::create_symlink("nowhere", dir.path() / "dangling");

    struct Case {
        fs::path path;
        GuardedRead::Status status;
        std::string bytesOrReason;
    };
    using S = GuardedRead::Status;
    const Case cases[] = {
        {dir.path() / "small", S::Read, "[GENERAL]\nMode=0\n"},
        {dir.path() / "link", S::Read, "[GENERAL]\nMode=0\n"},
        {dir.path() / "at-limit", S::Read, std::string(100, 'x')},
        {dir.path() / "over-limit", S::Refused, "it is larger than 100 bytes"},
        {dir.path() / "fifo", S::Refused, "it is not a regular file"},
        {dir.path() / "folder", S::Refused, "it is not a regular file"},
        {dir.path() / "zero", S::Refused, "it is not a regular file"},
        {"/dev/zero", S::Refused, "it is not a regular file"},
        {dir.path() / "dangling", S::Missing, ""},
        {dir.path() / "absent", S::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const GuardedRead read = ReadRegularFile(c.path, 100);
        EXPECT_EQ(read.status, c.status);
        if (c.status == S::Read) {
            EXPECT_EQ(read.bytes, c.bytesOrReason);
        } else if (c.status == S::Refused) {
            EXPECT_EQ(read.error,
                      "Cannot read " + c.path.string() + ": " + std::string(c.bytesOrReason));
            EXPECT_TRUE(read.bytes.empty());
        }
    }
}

TEST(GuardedRead, FilesThatReportNoSizeAreReadToTheirEndOrTheLimit) {
    // /proc files report a size of 0 and still hold text.
    const GuardedRead status = ReadRegularFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.ok()) << status.error;
    EXPECT_NE(status.bytes.find("Pid:"), std::string::npos);

    const GuardedRead cut = ReadRegularFile("/proc/self/status", 16);
    EXPECT_EQ(cut.status, GuardedRead::Status::Refused);
    EXPECT_EQ(cut.error, "Cannot read /proc/self/status: it is larger than 16 bytes");
}

TEST(GuardedRead, AFileWithoutReadPermissionSaysSo) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    TempDir dir;
    WriteFile(dir.path() / "secret", "x");
    ::chmod((dir.path() / "secret").c_str(), 0);
    const GuardedRead read = ReadRegularFile(dir.path() / "secret", 100);
    EXPECT_EQ(read.status, GuardedRead::Status::Refused);
    EXPECT_EQ(read.error,
              "Cannot read " + (dir.path() / "secret").string() + ": Permission denied");
}

}  // namespace
}  // namespace dialtally

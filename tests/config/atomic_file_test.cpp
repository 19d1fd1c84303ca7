#include "config/atomic_file.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "config/profile_document.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

int ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

size_t EntriesIn(const fs::path& directory) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(directory), {}));
}

TEST(AtomicFile, ReplacesTheFileKeepingItsModeAndMakesNewFiles0600) {
    TempDir dir;
    const fs::path path = dir.path() / "DIALTALLY.INI";
    WriteFile(path, "old contents, longer than the new\n");
    ::chmod(path.c_str(), 0644);
    const mode_t umask = ::umask(0);
    const WriteResult result = WriteFileAtomically(path, "new\r\n");
    ::umask(umask);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFile(path), "new\r\n");
    EXPECT_EQ(ModeOf(path), 0644);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left over

    ASSERT_TRUE(WriteFileAtomically(dir.path() / "fresh", "").ok);
    EXPECT_EQ(ModeOf(dir.path() / "fresh"), 0600);
}

TEST(AtomicFile, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    TempDir dir;
    WriteFile(dir.path() / "plain", "a regular file\n");
    fs::create_directory(dir.path() / "folder");
    WriteFile(dir.path() / "folder" / "inside", "kept\n");
    struct Case {
        fs::path path;
        std::string_view reason;
    };
    const Case cases[] = {
        {dir.path() / "plain" / "DIALTALLY.INI", "Not a directory"},
        {dir.path() / "folder", "it is not a regular file"},
        {dir.path() / "absent" / "DIALTALLY.INI", "No such file or directory"},
    };
    for (const Case& c : cases) {
        const WriteResult result = WriteFileAtomically(c.path, "[General]\nMode=1\n");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "Cannot write " + c.path.string() + ": " + std::string(c.reason));
    }
    EXPECT_EQ(ReadFile(dir.path() / "plain"), "a regular file\n");
    EXPECT_EQ(ReadFile(dir.path() / "folder" / "inside"), "kept\n");
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
    EXPECT_EQ(EntriesIn(dir.path() / "folder"), 1u);
}

// A real full disk: a small tmpfs, where the system lets us mount one.
class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            ::umount2(dir_.path().c_str(), MNT_DETACH);
        }
    }
    TempDir dir_;
    bool mounted_ = false;
};

TEST_F(FullDisk, KeepsTheOldFile) {
    const fs::path path = dir_.path() / "DIALTALLY.INI";
    const std::string old = "[General]\nMode=1\n";
    ASSERT_TRUE(WriteFileAtomically(path, old).ok);
    const WriteResult result = WriteFileAtomically(path, std::string(1 << 20, 'x'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Cannot write " + path.string() + ": No space left on device");
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(EntriesIn(dir_.path()), 1u);
}

TEST(ProfileSave, SavesWhatLoadReadsBack) {
    TempDir dir;
    const fs::path path = dir.path() / "DIALTALLY.INI";
    WriteFile(path, "[CostGen]\r\nRate=1\r\n");
    ProfileDocument doc = ProfileDocument::Parse(ReadFile(path));
    doc.WriteInt("General", "Mode", 0);
    ASSERT_TRUE(doc.Save(path).ok);
    EXPECT_EQ(ReadFile(path), "[CostGen]\r\nRate=1\r\n\r\n[General]\r\nMode=0\r\n");

    const WriteResult failed = doc.Save(path / "below-a-file");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error.rfind("Cannot write " + (path / "below-a-file").string() + ": ", 0), 0u);
}

}  // namespace
}  // namespace dialtally

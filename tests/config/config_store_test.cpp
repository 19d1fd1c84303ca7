#include "config/config_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/recording_diagnostics.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

ConfigStore::Reporter Collect(std::vector<std::string>& reports) {
    return [&reports](const std::string& message) { reports.push_back(message); };
}

TEST(ConfigStore, EditsMadeWhileRunningAreKeptAndOurKeysWin) {
    TempDir dir;
    const fs::path file = dir.path() / "dialtally.INI";
    WriteFile(file, "[GENERAL]\nMode=0\n\n[CONNECT1]\nTotalTime=10\n");
    std::vector<std::string> reports;
    testing::RecordingDiagnostics diagnostics;
    ConfigStore store(file, Collect(reports), diagnostics);
    store.Document().WriteText("CONNECT1", "TotalTime", "20");

    // Someone edits the file while the meter runs: a comment, a new section, our key and theirs.
    WriteFile(file,
              "; mine\n[GENERAL]\nMode=1\nNote=kept\n\n[CONNECT1]\nTotalTime=15\n\n"
              "[Other]\nA=1\n");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(file),
              "; mine\n[GENERAL]\nMode=1\nNote=kept\n\n[CONNECT1]\nTotalTime=20\n\n"
              "[Other]\nA=1\n");
    EXPECT_EQ(store.Document().ReadInt("GENERAL", "Mode", 9), 1);
    // For the curious: what happened, in the diagnostic log.
    EXPECT_EQ(diagnostics.lines,
              (std::vector<testing::RecordingDiagnostics::Line>{
                  {DiagnosticTopic::Save,
                   "took in changes made to " + file.string() + " by another program"},
                  {DiagnosticTopic::Save,
                   "kept this program's change of [CONNECT1] TotalTime "
                   "over an edit of " +
                       file.string()},
                  {DiagnosticTopic::Save, "saved " + file.string()}}));

    // A second edit: what we wrote before is not written again over it.
    WriteFile(file, "[GENERAL]\nMode=1\n\n[CONNECT1]\nTotalTime=99\n");
    store.Document().WriteInt("GENERAL", "Last", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(file), "[GENERAL]\nMode=1\nLast=2\n\n[CONNECT1]\nTotalTime=99\n");

    // A file removed meanwhile is written again from what we hold.
    fs::remove(file);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(file), "[GENERAL]\nMode=1\nLast=2\n\n[CONNECT1]\nTotalTime=99\n");
    EXPECT_TRUE(reports.empty());
}

TEST(ConfigStore, ALinkedFileKeepsItsModeAndOwnerAndOnlyARegularFileIsReplaced) {
    TempDir dir;
    fs::create_directory(dir.path() / "etc");
    const fs::path target = dir.path() / "etc" / "shared.INI";
    WriteFile(target, "[GENERAL]\nMode=0\n");
    ::chmod(target.c_str(), 0640);
    // Another owner, where we may give one (root); otherwise our own.
    const bool otherOwner = ::geteuid() == 0 && ::chown(target.c_str(), 4321, 4322) == 0;
    const fs::path link = dir.path() / "dialtally.INI";
    fs::create_symlink(target, link);

    std::vector<std::string> reports;
    ConfigStore store(link, Collect(reports));
    store.Document().WriteInt("GENERAL", "Mode", 1);
    ASSERT_TRUE(store.Save()) << (reports.empty() ? "" : reports[0]);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "[GENERAL]\nMode=1\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (otherOwner) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }

    // A link to a file not there yet makes that file.
    fs::create_symlink("later.INI", dir.path() / "second.INI");
    ConfigStore fresh(dir.path() / "second.INI", Collect(reports));
    fresh.Document().WriteInt("GENERAL", "Mode", 0);
    ASSERT_TRUE(fresh.Save());
    EXPECT_TRUE(fs::is_symlink(dir.path() / "second.INI"));
    EXPECT_EQ(ReadFile(dir.path() / "later.INI"), "[GENERAL]\nMode=0\n");

    // The target turns into a FIFO while the meter runs: nothing is written, and no hang.
    fs::remove(target);
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(fs::is_fifo(target));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(target.string() + ": it is not a regular file"), std::string::npos);
}

TEST(ConfigStore, AConfigurationThatIsNoRegularFileIsReadAsNothingAndNeverSavedOver) {
    TempDir dir;
    const fs::path fifo = dir.path() / "fifo.INI";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = dir.path() / "zero.INI";
    fs::create_symlink("/dev/zero", zero);
    for (const fs::path& file : {fifo, zero}) {
        std::vector<std::string> reports;
        ConfigStore store(file, Collect(reports));
        EXPECT_EQ(store.Document().Serialize(), "");
        store.Document().WriteInt("GENERAL", "Mode", 1);
        EXPECT_FALSE(store.Save());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(": it is not a regular file; it was left as it is."),
                  std::string::npos)
            << reports[0];
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(ConfigStore, StartingRemovesOnlyOurOwnStaleTemporaries) {
    TempDir dir;
    const fs::path file = dir.path() / "dialtally.INI";
    WriteFile(file, "[GENERAL]\n");
    const fs::path stale = dir.path() / ".dialtally.INI.a1B2c3";
    const fs::path inUse = dir.path() / ".dialtally.INI.Z9y8x7";
    const fs::path foreignName[] = {
        dir.path() / ".dialtally.INI.a1B2c", dir.path() / ".other.a1B2c3",
        dir.path() / ".dialtally.INI.a1-2c3", dir.path() / "dialtally.INI.a1B2c3"};
    for (const fs::path& p : {stale, inUse}) {
        WriteFile(p, std::string(1000, 'x'));
    }
    for (const fs::path& p : foreignName) {
        WriteFile(p, "");
    }
    fs::create_directory(dir.path() / ".dialtally.INI.dir123");
    // A save in another process holds its temporary locked until it has renamed it.
    const int held = ::open(inUse.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    fs::path othersFile;
    if (::geteuid() == 0) {
        othersFile = dir.path() / ".dialtally.INI.0ther5";
        WriteFile(othersFile, "");
        ASSERT_EQ(::chown(othersFile.c_str(), 4321, 4321), 0);
    }

    ConfigStore store(file, [](const std::string&) {});
    ::close(held);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(inUse));
    for (const fs::path& p : foreignName) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / ".dialtally.INI.dir123"));
    if (!othersFile.empty()) {
        EXPECT_TRUE(fs::exists(othersFile));
    }
    EXPECT_EQ(ReadFile(file), "[GENERAL]\n");
}

// GCC tells an AddressSanitizer build by a macro, Clang by __has_feature only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// The peak memory of a process that reads and saves a configuration of `size` bytes, in bytes
// above what it held before.
size_t PeakMemoryOfReadAndSave(const fs::path& file) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return 0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const auto highWater = [] {
            std::ifstream status("/proc/self/status");
            std::string word;
            while (status >> word) {
                if (word == "VmHWM:") {
                    size_t kb = 0;
                    status >> kb;
                    return kb * 1024;
                }
            }
            return size_t{0};
        };
        std::ofstream("/proc/self/clear_refs") << "5";  // starts the high-water mark afresh
        const size_t before = highWater();
        {
            ConfigStore store(file, [](const std::string&) {});
            store.Document().WriteText("CONNECT1", "Key0", "some value of the keY");
            store.Save();
        }
        const size_t peak = highWater() - before;
        (void)!::write(pipeFds[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    size_t peak = 0;
    (void)!::read(pipeFds[0], &peak, sizeof peak);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    return peak;
}

TEST(ConfigStore, ALargeFileTakesASmallMultipleOfItsSizeInMemory) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer's shadow, redzones and quarantine are in every peak";
    }
    TempDir dir;
    const fs::path file = dir.path() / "dialtally.INI";
    std::string bytes;
    constexpr size_t kSize = 50u << 20;
    bytes.reserve(kSize + 100);
    for (int section = 1; bytes.size() < kSize; ++section) {
        bytes += "[CONNECT" + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 40; ++key) {
            bytes += "Key" + std::to_string(key) + "=some value of the key\r\n";
        }
        bytes += "; a comment line\r\n\r\n";
    }
    WriteFile(file, bytes);
    const size_t size = bytes.size();
    bytes = {};
    const size_t peak = PeakMemoryOfReadAndSave(file);
    ASSERT_GT(peak, 0u);
    RecordProperty("PeakBytes", std::to_string(peak));
    EXPECT_LT(peak, 3 * size) << peak / (1 << 20) << " MB for " << size / (1 << 20) << " MB";
    EXPECT_EQ(fs::file_size(file), size);
}

}  // namespace
}  // namespace dialtally

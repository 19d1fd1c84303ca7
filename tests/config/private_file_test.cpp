// A configuration file that holds a password is readable by its owner only, or holds none.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "config/atomic_file.h"
#include "config/config_store.h"
#include "config/setup_sections.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

struct stat StatOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st;
}

// Each way a password comes into the file: the lock password's hash, a scrambled dial-up one.
struct PasswordKey {
    const char* section;
    const char* key;
    const char* value;
};
constexpr PasswordKey kPasswordKeys[] = {
    {"GENERAL", "P3", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"},
    {"CONNECT1", "Password", "\x1f\x8b\x05secret"},
};

TEST(PrivateFile, AFileThatHoldsAPasswordIsMadeReadableByItsOwnerOnly) {
    for (const PasswordKey& password : kPasswordKeys) {
        for (const mode_t mode : {0644, 0660, 0600}) {
            SCOPED_TRACE(std::string(password.key) + " over mode " + std::to_string(mode));
            TempDir dir;
            const fs::path file = dir.path() / "dialtally.INI";
            WriteFile(file, "[GENERAL]\nMode=0\n\n[CONNECT1]\nTitle=ISP\n");
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            const gid_t group = StatOf(file).st_gid;
            std::vector<std::string> reports;
            ConfigStore store(file, [&](const std::string& m) { reports.push_back(m); });

            // A save without a password keeps the mode.
            store.Document().WriteInt("GENERAL", "Mode", 1);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(StatOf(file).st_mode & 07777, mode);

            store.Document().WriteRaw(password.section, password.key, password.value);
            ASSERT_TRUE(store.Save());
            const struct stat saved = StatOf(file);
            EXPECT_EQ(saved.st_mode & 07777, 0600u);
            EXPECT_EQ(saved.st_uid, ::geteuid());
            EXPECT_EQ(saved.st_gid, group);
            EXPECT_EQ(
                ProfileDocument::Parse(ReadFile(file)).RawValue(password.section, password.key),
                password.value);
            EXPECT_TRUE(reports.empty());
        }
    }
}

TEST(PrivateFile, TheReplacementIsPrivateBeforeItsFirstByte) {
    TempDir dir;
    const fs::path file = dir.path() / "dialtally.INI";
    WriteFile(file, "[GENERAL]\n");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    for (const FileAccess access : {FileAccess::Kept, FileAccess::Owner}) {
        mode_t whileWriting = 0;
        const WriteResult result = WriteFileAtomically(
            file,
            [&](int fd) {
                struct stat st {};
                ::fstat(fd, &st);
                whileWriting = st.st_mode & 07777;
                return ::write(fd, "[GENERAL]\n", 10) == 10 ? 0 : errno;
            },
            access);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(whileWriting, access == FileAccess::Owner ? 0600u : 0644u);
    }
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);
}

TEST(PrivateFile, AFileWhoseModeIsNotOursGetsNoPasswordAndTheUserIsToldOnce) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a file of another owner that a save may still replace: root";
    }
    TempDir dir;
    fs::create_directory(dir.path() / "shared");
    const fs::path target = dir.path() / "shared" / "dialtally.INI";
    WriteFile(target, "[GENERAL]\nMode=0\n\n[CONNECT1]\nTitle=ISP\n");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    const fs::path link = dir.path() / "dialtally.INI";
    fs::create_symlink(target, link);
    std::vector<std::string> failures;
    std::vector<std::string> leftOut;
    ConfigStore store(
        link, [&](const std::string& m) { failures.push_back(m); }, NoDiagnostics(),
        [&](const std::string& m) { leftOut.push_back(m); });

    for (const PasswordKey& password : kPasswordKeys) {
        store.Document().WriteRaw(password.section, password.key, password.value);
    }
    store.Document().WriteText("CONNECT1", "Title", "Mine");
    ASSERT_TRUE(store.Save());
    store.Document().WriteInt("GENERAL", "Mode", 1);
    ASSERT_TRUE(store.Save());

    const ProfileDocument saved = ProfileDocument::Parse(ReadFile(target));
    EXPECT_EQ(saved.Value("CONNECT1", "Title"), "Mine");
    EXPECT_EQ(saved.ReadInt("GENERAL", "Mode", 9), 1);
    for (const PasswordKey& password : kPasswordKeys) {
        EXPECT_EQ(saved.RawValue(password.section, password.key), "") << password.key;
        // This run still has it.
        EXPECT_EQ(store.Document().RawValue(password.section, password.key), password.value);
    }
    const struct stat st = StatOf(target);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_NE(leftOut[0].find(target.string() +
                              " readable by its owner only: it belongs to another user"),
              std::string::npos)
        << leftOut[0];
}

}  // namespace
}  // namespace dialtally

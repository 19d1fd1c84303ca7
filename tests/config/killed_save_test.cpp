#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/profile_document.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

std::string BigFile(char fill) {
    ProfileDocument doc;
    for (int s = 1; s <= 32; ++s) {
        for (int k = 0; k < 48; ++k) {
            doc.WriteText("CONNECT" + std::to_string(s), "Key" + std::to_string(k),
                          std::string(20, fill));
        }
    }
    return doc.Serialize();
}

// A process killed in the middle of saving leaves the old file or the new one, never a mix.
TEST(KilledSave, LeavesAWholeFile) {
    TempDir dir;
    const auto file = dir.path() / "dialtally.INI";
    const std::string a = BigFile('a');
    const std::string b = BigFile('b');
    WriteFile(file, a);
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const ProfileDocument docs[] = {ProfileDocument::Parse(a), ProfileDocument::Parse(b)};
            for (int i = 0;; ++i) {
                (void)docs[i % 2].Save(file);
            }
        }
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string after = ReadFile(file);
        EXPECT_TRUE(after == a || after == b)
            << "round " << round << ": " << after.size() << " bytes";
    }
}

}  // namespace
}  // namespace dialtally

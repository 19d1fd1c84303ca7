// pppd's entries: which files of the peers directory are dial-up entries.
#include "dialup/peer_entries.h"

#include <gtest/gtest.h>

#include "dialup/pppd_remote_access.h"
#include "dialup/remote_access_codes.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

// Fills temporary directories with real files, links and a subdirectory and compares what is
// listed from them, first by ListPeerEntries directly and then through the service, which writes
// into a buffer of the caller's.
TEST(PeerEntries, PlainReadableFilesSortedWithoutHiddenFilesOrBackups) {
    TempDir dir;
    for (const char* name : {"provider", "Work ISP", ".hidden", "provider~", "provider.bak",
                             "provider.dpkg-old", "provider.ucf-dist", "alpha"}) {
        WriteFile(dir.path() / name, "noauth\n");
    }
    std::filesystem::create_directory(dir.path() / "subdir");
    std::filesystem::create_symlink(dir.path() / "gone", dir.path() / "dangling");
    std::filesystem::create_symlink(dir.path() / "alpha", dir.path() / "beta");
    // Capitals sort before small letters, so "Work ISP" comes first. A link to a file is listed
    // under its own name, while a dangling one and a directory are left out.
    EXPECT_EQ(ListPeerEntries(dir.path()),
              (std::vector<std::string>{"Work ISP", "alpha", "beta", "provider"}));
    EXPECT_TRUE(ListPeerEntries(dir.path() / "missing").empty());
}

TEST(PeerEntries, TheServiceListsThemWithTheGrowAndAskAgainRule) {
    TempDir dir;
    for (const char* name : {"a", "b", "c"}) {
        WriteFile(dir.path() / name, "");
    }
    PppdPaths paths;
    paths.peers.listed = dir.path();
    PppdRemoteAccess service(paths);
    // Room for two of the three: the first call fails and reports 3 needed, and the resized buffer
    // then takes them all.
    std::vector<EntryName> records(2);
    RasResult<EntryCount> listed = service.ListEntries(records);
    EXPECT_EQ(listed.error, DialError::BufferTooSmall);
    EXPECT_EQ(listed.value.needed, 3U);
    records.resize(listed.value.needed);
    listed = service.ListEntries(records);
    EXPECT_EQ(listed.error, DialError::None);
    EXPECT_EQ(listed.value.count, 3U);
    EXPECT_EQ(records[2].name, "c");
}

}  // namespace
}  // namespace dialtally

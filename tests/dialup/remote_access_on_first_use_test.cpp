// The dial-up service made at its first use.
#include "dialup/remote_access_on_first_use.h"

#include <gtest/gtest.h>

#include <array>

#include "dialup/remote_access_codes.h"
#include "dialup/simulated_remote_access.h"

namespace dialtally {
namespace {

TEST(RemoteAccessOnFirstUse, IsMadeByTheFirstCallAndThatServiceAnswersEveryLaterOne) {
    int made = 0;
    RemoteAccessOnFirstUse service([&made] {
        ++made;
        // A script it cannot read: the failed call leaves its reason in the service.
        return std::make_unique<SimulatedRemoteAccess>("ring");
    });
    EXPECT_EQ(made, 0);

    DialParams params;
    params.entryName = kSimulatedEntry;
    const RasResult<ConnectionHandle> call = service.Dial(params, nullptr);
    EXPECT_EQ(call.error, DialError::DeviceError);
    std::string text;
    ASSERT_TRUE(service.ErrorString(DialError::DeviceError, text));
    EXPECT_NE(text.find("\"ring\""), std::string::npos) << text;

    std::array<EntryName, 4> entries;
    const RasResult<EntryCount> listed = service.ListEntries(entries);
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed.value.count, 1u);
    EXPECT_EQ(entries[0].name, kSimulatedEntry);
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace dialtally

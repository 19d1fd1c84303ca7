// What NetworkManager's connections, states and reasons mean to a caller of the dial-up service,
// and which service the setting chooses.
#include "dialup/networkmanager_states.h"

#include <gtest/gtest.h>

#include "dialup/remote_access_choice.h"
#include "dialup/remote_access_codes.h"

namespace dialtally::nm {
namespace {

// Walks tables of plain values through the functions that translate what NetworkManager reports
// into the service's own terms, and then through the choice of service. The one question about the
// machine, whether NetworkManager dials, is answered by a lambda from the table. The loops check
// with EXPECT and name the row or the setting, so one wrong row does not hide those after it.
TEST(NetworkManagerConnections, DialUpKindsAndWhateverAModemCarries) {
    const struct {
        ConnectionKind kind;
        bool dials;
    } cases[] = {
        {{"gsm", "", false}, true},
        {{"cdma", "", false}, true},
        {{"pppoe", "", false}, true},
        {{"bluetooth", "dun", false}, true},
        {{"bluetooth", "panu", false}, false},
        {{"bluetooth", "", false}, false},
        {{"802-3-ethernet", "", false}, false},
        {{"802-11-wireless", "", false}, false},
        {{"wwan", "", true}, true},
        {{"", "", true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.type + "/" + c.kind.bluetoothType +
                     (c.kind.onModem ? " on a modem" : ""));
        // The modem flag outweighs the type: "wwan" and even an empty type dial when onModem is
        // set. Bluetooth depends on its second field, so "dun" dials while "panu" and an empty one
        // do not.
        EXPECT_EQ(IsDialUpConnection(c.kind), c.dials);
    }
}

TEST(NetworkManagerConnections, OnlyAPasswordNobodyKeepsIsTheMetersToGive) {
    const struct {
        uint32_t flags;
        bool fromMeter;
    } cases[] = {
        {0, false},                                   // NetworkManager saves it
        {kSecretAgentOwned, false},                   // the desktop's agent keeps it
        {kSecretNotSaved, true},                      // asked for at every call
        {kSecretAgentOwned | kSecretNotSaved, true},  // the same, from whichever agent has it
        {kSecretNotRequired, false},
        {kSecretNotSaved | kSecretNotRequired, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // kSecretNotSaved decides, with or without kSecretAgentOwned beside it, but
        // kSecretNotRequired cancels it: those two together give false.
        EXPECT_EQ(PasswordFromMeter(c.flags), c.fromMeter);
    }
    for (const char* setting : {"gsm", "cdma", "pppoe"}) {
        EXPECT_TRUE(IsLoginSetting(setting)) << setting;
    }
    // Names match exactly, case included: "GSM" is refused although "gsm" passes. "bluetooth" is
    // refused too, though a "dun" connection of that type dials.
    for (const char* setting : {"vpn", "802-11-wireless-security", "bluetooth", "", "GSM"}) {
        EXPECT_FALSE(IsLoginSetting(setting)) << setting;
    }
}

TEST(NetworkManagerStates, DeviceStatesBecomeTheStepsOfACall) {
    const struct {
        uint32_t deviceState;
        // Empty where the state is no step of its own. Activation and failure give none either, so
        // a caller cannot learn of them from this function.
        std::optional<DialState> step;
    } cases[] = {
        {30, std::nullopt},  // disconnected
        {40, std::nullopt},  // prepare: reported as the call starts
        {kDeviceConfig, DialState::AllDevicesConnected},
        {kDeviceNeedAuth, DialState::Authenticate},
        {kDeviceIpConfig, DialState::Authenticated},
        {80, std::nullopt},  // IP check
        {kDeviceActivated, std::nullopt},
        {kDeviceFailed, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceState);
        EXPECT_EQ(DialStepOfDeviceState(c.deviceState), c.step);
    }
}

TEST(NetworkManagerStates, ReasonsBecomeErrorCodesTheRedialKnows) {
    const struct {
        // A device and an active connection number their reasons separately: 9 is an
        // authentication failure from the active connection but a plain device error from the
        // device. Swapping the two functions would give the redial a wrong code. A number neither
        // knows, such as 100000, becomes DeviceError.
        uint32_t reason;
        DialError device;
        DialError active;
    } cases[] = {
        {23, DialError::LineBusy, DialError::DeviceError},
        {24, DialError::NoDialTone, DialError::DeviceError},
        {25, DialError::NoCarrier, DialError::DeviceError},
        {26, DialError::NoAnswer, DialError::DeviceError},
        {7, DialError::AuthenticationFailure, DialError::DeviceError},
        {9, DialError::DeviceError, DialError::AuthenticationFailure},
        {10, DialError::DeviceError, DialError::AuthenticationFailure},
        {40, DialError::NoConnection, DialError::DeviceError},
        {3, DialError::DeviceError, DialError::NoConnection},
        {0, DialError::DeviceError, DialError::DeviceError},
        {1, DialError::DeviceError, DialError::DeviceError},
        {100000, DialError::DeviceError, DialError::DeviceError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(DialErrorOfDeviceReason(c.reason), c.device);
        EXPECT_EQ(DialErrorOfActiveReason(c.reason), c.active);
    }
    // A modem's own failures are worth a new call, a missing modem is not.
    EXPECT_TRUE(IsRedialable(DialErrorOfDeviceReason(23)));
    EXPECT_FALSE(IsRedialable(DialErrorOfDeviceReason(43)));
}

TEST(NetworkManagerStates, LinkRatesInBitsPerSecond) {
    EXPECT_EQ(SpeedOfLinkRate(0), "");
    EXPECT_EQ(SpeedOfLinkRate(100), "100000000");
    // The rate is multiplied by 1000000, and 100000000000 is far above 4294967295, so a product
    // taken in 32 bits would wrap.
    EXPECT_EQ(SpeedOfLinkRate(100000), "100000000000");  // beyond 32 bits
}

TEST(RemoteAccessChoice, TheSettingNamesTheServiceAndAnEmptyOneLooksForNetworkManager) {
    const struct {
        const char* setting;
        bool networkManagerDials;
        RemoteAccessKind kind;
        // Whether the lambda is called. A named service is taken without asking, even
        // "NetworkManager" when the answer would be false. The empty setting asks, and a false
        // answer falls back to pppd, which an unknown name also gets.
        bool asked;
    } cases[] = {
        {"pppd", true, RemoteAccessKind::Pppd, false},
        {"Simulated", true, RemoteAccessKind::Simulated, false},
        {"NetworkManager", false, RemoteAccessKind::NetworkManager, false},
        {"networkmanager", false, RemoteAccessKind::NetworkManager, false},
        {"something else", true, RemoteAccessKind::Pppd, false},
        {"", true, RemoteAccessKind::NetworkManager, true},
        {"", false, RemoteAccessKind::Pppd, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.setting + "\"");
        // Fresh for each row, because the lambda can only set it to true.
        bool asked = false;
        EXPECT_EQ(ChooseRemoteAccess(c.setting,
                                     [&] {
                                         asked = true;
                                         return c.networkManagerDials;
                                     }),
                  c.kind);
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace
}  // namespace dialtally::nm

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialup/remote_access_codes.h"

namespace dialtally::nm {

// NetworkManager's device states and the active connection's states, as its bus API numbers
// them.
inline constexpr uint32_t kDeviceConfig = 50;
inline constexpr uint32_t kDeviceNeedAuth = 60;
inline constexpr uint32_t kDeviceIpConfig = 70;
inline constexpr uint32_t kDeviceActivated = 100;
inline constexpr uint32_t kDeviceFailed = 120;

inline constexpr uint32_t kActiveActivating = 1;
inline constexpr uint32_t kActiveActivated = 2;
inline constexpr uint32_t kActiveDeactivating = 3;
inline constexpr uint32_t kActiveDeactivated = 4;

inline constexpr uint32_t kDeviceTypeModem = 8;

// The bits of a secret's flags ("password-flags"), as NetworkManager numbers them; none set
// means NetworkManager saves the secret itself.
inline constexpr uint32_t kSecretAgentOwned = 0x1;
inline constexpr uint32_t kSecretNotSaved = 0x2;
inline constexpr uint32_t kSecretNotRequired = 0x4;

// What tells a connection of NetworkManager's apart as one that dials.
struct ConnectionKind {
    std::string type;           // connection.type
    std::string bluetoothType;  // bluetooth.type: "dun" dials, "panu" is a network
    bool onModem = false;       // a modem device offers it
};

// Mobile broadband, PPPoE, a Bluetooth phone's dial-up, and whatever a modem carries.
bool IsDialUpConnection(const ConnectionKind& kind);

// The settings that carry a dial-up connection's PPP log-on: its user name and "password".
bool IsLoginSetting(std::string_view setting);

// Whether a log-on password with these flags is the meter's to give. Only one that nobody keeps
// (not saved) and that is required: NetworkManager keeps its own, the desktop's agent keeps an
// agent-owned one (the meter still offers a password it holds when it dials), and a secret that
// is not required is not asked for at all.
bool PasswordFromMeter(uint32_t passwordFlags);

// The step of a call that a device state stands for; nothing for the states that add nothing
// the caller shows: the first step is reported as the call starts, the connection itself comes
// from the active connection.
std::optional<DialState> DialStepOfDeviceState(uint32_t deviceState);

// The error for why a device failed or left a connection; never None.
DialError DialErrorOfDeviceReason(uint32_t reason);
// The same for the reason an active connection gave at its end.
DialError DialErrorOfActiveReason(uint32_t reason);

// The speed text of a link NetworkManager reports in Mbit/s; empty when it reports none.
std::string SpeedOfLinkRate(uint32_t megabitsPerSecond);

}  // namespace dialtally::nm

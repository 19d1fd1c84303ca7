#include "dialup/networkmanager_states.h"

#include <array>
#include <utility>

#include "dialup/keyed_table.h"

namespace dialtally::nm {

namespace {

using ReasonTable = std::array<std::pair<uint32_t, DialError>, 14>;

// NetworkManager's device state reasons that say something a caller can act on.
constexpr ReasonTable kDeviceReasons{{
    {5, DialError::PppTimeout},              // IP configuration unavailable
    {6, DialError::PppTimeout},              // IP configuration expired
    {7, DialError::AuthenticationFailure},   // no secrets
    {13, DialError::PppRemoteTerminated},    // PPP disconnected
    {23, DialError::LineBusy},               // modem busy
    {24, DialError::NoDialTone},             // no dial tone
    {25, DialError::NoCarrier},              // no carrier
    {26, DialError::NoAnswer},               // dial timed out
    {28, DialError::NoResponses},            // modem initialisation failed
    {36, DialError::DeviceError},            // device removed
    {39, DialError::NoConnection},           // ended by a user, elsewhere
    {40, DialError::NoConnection},           // carrier lost
    {43, DialError::DeviceError},            // modem not found
    {59, DialError::AuthenticationFailure},  // SIM PIN incorrect
}};

constexpr std::array<std::pair<uint32_t, DialError>, 6> kActiveReasons{{
    {2, DialError::NoConnection},            // user disconnected, elsewhere
    {3, DialError::NoConnection},            // device disconnected
    {5, DialError::PppTimeout},              // IP configuration invalid
    {6, DialError::NoAnswer},                // connect timeout
    {9, DialError::AuthenticationFailure},   // no secrets
    {10, DialError::AuthenticationFailure},  // login failed
}};

}  // namespace

bool IsDialUpConnection(const ConnectionKind& kind) {
    if (kind.onModem) {
        return true;
    }
    if (kind.type == "bluetooth") {
        return kind.bluetoothType == "dun";
    }
    return kind.type == "gsm" || kind.type == "cdma" || kind.type == "pppoe";
}

bool IsLoginSetting(std::string_view setting) {
    return setting == "gsm" || setting == "cdma" || setting == "pppoe";
}

bool PasswordFromMeter(uint32_t passwordFlags) {
    return (passwordFlags & kSecretNotSaved) != 0 && (passwordFlags & kSecretNotRequired) == 0;
}

std::optional<DialState> DialStepOfDeviceState(uint32_t deviceState) {
    switch (deviceState) {
        case kDeviceConfig:
            return DialState::AllDevicesConnected;
        case kDeviceNeedAuth:
            return DialState::Authenticate;
        case kDeviceIpConfig:
            return DialState::Authenticated;
        default:
            return std::nullopt;
    }
}

DialError DialErrorOfDeviceReason(uint32_t reason) {
    return ValueFor(kDeviceReasons, reason).value_or(DialError::DeviceError);
}

DialError DialErrorOfActiveReason(uint32_t reason) {
    return ValueFor(kActiveReasons, reason).value_or(DialError::DeviceError);
}

std::string SpeedOfLinkRate(uint32_t megabitsPerSecond) {
    if (megabitsPerSecond == 0) {
        return {};
    }
    return std::to_string(uint64_t{megabitsPerSecond} * 1000000);
}

}  // namespace dialtally::nm

#include "dialup/networkmanager_states.h"

#include <array>
#include <utility>

#include "dialup/remote_access_codes.h"

namespace dialtally::nm {

namespace {

using ReasonTable = std::array<std::pair<uint32_t, uint32_t>, 14>;

// NetworkManager's device state reasons that say something a caller can act on.
constexpr ReasonTable kDeviceReasons{{
    {5, ras::kPppTimeout},              // IP configuration unavailable
    {6, ras::kPppTimeout},              // IP configuration expired
    {7, ras::kAuthenticationFailure},   // no secrets
    {13, ras::kPppRemoteTerminated},    // PPP disconnected
    {23, ras::kLineBusy},               // modem busy
    {24, ras::kNoDialTone},             // no dial tone
    {25, ras::kNoCarrier},              // no carrier
    {26, ras::kNoAnswer},               // dial timed out
    {28, ras::kNoResponses},            // modem initialisation failed
    {36, ras::kDeviceError},            // device removed
    {39, ras::kNoConnection},           // ended by a user, elsewhere
    {40, ras::kNoConnection},           // carrier lost
    {43, ras::kDeviceError},            // modem not found
    {59, ras::kAuthenticationFailure},  // SIM PIN incorrect
}};

constexpr std::array<std::pair<uint32_t, uint32_t>, 6> kActiveReasons{{
    {2, ras::kNoConnection},            // user disconnected, elsewhere
    {3, ras::kNoConnection},            // device disconnected
    {5, ras::kPppTimeout},              // IP configuration invalid
    {6, ras::kNoAnswer},                // connect timeout
    {9, ras::kAuthenticationFailure},   // no secrets
    {10, ras::kAuthenticationFailure},  // login failed
}};

template <typename Table>
uint32_t Lookup(const Table& table, uint32_t reason) {
    for (const auto& [known, error] : table) {
        if (known == reason) {
            return error;
        }
    }
    return ras::kDeviceError;
}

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

std::optional<uint32_t> DialStepOfDeviceState(uint32_t deviceState) {
    switch (deviceState) {
        case kDeviceConfig:
            return ras::kAllDevicesConnected;
        case kDeviceNeedAuth:
            return ras::kAuthenticate;
        case kDeviceIpConfig:
            return ras::kAuthenticated;
        default:
            return std::nullopt;
    }
}

uint32_t DialErrorOfDeviceReason(uint32_t reason) {
    return Lookup(kDeviceReasons, reason);
}

uint32_t DialErrorOfActiveReason(uint32_t reason) {
    return Lookup(kActiveReasons, reason);
}

std::string SpeedOfLinkRate(uint32_t megabitsPerSecond) {
    if (megabitsPerSecond == 0) {
        return {};
    }
    return std::to_string(uint64_t{megabitsPerSecond} * 1000000);
}

}  // namespace dialtally::nm

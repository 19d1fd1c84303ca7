#pragma once

#include <cstdint>

namespace dialtally {

// Connection states and error codes of the remote-access service. The callers compare them
// with fixed numbers, so every backend reports in these values.
namespace ras {

inline constexpr uint32_t kConnectDevice = 2;
inline constexpr uint32_t kAllDevicesConnected = 4;
inline constexpr uint32_t kAuthenticate = 5;
inline constexpr uint32_t kAuthenticated = 14;
inline constexpr uint32_t kConnected = 0x2000;
inline constexpr uint32_t kDisconnected = 0x2001;

inline constexpr uint32_t kSuccess = 0;
inline constexpr uint32_t kDiallerMissing = 2;
inline constexpr uint32_t kDiallerNotPermitted = 5;
inline constexpr uint32_t kInvalidHandle = 6;
inline constexpr uint32_t kBufferTooSmall = 603;
inline constexpr uint32_t kPending = 616;
inline constexpr uint32_t kAlreadyDisconnecting = 617;
inline constexpr uint32_t kEntryNotFound = 623;
inline constexpr uint32_t kRemoteDisconnection = 629;
inline constexpr uint32_t kServerNotResponding = 650;
inline constexpr uint32_t kDeviceError = 651;
inline constexpr uint32_t kUnrecognisedResponse = 652;
inline constexpr uint32_t kNoResponses = 660;
inline constexpr uint32_t kNoConnection = 668;
inline constexpr uint32_t kLineBusy = 676;
inline constexpr uint32_t kNoAnswer = 678;
inline constexpr uint32_t kNoCarrier = 679;
inline constexpr uint32_t kNoDialTone = 680;
inline constexpr uint32_t kAuthenticationFailure = 691;
inline constexpr uint32_t kPppTimeout = 718;
inline constexpr uint32_t kPppRemoteTerminated = 719;
inline constexpr uint32_t kPppNoResponse = 721;

// The failures after which a new call may well succeed.
constexpr bool IsRedialable(uint32_t error) {
    switch (error) {
        case kPending:
        case kAlreadyDisconnecting:
        case kRemoteDisconnection:
        case kServerNotResponding:
        case kUnrecognisedResponse:
        case kNoResponses:
        case kNoConnection:
        case kLineBusy:
        case kNoAnswer:
        case kNoCarrier:
        case kNoDialTone:
        case kAuthenticationFailure:
        case kPppTimeout:
        case kPppRemoteTerminated:
        case kPppNoResponse:
            return true;
        default:
            return false;
    }
}

}  // namespace ras
}  // namespace dialtally

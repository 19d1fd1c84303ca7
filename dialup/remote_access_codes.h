#pragma once

#include <cstdint>

namespace dialtally {

// How far a call has come, numbered as the remote-access service numbers its connection
// states; every backend reports in these. A number the service adds later passes through as
// it is, for the status line to name.
enum class DialState : uint32_t {
    None = 0,
    ConnectDevice = 2,
    AllDevicesConnected = 4,
    Authenticate = 5,
    Authenticated = 14,
    StartAuthentication = 19,
    LogonNetwork = 21,
    Connected = 0x2000,
    Disconnected = 0x2001,
};

// Why a call of the remote-access service failed, numbered as the service numbers its error
// codes: the user sees the number where no text is known, so a code the service gives that is
// not named here passes through as it is.
enum class DialError : uint32_t {
    None = 0,
    DiallerMissing = 2,
    DiallerNotPermitted = 5,
    InvalidHandle = 6,
    // The platform's "not enough memory", for a list of entries too large to hold.
    NoRoomForEntries = 8,
    BufferTooSmall = 603,
    Pending = 616,
    AlreadyDisconnecting = 617,
    EntryNotFound = 623,
    RemoteDisconnection = 629,
    ServerNotResponding = 650,
    DeviceError = 651,
    UnrecognisedResponse = 652,
    NoResponses = 660,
    NoConnection = 668,
    LineBusy = 676,
    NoAnswer = 678,
    NoCarrier = 679,
    NoDialTone = 680,
    AuthenticationFailure = 691,
    PppTimeout = 718,
    PppRemoteTerminated = 719,
    PppNoResponse = 721,
};

// The number the service gives the state or the error, as it is shown to the user.
constexpr uint32_t NumberOf(DialState state) {
    return static_cast<uint32_t>(state);
}
constexpr uint32_t NumberOf(DialError error) {
    return static_cast<uint32_t>(error);
}

// The failures after which a new call may well succeed.
constexpr bool IsRedialable(DialError error) {
    switch (error) {
        case DialError::Pending:
        case DialError::AlreadyDisconnecting:
        case DialError::RemoteDisconnection:
        case DialError::ServerNotResponding:
        case DialError::UnrecognisedResponse:
        case DialError::NoResponses:
        case DialError::NoConnection:
        case DialError::LineBusy:
        case DialError::NoAnswer:
        case DialError::NoCarrier:
        case DialError::NoDialTone:
        case DialError::AuthenticationFailure:
        case DialError::PppTimeout:
        case DialError::PppRemoteTerminated:
        case DialError::PppNoResponse:
            return true;
        default:
            return false;
    }
}

}  // namespace dialtally

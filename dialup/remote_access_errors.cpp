#include "dialup/remote_access_errors.h"

#include <array>
#include <utility>

#include "dialup/remote_access_codes.h"

namespace dialtally {

namespace {

constexpr std::array<std::pair<uint32_t, std::string_view>, 21> kTexts{{
    {ras::kDiallerMissing, "The dialler program cannot be found."},
    {ras::kDiallerNotPermitted, "You are not allowed to run the dialler program."},
    {ras::kInvalidHandle, "The connection does not exist."},
    {ras::kBufferTooSmall, "The list of entries does not fit into the space given."},
    {ras::kPending, "The call is still being made."},
    {ras::kAlreadyDisconnecting, "The connection is already being ended."},
    {ras::kEntryNotFound, "There is no dial-up entry of that name."},
    {ras::kRemoteDisconnection, "The other end hung up."},
    {ras::kServerNotResponding, "The other end stopped responding."},
    {ras::kDeviceError, "The modem or the dialler reported an error."},
    {ras::kUnrecognisedResponse, "The modem gave a response that was not understood."},
    {ras::kNoResponses, "The modem gave no response."},
    {ras::kNoConnection, "The connection was lost."},
    {ras::kLineBusy, "The line is busy."},
    {ras::kNoAnswer, "There was no answer."},
    {ras::kNoCarrier, "The modem found no carrier."},
    {ras::kNoDialTone, "There is no dial tone."},
    {ras::kAuthenticationFailure, "The user name or the password was not accepted."},
    {ras::kPppTimeout, "The network settings were not agreed in time."},
    {ras::kPppRemoteTerminated, "The other end ended the link."},
    {ras::kPppNoResponse, "The other end did not answer the link set-up."},
}};

}  // namespace

std::optional<std::string_view> RemoteAccessErrorText(uint32_t code) {
    for (const auto& [known, text] : kTexts) {
        if (known == code) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace dialtally

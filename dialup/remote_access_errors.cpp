/*
 * Holds the sentence shown for each known error number, and the joining and splitting of a detail
 * in parentheses. A sentence is found by its code in a fixed table. WithErrorDetail and
 * SplitErrorDetail go by the same opening characters, so what the first puts in, the second can
 * cut off again.
 */
#include "dialup/remote_access_errors.h"

#include <array>
#include <utility>

#include "dialup/keyed_table.h"

namespace dialtally {

namespace {

// The array's size must equal the number of rows: a larger one would leave rows of DialError::None
// with an empty text at the end. Each sentence ends in a full stop, the place before which a
// detail is put.
constexpr std::array<std::pair<DialError, std::string_view>, 21> kTexts{{
    {DialError::DiallerMissing, "The dialler program cannot be found."},
    {DialError::DiallerNotPermitted, "You are not allowed to run the dialler program."},
    {DialError::InvalidHandle, "The connection does not exist."},
    {DialError::BufferTooSmall, "The list of entries does not fit into the space given."},
    {DialError::Pending, "The call is still being made."},
    {DialError::AlreadyDisconnecting, "The connection is already being ended."},
    {DialError::EntryNotFound, "There is no dial-up entry of that name."},
    {DialError::RemoteDisconnection, "The other end hung up."},
    {DialError::ServerNotResponding, "The other end stopped responding."},
    {DialError::DeviceError, "The modem or the dialler reported an error."},
    {DialError::UnrecognisedResponse, "The modem gave a response that was not understood."},
    {DialError::NoResponses, "The modem gave no response."},
    {DialError::NoConnection, "The connection was lost."},
    {DialError::LineBusy, "The line is busy."},
    {DialError::NoAnswer, "There was no answer."},
    {DialError::NoCarrier, "The modem found no carrier."},
    {DialError::NoDialTone, "There is no dial tone."},
    {DialError::AuthenticationFailure, "The user name or the password was not accepted."},
    {DialError::PppTimeout, "The network settings were not agreed in time."},
    {DialError::PppRemoteTerminated, "The other end ended the link."},
    {DialError::PppNoResponse, "The other end did not answer the link set-up."},
}};

constexpr std::string_view kDetailOpening = " (";

}  // namespace

std::optional<std::string_view> RemoteAccessErrorText(DialError error) {
    return ValueFor(kTexts, error);
}

std::string WithErrorDetail(std::string text, std::string_view detail) {
    if (detail.empty()) {
        return text;
    }
    // "The line is busy." with the detail "x" gives 16, the place of its full stop, and so "The
    // line is busy (x)."; a text without a full stop gets the detail at its end.
    const size_t at = text.ends_with('.') ? text.size() - 1 : text.size();
    text.insert(at, std::string(kDetailOpening) + std::string(detail) + ")");
    return text;
}

ErrorTextParts SplitErrorDetail(std::string_view text) {
    // "The line is busy (x)." is cut into "The line is busy" and " (x).", so the full stop goes
    // with the detail. Both parts are views into the caller's text, which must outlive them.
    const size_t at = text.find(kDetailOpening);
    if (at == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, at), text.substr(at)};
}

}  // namespace dialtally

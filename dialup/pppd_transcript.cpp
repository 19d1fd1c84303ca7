#include "dialup/pppd_transcript.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dialup/keyed_table.h"

namespace dialtally {

namespace {

bool StartsWithAny(std::string_view line, std::initializer_list<std::string_view> starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [line](std::string_view start) { return line.starts_with(start); });
}

bool Contains(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// chat's verbose account of the dialogue with the modem, and its report and failure lines.
bool IsChatLine(std::string_view line) {
    return StartsWithAny(line, {"abort on (", "report (", "timeout set to", "send (", "expect (",
                                " -- ", "alarm", "Failed", "chat:"});
}

// pppd's routine notices, which say nothing about why a call ended.
bool IsRoutineLine(std::string_view line) {
    return StartsWithAny(line, {"Plugin ", "Serial connection established", "Using interface",
                                "Renamed interface", "Connect: ", "local ", "remote ", "primary ",
                                "secondary ", "Script ", "Exit.", "Connection terminated",
                                "Connect time", "Sent ", "Terminating on signal", "Hangup (SIGHUP)",
                                "Waiting for", "Modem hangup"}) ||
           Contains(line, "authentication succeeded");
}

DialError ChatFailure(std::string_view reason) {
    constexpr std::array<std::pair<std::string_view, DialError>, 5> kReasons{{
        {"BUSY", DialError::LineBusy},
        {"NO ANSWER", DialError::NoAnswer},
        {"NO CARRIER", DialError::NoCarrier},
        {"NO DIALTONE", DialError::NoDialTone},
        {"NO DIAL TONE", DialError::NoDialTone},
    }};
    return ValueFor(kReasons, reason).value_or(DialError::DeviceError);
}

}  // namespace

std::optional<DialState> PppdTranscript::ReadLine(std::string_view line) {
    if (Trimmed(line).empty()) {
        return std::nullopt;
    }
    if (IsChatLine(line)) {
        ReadChatLine(line);
        firstOwnLine_.clear();
        return std::nullopt;
    }
    ReadInterfaceLine(line);
    std::optional<DialState> moved;
    if (line.starts_with("Serial connection established")) {
        moved = DialState::AllDevicesConnected;
        firstOwnLine_.clear();
    } else if (line.starts_with("Connect: ")) {
        moved = DialState::Authenticate;
    } else if (Contains(line, "authentication succeeded")) {
        moved = DialState::Authenticated;
    } else if (line.starts_with("local ") && Contains(line, " address ")) {
        moved = DialState::Connected;
        // What went wrong before pppd got through is no reason for the end of this connection.
        failure_ = DialError::None;
        failureDetail_.clear();
    } else if (Contains(line, "authentication failed")) {
        NoteFailure(DialError::AuthenticationFailure);
    } else if (line.starts_with("LCP: timeout sending Config-Requests")) {
        NoteFailure(DialError::PppNoResponse);
    } else if (line.starts_with("IPCP: timeout sending Config-Requests")) {
        NoteFailure(DialError::PppTimeout);
    } else if (line.starts_with("LCP terminated by peer")) {
        NoteFailure(DialError::PppRemoteTerminated);
    } else if (line.starts_with("Modem hangup")) {
        NoteFailure(DialError::RemoteDisconnection);
    } else if (line.starts_with("No response to") && Contains(line, "echo-requests")) {
        NoteFailure(DialError::ServerNotResponding);
    } else if (Contains(line, "unrecognized option 'passwordfd'")) {
        NoteFailure(DialError::DeviceError,
                    "pppd reads no password from us: it needs the line \"plugin passwordfd.so\" in "
                    "the entry, or in /etc/ppp/options for an entry outside /etc/ppp/peers");
    }
    if (moved && !Connected()) {
        state_ = *moved;
        return moved;
    }
    if (!IsRoutineLine(line) && firstOwnLine_.empty()) {
        firstOwnLine_ = Trimmed(line);
    }
    return std::nullopt;
}

void PppdTranscript::ReadChatLine(std::string_view line) {
    if (line.starts_with("expect (")) {
        chatAwaitsConnect_ = line.starts_with("expect (CONNECT");
    } else if (line.starts_with("chat:")) {
        const auto at = line.find("CONNECT");
        if (at != std::string_view::npos) {
            speed_ = Trimmed(line.substr(at + std::string_view("CONNECT").size()));
        }
    } else if (line.starts_with("Failed (") && line.ends_with(")")) {
        const std::string_view reason = line.substr(8, line.size() - 9);
        NoteFailure(ChatFailure(reason), line);
    } else if (Trimmed(line) == "Failed") {
        // chat timed out: no answer to the dialling, or no word at all from the modem before it.
        NoteFailure(chatAwaitsConnect_ ? DialError::NoAnswer : DialError::NoResponses);
    }
}

void PppdTranscript::ReadInterfaceLine(std::string_view line) {
    constexpr std::string_view kUsing = "Using interface ";
    constexpr std::string_view kRenamedTo = " to ";
    if (line.starts_with(kUsing)) {
        interfaceName_ = Trimmed(line.substr(kUsing.size()));
    } else if (line.starts_with("Renamed interface ")) {
        // The name asked for by the entry's ifname, which pppd gives the interface it was given.
        const auto to = line.rfind(kRenamedTo);
        if (to != std::string_view::npos) {
            interfaceName_ = Trimmed(line.substr(to + kRenamedTo.size()));
        }
    }
}

void PppdTranscript::NoteFailure(DialError error, std::string_view detail) {
    if (failure_ == DialError::None) {
        failure_ = error;
        failureDetail_ = detail;
    }
}

DialError PppdTranscript::ErrorAtExit(int exitStatus) const {
    if (failure_ != DialError::None) {
        return failure_;
    }
    // pppd's exit statuses that say why it ended; the others leave it to how far the call came.
    constexpr std::array<std::pair<int, DialError>, 5> kExits{{
        {3, DialError::DiallerNotPermitted},     // not setuid-root, and not run by root
        {11, DialError::AuthenticationFailure},  // the peer did not authenticate itself
        {15, DialError::ServerNotResponding},    // no answer to the echo requests
        {16, DialError::RemoteDisconnection},    // the modem hung up
        {19, DialError::AuthenticationFailure},  // the peer did not accept our credentials
    }};
    if (const std::optional<DialError> error = ValueFor(kExits, exitStatus)) {
        return *error;
    }
    return Connected() ? DialError::RemoteDisconnection : DialError::DeviceError;
}

std::string PppdTranscript::DetailAtExit(int exitStatus) const {
    if (!failureDetail_.empty()) {
        return failureDetail_;
    }
    if (!firstOwnLine_.empty()) {
        return firstOwnLine_;
    }
    return "pppd ended with status " + std::to_string(exitStatus);
}

std::string MaskSecret(std::string line, std::string_view secret) {
    if (secret.empty()) {
        return line;
    }
    constexpr std::string_view kMask = "********";
    for (size_t at = line.find(secret); at != std::string::npos;
         at = line.find(secret, at + kMask.size())) {
        line.replace(at, secret.size(), kMask);
    }
    return line;
}

}  // namespace dialtally

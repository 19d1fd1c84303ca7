#include "dialup/connect_progress.h"

#include <cctype>

#include "dialup/remote_access_errors.h"

namespace dialtally {

namespace {
constexpr std::string_view kErrorWord = "error ";
}  // namespace

ProgressLine ProgressOf(DialState state) {
    switch (state) {
        case DialState::ConnectDevice:
            return {"Dialing The Network", StatusColour::Blue};
        case DialState::AllDevicesConnected:
            return {"ModemConnected", StatusColour::Blue};
        case DialState::Authenticate:
            return {"Logging On To The Network", StatusColour::Blue};
        case DialState::Authenticated:
            return {"Logged In To The Network", StatusColour::Teal};
        case DialState::StartAuthentication:
        case DialState::LogonNetwork:
            return {"Connecting To The Network", StatusColour::Blue};
        case DialState::Connected:
            return {"", StatusColour::Blue};
        case DialState::Disconnected:
            return {"", StatusColour::Red};
        case DialState::None:
            break;
    }
    return {"Message " + std::to_string(NumberOf(state)), StatusColour::Blue};
}

std::string FormatDialError(std::string_view platformText) {
    const ErrorTextParts parts = SplitErrorDetail(platformText.substr(0, kDialErrorTextLimit));
    std::string text(parts.own);
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            text[i] = ' ';
        } else if (i > 0 && text[i - 1] == ' ' &&
                   std::islower(static_cast<unsigned char>(text[i]))) {
            text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        }
    }
    if (text.starts_with(kErrorWord)) {
        for (std::size_t i = 0; i + 1 < kErrorWord.size(); ++i) {
            text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        }
        text[kErrorWord.size() - 1] = ':';
    } else if (!text.empty() && std::islower(static_cast<unsigned char>(text[0]))) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    // A file name or an option from the dialler means what it says only as it was written.
    return text.append(parts.detail);
}

}  // namespace dialtally

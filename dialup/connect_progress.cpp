#include "dialup/connect_progress.h"

#include <cctype>

#include "dialup/remote_access_codes.h"

namespace dialtally {

namespace {
// Connection states that only the status line names.
constexpr uint32_t kStartAuthentication = 19;
constexpr uint32_t kLogonNetwork = 21;
constexpr std::string_view kErrorWord = "error ";
}  // namespace

ProgressLine ProgressOf(uint32_t state) {
    switch (state) {
        case ras::kConnectDevice:
            return {"Dialing The Network", StatusColour::Blue};
        case ras::kAllDevicesConnected:
            return {"ModemConnected", StatusColour::Blue};
        case ras::kAuthenticate:
            return {"Logging On To The Network", StatusColour::Blue};
        case ras::kAuthenticated:
            return {"Logged In To The Network", StatusColour::Teal};
        case kStartAuthentication:
        case kLogonNetwork:
            return {"Connecting To The Network", StatusColour::Blue};
        case ras::kConnected:
            return {"", StatusColour::Blue};
        case ras::kDisconnected:
            return {"", StatusColour::Red};
        default:
            return {"Message " + std::to_string(state), StatusColour::Blue};
    }
}

std::string FormatDialError(std::string_view platformText) {
    std::string text(platformText.substr(0, kDialErrorTextLimit));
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
    return text;
}

}  // namespace dialtally

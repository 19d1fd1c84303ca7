#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialup/remote_access_codes.h"

namespace dialtally {

// The text of an error of the remote-access service, when the service knows the error.
std::optional<std::string_view> RemoteAccessErrorText(DialError error);

// An error's text with the words behind it (a dialler's own, a file name, an option) in
// parentheses before its full stop. The services' own texts hold no " (", so the first one is
// where the detail begins.
std::string WithErrorDetail(std::string text, std::string_view detail);

struct ErrorTextParts {
    std::string_view own;     // the service's text, without the detail
    std::string_view detail;  // the rest, from the detail's " (" on; empty when there is none
};
ErrorTextParts SplitErrorDetail(std::string_view text);

}  // namespace dialtally

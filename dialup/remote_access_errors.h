#pragma once

#include <optional>
#include <string_view>

#include "dialup/remote_access_codes.h"

namespace dialtally {

// The text of an error of the remote-access service, when the service knows the error.
std::optional<std::string_view> RemoteAccessErrorText(DialError error);

}  // namespace dialtally

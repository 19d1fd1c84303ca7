#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dialtally {

// The text of an error code of the remote-access service, when the service knows the code.
std::optional<std::string_view> RemoteAccessErrorText(uint32_t code);

}  // namespace dialtally

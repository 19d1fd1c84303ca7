#pragma once

#include <string_view>

namespace dialtally {

// Writes every byte to the descriptor, through interrupted and partial writes. Answers 0, or
// the errno of the failure (ENOSPC when the device takes nothing more).
int WriteAll(int fd, std::string_view bytes);

}  // namespace dialtally

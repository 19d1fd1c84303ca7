#pragma once

#include <string>

#include "core/setup_entry.h"

namespace dialtally::testing {

// A fresh setup with its title, to add in place of the placeholder.
inline SetupEntry TitledSetup(std::string title) {
    SetupEntry setup;
    setup.Title = std::move(title);
    return setup;
}

}  // namespace dialtally::testing

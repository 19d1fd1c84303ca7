#pragma once

#include <string>

#include "core/setup_table.h"

namespace dialtally::testing {

// The table of a first start, without its placeholder: one setup, the current one.
inline SetupTable OneSetup() {
    SetupTable setups;
    setups.CreateEntry(0, std::string(SetupTable::kFirstSetupTitle));
    return setups;
}

}  // namespace dialtally::testing

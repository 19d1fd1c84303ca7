#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace dialtally::testing {

// An interface's byte counters as sysfs shows them, under a directory of the test's own.
inline void SetInterfaceCounters(const std::filesystem::path& root, const std::string& name,
                                 uint64_t received, uint64_t sent) {
    const std::filesystem::path statistics = root / name / "statistics";
    std::filesystem::create_directories(statistics);
    WriteFile(statistics / "rx_bytes", std::to_string(received) + "\n");
    WriteFile(statistics / "tx_bytes", std::to_string(sent) + "\n");
}

inline void RemoveInterface(const std::filesystem::path& root, const std::string& name) {
    std::filesystem::remove_all(root / name);
}

}  // namespace dialtally::testing

#pragma once

#include <cstdint>

namespace dialtally::bench {

// Heap allocations made by this process so far (operator new is replaced in the benchmarks).
uint64_t AllocationCount();

}  // namespace dialtally::bench

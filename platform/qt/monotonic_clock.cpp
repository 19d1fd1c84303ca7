/*
 * Joins the monotonic clock's seconds and nanoseconds into whole milliseconds, in 64 bits until
 * the final cut.
 */
#include "platform/qt/monotonic_clock.h"

#include <ctime>

namespace dialtally {

uint32_t MonotonicClock::Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ms =
        static_cast<uint64_t>(now.tv_sec) * 1000U + static_cast<uint64_t>(now.tv_nsec) / 1000000U;
    return static_cast<uint32_t>(ms);
}

}  // namespace dialtally

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dialtally {

// What a launched program's watch is doing: 2 waits for the program to appear, 3 times it.
struct ProcessWatch {
    int state = 0;
    int64_t pid = 0;
};

inline constexpr std::string_view kNotConnected = "Not Connected";

// The running session, all on the user-interface thread.
struct SessionState {
    int32_t SessionTime = 0;   // tenths already folded in
    uint32_t TickNow = 0;      // millisecond counter at the latest tick
    uint32_t TickMark = 0;     // millisecond counter at the last fold
    int32_t PendingPrime = 0;  // prime tenths of the unfolded interval
    bool Timing = false;
    bool TimerArmed = false;
    bool CmdLineSetup = false;
    bool HiddenMode = false;
    bool LaunchOnStart = false;
    bool SavedFlag = false;
    std::string ConnectSpeedText{kNotConnected};
    int16_t CarrierDelayCount = 1;
    uint32_t TickPrev = 0;
    bool CarrierStarted = false;
    uint32_t NextWarnAt = 0;  // elapsed tenths from which the next warning sound may play
    bool WarningActive = false;
    int32_t TimeOfDay = 0;  // tenths since local midnight
    int WeekDay = 0;        // 0 = Sunday
    ProcessWatch Watch;
    bool ConnectDialogActive = false;
};

}  // namespace dialtally

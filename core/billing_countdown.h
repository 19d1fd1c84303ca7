#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/session_account.h"

namespace dialtally {

// When the next billing unit starts, by the rule the stop's round-up applies: a session is
// rounded up to a whole multiple of RoundupSec, so the unit that the live session has begun is
// paid in full and the next one begins at the next multiple.
//
// The milliseconds until then, from the setup's RoundupSec and the live session in
// milliseconds (SessionTime x 100 plus the unfolded interval, the round-up's own X). Nothing
// when RoundupSec is not above 0, or the live session is 0 or negative (the round-up leaves
// those alone). On a whole multiple the next unit begins at once: 0.
std::optional<int64_t> MillisecondsToNextUnit(int16_t roundupSec, int32_t liveSessionMs);

// "next unit in 0:20": minutes and seconds, the seconds rounded up, so the text never says
// 0:00 while time is still left in the unit.
std::string NextUnitText(int64_t milliseconds);

// The live session in milliseconds as the round-up reckons it: SessionTime x 100 plus the
// unfolded interval.
int32_t LiveSessionMs(const SessionAccount& account);

// The countdown for the running session of the current setup: nothing while not timing.
std::optional<int64_t> MillisecondsToNextUnit(const SessionAccount& account);

// The tip with the countdown as its second line while one applies; the tip as it is otherwise.
// For the session display's tooltip and the tray tip.
std::string TipWithCountdown(const std::string& tip, const SessionAccount& account);

}  // namespace dialtally

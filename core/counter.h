#pragma once

#include <string>
#include <string_view>

#include "core/general_settings.h"
#include "core/setup_entry.h"

namespace dialtally {

enum class Counter { Session, Today, Prime, Total };

// What the two main displays show, and which of them the minimized display follows.
Counter LeftCounter(const GeneralSettings& settings);
Counter RightCounter(const GeneralSettings& settings, const SetupEntry& setup);
Counter FollowedCounter(const GeneralSettings& settings, const SetupEntry& setup);

// " Session", " Today", " Prime" or " Total": what follows the time in a minimized caption.
std::string_view CounterLabel(Counter counter);
// "Session Time" and the like: the caption of a display's box.
std::string_view CounterBoxCaption(Counter counter);

// A display shows a negative counter (time left) by its magnitude.
std::string DisplayText(int32_t liveTenths);

}  // namespace dialtally

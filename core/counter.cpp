#include "core/counter.h"

#include "core/duration.h"

namespace dialtally {

Counter LeftCounter(const GeneralSettings& settings) {
    return settings.LeftCounterCode() == LeftCounterChoice::Session ? Counter::Session
                                                                    : Counter::Today;
}

Counter RightCounter(const GeneralSettings& settings, const SetupEntry& setup) {
    return settings.RightCounterCode() == RightCounterChoice::Prime && setup.PrimeEnable != 0
               ? Counter::Prime
               : Counter::Total;
}

Counter FollowedCounter(const GeneralSettings& settings, const SetupEntry& setup) {
    return settings.FollowedDisplayCode() == FollowedDisplay::Left ? LeftCounter(settings)
                                                                   : RightCounter(settings, setup);
}

std::string_view CounterLabel(Counter counter) {
    switch (counter) {
        case Counter::Session:
            return " Session";
        case Counter::Today:
            return " Today";
        case Counter::Prime:
            return " Prime";
        case Counter::Total:
            break;
    }
    return " Total";
}

std::string_view CounterBoxCaption(Counter counter) {
    switch (counter) {
        case Counter::Session:
            return "Session Time";
        case Counter::Today:
            return "Today Time";
        case Counter::Prime:
            return "Prime Time";
        case Counter::Total:
            break;
    }
    return "Total Time";
}

std::string DisplayText(int32_t liveTenths) {
    std::string text = FormatDuration(liveTenths);
    if (!text.empty() && text.front() == '-') {
        text.erase(0, 1);
    }
    return text;
}

}  // namespace dialtally

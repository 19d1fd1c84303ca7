#include "core/session_account.h"

#include "core/prime_window.h"
#include "core/wrapping.h"

namespace dialtally {

int32_t SessionAccount::LiveTotal() const {
    return SaturatingAdd(Current().TotalTime, Elapsed());
}

int32_t SessionAccount::LiveToday() const {
    return SaturatingAdd(Current().TodayTime, Elapsed());
}

int32_t SessionAccount::LiveSession() const {
    return SaturatingAdd(sessionTime_, Elapsed());
}

int32_t SessionAccount::LivePrime() const {
    if (!InPrimeTime()) {
        return SaturatingAdd(Current().PrimeData, pendingPrime_);
    }
    // Inside the window the whole unfolded interval is prime, unless prime time has only just
    // begun: then the prime test folds the interval as non-prime first.
    return pendingPrime_ == 0 ? Current().PrimeData : SaturatingAdd(Current().PrimeData, Elapsed());
}

int32_t SessionAccount::Live(Counter counter) const {
    switch (counter) {
        case Counter::Session:
            return LiveSession();
        case Counter::Today:
            return LiveToday();
        case Counter::Prime:
            return LivePrime();
        case Counter::Total:
            break;
    }
    return LiveTotal();
}

bool SessionAccount::InPrimeTime() const {
    return InPrimeWindow(Current(), weekDay_, timeOfDay_);
}

IconKind SessionAccount::WantedIconKind() const {
    if (warningActive_) {
        return IconKind::Warning;
    }
    if (Current().PrimeEnable == 0) {
        return IconKind::Plain;
    }
    return InPrimeTime() ? IconKind::PrimeOn : IconKind::PrimeOff;
}

}  // namespace dialtally

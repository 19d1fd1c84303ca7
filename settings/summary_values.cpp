#include "settings/summary_values.h"

namespace dialtally {

SummaryValues SummaryOf(const SessionAccount& account, std::string speedText,
                        std::optional<InterfaceBytes> traffic) {
    const SetupEntry& setup = account.Current();
    SummaryValues values;
    values.session = account.LiveSession();
    values.today = account.LiveToday();
    if (setup.PrimeEnable != 0) {
        values.prime = account.LivePrime();
    }
    values.total = account.LiveTotal();
    values.totalCalls = setup.TotalCalls;
    values.callsToday = setup.CallsToday;
    values.speed = std::move(speedText);
    values.traffic = traffic;
    return values;
}

}  // namespace dialtally

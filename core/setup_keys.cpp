/*
 * Spells section key names: Prime with End gives PrimeMONEnd for day 1; day 7 throws.
 */
#include "core/setup_keys.h"

namespace dialtally {

std::string SetupKeyName(const SetupKey& key, size_t day) {
    if (!IsWeekdayKey(key)) {
        return std::string(key.name);
    }
    return std::string(key.name) + std::string(kDayNames.at(day)) + std::string(key.afterDay);
}

}  // namespace dialtally

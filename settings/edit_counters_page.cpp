#include "settings/edit_counters_page.h"

#include "settings/edit_counters_ids.h"
#include "settings/edit_layouts.h"

namespace dialtally {

using namespace edit_counters;

namespace {

using V = EditValues;

constexpr int kDurationChars = 11;
// The counts are kept in 16 bits: a count reaches 65535, a reset of the total calls may be
// negative so that the counter shows calls left.
constexpr int64_t kMaxCount = 65535;
constexpr int64_t kMaxSignedCount = 32767;
constexpr int64_t kMaxRoundUpSeconds = 999;

const Bindings<V>& CounterBindings() {
    static const Bindings<V> table{
        BindDuration(&V::PrimeData, kPrimeTime, kDurationChars),
        BindDuration(&V::TodayTime, kTodayTime, kDurationChars),
        BindDuration(&V::SessionTime, kSessionTime, kDurationChars),
        BindDuration(&V::TotalTime, kTotalTime, kDurationChars),
        BindDuration(&V::PrimeReset, kPrimeReset, kDurationChars),
        BindDuration(&V::SessReset, kSessionReset, kDurationChars),
        BindDuration(&V::TodayReset, kTodayReset, kDurationChars),
        BindDuration(&V::TotalReset, kTotalReset, kDurationChars),
        BindInteger(&V::TotalCalls, kTotalCalls, 0, kMaxCount),
        BindInteger(&V::CallsReset, kCallsReset, -kMaxSignedCount, kMaxSignedCount),
        BindInteger(&V::RoundupSec, kRoundUp, 0, kMaxRoundUpSeconds),
        BindInteger(&V::CallsToday, kCallsToday, 0, kMaxCount),
        BindInteger(&V::CTReset, kCallsTodayReset, 0, kMaxCount),
    };
    return table;
}

}  // namespace

CEditPg5::CEditPg5(EditValues& owner) : BoundPage(Layout(), CounterBindings(), owner) {}

}  // namespace dialtally

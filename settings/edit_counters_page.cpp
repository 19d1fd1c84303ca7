#include "settings/edit_counters_page.h"

#include "settings/edit_bindings.h"
#include "settings/edit_counters_ids.h"
#include "settings/edit_layouts.h"

namespace dialtally {

using namespace edit_counters;

namespace {

using S = SetupEntry;

constexpr int kDurationChars = 11;

const Bindings<SetupEdit>& CounterBindings() {
    static const Bindings<SetupEdit> table{
        BindSetup(BindDuration(&S::PrimeData, kPrimeTime, kDurationChars)),
        BindSetup(BindDuration(&S::TodayTime, kTodayTime, kDurationChars)),
        BindDuration(&SetupEdit::SessionTime, kSessionTime, kDurationChars),
        BindSetup(BindDuration(&S::TotalTime, kTotalTime, kDurationChars)),
        BindSetup(BindDuration(&S::PrimeReset, kPrimeReset, kDurationChars)),
        BindSetup(BindDuration(&S::SessReset, kSessionReset, kDurationChars)),
        BindSetup(BindDuration(&S::TodayReset, kTodayReset, kDurationChars)),
        BindSetup(BindDuration(&S::TotalReset, kTotalReset, kDurationChars)),
        BindSetupInteger<&S::TotalCalls>(kTotalCalls),
        BindSetupInteger<&S::CallsReset>(kCallsReset),
        BindSetupInteger<&S::RoundupSec>(kRoundUp),
        BindSetupInteger<&S::CallsToday>(kCallsToday),
        BindSetupInteger<&S::CTReset>(kCallsTodayReset),
    };
    return table;
}

}  // namespace

CEditPg5::CEditPg5(SetupEdit& owner) : BoundPage(Layout(), CounterBindings(), owner) {}

}  // namespace dialtally

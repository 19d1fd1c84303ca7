#include "settings/edit_warning_page.h"

#include <QAbstractButton>

#include "dialogkit/control_enabling.h"
#include "settings/edit_bindings.h"
#include "settings/edit_layouts.h"
#include "settings/edit_warning_ids.h"

namespace dialtally {

using namespace edit_warning;

namespace {

using S = SetupEntry;

constexpr int kDurationChars = 11;

const Bindings<SetupEdit>& WarningBindings() {
    static const Bindings<SetupEdit> table{
        BindSetup(BindDuration(&S::WarnTtlData, kTotal, kDurationChars)),
        BindSetup(BindDuration(&S::WarnPrimeData, kPrime, kDurationChars)),
        BindSetup(BindDuration(&S::WarnSessData, kSession, kDurationChars)),
        BindSetup(BindCheckBox(&S::WarnEnable, kEnable)),
        BindSetup(BindDuration(&S::WarnTodayData, kDaily, kDurationChars)),
    };
    return table;
}

}  // namespace

CEditPg2::CEditPg2(SetupEdit& owner) : BoundPage(Layout(), WarningBindings(), owner) {
    connect(Control<QAbstractButton>(kEnable), &QAbstractButton::clicked, this, [this] {
        warningsEnabled_ = !warningsEnabled_;
        EnableValues();
    });
}

void CEditPg2::OnInitDialog() {
    warningsEnabled_ = Control<QAbstractButton>(kEnable)->isChecked();
    EnableValues();
}

void CEditPg2::EnableValues() {
    EnableControls(
        *this,
        {kTotal, kTotalLabel, kPrime, kPrimeLabel, kSession, kSessionLabel, kDaily, kDailyLabel},
        warningsEnabled_);
}

}  // namespace dialtally

#include "settings/edit_warning_page.h"

#include <QAbstractButton>

#include "dialogkit/control_enabling.h"
#include "settings/edit_layouts.h"
#include "settings/edit_warning_ids.h"

namespace dialtally {

using namespace edit_warning;

namespace {

using V = EditValues;

constexpr int kDurationChars = 11;

const Bindings<V>& WarningBindings() {
    static const Bindings<V> table{
        BindDuration(&V::WarnTtlData, kTotal, kDurationChars),
        BindDuration(&V::WarnPrimeData, kPrime, kDurationChars),
        BindDuration(&V::WarnSessData, kSession, kDurationChars),
        BindCheckBox(&V::WarnEnable, kEnable),
        BindDuration(&V::WarnTodayData, kDaily, kDurationChars),
    };
    return table;
}

}  // namespace

CEditPg2::CEditPg2(EditValues& owner) : BoundPage(Layout(), WarningBindings(), owner) {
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

#include "settings/edit_prime_page.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "dialogkit/array_binding.h"
#include "dialogkit/bit_binding.h"
#include "dialogkit/control_enabling.h"
#include "settings/edit_bindings.h"
#include "settings/edit_layouts.h"
#include "settings/edit_prime_ids.h"

namespace dialtally {

using namespace edit_prime;

namespace {

using V = SetupEdit;
using S = SetupEntry;

Binding<V> Day(std::size_t day) {
    return BindSetup(BindBit(&S::PrimeDays, static_cast<int>(day), kDays.at(day)));
}
Binding<V> Start(std::size_t day) {
    return BindSetup(BindDurationElement(&S::PrimeStart, day, kStarts.at(day), kTimeChars));
}
Binding<V> End(std::size_t day) {
    return BindSetup(BindDurationElement(&S::PrimeEnd, day, kEnds.at(day), kTimeChars));
}

// In the page's exchange order, which decides the edit a refusal names first.
const Bindings<V>& PrimeBindings() {
    static const Bindings<V> table{
        BindCheckBox(&V::AllDaysSame, kAllDaysSame),
        End(5),
        Day(5),
        Start(5),
        Day(1),
        End(1),
        Start(1),
        Day(6),
        End(6),
        Start(6),
        End(0),
        Start(0),
        Day(4),
        End(4),
        Start(4),
        Day(2),
        End(2),
        Start(2),
        Day(3),
        End(3),
        Start(3),
        BindSetup(BindCheckBox(&S::PrimeEnable, kPrimeEnable)),
        Day(0),
    };
    return table;
}

}  // namespace

CEditPg3::CEditPg3(SetupEdit& owner) : BoundPage(Layout(), PrimeBindings(), owner) {
    // The boxes stand for the seven day bits only, so the page hands back no other bit, also
    // when it is never shown.
    Working().PrimeDays &= kWeekdayBits;
    for (std::size_t day = 0; day < kDaysPerWeek; ++day) {
        connect(Control<QAbstractButton>(kDays.at(day)), &QAbstractButton::clicked, this,
                [this, day] { OnDayClicked(day); });
        connect(Control<QLineEdit>(kStarts.at(day)), &QLineEdit::textChanged, this,
                [this, day] { OnTimeChanged(kStarts, day); });
        connect(Control<QLineEdit>(kEnds.at(day)), &QLineEdit::textChanged, this,
                [this, day] { OnTimeChanged(kEnds, day); });
    }
    connect(Control<QAbstractButton>(kPrimeEnable), &QAbstractButton::clicked, this,
            &CEditPg3::OnPrimeEnableClicked);
    // Only the mode changes: the times already shown stay as they are until one is typed.
    connect(Control<QAbstractButton>(kAllDaysSame), &QAbstractButton::clicked, this,
            [this] { allDaysSame_ = !allDaysSame_; });
}

void CEditPg3::Load() {
    busy_ = true;
    BoundPage::Load();
    busy_ = false;
}

void CEditPg3::OnInitDialog() {
    busy_ = true;
    primeEnabled_ = Working().PrimeEnable != 0;
    allDaysSame_ = Working().AllDaysSame != 0;
    for (std::size_t day = 0; day < kDaysPerWeek; ++day) {
        // The click turns the flag back and sets the day's edits to match.
        dayEnabled_.at(day) = (Working().PrimeDays >> day & 1U) == 0;
        OnDayClicked(day);
    }
    ApplyPrimeEnableRule();
    busy_ = false;
}

void CEditPg3::OnDayClicked(std::size_t day) {
    dayEnabled_.at(day) = !dayEnabled_.at(day);
    EnableControls(*this, {kStarts.at(day), kEnds.at(day)}, dayEnabled_.at(day));
}

void CEditPg3::OnPrimeEnableClicked() {
    primeEnabled_ = !primeEnabled_;
    ApplyPrimeEnableRule();
}

void CEditPg3::ApplyPrimeEnableRule() {
    for (std::size_t day = 0; day < kDaysPerWeek; ++day) {
        EnableControls(*this, {kStarts.at(day), kEnds.at(day)},
                       dayEnabled_.at(day) && primeEnabled_);
    }
    EnableControls(*this, kDays, primeEnabled_);
    EnableControls(*this, {kAllDaysSame, kAllDaysSameText}, primeEnabled_);
}

void CEditPg3::OnTimeChanged(const std::array<int, kDaysPerWeek>& column, std::size_t day) {
    if (!allDaysSame_ || busy_) {
        return;
    }
    busy_ = true;
    const QString text = Control<QLineEdit>(column.at(day))->text();
    for (std::size_t other = 0; other < kDaysPerWeek; ++other) {
        if (other != day && dayEnabled_.at(other)) {
            Control<QLineEdit>(column.at(other))->setText(text);
        }
    }
    busy_ = false;
}

}  // namespace dialtally

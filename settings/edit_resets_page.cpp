#include "settings/edit_resets_page.h"

#include <QAbstractButton>
#include <QLabel>
#include <array>

#include "dialogkit/control_enabling.h"
#include "settings/edit_bindings.h"
#include "settings/edit_layouts.h"
#include "settings/edit_resets_ids.h"

namespace dialtally {

using namespace edit_resets;

namespace {

using V = SetupEdit;

// Room for the longest day name the page shows itself, "Wednesday".
constexpr int kResetTextChars = 9;
constexpr std::array kModeButtons{kNoResets, kDaily, kWeekly, kMonthly};

const Bindings<V>& ResetsBindings() {
    static const Bindings<V> table{
        BindText(&V::resetText, kResetText, kResetTextChars),
        BindSetup(BindRadioGroup(&SetupEntry::ResetMode, {kNoResets, kDaily, kWeekly, kMonthly})),
    };
    return table;
}

// What the texts around the edit say for a mode; with no mode chosen they read as monthly.
struct Labels {
    const char* above;
    const char* below;
    bool editEnabled;
};

Labels LabelsFor(int mode) {
    switch (mode) {
        case 0:
            return {"", "", false};
        case 1:
            return {"Reset At", "O'Clock", true};
        case 2:
            return {"Reset On What", "Day Of The Week", true};
        case 3:
            return {"Reset On What", "Day Of The Month", true};
        default:
            return {"Reset On What", "Day Of The Month", false};
    }
}

}  // namespace

CEditPg4::CEditPg4(SetupEdit& owner) : BoundPage(Layout(), ResetsBindings(), owner) {
    for (size_t mode = 0; mode < kModeButtons.size(); ++mode) {
        connect(Control<QAbstractButton>(kModeButtons[mode]), &QAbstractButton::clicked, this,
                [this, mode] {
                    mode_ = static_cast<int>(mode);
                    Relabel();
                });
    }
}

void CEditPg4::OnInitDialog() {
    mode_ = Working().ResetMode;
    Relabel();
}

void CEditPg4::Relabel() {
    const Labels labels = LabelsFor(mode_);
    Control<QLabel>(kTextAbove)->setText(QString::fromLatin1(labels.above));
    Control<QLabel>(kTextBelow)->setText(QString::fromLatin1(labels.below));
    EnableControls(*this, {kResetText}, labels.editEnabled);
}

}  // namespace dialtally

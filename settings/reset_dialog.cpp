#include "settings/reset_dialog.h"

#include <QCheckBox>

#include "settings/reset_dialog_ids.h"
#include "settings/reset_dialog_layout.h"

namespace dialtally {

using namespace reset_dialog;

namespace {

const Bindings<ResetChoice>& ResetBindings() {
    static const Bindings<ResetChoice> table{
        BindCheckBox(&ResetChoice::session, kSession),
        BindCheckBox(&ResetChoice::today, kToday),
        BindCheckBox(&ResetChoice::total, kTotal),
        BindCheckBox(&ResetChoice::prime, kPrime),
        BindCheckBox(&ResetChoice::totalCalls, kTotalCalls),
        BindCheckBox(&ResetChoice::callsToday, kCallsToday),
    };
    return table;
}

}  // namespace

CResetDlg::CResetDlg(QWidget* parent, bool primeEnabled, MessageBoxes& boxes)
    : BoundDialog(parent, Layout(), ResetBindings(), ResetChoice{}, boxes) {
    Control<QCheckBox>(kPrime)->setEnabled(primeEnabled);
}

}  // namespace dialtally

#pragma once

#include "core/reset_choice.h"
#include "dialogkit/bound_dialog.h"

namespace dialtally {

// Reset Timers: the user ticks which counters of the current setup go back to their reset
// values. Every box starts unticked; the prime box is offered only while the setup keeps
// prime time. Run() answers the choice, or nothing after Cancel.
class CResetDlg final : public BoundDialog<ResetChoice> {
    Q_OBJECT
  public:
    CResetDlg(QWidget* parent, bool primeEnabled, MessageBoxes& boxes);
};

}  // namespace dialtally

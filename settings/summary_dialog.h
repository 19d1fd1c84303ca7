#pragma once

#include "dialogkit/kit_dialog.h"
#include "settings/summary_values.h"

namespace dialtally {

// The current setup's counters at a glance. Durations appear exactly as FormatDuration makes
// them, a leading "-" included; the texts do not move while the dialog stays open.
class CSummaryDlg final : public KitDialog {
    Q_OBJECT
  public:
    CSummaryDlg(QWidget* parent, const SummaryValues& values);
};

}  // namespace dialtally

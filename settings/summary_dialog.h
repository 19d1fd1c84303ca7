#pragma once

#include <QDialog>

#include "core/tick_engine.h"

namespace dialtally {

// The current setup's counters at a glance, live when the dialog opens.
class CSummaryDlg final : public QDialog {
    Q_OBJECT
  public:
    CSummaryDlg(QWidget* parent, TickEngine& engine);
};

}  // namespace dialtally

#pragma once

#include <QDialog>

#include <string>

#include "core/session_account.h"

namespace dialtally {

// The current setup's counters at a glance, live when the dialog opens.
class CSummaryDlg final : public QDialog {
    Q_OBJECT
  public:
    CSummaryDlg(QWidget* parent, const SessionAccount& account, const std::string& speedText);
};

}  // namespace dialtally

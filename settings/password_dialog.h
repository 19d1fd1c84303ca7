#pragma once

#include <string>

#include "dialogkit/bound_dialog.h"

namespace dialtally {

struct PasswordEntry {
    std::string text;
};

// Enter Password: one masked edit, empty at every opening, taking at most 32 characters.
class CPasswordDlg final : public BoundDialog<PasswordEntry> {
    Q_OBJECT
  public:
    CPasswordDlg(QWidget* parent, MessageBoxes& boxes);
};

}  // namespace dialtally

#pragma once

#include "dialogkit/kit_dialog.h"

namespace dialtally {

// The About box: the product, the timer's version and the cost module, never loaded.
class CAboutDlg final : public KitDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent);
};

}  // namespace dialtally

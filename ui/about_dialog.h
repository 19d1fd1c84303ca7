#pragma once

#include <QDialog>

namespace dialtally {

// The About box: the product, the timer's version and the cost module, never loaded.
class CAboutDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent);
};

}  // namespace dialtally

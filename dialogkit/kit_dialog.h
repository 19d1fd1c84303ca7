#pragma once

#include <QDialog>

#include "dialogkit/control.h"
#include "platform/qt/dialog_template.h"

namespace dialtally {

// A modal dialog built from its template. OK (control 1) closes it only once the dialog's
// exchange has taken the controls' values; Cancel (control 2), Escape and the window's close
// button close it without.
class KitDialog : public QDialog, public ControlsByNumber<KitDialog> {
    Q_OBJECT
  public:
    KitDialog(QWidget* parent, const DialogTemplate& layout);

    void accept() override;

  protected:
    // Reads the controls back; false keeps the dialog open after telling the user why.
    virtual bool Exchange() { return true; }
};

}  // namespace dialtally

#pragma once

#include "dialogkit/bound_dialog.h"
#include "dialup/dial_settings.h"

namespace dialtally {

// Dial-Up Connection Settings: the setup's user name, password and auto-dial flag, and the
// dial settings shared by every setup. Run() answers all seven values after OK, nothing after
// Cancel.
class CDialSettingsDlg final : public BoundDialog<DialSettings> {
    Q_OBJECT
  public:
    CDialSettingsDlg(QWidget* parent, const DialSettings& values, MessageBoxes& boxes);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool passwordKept_;
};

}  // namespace dialtally

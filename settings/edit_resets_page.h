#pragma once

#include "dialogkit/property_page.h"
#include "settings/setup_edit.h"

namespace dialtally {

// Resets: when the setup's counters go back to their reset values, and the time or day.
class CEditPg4 final : public BoundPage<SetupEdit> {
    Q_OBJECT
  public:
    explicit CEditPg4(SetupEdit& owner);
    void OnInitDialog() override;

  private:
    void Relabel();

    int mode_ = -1;  // the mode shown, -1 with no button selected
};

}  // namespace dialtally

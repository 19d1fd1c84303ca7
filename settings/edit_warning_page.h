#pragma once

#include "dialogkit/property_page.h"
#include "settings/setup_edit.h"

namespace dialtally {

// Warning: the four warning values and the box that turns them on.
class CEditPg2 final : public BoundPage<SetupEdit> {
    Q_OBJECT
  public:
    explicit CEditPg2(SetupEdit& owner);
    void OnInitDialog() override;

  private:
    void EnableValues();

    bool warningsEnabled_ = false;
};

}  // namespace dialtally

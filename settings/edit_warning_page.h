#pragma once

#include "settings/edit_values.h"
#include "settings/property_page.h"

namespace dialtally {

// Warning: the four warning values and the box that turns them on.
class CEditPg2 final : public BoundPage<EditValues> {
    Q_OBJECT
  public:
    explicit CEditPg2(EditValues& owner);
    void OnInitDialog() override;

  private:
    void EnableValues();

    bool warningsEnabled_ = false;
};

}  // namespace dialtally

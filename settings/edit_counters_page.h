#pragma once

#include "settings/edit_values.h"
#include "settings/property_page.h"

namespace dialtally {

// Values: the setup's counters and the values they are reset to.
class CEditPg5 final : public BoundPage<EditValues> {
    Q_OBJECT
  public:
    explicit CEditPg5(EditValues& owner);
};

}  // namespace dialtally

#pragma once

#include "dialogkit/property_page.h"
#include "settings/edit_values.h"

namespace dialtally {

// Values: the setup's counters and the values they are reset to.
class CEditPg5 final : public BoundPage<EditValues> {
    Q_OBJECT
  public:
    explicit CEditPg5(EditValues& owner);
};

}  // namespace dialtally

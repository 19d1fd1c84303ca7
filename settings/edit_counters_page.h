#pragma once

#include "dialogkit/property_page.h"
#include "settings/setup_edit.h"

namespace dialtally {

// Values: the setup's counters and the values they are reset to.
class CEditPg5 final : public BoundPage<SetupEdit> {
    Q_OBJECT
  public:
    explicit CEditPg5(SetupEdit& owner);
};

}  // namespace dialtally

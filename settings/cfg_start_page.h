#pragma once

#include "core/general_settings.h"
#include "dialogkit/property_page.h"

namespace dialtally {

// Start: the start-up and exit behaviour and what Start and Launch do besides timing.
class CCfgPg2 final : public BoundPage<GeneralSettings> {
    Q_OBJECT
  public:
    explicit CCfgPg2(GeneralSettings& owner);
    void OnInitDialog() override;
};

}  // namespace dialtally

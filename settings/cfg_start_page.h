#pragma once

#include "dialogkit/property_page.h"
#include "settings/configure_values.h"

namespace dialtally {

// Start: the start-up and exit behaviour and what Start and Launch do besides timing.
class CCfgPg2 final : public BoundPage<ConfigureValues> {
    Q_OBJECT
  public:
    explicit CCfgPg2(ConfigureValues& owner);
    void OnInitDialog() override;
};

}  // namespace dialtally

#pragma once

#include "dialogkit/property_page.h"
#include "settings/configure_values.h"

namespace dialtally {

// Security: which sheets ask for the password, and a new password. The password field starts
// empty and stays empty to keep the stored password; a lock with no password at all is
// refused.
class CCfgPg6 final : public BoundPage<ConfigureValues> {
    Q_OBJECT
  public:
    explicit CCfgPg6(ConfigureValues& owner);
    void OnInitDialog() override;
    std::optional<InvalidEntry> Validate() const override;

  private:
    bool Locked() const;
    void EnablePassword();
};

}  // namespace dialtally

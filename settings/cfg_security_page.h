#pragma once

#include "core/general_settings.h"
#include "dialogkit/property_page.h"

namespace dialtally {

// Security: which sheets ask for the password, and a new password. The password field starts
// empty and stays empty to keep the stored password; a lock with no password at all is
// refused.
class CCfgPg6 final : public BoundPage<GeneralSettings> {
    Q_OBJECT
  public:
    explicit CCfgPg6(GeneralSettings& owner);
    void OnInitDialog() override;
    std::optional<InvalidEntry> Validate() const override;
    void Save() override;

  private:
    bool Locked() const;
    void EnablePassword();

    // As the sheet opened: a hash, or empty for no password.
    const std::string storedPassword_;
};

}  // namespace dialtally

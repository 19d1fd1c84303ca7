#pragma once

#include <array>
#include <cstddef>

#include "dialogkit/property_page.h"
#include "settings/setup_edit.h"

namespace dialtally {

// Prime: whether prime time is monitored, on which weekdays, and each weekday's window. With
// all days the same, a time typed for one checked day is typed for every other checked day.
class CEditPg3 final : public BoundPage<SetupEdit> {
    Q_OBJECT
  public:
    explicit CEditPg3(SetupEdit& owner);
    void Load() override;
    void OnInitDialog() override;

  private:
    void OnDayClicked(std::size_t day);
    void OnPrimeEnableClicked();
    void ApplyPrimeEnableRule();
    void OnTimeChanged(const std::array<int, kDaysPerWeek>& column, std::size_t day);

    bool primeEnabled_ = false;
    bool allDaysSame_ = false;
    std::array<bool, kDaysPerWeek> dayEnabled_{};
    // Set while the page writes into its own time edits, so that those writes are not copied
    // on as if the user had typed them.
    bool busy_ = false;
};

}  // namespace dialtally

#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "dialogkit/property_page.h"
#include "settings/edit_services.h"
#include "settings/setup_edit.h"

namespace dialtally {

// General: the setup's title, what the Launch button starts, its batch list and the carrier
// delay.
class CEditPg1 final : public BoundPage<SetupEdit> {
    Q_OBJECT
  public:
    CEditPg1(SetupEdit& owner, const EditServices& services);
    void OnInitDialog() override;

  private:
    void ApplyEnablingRules();
    void ShowBatchControls(bool shown);
    void BrowseProgram();
    void BrowseBatchFile();

    FileChooser& files_;
    std::function<std::optional<std::string>(QWidget*, const std::string&)> chooseEntry_;
    bool launchEnabled_ = false;
    int programType_ = 1;  // 0 a dial-up entry, 1 a program
    bool carrierDelay_ = false;
};

}  // namespace dialtally

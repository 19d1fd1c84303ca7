#pragma once

#include "dialogkit/property_sheet.h"
#include "settings/configure_command.h"
#include "settings/configure_services.h"

namespace dialtally {

// General Configuration: the six pages over one working copy of the settings, which OK fills with
// the pages' values and Cancel leaves as it was.
class CConfigureSheet final : public PropertySheet {
    Q_OBJECT
  public:
    static constexpr int kHelpTopic = 22;

    CConfigureSheet(QWidget* parent, GeneralSettings& values, int startPage,
                    const ConfigureServices& services);
};

// The sheet over the main window, run modally for the Configure command.
class QtConfigureSheet final : public ConfigureSheetRunner {
  public:
    QtConfigureSheet(QWidget* parent, ConfigureServices services)
        : parent_(parent), services_(std::move(services)) {}
    std::optional<GeneralSettings> Run(const GeneralSettings& values, int& startPage) override;

  private:
    QWidget* parent_;
    ConfigureServices services_;
};

}  // namespace dialtally

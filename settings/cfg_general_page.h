#pragma once

#include "core/general_settings.h"
#include "dialogkit/choosers.h"
#include "dialogkit/property_page.h"

namespace dialtally {

// General: how timing starts, the serial port of the carrier detection, and clipboard capture.
class CCfgPg1 final : public BoundPage<GeneralSettings> {
    Q_OBJECT
  public:
    CCfgPg1(GeneralSettings& owner, FileChooser& files);
    void OnInitDialog() override;

  private:
    void EnablePorts(bool enabled);
    void EnableCaptureFile(bool enabled);
    void Browse();

    FileChooser& files_;
};

}  // namespace dialtally

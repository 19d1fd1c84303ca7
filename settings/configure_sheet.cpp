#include "settings/configure_sheet.h"

#include "settings/cfg_display_page.h"
#include "settings/cfg_general_page.h"
#include "settings/cfg_log_page.h"
#include "settings/cfg_security_page.h"
#include "settings/cfg_sound_page.h"
#include "settings/cfg_start_page.h"

namespace dialtally {

CConfigureSheet::CConfigureSheet(QWidget* parent, GeneralSettings& values, int startPage,
                                 const ConfigureServices& services)
    : PropertySheet(parent, SheetOptions{"General Configuration", kHelpTopic, startPage},
                    services.pageSound, services.boxes, SheetHooks{services.help, {}, {}}) {
    AddPage(new CCfgPg1(values, services.files));
    AddPage(new CCfgPg2(values));
    AddPage(new CCfgPg3(values, services));
    AddPage(new CCfgPg4(values, services));
    AddPage(new CCfgPg5(values, services));
    AddPage(new CCfgPg6(values));
}

std::optional<GeneralSettings> QtConfigureSheet::Run(const GeneralSettings& values,
                                                     int& startPage) {
    GeneralSettings working = values;
    CConfigureSheet sheet(parent_, working, startPage, services_);
    QObject::connect(&sheet, &PropertySheet::PageActivated, &sheet,
                     [&startPage](int index) { startPage = index; });
    if (sheet.Exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return working;
}

}  // namespace dialtally

#include "settings/cfg_display_page.h"

#include <QAbstractButton>

#include "dialogkit/control_enabling.h"
#include "settings/cfg_display_ids.h"
#include "settings/configure_layouts.h"
#include "settings/floating_font.h"

namespace dialtally {

using namespace cfg_display;

namespace {

using S = GeneralSettings;

const Bindings<S>& DisplayBindings() {
    static const Bindings<S> table{
        BindRadioGroup(&S::FloatIcon, {kNormalIcon, kFloatingDialog, kTrayIcon}),
        BindCheckBox(&S::FDOnTop, kFloatingOnTop),
        BindCheckBox(&S::StayOnTop, kStayOnTop),
        BindCheckBox(&S::SaveWinPos, kSaveWinPos),
        BindCheckBox(&S::Reset, kResetSession),
        BindCheckBox(&S::Autostart, kAutostart),
        BindCheckBox(&S::Notifications, kNotifications),
    };
    return table;
}

}  // namespace

CCfgPg3::CCfgPg3(GeneralSettings& owner, const ConfigureServices& services)
    : BoundPage(Layout(), DisplayBindings(), owner),
      fonts_(services.fonts),
      settings_(services.settings) {
    for (int id : {kNormalIcon, kFloatingDialog, kTrayIcon}) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, id] { EnableFloatingChoices(id == kFloatingDialog); });
    }
    connect(Control<QAbstractButton>(kSelectFont), &QAbstractButton::clicked, this,
            &CCfgPg3::SelectFont);
}

void CCfgPg3::OnInitDialog() {
    EnableFloatingChoices(Control<QAbstractButton>(kFloatingDialog)->isChecked());
}

void CCfgPg3::EnableFloatingChoices(bool enabled) {
    EnableControls(*this, {kSelectFont, kFloatingOnTop}, enabled);
}

void CCfgPg3::SelectFont() {
    if (std::optional<QFont> font = fonts_.ChooseFont(this, FloatingFont(settings_.Settings()))) {
        settings_.SetFloatingFont(FloatingFontRecordOf(*font));
    }
}

}  // namespace dialtally

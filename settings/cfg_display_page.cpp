#include "settings/cfg_display_page.h"

#include <QAbstractButton>

#include "dialogkit/control_enabling.h"
#include "settings/cfg_display_ids.h"
#include "settings/configure_layouts.h"
#include "settings/floating_font.h"

namespace dialtally {

using namespace cfg_display;

namespace {

using V = ConfigureValues;

const Bindings<V>& DisplayBindings() {
    static const Bindings<V> table{
        BindRadioGroup(&V::FloatIcon, {kNormalIcon, kFloatingDialog, kTrayIcon}),
        BindCheckBox(&V::FDOnTop, kFloatingOnTop),
        BindCheckBox(&V::StayOnTop, kStayOnTop),
        BindCheckBox(&V::SaveWinPos, kSaveWinPos),
        BindCheckBox(&V::Reset, kResetSession),
    };
    return table;
}

}  // namespace

CCfgPg3::CCfgPg3(ConfigureValues& owner, const ConfigureServices& services)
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

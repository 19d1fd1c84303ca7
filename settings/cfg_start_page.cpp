#include "settings/cfg_start_page.h"

#include <QAbstractButton>
#include <array>
#include <vector>

#include "dialogkit/control_enabling.h"
#include "settings/cfg_start_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally {

using namespace cfg_start;

namespace {

using S = GeneralSettings;

const Bindings<S>& StartBindings() {
    static const Bindings<S> table{
        BindCheckBox(&S::Minimized, kMinimized),
        BindCheckBox(&S::CmdLineMin, kCmdLineMin),
        BindCheckBox(&S::CDExit, kCarrierExit),
        BindCheckBox(&S::CmdLineExit, kCmdLineExit),
        BindCheckBox(&S::ShowSummary, kShowSummary),
        BindCheckBox(&S::ExitPrompt, kExitPrompt),
        BindCheckBox(&S::MinOnStart, kMinOnStart),
        BindCheckBox(&S::StartOnLaunch, kStartOnLaunch),
        BindCheckBox(&S::AppLaunch, kStopOnExit),
    };
    return table;
}

// A box and the boxes that only count while it is checked.
struct Dependants {
    int box;
    std::vector<int> controls;
};

const std::array<Dependants, 3>& Rules() {
    static const std::array<Dependants, 3> rules{{
        {kMinimized, {kCmdLineMin}},
        {kCarrierExit, {kCmdLineExit, kShowSummary}},
        {kStartOnLaunch, {kStopOnExit}},
    }};
    return rules;
}

}  // namespace

CCfgPg2::CCfgPg2(GeneralSettings& owner) : BoundPage(Layout(), StartBindings(), owner) {
    for (const Dependants& rule : Rules()) {
        connect(Control<QAbstractButton>(rule.box), &QAbstractButton::clicked, this,
                [this, &rule](bool checked) { EnableControls(*this, rule.controls, checked); });
    }
}

void CCfgPg2::OnInitDialog() {
    for (const Dependants& rule : Rules()) {
        EnableControls(*this, rule.controls, Control<QAbstractButton>(rule.box)->isChecked());
    }
}

}  // namespace dialtally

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

using V = ConfigureValues;

const Bindings<V>& StartBindings() {
    static const Bindings<V> table{
        BindCheckBox(&V::Minimized, kMinimized),
        BindCheckBox(&V::CmdLineMin, kCmdLineMin),
        BindCheckBox(&V::CDExit, kCarrierExit),
        BindCheckBox(&V::CmdLineExit, kCmdLineExit),
        BindCheckBox(&V::ShowSummary, kShowSummary),
        BindCheckBox(&V::ExitPrompt, kExitPrompt),
        BindCheckBox(&V::MinOnStart, kMinOnStart),
        BindCheckBox(&V::StartOnLaunch, kStartOnLaunch),
        BindCheckBox(&V::AppLaunch, kStopOnExit),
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

CCfgPg2::CCfgPg2(ConfigureValues& owner) : BoundPage(Layout(), StartBindings(), owner) {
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

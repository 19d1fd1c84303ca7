#include "settings/cfg_log_page.h"

#include <QAbstractButton>

#include "dialogkit/bit_binding.h"
#include "dialogkit/control_enabling.h"
#include "settings/cfg_log_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally {

using namespace cfg_log;

namespace {

using S = GeneralSettings;

const Bindings<S>& LogBindings() {
    static const Bindings<S> table{
        BindCheckBox(&S::LogFile, kLogFile),
        BindRadioGroup(&S::LogRecFmt, {kThreeLine, kOneLineText, kOneLineData}),
        BindRadioGroup(&S::LogMode, {kOneFile, kPrimeFiles, kConnectionFiles}),
        BindBit(&S::LogOpt, 0, kDate),
        BindBit(&S::LogOpt, 1, kTime),
        BindBit(&S::LogOpt, 2, kSetupName),
        BindBit(&S::LogOpt, 3, kSessionTotal),
        BindBit(&S::LogOpt, 4, kTotalTime),
        BindBit(&S::LogOpt, 5, kPrimeTotal),
        BindBit(&S::LogOpt, 6, kDailyTotal),
        BindBit(&S::LogOpt, 7, kCallCount),
    };
    return table;
}

}  // namespace

CCfgPg4::CCfgPg4(GeneralSettings& owner, const ConfigureServices& services)
    : BoundPage(Layout(), LogBindings(), owner),
      editLog_(services.editLog),
      viewLog_(services.viewLog) {
    // The viewer's button is kept for its rules, but not offered.
    Control<QWidget>(kViewLog)->hide();
    connect(Control<QAbstractButton>(kLogFile), &QAbstractButton::clicked, this,
            &CCfgPg4::EnableLogControls);
    for (size_t mode = 0; mode < kFileModes.size(); ++mode) {
        connect(Control<QAbstractButton>(kFileModes[mode]), &QAbstractButton::clicked, this,
                [this, mode] { Working().LogMode = static_cast<int32_t>(mode); });
    }
    connect(Control<QAbstractButton>(kEditLog), &QAbstractButton::clicked, this, [this] {
        if (editLog_) {
            editLog_(Working().LogMode);
        }
    });
    connect(Control<QAbstractButton>(kViewLog), &QAbstractButton::clicked, this, [this] {
        if (viewLog_) {
            viewLog_(Working().LogMode);
        }
    });
}

void CCfgPg4::OnInitDialog() {
    EnableLogControls(Control<QAbstractButton>(kLogFile)->isChecked());
}

void CCfgPg4::EnableLogControls(bool logging) {
    EnableControls(*this, {kEditLog, kItemsLabel}, logging);
    EnableControls(*this, kStyles, logging);
    EnableControls(*this, kFileModes, logging);
    EnableControls(*this, kItems, logging);
    EnableControls(*this, {kViewLog}, logging && viewLog_);
}

}  // namespace dialtally

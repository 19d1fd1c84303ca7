#include "settings/cfg_sound_page.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <array>
#include <vector>

#include "dialogkit/control_enabling.h"
#include "platform/qt/qt_text.h"
#include "settings/cfg_sound_ids.h"
#include "settings/configure_layouts.h"
#include "settings/setting_bindings.h"

namespace dialtally {

using namespace cfg_sound;

namespace {

using S = GeneralSettings;

const Bindings<S>& SoundBindings() {
    static const Bindings<S> table{
        BindCheckBox(&S::EnabWarnSnd, kWarnSound),   BindSettingText<&S::WavFile>(kWarnFile),
        BindSettingInteger<&S::WarnInt>(kInterval),  BindCheckBox(&S::EnabStrtSnd, kStartSound),
        BindSettingText<&S::StartSound>(kStartFile), BindCheckBox(&S::EnabStopSnd, kStopSound),
        BindSettingText<&S::EndSound>(kStopFile),
    };
    return table;
}

// One sound: its box, its file and the controls that count only while the box is checked.
struct SoundRow {
    int box;
    int edit;
    int browse;
    int test;
    std::string GeneralSettings::*file;
    std::vector<int> dependants;
};

const std::array<SoundRow, 3>& Rows() {
    static const std::array<SoundRow, 3> rows{{
        {kWarnSound,
         kWarnFile,
         kWarnBrowse,
         kWarnTest,
         &S::WavFile,
         {kWarnFile, kWarnTest, kWarnBrowse, kInterval, kIntervalLabel}},
        {kStartSound,
         kStartFile,
         kStartBrowse,
         kStartTest,
         &S::StartSound,
         {kStartFile, kStartTest, kStartBrowse}},
        {kStopSound,
         kStopFile,
         kStopBrowse,
         kStopTest,
         &S::EndSound,
         {kStopFile, kStopTest, kStopBrowse}},
    }};
    return rows;
}

}  // namespace

CCfgPg5::CCfgPg5(GeneralSettings& owner, const ConfigureServices& services)
    : BoundPage(Layout(), SoundBindings(), owner),
      files_(services.files),
      sounds_(services.sounds) {
    for (size_t i = 0; i < Rows().size(); ++i) {
        const SoundRow& row = Rows()[i];
        connect(Control<QAbstractButton>(row.box), &QAbstractButton::clicked, this,
                [this, &row](bool checked) { EnableControls(*this, row.dependants, checked); });
        connect(Control<QAbstractButton>(row.browse), &QAbstractButton::clicked, this,
                [this, i] { Browse(i); });
        connect(Control<QAbstractButton>(row.test), &QAbstractButton::clicked, this,
                [this, i] { Test(i); });
    }
}

void CCfgPg5::OnInitDialog() {
    for (const SoundRow& row : Rows()) {
        EnableControls(*this, row.dependants, Control<QAbstractButton>(row.box)->isChecked());
    }
}

void CCfgPg5::Browse(size_t index) {
    const SoundRow& row = Rows()[index];
    if (std::optional<std::string> file =
            files_.ChooseExistingFile(this, kWaveFiles, Working().*row.file)) {
        Working().*row.file = *file;
        SetTextWhole(*Control<QLineEdit>(row.edit), Qs(*file));
    }
}

// The working copy, not the edit: a typed name counts once the page has taken it in.
void CCfgPg5::Test(size_t index) {
    if (const std::string& file = Working().*Rows()[index].file; !file.empty()) {
        sounds_.PlayFile(file);
    }
}

}  // namespace dialtally

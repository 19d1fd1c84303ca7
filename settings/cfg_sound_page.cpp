#include "settings/cfg_sound_page.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <array>
#include <vector>

#include "platform/qt_text.h"
#include "settings/cfg_sound_ids.h"
#include "settings/configure_layouts.h"
#include "settings/control_enabling.h"

namespace dialtally {

using namespace cfg_sound;

namespace {

using V = ConfigureValues;
using S = GeneralSettings;

const Bindings<V>& SoundBindings() {
    static const Bindings<V> table{
        BindCheckBox(&V::EnabWarnSnd, kWarnSound),
        BindText(&V::WavFile, kWarnFile, KeyOf(&S::WavFile).textLimit),
        BindInteger(&V::WarnInt, kInterval, KeyOf(&S::WarnInt).range.min,
                    KeyOf(&S::WarnInt).range.max),
        BindCheckBox(&V::EnabStrtSnd, kStartSound),
        BindText(&V::StartSound, kStartFile, KeyOf(&S::StartSound).textLimit),
        BindCheckBox(&V::EnabStopSnd, kStopSound),
        BindText(&V::EndSound, kStopFile, KeyOf(&S::EndSound).textLimit),
    };
    return table;
}

}  // namespace

// One sound: its box, its file and the controls that count only while the box is checked.
struct CCfgPg5::Row {
    int box;
    int edit;
    int browse;
    int test;
    std::string ConfigureValues::*file;
    std::vector<int> dependants;
};

namespace {

const std::array<CCfgPg5::Row, 3>& Rows() {
    static const std::array<CCfgPg5::Row, 3> rows{{
        {kWarnSound,
         kWarnFile,
         kWarnBrowse,
         kWarnTest,
         &V::WavFile,
         {kWarnFile, kWarnTest, kWarnBrowse, kInterval, kIntervalLabel}},
        {kStartSound,
         kStartFile,
         kStartBrowse,
         kStartTest,
         &V::StartSound,
         {kStartFile, kStartTest, kStartBrowse}},
        {kStopSound,
         kStopFile,
         kStopBrowse,
         kStopTest,
         &V::EndSound,
         {kStopFile, kStopTest, kStopBrowse}},
    }};
    return rows;
}

}  // namespace

CCfgPg5::CCfgPg5(ConfigureValues& owner, const ConfigureServices& services)
    : BoundPage(Layout(), SoundBindings(), owner),
      files_(services.files),
      sounds_(services.sounds) {
    for (const Row& row : Rows()) {
        connect(Control<QAbstractButton>(row.box), &QAbstractButton::clicked, this,
                [this, &row](bool checked) { EnableControls(*this, row.dependants, checked); });
        connect(Control<QAbstractButton>(row.browse), &QAbstractButton::clicked, this,
                [this, &row] { Browse(row); });
        connect(Control<QAbstractButton>(row.test), &QAbstractButton::clicked, this,
                [this, &row] { Test(row); });
    }
}

void CCfgPg5::OnInitDialog() {
    for (const Row& row : Rows()) {
        EnableControls(*this, row.dependants, Control<QAbstractButton>(row.box)->isChecked());
    }
}

void CCfgPg5::Browse(const Row& row) {
    if (std::optional<std::string> file = files_.ChooseExistingFile(this, kWaveFiles)) {
        Working().*row.file = *file;
        Control<QLineEdit>(row.edit)->setText(Qs(*file));
    }
}

// The working copy, not the edit: a typed name counts once the page has taken it in.
void CCfgPg5::Test(const Row& row) {
    if (const std::string& file = Working().*row.file; !file.empty()) {
        sounds_.PlayFile(file);
    }
}

}  // namespace dialtally

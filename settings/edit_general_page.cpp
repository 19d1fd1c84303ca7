#include "settings/edit_general_page.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "dialogkit/control_enabling.h"
#include "platform/qt/qt_text.h"
#include "settings/edit_bindings.h"
#include "settings/edit_general_ids.h"
#include "settings/edit_layouts.h"

namespace dialtally {

using namespace edit_general;

namespace {

using S = SetupEntry;

// The edit takes one character more than the file reads back, as it always has.
constexpr int kBatchFileLimit = KeyOf(&S::BatchFile).textLimit + 1;

constexpr std::array kBatchControls{kBatchLabel, kBatchFile, kBatchBrowse};
constexpr std::array kProgramFiles{kPrograms, kBatchLists};

const Bindings<SetupEdit>& GeneralBindings() {
    static const Bindings<SetupEdit> table{
        BindSetup(BindCheckBox(&S::LaunchEnable, kEnableLaunch)),
        BindSetupText<&S::LaunchProgram>(kProgram),
        BindSetupText<&S::Title>(kTitle),
        BindSetup(BindRadioGroup(&S::LaunchNormPgm, {kDialUpEntry, kNormalProgram})),
        BindSetup(BindText(&S::BatchFile, kBatchFile, kBatchFileLimit)),
        BindSetup(BindCheckBox(&S::CDelay, kCarrierDelay)),
        BindSetupInteger<&S::CDelaySecs>(kDelaySeconds),
    };
    return table;
}

}  // namespace

CEditPg1::CEditPg1(SetupEdit& owner, const EditServices& services)
    : BoundPage(Layout(), GeneralBindings(), owner),
      files_(services.files),
      chooseEntry_(services.chooseEntry) {
    connect(Control<QAbstractButton>(kEnableLaunch), &QAbstractButton::clicked, this, [this] {
        launchEnabled_ = !launchEnabled_;
        ApplyEnablingRules();
    });
    connect(Control<QAbstractButton>(kDialUpEntry), &QAbstractButton::clicked, this, [this] {
        programType_ = 0;
        ShowBatchControls(true);
        EnableControls(*this, kBatchControls, launchEnabled_);
    });
    connect(Control<QAbstractButton>(kNormalProgram), &QAbstractButton::clicked, this, [this] {
        programType_ = 1;
        ShowBatchControls(false);
        EnableControls(*this, kBatchControls, false);
    });
    connect(Control<QAbstractButton>(kCarrierDelay), &QAbstractButton::clicked, this, [this] {
        carrierDelay_ = !carrierDelay_;
        EnableControls(*this, {kDelaySeconds, kSecondsLabel}, carrierDelay_);
    });
    connect(Control<QAbstractButton>(kProgramBrowse), &QAbstractButton::clicked, this,
            &CEditPg1::BrowseProgram);
    connect(Control<QAbstractButton>(kBatchBrowse), &QAbstractButton::clicked, this,
            &CEditPg1::BrowseBatchFile);
}

void CEditPg1::OnInitDialog() {
    launchEnabled_ = Control<QAbstractButton>(kEnableLaunch)->isChecked();
    // A setup with no launch type chosen starts a program.
    programType_ = Control<QAbstractButton>(kDialUpEntry)->isChecked() ? 0 : 1;
    carrierDelay_ = Control<QAbstractButton>(kCarrierDelay)->isChecked();
    ApplyEnablingRules();
    Control<QLabel>(kPosition)->setText(
        QStringLiteral("Connection Number %1").arg(Working().position));
    ShowBatchControls(programType_ == 0);
}

void CEditPg1::ApplyEnablingRules() {
    EnableControls(*this, {kProgramBrowse, kProgram, kNormalProgram, kDialUpEntry}, launchEnabled_);
    EnableControls(*this, kBatchControls, launchEnabled_ && programType_ == 0);
    EnableControls(*this, {kDelaySeconds, kSecondsLabel}, carrierDelay_);
}

void CEditPg1::ShowBatchControls(bool shown) {
    for (int id : kBatchControls) {
        Control<QWidget>(id)->setVisible(shown);
    }
}

void CEditPg1::BrowseProgram() {
    auto* edit = Control<QLineEdit>(kProgram);
    const std::string current = Utf8(edit->text());
    const std::optional<std::string> chosen =
        programType_ == 0 ? chooseEntry_(this, current)
                          : files_.ChooseExistingFile(this, kProgramFiles, current);
    if (chosen) {
        Working().LaunchProgram = *chosen;
        SetTextWhole(*edit, Qs(*chosen));
    }
}

void CEditPg1::BrowseBatchFile() {
    auto* edit = Control<QLineEdit>(kBatchFile);
    if (std::optional<std::string> file =
            files_.ChooseExistingFile(this, kBatchLists, Utf8(edit->text()))) {
        Working().BatchFile = *file;
        SetTextWhole(*edit, Qs(*file));
    }
}

}  // namespace dialtally

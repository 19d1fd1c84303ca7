#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogkit/property_sheet.h"
#include "settings/edit_counters_page.h"
#include "settings/edit_general_page.h"
#include "settings/edit_resets_page.h"
#include "settings/edit_warning_page.h"
#include "tests/settings/configure_rig.h"

namespace dialtally::testing {

// The rig's pages, in the order the Edit sheet holds them (its Prime page left out).
constexpr int kEditGeneral = 0, kEditWarning = 1, kEditResets = 2, kEditValues = 3;

// A sheet of the four pages over a working copy that a test sets first, with the dialogs
// behind the Browse buttons scripted.
struct EditRig {
    ScriptedBoxes boxes;
    RecordingSounds sounds;
    PageSoundGate pageSound{sounds};
    ScriptedFiles files;
    std::vector<std::string> entryListOpenedAt;
    std::optional<std::string> entryChosen;

    SetupEdit values;
    std::unique_ptr<PropertySheet> sheet;

    void Open(int page) {
        const EditServices services{
            boxes, pageSound, files, {}, [this](QWidget*, const std::string& current) {
                entryListOpenedAt.push_back(current);
                return entryChosen;
            }};
        sheet = std::make_unique<PropertySheet>(nullptr, SheetOptions{"Setup", 23, page}, pageSound,
                                                boxes);
        sheet->AddPage(new CEditPg1(values, services));
        sheet->AddPage(new CEditPg2(values));
        sheet->AddPage(new CEditPg4(values));
        sheet->AddPage(new CEditPg5(values));
        sheet->show();
    }

    PropertyPage& Active() const { return *sheet->Page(sheet->ActivePage()); }
    template <class T>
    T* On(int id) const {
        return FindControl<T>(Active(), id);
    }
    void Click(int id) const { On<QAbstractButton>(id)->click(); }
    void Type(int id, const QString& text) const { On<QLineEdit>(id)->setText(text); }
    QString Text(int id) const { return On<QLineEdit>(id)->text(); }
    QString Label(int id) const { return On<QLabel>(id)->text(); }
    bool Enabled(int id) const { return On<QWidget>(id)->isEnabled(); }
    bool Shown(int id) const { return On<QWidget>(id)->isVisibleTo(&Active()); }
    bool Checked(int id) const { return On<QAbstractButton>(id)->isChecked(); }

    // OK: true when the sheet ended and handed its pages' values to `values`.
    bool Ok() {
        FindControl<QPushButton>(*sheet, property_sheet::kOk)->click();
        return sheet->result() == QDialog::Accepted;
    }
};

}  // namespace dialtally::testing

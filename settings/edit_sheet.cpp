#include "settings/edit_sheet.h"

#include "platform/qt/qt_text.h"
#include "settings/edit_counters_page.h"
#include "settings/edit_general_page.h"
#include "settings/edit_prime_page.h"
#include "settings/edit_resets_page.h"
#include "settings/edit_warning_page.h"

namespace dialtally {

CEditDlg::CEditDlg(QWidget* parent, const QString& caption, SetupEdit& values, bool newEntry,
                   int startPage, const EditServices& services)
    : PropertySheet(parent, SheetOptions{caption, kHelpTopic, startPage}, services.pageSound,
                    services.boxes, SheetHooks{services.help, {}, {}}),
      boxes_(services.boxes) {
    AddPage(new CEditPg1(values, services));
    AddPage(new CEditPg2(values));
    AddPage(new CEditPg3(values));
    AddPage(new CEditPg4(values));
    AddPage(new CEditPg5(values));
    UseApplyButton(QStringLiteral("Delete"), !newEntry, [this] { AskToDelete(); });
}

void CEditDlg::AskToDelete() {
    if (!boxes_.AskYesNo("DELETE ENTRY", "Are You SURE You Want To Delete This Entry",
                         BoxIcon::Question)) {
        return;
    }
    deleteRequested_ = true;
    // Ends as accepted without taking over any page.
    QDialog::done(Accepted);
}

std::optional<EditOutcome> QtEditSheet::Run(const SetupEdit& values, bool newEntry,
                                            const std::string& caption, int& startPage) {
    EditOutcome outcome{values, false};
    CEditDlg sheet(parent_, Qs(caption), outcome.values, newEntry, startPage, services_);
    QObject::connect(&sheet, &PropertySheet::PageActivated, &sheet,
                     [&startPage](int index) { startPage = index; });
    if (sheet.Exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    outcome.deleteRequested = sheet.DeleteRequested();
    return outcome;
}

}  // namespace dialtally

#pragma once

#include "dialogkit/property_sheet.h"
#include "settings/edit_command.h"
#include "settings/edit_services.h"
#include "settings/setup_edit.h"

namespace dialtally {

// A setup's sheet: the five pages over one working copy, which OK fills with the pages' values
// and Cancel leaves as it was. The apply button deletes the setup, after a question.
class CEditDlg final : public PropertySheet {
    Q_OBJECT
  public:
    static constexpr int kHelpTopic = 23;

    CEditDlg(QWidget* parent, const QString& caption, SetupEdit& values, bool newEntry,
             int startPage, const EditServices& services);

    bool DeleteRequested() const { return deleteRequested_; }

  private:
    void AskToDelete();

    MessageBoxes& boxes_;
    bool deleteRequested_ = false;
};

// The sheet over the main window, run modally for the Edit command.
class QtEditSheet final : public EditSheetRunner {
  public:
    QtEditSheet(QWidget* parent, EditServices services)
        : parent_(parent), services_(std::move(services)) {}
    std::optional<EditOutcome> Run(const SetupEdit& values, bool newEntry,
                                   const std::string& caption, int& startPage) override;

  private:
    QWidget* parent_;
    EditServices services_;
};

}  // namespace dialtally

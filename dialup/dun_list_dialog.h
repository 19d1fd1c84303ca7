#pragma once

#include <optional>
#include <string>

#include "dialogkit/kit_dialog.h"
#include "dialup/entry_names.h"
#include "platform/message_boxes.h"

namespace dialtally {

// Dial-Up Networking Connections: the service's entries in alphabetical order, one of which
// the user picks as a setup's launch target. Run() answers the entry after OK, nothing after
// Cancel; OK with nothing selected asks for a selection and keeps the dialog open.
class CDunListDlg final : public KitDialog {
    Q_OBJECT
  public:
    CDunListDlg(QWidget* parent, EntryDirectory& entries, MessageBoxes& boxes);

    std::optional<std::string> Run();

  protected:
    bool Exchange() override;

  private:
    MessageBoxes& boxes_;
    std::string selected_;
};

}  // namespace dialtally

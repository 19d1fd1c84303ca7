#pragma once

#include <QWidget>

#include "ui/help_window.h"
#include "ui/modal_dialogs.h"

namespace dialtally {

// The About box over the main window, and the help window.
class QtModalDialogs final : public ModalDialogs {
  public:
    explicit QtModalDialogs(QWidget& owner) : owner_(owner) {}
    void ShowAbout() override;
    void ShowHelpContents() override { help_.ShowContents(); }
    void ShowHelpTopic(int topic) override { help_.ShowTopic(topic); }

  private:
    QWidget& owner_;
    HelpWindow help_;
};

}  // namespace dialtally

#pragma once

#include <QWidget>
#include <memory>

#include "presenter/modal_dialogs.h"
#include "ui/help_window.h"

namespace dialtally {

// The About box over the main window, and the help window.
class QtModalDialogs final : public ModalDialogs {
  public:
    explicit QtModalDialogs(QWidget& owner) : owner_(owner) {}
    void ShowAbout() override;
    void ShowHelpContents() override { Help().ShowContents(); }
    void ShowHelpTopic(int topic) override { Help().ShowTopic(topic); }

  private:
    // Made when first asked for: most runs never open it.
    HelpWindow& Help();

    QWidget& owner_;
    std::unique_ptr<HelpWindow> help_;
};

}  // namespace dialtally

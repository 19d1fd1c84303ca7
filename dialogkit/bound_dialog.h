#pragma once

#include <QShowEvent>
#include <optional>

#include "dialogkit/bindings.h"
#include "dialogkit/kit_dialog.h"

namespace dialtally {

class MessageBoxes;

// A small modal dialog whose controls exchange a plain record through a binding table. The
// controls take the record when the dialog is first shown, so that a derived dialog may fill
// its lists before; OK takes them back only when every line accepts its control's text.
template <class Values>
class BoundDialog : public KitDialog {
  public:
    // The record, as the user left it after OK.
    const Values& Working() const { return working_; }

    // Runs the dialog modally: the record after OK, nothing after Cancel.
    std::optional<Values> Run() {
        if (exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return working_;
    }

  protected:
    BoundDialog(QWidget* parent, const DialogTemplate& layout, const Bindings<Values>& bindings,
                Values initial, MessageBoxes& boxes)
        : KitDialog(parent, layout),
          bindings_(bindings),
          boxes_(boxes),
          working_(std::move(initial)) {}

    void showEvent(QShowEvent* event) override {
        if (!loaded_ && !event->spontaneous()) {
            bindings_.Load(working_, *this);
            loaded_ = true;
        }
        KitDialog::showEvent(event);
    }

    bool Exchange() override {
        if (!loaded_) {
            return true;  // the controls never held the record
        }
        if (const std::optional<InvalidEntry> invalid = bindings_.Validate(*this)) {
            ShowInvalidEntry(*this, *invalid, boxes_);
            return false;
        }
        bindings_.Save(*this, working_);
        return true;
    }

  private:
    const Bindings<Values>& bindings_;
    MessageBoxes& boxes_;
    Values working_;
    bool loaded_ = false;
};

}  // namespace dialtally

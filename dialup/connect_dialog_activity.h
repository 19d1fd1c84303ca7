#pragma once

#include "dialup/connection_control.h"

namespace dialtally {

// Whether the connect dialog is dialling or waiting to redial, kept apart from the opener of
// the dialog: the carrier detector asks it and the opener needs the detector, so this is made
// before both.
class ConnectDialogActivity final : public ConnectDialogState {
  public:
    // From the request on: before the dialog is built it already counts as open.
    void Opening() { opening_ = true; }
    void Shown(const ConnectDialogState& dialog) { dialog_ = &dialog; }
    void Closed() {
        opening_ = false;
        dialog_ = nullptr;
    }
    bool Open() const { return opening_; }

    bool ConnectDialogActive() const override {
        return opening_ && (dialog_ == nullptr || dialog_->ConnectDialogActive());
    }

  private:
    bool opening_ = false;
    const ConnectDialogState* dialog_ = nullptr;
};

}  // namespace dialtally

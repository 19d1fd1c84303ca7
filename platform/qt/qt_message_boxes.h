#pragma once

#include "platform/message_boxes.h"

namespace dialtally {

// Over whichever of the program's windows is active.
class QtMessageBoxes final : public MessageBoxes {
  public:
    bool AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) override;
    void Show(std::string_view caption, std::string_view text, BoxIcon icon) override;
};

}  // namespace dialtally

#pragma once

#include "platform/clipboard.h"

namespace dialtally {

// The desktop's clipboard (the X CLIPBOARD selection) through QClipboard. Only text is taken:
// a clipboard whose owner offers no text form is left alone. Reading asks the owning program
// and waits for its answer, as long as Qt's own clipboard timeout at most.
class QtClipboard final : public Clipboard {
  public:
    std::optional<std::string> Text() override;
    bool Empty() override;
};

}  // namespace dialtally

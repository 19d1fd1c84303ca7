#pragma once

#include <string_view>

namespace dialtally {

enum class BoxIcon { Question, Stop, Exclamation, Information };

// The program's message boxes; tests script the answers.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // True for Yes.
    virtual bool AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) = 0;
    virtual void Show(std::string_view caption, std::string_view text, BoxIcon icon) = 0;
};

}  // namespace dialtally

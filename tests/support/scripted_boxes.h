#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace dialtally::testing {

// Message boxes answered from a script; every box shown is remembered by its caption.
class ScriptedBoxes final : public MessageBoxes {
  public:
    bool AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) override {
        Remember(caption, text, icon);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Show(std::string_view caption, std::string_view text, BoxIcon icon) override {
        Remember(caption, text, icon);
    }

    std::deque<bool> answers;
    std::vector<std::string> captions;
    std::vector<std::string> texts;
    std::vector<BoxIcon> icons;

  private:
    void Remember(std::string_view caption, std::string_view text, BoxIcon icon) {
        captions.emplace_back(caption);
        texts.emplace_back(text);
        icons.push_back(icon);
    }
};

}  // namespace dialtally::testing

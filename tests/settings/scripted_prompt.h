#pragma once

#include <optional>
#include <string>

#include "settings/password_gate.h"

namespace dialtally::testing {

// The password prompt answered from a script: the typed text, or nothing for Cancel.
class ScriptedPrompt final : public PasswordPrompt {
  public:
    std::optional<std::string> Ask() override {
        ++asked;
        return answer;
    }
    std::optional<std::string> answer;
    int asked = 0;
};

}  // namespace dialtally::testing

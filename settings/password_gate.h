#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace dialtally {

class MessageBoxes;

// Asks the user for the password: the typed text, or nothing when the user cancelled.
class PasswordPrompt {
  public:
    virtual ~PasswordPrompt() = default;
    virtual std::optional<std::string> Ask() = 0;
};

// The Enter Password dialog over `parent`.
class DialogPasswordPrompt final : public PasswordPrompt {
  public:
    DialogPasswordPrompt(QWidget* parent, MessageBoxes& boxes) : parent_(parent), boxes_(boxes) {}
    std::optional<std::string> Ask() override;

  private:
    QWidget* parent_;
    MessageBoxes& boxes_;
};

// Whether a sheet guarded by `required` (P1 or P2) may open: without protection at once,
// otherwise only when the typed text matches the stored hash exactly, case and all. A wrong
// text and a cancelled prompt both answer false, and neither says anything to the user.
bool PasswordGatePasses(int required, std::string_view storedHash, PasswordPrompt& prompt);

}  // namespace dialtally

#pragma once

#include <QWidget>

#include "platform/message_boxes.h"

namespace dialtally {

class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    bool AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) override;
    void Show(std::string_view caption, std::string_view text, BoxIcon icon) override;

  private:
    QWidget* parent_;
};

}  // namespace dialtally

#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "platform/message_boxes.h"

namespace dialtally {

// Message boxes shown after the handler that hit the problem has finished, and the end of the
// event loop held back until every one of them has been answered.
class LaterReports {
  public:
    explicit LaterReports(MessageBoxes& boxes) : boxes_(boxes) {}

    void Report(std::string caption, std::string message, BoxIcon icon = BoxIcon::Exclamation);
    bool Pending() const { return pending_ > 0; }
    // Ends the event loop with `code` once every message reported before has been answered.
    void ExitOnceAnswered(int code);

  private:
    void ExitIfAnswered();

    MessageBoxes& boxes_;
    // The queued messages go with it.
    QObject context_;
    int pending_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace dialtally

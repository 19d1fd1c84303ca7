#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace dialtally {

// Message boxes shown after the handler that hit the problem has finished, and the end of the
// event loop held back until every one of them has been answered.
//
// Those reported while the program's parts are still being built wait until the window is
// open (ShowHeld): a box runs an event loop of its own, and nothing of a half-made program may
// be reached from one.
class LaterReports {
  public:
    explicit LaterReports(MessageBoxes& boxes) : boxes_(boxes) {}

    void Report(std::string caption, std::string message, BoxIcon icon = BoxIcon::Exclamation);
    bool Pending() const { return pending_ > 0; }
    // The window is open: what was held is shown, in the order it was reported, and what comes
    // later as it comes.
    void ShowHeld();
    // Ends the event loop with `code` once every message reported before has been answered.
    void ExitOnceAnswered(int code);

  private:
    struct Box {
        std::string caption;
        std::string message;
        BoxIcon icon;
    };

    void ShowAfterThisHandler(Box box);
    void ExitIfAnswered();

    MessageBoxes& boxes_;
    // The queued messages go with it.
    QObject context_;
    int pending_ = 0;
    bool holding_ = true;
    std::vector<Box> held_;
    std::optional<int> exitCode_;
};

}  // namespace dialtally

#pragma once

#include <QTextBrowser>

namespace dialtally {

// The program's help pages, shipped with it.
class HelpWindow final : public QTextBrowser {
    Q_OBJECT
  public:
    HelpWindow();
    // Opens at the contents page.
    void ShowContents();
};

}  // namespace dialtally

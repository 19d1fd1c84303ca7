#include "ui/help_window.h"

namespace dialtally {

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Dialtally Help"));
    setOpenExternalLinks(false);
    resize(480, 420);
}

void HelpWindow::ShowContents() {
    setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    show();
    raise();
    activateWindow();
}

}  // namespace dialtally

#include "ui/help_window.h"

#include "ui/icon_resources.h"

namespace dialtally {

namespace {

constexpr const char* kContentsPage = "qrc:/help/index.html";

struct TopicPageName {
    int topic;
    const char* page;
};
constexpr TopicPageName kTopicPages[] = {
    {kConfigureHelpTopic, "qrc:/help/configure.html"},
    {kEditHelpTopic, "qrc:/help/edit.html"},
};

}  // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Dialtally Help"));
    setWindowIcon(ProgramIcon());
    setOpenExternalLinks(false);
    resize(520, 480);
    // The title bar names the page shown, links included.
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = documentTitle();
        setWindowTitle(title.isEmpty() || title == QStringLiteral("Dialtally Help")
                           ? QStringLiteral("Dialtally Help")
                           : QStringLiteral("Dialtally Help - ") + title);
    });
}

QUrl HelpWindow::TopicPage(int topic) {
    for (const TopicPageName& entry : kTopicPages) {
        if (entry.topic == topic) {
            return QUrl(QString::fromLatin1(entry.page));
        }
    }
    return QUrl(QString::fromLatin1(kContentsPage));
}

void HelpWindow::ShowContents() {
    Open(QUrl(QString::fromLatin1(kContentsPage)));
}

void HelpWindow::ShowTopic(int topic) {
    Open(TopicPage(topic));
}

void HelpWindow::Open(const QUrl& page) {
    setSource(page);
    show();
    raise();
    activateWindow();
}

}  // namespace dialtally

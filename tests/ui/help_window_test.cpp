// The help window: the topics of the two sheets, the contents, and that every link of every
// page leads to a page that is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "tests/ui/qt_printers.h"
#include "ui/help_window.h"

namespace dialtally {
namespace {

TEST(HelpWindow, OpensTheSheetsTopicsAndTheContents) {
    const struct {
        int topic;
        const char* page;
        const char* title;
    } cases[] = {
        {kConfigureHelpTopic, "qrc:/help/configure.html", "Dialtally Help - The Configure sheet"},
        {kEditHelpTopic, "qrc:/help/edit.html", "Dialtally Help - The Edit sheet"},
        {7, "qrc:/help/index.html", "Dialtally Help"},
    };
    HelpWindow help;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        help.ShowTopic(c.topic);
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.source(), QUrl(c.page));
        EXPECT_EQ(help.windowTitle(), c.title);
        EXPECT_FALSE(help.toPlainText().isEmpty());
    }
    help.ShowContents();
    EXPECT_EQ(help.source(), QUrl("qrc:/help/index.html"));
}

TEST(HelpWindow, EveryLinkLeadsToAPageAndEveryPageIsReachedFromTheContents) {
    const QStringList pages = QDir(":/help").entryList({"*.html"});
    ASSERT_GE(pages.size(), 8);
    QStringList linked;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        QFile file(":/help/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<title>")) << "no title";
        const QRegularExpression href("href=\"([^\"]+)\"");
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(QFile::exists(":/help/" + target)) << target.toStdString();
            if (page == "index.html") {
                linked << target;
            }
        }
    }
    for (const QString& page : pages) {
        if (page != "index.html") {
            EXPECT_TRUE(linked.contains(page)) << page.toStdString();
        }
    }
}

}  // namespace
}  // namespace dialtally

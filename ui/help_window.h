#pragma once

#include <QTextBrowser>

namespace dialtally {

// The help topics the sheets open their pages at.
inline constexpr int kConfigureHelpTopic = 22;
inline constexpr int kEditHelpTopic = 23;

// The program's help pages, shipped with it.
class HelpWindow final : public QTextBrowser {
    Q_OBJECT
  public:
    HelpWindow();
    // Opens at the contents page.
    void ShowContents();
    // Opens at the page of a topic number; an unknown topic opens the contents.
    void ShowTopic(int topic);

    // The page of a topic number, a qrc URL; the contents for an unknown one.
    static QUrl TopicPage(int topic);

  private:
    void Open(const QUrl& page);
};

}  // namespace dialtally

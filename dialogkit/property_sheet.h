#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace dialtally {

class MessageBoxes;
class PageSoundGate;
class PropertyPage;

// Resource numbers of the sheet's own buttons.
namespace property_sheet {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kApply = 12321;
inline constexpr int kHelp = 57670;
}  // namespace property_sheet

struct SheetOptions {
    QString caption;
    int helpTopic;      // the help page that the Help button opens
    int startPage = 0;  // the page the sheet opens at
};

// What the sheet's caller does around it: the help window, and keeping its main window out
// of the way while the sheet is open (a main window kept on top would cover it).
struct SheetHooks {
    std::function<void(int topic)> help;
    std::function<void()> beforeOpen;
    std::function<void()> afterClose;
};

// A modal property sheet: pages under tabs, and OK, Cancel, an apply button and Help.
// A page is loaded when it is first shown; leaving it checks it and takes its controls back,
// and a page that refuses keeps the user on it. OK leaves the active page and commits every
// page; Cancel commits nothing. Every page shown after the first one the sheet opens at
// plays the page sound.
class PropertySheet : public QDialog {
    Q_OBJECT
  public:
    PropertySheet(QWidget* parent, SheetOptions options, PageSoundGate& pageSound,
                  MessageBoxes& boxes, SheetHooks hooks = {});

    // Pages in tab order; the sheet takes them over.
    void AddPage(PropertyPage* page);
    PropertyPage* Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
    int ActivePage() const { return active_; }

    // The apply button is disabled unless a sheet gives it a use of its own.
    void UseApplyButton(const QString& text, bool enabled, std::function<void()> clicked);

    // Runs the sheet modally between the caller's hooks.
    int Exec();
    // Turns to a page as a click on its tab does; false when the active page refuses to be
    // left.
    bool TurnTo(int index);

    // OK: ends the sheet once the active page has been left, and commits every page.
    // QDialog::done(Accepted) ends it as accepted without taking over any page.
    void accept() override;

  signals:
    // Each page reports itself when it becomes the active page.
    void PageActivated(int index);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* AddButton(int id, const QString& text);
    void Enter(int index);
    static void FocusFirstControl(QWidget& page);
    bool Leave();

    SheetOptions options_;
    PageSoundGate& pageSound_;
    MessageBoxes& boxes_;
    SheetHooks hooks_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    QPushButton* apply_;
    std::vector<PropertyPage*> pages_;
    std::vector<bool> loaded_;
    int active_ = -1;
    std::function<void()> applyClicked_;
};

}  // namespace dialtally

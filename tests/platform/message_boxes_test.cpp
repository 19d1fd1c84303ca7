// The program's message boxes as Qt shows them: wide enough for the window manager to show their
// caption whole, whatever the length of their text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <string>

#include "platform/qt/caption_width.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_text.h"

namespace dialtally {
namespace {

struct Seen {
    int width = 0;
    int textWidth = 0;
    QString title;
};

// Shows the box through QtMessageBoxes, notes it once it is up, and answers it.
Seen ShowAndLook(bool ask, const std::string& caption, const std::string& text) {
    Seen seen;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        seen.width = box->width();
        seen.title = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text()) {
                seen.textWidth = label->width();
            }
        }
        box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok)
            ->click();
    });
    poll->start(10);
    QtMessageBoxes boxes;
    if (ask) {
        boxes.AskYesNo(caption, text, BoxIcon::Question);
    } else {
        boxes.Show(caption, text, BoxIcon::Stop);
    }
    return seen;
}

TEST(QtMessageBoxes, AreWideEnoughForTheirCaption) {
    struct Case {
        const char* what;
        bool ask;
        std::string caption, text;
    };
    const Case cases[] = {
        {"a long caption over a short text", false, "CONNECTION ERROR", "No."},
        {"a question", true, "CONFIGURATION NOT SAVED", "Exit anyway?"},
        {"two lines", false, "NO ITEM SELECTED", "Select An Entry In The Listbox\nOr Click Cancel"},
        {"a long text under a short caption", false, "X",
         "The carrier of the connection has gone, and the meter hung it up; the session is in "
         "the log."},
    };
    const int titleBar = TitleBarHeight(nullptr);
    ASSERT_GT(titleBar, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = ShowAndLook(c.ask, c.caption, c.text);
        EXPECT_EQ(seen.title, Qs(c.caption));
        EXPECT_GE(seen.width, CaptionWidth(Qs(c.caption), titleBar));
        // The text keeps its room beside the icon.
        EXPECT_GT(seen.textWidth, 0);
        EXPECT_LT(seen.textWidth, seen.width);
    }
    // A caption longer than the screen is wide leaves the box on the screen.
    const Seen wide = ShowAndLook(false, std::string(400, 'W'), "No.");
    EXPECT_LE(wide.width, QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_GT(wide.width, 0);
}

}  // namespace
}  // namespace dialtally

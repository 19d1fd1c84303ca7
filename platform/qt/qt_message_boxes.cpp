#include "platform/qt/qt_message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "platform/qt/caption_width.h"
#include "platform/qt/qt_text.h"

namespace dialtally {

namespace {

QMessageBox::Icon IconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Stop:
            return QMessageBox::Critical;
        case BoxIcon::Exclamation:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

// QMessageBox sizes itself to its text alone at each showing, and a short text under a long
// caption left the window manager room for "CON...ROR" only: a spacer across the box as wide
// as the caption needs keeps the box from being any narrower.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    // Never wider than the screen, whatever the caption.
    const int wanted = std::min(CaptionWidth(box.windowTitle(), TitleBarHeight(box.parentWidget())),
                                box.screen()->availableGeometry().width());
    const int width = std::max(0, wanted - margins.left() - margins.right());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int Run(QMessageBox::Icon icon, std::string_view caption, std::string_view text,
        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, Qs(caption), Qs(text), buttons, QApplication::activeWindow());
    MakeRoomForCaption(box);
    return box.exec();
}

}  // namespace

bool QtMessageBoxes::AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) {
    return Run(IconOf(icon), caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::Show(std::string_view caption, std::string_view text, BoxIcon icon) {
    Run(IconOf(icon), caption, text, QMessageBox::Ok);
}

}  // namespace dialtally

#include "platform/qt/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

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

}  // namespace

bool QtMessageBoxes::AskYesNo(std::string_view caption, std::string_view text, BoxIcon icon) {
    QMessageBox box(IconOf(icon), Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::Show(std::string_view caption, std::string_view text, BoxIcon icon) {
    QMessageBox box(IconOf(icon), Qs(caption), Qs(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace dialtally

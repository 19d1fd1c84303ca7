#include "platform/qt/template_group_box.h"

#include <QPainter>
#include <QStyle>

namespace dialtally {

TemplateGroupBox::TemplateGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

int TemplateGroupBox::FrameTop() const {
    return fontMetrics().height() / 2;
}

void TemplateGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched frame: a shadow line with a light line beside it.
    const QRect frame = rect().adjusted(0, FrameTop(), -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) {
        return;
    }
    // The title interrupts the top line, a character's width in from the left.
    const QFontMetrics metrics = fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    const int left = metrics.averageCharWidth();
    QRect text =
        metrics.boundingRect(QRect(left, 0, width() - 2 * left, metrics.height()), flags, title());
    text.adjust(-2, 0, 2, 0);
    painter.fillRect(text, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

}  // namespace dialtally

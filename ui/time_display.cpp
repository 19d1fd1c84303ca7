#include "ui/time_display.h"

#include <QPainter>

namespace dialtally {

void NameByCaption(QWidget& widget, const QString& caption, const QString& value, bool warning) {
    // Captions are padded to look centred; a reader would say the blanks.
    QString name = caption.simplified() + QStringLiteral(": ") + value.simplified();
    if (warning) {
        name += QStringLiteral(", warning reached");
    }
    widget.setAccessibleName(name);
}

TimeDisplay::TimeDisplay(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // It paints its whole rectangle, so a new time repaints the display alone, not the window
    // beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TimeDisplay::SetTime(const QString& text, bool warning) {
    if (warning != warning_) {
        warning_ = warning;
        update();
    }
    setText(text);
}

void TimeDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setFont(font());
    painter.setPen(warning_ ? QColor(255, 0, 0) : palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

}  // namespace dialtally

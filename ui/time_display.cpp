#include "ui/time_display.h"

#include <QPainter>

namespace dialtally {

TimeDisplay::TimeDisplay(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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
    painter.setFont(font());
    painter.setPen(warning_ ? QColor(255, 0, 0) : palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

}  // namespace dialtally

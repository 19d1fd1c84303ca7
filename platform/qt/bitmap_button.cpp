#include "platform/qt/bitmap_button.h"

#include <QPainter>

#include "platform/qt/dialog_template.h"

namespace dialtally {

BitmapButton::BitmapButton(QWidget* parent, int upBitmap, int downBitmap)
    : QAbstractButton(parent), up_(ResourceImage(upBitmap)), down_(ResourceImage(downBitmap)) {
    setFocusPolicy(Qt::NoFocus);
}

void BitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& image = isDown() ? down_ : up_;
    painter.drawPixmap(rect(), image);
}

}  // namespace dialtally

#include "platform/qt/bitmap_button.h"

#include <QImage>
#include <QPainter>

#include "platform/qt/dialog_template.h"

namespace dialtally {

namespace {

// At one and a half device pixels to a pixel and above, the doubled art is nearer.
constexpr qreal kDoubledFrom = 1.5;

// Each pixel of `art` as a square of two by two, shown at the size of `art` on a device of two
// pixels to one.
QPixmap DoubledPixels(const QPixmap& art) {
    const QImage image = art.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage doubled(image.size() * 2, QImage::Format_ARGB32);
    for (int y = 0; y < doubled.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y / 2));
        auto* to = reinterpret_cast<QRgb*>(doubled.scanLine(y));
        for (int x = 0; x < doubled.width(); ++x) {
            to[x] = from[x / 2];
        }
    }
    QPixmap pixmap = QPixmap::fromImage(doubled);
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

}  // namespace

const QPixmap& PixelArt::For(qreal ratio) {
    if (ratio < kDoubledFrom || normal_.isNull()) {
        return normal_;
    }
    if (doubled_.isNull()) {
        doubled_ = DoubledPixels(normal_);
    }
    return doubled_;
}

BitmapButton::BitmapButton(QWidget* parent, int upBitmap, int downBitmap)
    : QAbstractButton(parent), up_(ResourceImage(upBitmap)), down_(ResourceImage(downBitmap)) {
    setFocusPolicy(Qt::NoFocus);
}

void BitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PixelArt& art = isDown() ? down_ : up_;
    painter.drawPixmap(rect(), art.For(devicePixelRatioF()));
}

}  // namespace dialtally

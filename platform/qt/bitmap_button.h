#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace dialtally {

// The art of a bitmap, and the same art with each pixel doubled for a screen of twice the
// pixels: pixel art scaled any other way blurs.
class PixelArt {
  public:
    explicit PixelArt(QPixmap art) : normal_(std::move(art)) {}
    QSize Size() const { return normal_.size(); }
    // The form for a device of `ratio` device pixels to a pixel, made the first time it is
    // asked for.
    const QPixmap& For(qreal ratio);

  private:
    QPixmap normal_;
    QPixmap doubled_;
};

// A button drawn entirely by two bitmaps: one while up, one while pressed.
class BitmapButton final : public QAbstractButton {
    Q_OBJECT
  public:
    BitmapButton(QWidget* parent, int upBitmap, int downBitmap);
    QSize sizeHint() const override { return up_.Size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PixelArt up_;
    PixelArt down_;
};

}  // namespace dialtally

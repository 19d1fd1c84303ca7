#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace dialtally {

// A button drawn entirely by two bitmaps: one while up, one while pressed.
class BitmapButton final : public QAbstractButton {
    Q_OBJECT
  public:
    BitmapButton(QWidget* parent, int upBitmap, int downBitmap);
    QSize sizeHint() const override { return up_.size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap up_;
    QPixmap down_;
};

}  // namespace dialtally

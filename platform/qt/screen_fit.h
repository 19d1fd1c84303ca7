#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

namespace dialtally {

// `frame` moved, and cut to the size of `available` where it is larger, so that it lies within
// `available`; a frame that fits already is answered as it is.
QRect FittedInto(const QRect& frame, const QRect& available);

// Brings a top-level window, frame included, within the available geometry of the screen it
// stands on: a window larger than that area is made smaller where its minimum size allows, one
// that reaches past an edge is moved back. A window of fixed size that cannot fit keeps its
// size, with its title bar in view.
void FitOnScreen(QWidget& window);

// Fits each top-level window the program shows as it opens, and once more when the window
// manager's frame around it is known: a saved size, a default size or a screen smaller than
// the one the window was made for never leaves part of a window out of reach.
class ScreenFitting final : public QObject {
  public:
    // Watches the windows of the running application from then on.
    ScreenFitting();
    ~ScreenFitting() override;
    ScreenFitting(const ScreenFitting&) = delete;
    ScreenFitting& operator=(const ScreenFitting&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shown, but not yet fitted by a frame of the window manager's.
    std::vector<QPointer<QWidget>> awaitingFrame_;
};

}  // namespace dialtally

#pragma once

#include <QGroupBox>

namespace dialtally {

// A group box drawn the way the dialog templates were measured: the title sits at the top of
// the box and the frame's top line runs through the middle of the title, so a control placed
// just under the title row lies inside the frame instead of on its line.
class TemplateGroupBox final : public QGroupBox {
    Q_OBJECT
  public:
    TemplateGroupBox(const QString& title, QWidget* parent);
    // Where the frame's top line runs, from the top of the box.
    int FrameTop() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dialtally

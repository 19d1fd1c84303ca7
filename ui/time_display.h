#pragma once

#include <QLabel>
#include <functional>

namespace dialtally {

// A main-window time text, drawn red while a warning is reached; the question is asked at
// every paint.
class TimeDisplay final : public QLabel {
    Q_OBJECT
  public:
    TimeDisplay(const QString& text, QWidget* parent, std::function<bool()> warning);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<bool()> warning_;
};

}  // namespace dialtally

#pragma once

#include <QLabel>

namespace dialtally {

// A main-window time text, drawn red while a warning is reached.
class TimeDisplay final : public QLabel {
    Q_OBJECT
  public:
    TimeDisplay(const QString& text, QWidget* parent);
    void SetTime(const QString& text, bool warning);
    bool Warning() const { return warning_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool warning_ = false;
};

}  // namespace dialtally

#pragma once

#include <QLabel>

namespace dialtally {

// A screen reader's words for a text that only makes sense beside its caption: "Session Time:
// 00:12:05". Set with every change, so that the reader hears what the window shows.
void NameByCaption(QWidget& widget, const QString& caption, const QString& value,
                   bool warning = false);

// A time text of the main or the floating window, drawn red while a warning is reached.
class TimeDisplay final : public QLabel {
    Q_OBJECT
  public:
    TimeDisplay(const QString& text, QWidget* parent);
    void SetTime(const QString& text, bool warning);
    bool Warning() const { return warning_; }
    // Named by the caption it shows under, with its time and warning.
    void NameBy(const QString& caption) { NameByCaption(*this, caption, text(), warning_); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool warning_ = false;
};

}  // namespace dialtally

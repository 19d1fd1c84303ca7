#pragma once

#include <QFont>

namespace dialtally {

// Dialog layouts are given in dialog units of the dialog's font: a quarter of the average
// character width across, an eighth of the character height down.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;

  private:
    double charWidth_;
    int charHeight_;
};

}  // namespace dialtally

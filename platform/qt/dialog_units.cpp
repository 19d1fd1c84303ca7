#include "platform/qt/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

namespace dialtally {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The average over the letters, the way dialog templates measure their font.
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    charWidth_ = std::round(metrics.horizontalAdvance(letters) / letters.size());
    charHeight_ = static_cast<int>(std::ceil(metrics.height()));
}

int DialogUnits::X(int units) const {
    return static_cast<int>(std::lround(units * charWidth_ / 4));
}

int DialogUnits::Y(int units) const {
    return (units * charHeight_ + 4) / 8;
}

}  // namespace dialtally

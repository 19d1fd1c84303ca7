#include "platform/dialog_font.h"

#include <QFontMetrics>
#include <QStringList>
#include <mutex>

namespace dialtally {

namespace {

// The dialogs were drawn for these faces; Liberation Sans has the metrics of their kind.
void SubstituteFaces() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Helvetica"), sans);
    });
}

}  // namespace

QFont DialogFont() {
    SubstituteFaces();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QFont BoldDisplayFont(int cellHeight) {
    SubstituteFaces();
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    int size = cellHeight;
    font.setPixelSize(size);
    while (size > 8 && QFontMetrics(font).height() > cellHeight) {
        font.setPixelSize(--size);
    }
    return font;
}

}  // namespace dialtally

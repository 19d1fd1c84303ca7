/*
 * Makes the fonts of the dialogs from old face names that Qt maps to replacement families. Each
 * public function registers those replacements before it names a face, so callers need no set-up
 * call. Heights that mean a whole character cell are met by measuring the font and shrinking it
 * until it fits.
 */
#include "platform/qt/dialog_font.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <mutex>

namespace dialtally {

namespace {

// The dialogs were drawn for these faces; Liberation Sans has the metrics of their kind.
void SubstituteFaces() {
    // Qt's substitution table belongs to the whole process, so filling it once serves every later
    // font.
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Helvetica"), sans);
        QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
        const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
        QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
        const QStringList mono{QStringLiteral("Liberation Mono"),
                               QStringLiteral("DejaVu Sans Mono")};
        QFont::insertSubstitutions(QStringLiteral("Courier New"), mono);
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

QFont LogicalFont(const StoredFont& stored) {
    SubstituteFaces();
    QFont font(QString::fromStdString(stored.face));
    if (stored.weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(stored.weight, 1, 1000)));
    }
    font.setItalic(stored.italic);
    if (stored.height < 0) {
        font.setPixelSize(-stored.height);
    } else if (stored.height > 0) {
        // A positive height is the whole character cell, internal leading included.
        int size = stored.height;
        font.setPixelSize(size);
        // For a height of 16 the search starts at 16 pixels and steps down until the measured
        // height is 16 or less; it ends at 1, since a pixel size must be positive.
        while (size > 1 && QFontMetrics(font).height() > stored.height) {
            font.setPixelSize(--size);
        }
    }
    if (stored.averageWidth > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            // Stretch is a percentage of the natural width, so it is measured after the size is
            // set: 6 wanted of 8 natural gives 75.
            font.setStretch(std::clamp(100 * stored.averageWidth / natural, 1, 4000));
        }
    }
    return font;
}

QFont BoldDisplayFont(int cellHeight) {
    SubstituteFaces();
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    int size = cellHeight;
    font.setPixelSize(size);
    // No shrinking below 8 pixels; a cell of 8 or less keeps its own height as the size.
    while (size > 8 && QFontMetrics(font).height() > cellHeight) {
        font.setPixelSize(--size);
    }
    return font;
}

}  // namespace dialtally

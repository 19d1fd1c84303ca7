#include "settings/floating_font.h"

#include <QFontInfo>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/text_encoding.h"
#include "platform/qt/qt_text.h"

namespace dialtally {

QFont FloatingFont(const GeneralSettings& settings) {
    QFont font(Qs(settings.FDface));
    if (settings.FDheight != 0) {
        font.setPixelSize(std::abs(settings.FDheight));
    }
    font.setWeight(static_cast<QFont::Weight>(std::clamp(settings.FDweight, 1, 1000)));
    font.setItalic(settings.FDitalic != 0);
    return font;
}

void StoreFloatingFont(const QFont& font, GeneralSettings& settings) {
    settings.FDitalic = font.italic() ? 1 : 0;
    settings.FDweight = font.weight();
    settings.FDwidth = 0;
    settings.FDheight = -QFontInfo(font).pixelSize();
    settings.FDface = std::string(
        CutToCharacters(Utf8(font.family()), KeyOf(&GeneralSettings::FDface).textLimit));
}

}  // namespace dialtally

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

FloatingFontRecord FloatingFontRecordOf(const QFont& font) {
    return {.italic = static_cast<uint8_t>(font.italic() ? 1 : 0),
            .weight = font.weight(),
            .width = 0,
            .height = -QFontInfo(font).pixelSize(),
            .face = std::string(
                CutToCharacters(Utf8(font.family()), KeyOf(&GeneralSettings::FDface).textLimit))};
}

}  // namespace dialtally

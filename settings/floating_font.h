#pragma once

#include <QFont>

#include "core/settings_model.h"

namespace dialtally {

// The floating display's font as the [FONTS] keys describe it: a negative height is the
// character height in pixels, a positive one the cell height; the weight is on the 100 to 900
// scale that Qt shares with the stored form.
QFont FloatingFont(const GeneralSettings& settings);
// `font` in the [FONTS] keys. The average width has no Qt counterpart and goes back to 0, the
// default; the face keeps the 31 characters that the store reads back.
FloatingFontRecord FloatingFontRecordOf(const QFont& font);

}  // namespace dialtally

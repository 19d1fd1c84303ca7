#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/text_encoding.h"

namespace dialtally {

// What a control's text stands for, or the message that refuses the text. The messages are
// the ones a user of the dialogs knows from other programs of the platform.
template <class T>
struct Checked {
    std::optional<T> value;
    std::string message;  // set exactly when there is no value
};

// A whole number typed into an edit: blanks around it and a sign are allowed.
struct IntegerRule {
    int64_t min;
    int64_t max;
    std::string Text(int64_t value) const;
    Checked<int64_t> Read(std::string_view text) const;
};

// A text of at most `maxChars` characters (not bytes: the texts are UTF-8).
struct TextRule {
    int maxChars;
    Checked<std::string> Read(std::string_view text) const;
};

// A duration, shown the way every duration of the program is shown, at most `maxChars` long.
struct DurationRule {
    int maxChars;
    std::string Text(int32_t tenths) const;
    Checked<int32_t> Read(std::string_view text) const;
};

std::string IntegerRangeMessage(int64_t min, int64_t max);
std::string MaxCharsMessage(int maxChars);

}  // namespace dialtally

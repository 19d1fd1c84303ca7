#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dialtally {

// How one line of a profile file reads, the way the Windows profile functions read it.
struct LineSyntax {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // of a key: trimmed, one pair of matching quotes removed
};
LineSyntax ReadLineSyntax(std::string_view line);

std::string_view TrimBlanks(std::string_view text);
bool IsBlankLine(std::string_view line);
// Names compare without case; this is the form they are indexed by.
std::string FoldCase(std::string_view name);

// Whether a trimmed name survives being written and read back: not empty, on one line, and for
// keys not read as a comment, a section header or a key ending earlier.
bool IsStorableSectionName(std::string_view name);
bool IsStorableKeyName(std::string_view name);

// The text after "=" that reads back as `value`: line breaks become blanks (a value cannot
// span lines), and quotes protect what trimming or quote removal would otherwise change.
std::string FormatValue(std::string_view value);

}  // namespace dialtally

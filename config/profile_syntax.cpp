#include "config/profile_syntax.h"

#include <algorithm>

namespace dialtally {

namespace {

constexpr std::string_view kBlanks = " \t\v\f";

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool IsQuotedPair(std::string_view text) {
    return text.size() >= 2 && IsQuote(text.front()) && text.front() == text.back();
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsBlankLine(std::string_view line) {
    return TrimBlanks(line).empty();
}

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

LineSyntax ReadLineSyntax(std::string_view line) {
    const std::string_view text = TrimBlanks(line);
    if (text.empty() || text.front() == ';') {
        return {};
    }
    if (text.front() == '[') {
        // The last "]" closes the name, so names holding "]" survive; "[x" alone is no header.
        const size_t close = text.rfind(']');
        if (close == std::string_view::npos) {
            return {};
        }
        return {LineSyntax::Kind::Section, TrimBlanks(text.substr(1, close - 1)), {}};
    }
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return {};
    }
    std::string_view value = TrimBlanks(text.substr(equals + 1));
    if (IsQuotedPair(value)) {
        value = value.substr(1, value.size() - 2);
    }
    return {LineSyntax::Kind::Key, TrimBlanks(text.substr(0, equals)), value};
}

bool IsStorableSectionName(std::string_view name) {
    return !name.empty() && name == TrimBlanks(name) &&
           name.find_first_of("\r\n") == std::string_view::npos;
}

bool IsStorableKeyName(std::string_view name) {
    return IsStorableSectionName(name) && name.front() != ';' && name.front() != '[' &&
           name.find('=') == std::string_view::npos;
}

std::string FormatValue(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    if (TrimBlanks(text).size() != text.size() || IsQuotedPair(text)) {
        return '"' + text + '"';
    }
    return text;
}

}  // namespace dialtally

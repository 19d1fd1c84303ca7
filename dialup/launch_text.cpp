#include "dialup/launch_text.h"

namespace dialtally {

LaunchText ParseLaunchText(std::string_view text) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    LaunchText parsed;
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0) {
        parsed.command = text;
        return parsed;
    }
    parsed.command = text.substr(0, comma);
    const char letter = comma + 1 < text.size() ? text[comma + 1] : '\0';
    if (letter == 'M' || letter == 'm') {
        parsed.show = ShowState::Minimized;
    } else if (letter == 'H' || letter == 'h') {
        parsed.show = ShowState::Hidden;
    }
    return parsed;
}

std::optional<std::filesystem::path> LaunchWorkingDirectory(std::string_view program) {
    const size_t stop = program.find('.');
    if (stop == std::string_view::npos || stop == 0) {
        return std::nullopt;
    }
    const size_t slash = program.substr(0, stop).rfind('/');
    if (slash == std::string_view::npos) {
        return std::filesystem::path();
    }
    return std::filesystem::path(program.substr(0, slash + 1));
}

bool IsBatchListName(std::string_view target) {
    const size_t slash = target.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? target : target.substr(slash + 1);
    const size_t stop = name.find('.');
    if (stop == std::string_view::npos || name.size() - stop - 1 < 3) {
        return false;
    }
    const std::string_view extension = name.substr(stop + 1, 3);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(extension[0]) == 'c' && lower(extension[1]) == 'b' && lower(extension[2]) == 'a';
}

}  // namespace dialtally

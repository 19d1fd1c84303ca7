#include "ui/command_line.h"

#include "core/c_number.h"

namespace dialtally {

CommandLine ParseCommandLine(std::string_view text) {
    CommandLine line;
    if (text == "--help" || text == "-h") {
        line.help = true;
        return line;
    }
    if (text == "--version") {
        line.version = true;
        return line;
    }
    line.closeRequest = text.size() >= 2 && text[0] == '-' && (text[1] == 'X' || text[1] == 'x');
    // Only the first character is a switch; the number follows it, blanks allowed.
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == 'L' || rest.front() == 'l')) {
        line.launch = true;
        rest.remove_prefix(1);
    } else if (!rest.empty() && (rest.front() == 'S' || rest.front() == 's')) {
        line.hidden = true;
        rest.remove_prefix(1);
    }
    if (const int32_t number = ParseCInt(rest); number >= 1) {
        line.setupNumber = number;
    }
    return line;
}

bool IsMeterOption(std::string_view word) {
    return word.starts_with("-X") || word.starts_with("-x") || word == "-h" || word == "--help" ||
           word == "--version";
}

std::string JoinArguments(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (&word != &words.front()) {
            text += ' ';
        }
        text += word;
    }
    return text;
}

}  // namespace dialtally

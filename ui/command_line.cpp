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

std::string JoinArguments(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            text += ' ';
        }
        text += argv[i];
    }
    return text;
}

}  // namespace dialtally

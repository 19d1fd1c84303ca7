#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialtally {

// What the command line asks of the program: the text after the program name, read the way
// the meter always read it, plus the --help and --version every Linux program answers.
struct CommandLine {
    std::optional<int> setupNumber;  // 1 or more: the setup to make current
    bool launch = false;             // "L": launch the setup shortly after start
    bool hidden = false;             // "S": keep the main window hidden
    bool closeRequest = false;       // "-X": a second start closes the running program
    bool help = false;
    bool version = false;
};

CommandLine ParseCommandLine(std::string_view text);

// The meter's own options: -X or -x (the close switch, known by its first two characters as
// it always was), -h, --help and --version. Any other word beginning with '-' that is not one
// of Qt's is refused with the usage.
bool IsMeterOption(std::string_view word);

// The meter's words as one text, the way the meter has always seen its command line.
std::string JoinArguments(const std::vector<std::string>& words);

inline constexpr std::string_view kUsage =
    "Usage: dialtally [N | LN | SN | S | -X]\n"
    "  N     start with setup N current (1 is the first)\n"
    "  LN    the same, and launch the setup's connection or program\n"
    "  SN, S the same, with the main window hidden\n"
    "  -X    close the running meter, saving its session\n"
    "  --version, --help  print the version, or this text\n";

}  // namespace dialtally

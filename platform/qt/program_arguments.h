#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialtally {

// A program's own words of its command line, once Qt's options are set aside.
struct ProgramArguments {
    std::vector<std::string> words;       // the program's own, in order, Qt's options left out
    std::optional<std::string> unknown;   // the first option neither the program nor Qt takes
    std::optional<std::string> platform;  // the value of Qt's -platform, when given
};

// Splits argv (its program name first). Qt's own options (-platform NAME, -display NAME,
// -style NAME, -session ID, -reverse, ... with one dash or two) stay Qt's, as QApplication takes
// them out of argv itself. Any other word beginning with '-' is the program's option when
// `isOwnOption` says so and refused otherwise.
ProgramArguments SplitProgramArguments(int argc, const char* const* argv,
                                       const std::function<bool(std::string_view)>& isOwnOption);

}  // namespace dialtally

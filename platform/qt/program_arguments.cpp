/*
 * Sorts a command line into the program's own words, Qt's options and the first word that neither
 * takes. SplitProgramArguments goes through argv once, asks `isOwnOption` before it looks at Qt's
 * tables, and so lets the program's own option win over a Qt option of the same name.
 */
#include "platform/qt/program_arguments.h"

#include <array>

namespace dialtally {

namespace {

// Qt's documented options of QGuiApplication, QApplication and the X11 platform, as Qt reads
// them: one dash (Qt takes a second one as well), the value as the next word.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-name",          "-style",
    "-stylesheet"};
constexpr std::array<std::string_view, 4> kQtSwitches = {"-reverse", "-widgetcount", "-nograb",
                                                         "-dograb"};
// The forms that carry their value after '='.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <size_t N>
bool Among(const std::array<std::string_view, N>& list, std::string_view word) {
    for (const std::string_view entry : list) {
        if (word == entry) {
            return true;
        }
    }
    return false;
}

bool CarriesItsValue(std::string_view word) {
    for (const std::string_view prefix : kQtOptionsWithEquals) {
        if (word.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// For "prog --platform xcb -reverse a.txt" the result is words {"a.txt"}, platform "xcb" and no
// unknown option.
ProgramArguments SplitProgramArguments(int argc, const char* const* argv,
                                       const std::function<bool(std::string_view)>& isOwnOption) {
    ProgramArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word.empty() || word.front() != '-' || isOwnOption(word)) {
            arguments.words.emplace_back(word);
            continue;
        }
        const std::string_view qtWord = word.starts_with("--") ? word.substr(1) : word;
        // An option that needs a value but stands last has none to take; it falls to the branch
        // below and is reported as unknown.
        if (Among(kQtOptionsWithValue, qtWord) && i + 1 < argc) {
            if (qtWord == "-platform") {
                arguments.platform = argv[i + 1];
            }
            // Steps over the value, so that one beginning with '-', as in "-geometry -5+5", is not
            // read as an option.
            ++i;
        } else if (!Among(kQtSwitches, qtWord) && !CarriesItsValue(qtWord) && !arguments.unknown) {
            arguments.unknown = std::string(word);
        }
    }
    return arguments;
}

}  // namespace dialtally

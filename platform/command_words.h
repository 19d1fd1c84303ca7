#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialtally {

// The words of a command line by the shell's quoting rules: blanks, tabs and line ends
// separate words; single quotes keep everything up to the next one; double quotes keep
// everything but a backslash before $ ` " \ or a line end; a backslash outside quotes keeps
// the character after it. Nothing is expanded or substituted, and characters the shell would
// read as operators (| ; & < > ( ) # $ * ...) are ordinary characters. nullopt for a quote
// left open or a backslash at the very end.
std::optional<std::vector<std::string>> SplitCommandWords(std::string_view commandLine);

}  // namespace dialtally

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/program_launcher.h"

namespace dialtally {

// A launch target or batch piece taken apart: one trailing line feed goes, and the first
// comma, unless it is the first character, ends the command; the character after it asks for
// a window state (M or m minimized, H or h hidden, anything else or nothing normal).
struct LaunchText {
    std::string command;
    ShowState show = ShowState::Normal;
};
LaunchText ParseLaunchText(std::string_view text);

// Where the program named `program` (the first word of a command, unquoted) runs. A name with
// a full stop that is not its first character keeps the rule of the old DOS names: the name up
// to that first full stop, cut after its last "/", or the current directory (an empty path)
// when that holds no "/"; so /opt/a.b/run.sh runs in /opt/. A name without one
// (/usr/bin/xterm, xterm, ./run) gives nullopt: the launcher's own rule, the directory part of
// the program's path.
std::optional<std::filesystem::path> LaunchWorkingDirectory(std::string_view program);

// Whether a launch target names a batch list: the three characters after the first full stop
// of its file name are "cba" in any case (START.CBA, start.cbak).
bool IsBatchListName(std::string_view target);

}  // namespace dialtally

/*
 * Finds a pppd that holds a link for an entry by following traces from one to the next: an
 * interface's name leads to a pid file, the pid to a command line and working directory, and these
 * to the options files that pppd reads. One of those files must be the entry's own. Nothing is
 * remembered between calls, and a trace that cannot be read counts as no match.
 */
#include "dialup/pppd_links.h"

#include <net/if.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

namespace dialtally {

namespace {

// Enough for any pppd's command line; a longer one is read as far as this.
constexpr std::streamsize kCommandLineLimit = 64 * 1024;
constexpr std::streamsize kSmallFileLimit = 64;

// The length comes from what was read, since files under /proc report a size of zero. A file that
// cannot be opened gives an empty text.
std::string ReadUpTo(const std::filesystem::path& path, std::streamsize limit) {
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(limit), '\0');
    file.read(text.data(), limit);
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

// The first number of a file, as pid files and the kernel's flags hold it.
template <typename Number>
std::optional<Number> LeadingNumber(const std::filesystem::path& path, int base) {
    const std::string text = ReadUpTo(path, kSmallFileLimit);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes no "0x" prefix, even in base 16. Past it, "0x1003" and a newline parse
    // as 4099, stopping at the newline.
    if (base == 16 && text.starts_with("0x")) {
        first += 2;
    }
    Number number{};
    if (std::from_chars(first, last, number, base).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

std::vector<std::string> CommandLine(const std::filesystem::path& path) {
    const std::string text = ReadUpTo(path, kCommandLineLimit);
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        // Each word ends in a NUL, and the minimum covers a last word cut off by the limit.
        // "pppd\0call\0isp\0" gives three words; an empty argument stays an empty word, so options
        // and values keep their places.
        const size_t end = std::min(text.find('\0', start), text.size());
        words.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return words;
}

bool InterfaceUp(const std::filesystem::path& interface) {
    const auto flags = LeadingNumber<unsigned long>(interface / "flags", 16);
    return flags && (*flags & IFF_UP) != 0;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::vector<std::filesystem::path> PppdOptionFiles(const std::vector<std::string>& words,
                                                   const std::filesystem::path& systemPeers,
                                                   const std::filesystem::path& cwd) {
    std::vector<std::filesystem::path> files;
    if (words.empty() || std::filesystem::path(words.front()).filename() != "pppd") {
        return files;
    }
    // Skips the program's name and stops one short of the end, so an option has a value after it.
    // Taking the value advances the index as well: in "call file", "file" is a name and not
    // another option.
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        const std::string& option = words[i];
        if (option != "call" && option != "file") {
            continue;
        }
        const std::filesystem::path value = words[++i];
        if (option == "call") {
            files.push_back(systemPeers / value);
        } else if (value.is_absolute()) {
            files.push_back(value);
        } else if (!cwd.empty()) {
            files.push_back(cwd / value);
        }
    }
    return files;
}

std::string PppdLinkUp(const PppdTraces& traces, const PeerDirectories& directories,
                       const std::string& entry, std::span<const pid_t> ignored) {
    const std::filesystem::path entryFile = directories.listed / entry;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(traces.interfaces, error)) {
        const std::string interface = item.path().filename().string();
        const auto pid = LeadingNumber<pid_t>(traces.run / (interface + ".pid"), 10);
        // A pid file may outlive its pppd. The command line read below settles that: a process
        // that is gone has no words, hence no files to match.
        if (!pid || *pid <= 0 || std::find(ignored.begin(), ignored.end(), *pid) != ignored.end() ||
            !InterfaceUp(item.path())) {
            continue;
        }
        const std::filesystem::path process = traces.processes / std::to_string(*pid);
        std::error_code cwdError;
        // The link may be unreadable for another user's process. The path is then empty, which
        // costs only the relative "file" options.
        const std::filesystem::path cwd = std::filesystem::read_symlink(process / "cwd", cwdError);
        const auto files =
            PppdOptionFiles(CommandLine(process / "cmdline"), directories.system, cwd);
        if (std::any_of(files.begin(), files.end(),
                        [&](const auto& file) { return SameFile(file, entryFile); })) {
            return interface;
        }
    }
    return {};
}

}  // namespace dialtally

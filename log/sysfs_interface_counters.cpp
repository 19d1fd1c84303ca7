#include "log/sysfs_interface_counters.h"

#include <charconv>
#include <string_view>

#include "config/guarded_read.h"

namespace dialtally {

namespace {

// IFNAMSIZ less its terminating zero.
constexpr size_t kInterfaceNameLimit = 15;
// A 64-bit counter and its line end, with room to spare.
constexpr size_t kCounterFileLimit = 64;

bool PlainInterfaceName(const std::string& name) {
    return !name.empty() && name.size() <= kInterfaceNameLimit && name != "." && name != ".." &&
           name.find_first_of("/\n") == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<uint64_t> ReadCounter(const std::filesystem::path& file) {
    const GuardedRead read = ReadRegularFile(file, kCounterFileLimit);
    if (!read.ok()) {
        return std::nullopt;
    }
    std::string_view text = read.bytes;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SysfsInterfaceCounters::SysfsInterfaceCounters(std::filesystem::path root)
    : root_(std::move(root)) {}

std::optional<InterfaceBytes> SysfsInterfaceCounters::Read(const std::string& interfaceName) {
    if (!PlainInterfaceName(interfaceName)) {
        return std::nullopt;
    }
    const std::filesystem::path statistics = root_ / interfaceName / "statistics";
    const std::optional<uint64_t> received = ReadCounter(statistics / "rx_bytes");
    if (!received) {
        return std::nullopt;
    }
    const std::optional<uint64_t> sent = ReadCounter(statistics / "tx_bytes");
    if (!sent) {
        return std::nullopt;
    }
    return InterfaceBytes{*received, *sent};
}

}  // namespace dialtally

#include "platform/qt/serial_table_modem_status.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "config/guarded_read.h"

namespace dialtally {

namespace {

constexpr int32_t kStatusRegisterOffset = 6;
// What separates the words of a line: the blanks of the "C" locale.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::optional<int64_t> PortAddress(std::string_view word) {
    constexpr std::string_view kPortKey = "port:";
    if (!word.starts_with(kPortKey)) {
        return std::nullopt;
    }
    word.remove_prefix(kPortKey.size());
    int64_t address = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), address, 16);
    if (error != std::errc{} || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return address;
}

// The modem status bits of a flag word such as "RTS|CTS|DTR|DSR|CD".
uint8_t FlagBits(std::string_view word) {
    constexpr std::array<std::pair<std::string_view, uint8_t>, 4> kFlags{{
        {"CTS", kClearToSendBit},
        {"DSR", kDataSetReadyBit},
        {"RI", kRingIndicatorBit},
        {"CD", kCarrierDetectBit},
    }};
    uint8_t bits = 0;
    size_t start = 0;
    while (start <= word.size()) {
        const size_t end = std::min(word.find('|', start), word.size());
        const std::string_view flag = word.substr(start, end - start);
        for (const auto& [name, bit] : kFlags) {
            bits |= flag == name ? bit : 0;
        }
        start = end + 1;
    }
    return bits;
}

// The status bits of a table line when it is the line of the port at `base`.
std::optional<uint8_t> LineStatus(std::string_view line, int64_t base) {
    bool thisPort = false;
    uint8_t bits = 0;
    for (size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        const std::string_view word = line.substr(start, end - start);
        thisPort = thisPort || PortAddress(word) == base;
        bits |= FlagBits(word);
        start = line.find_first_not_of(kBlanks, end);
    }
    return thisPort ? std::optional<uint8_t>(bits) : std::nullopt;
}

}  // namespace

std::optional<uint8_t> SerialTableModemStatus::ReadModemStatus(const SerialPort& port) {
    // Read at every tick: a FIFO or a device named here must neither stop nor swamp the program.
    GuardedRead read = ReadRegularFile(table_, kSerialTableLimit);
    if (read.status == GuardedRead::Status::Refused) {
        if (read.error != lastProblem_ && report_) {
            report_(read.error);
        }
        lastProblem_ = std::move(read.error);
        return std::nullopt;
    }
    lastProblem_.clear();
    const int64_t base = static_cast<int64_t>(port.statusRegister) - kStatusRegisterOffset;
    // Split in place rather than by string streams, whose locale alone would bring a good part
    // of the C++ library into memory, and which would copy every line at every tick.
    for (std::string_view rest = read.bytes; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (const std::optional<uint8_t> bits = LineStatus(rest.substr(0, end), base)) {
            return bits;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return std::nullopt;
}

}  // namespace dialtally

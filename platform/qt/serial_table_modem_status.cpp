#include "platform/qt/serial_table_modem_status.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string>
#include <utility>

#include "config/guarded_read.h"

namespace dialtally {

namespace {

constexpr int32_t kStatusRegisterOffset = 6;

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
    std::istringstream table(std::move(read.bytes));
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string word;
        bool thisPort = false;
        uint8_t bits = 0;
        while (words >> word) {
            thisPort = thisPort || PortAddress(word) == base;
            bits |= FlagBits(word);
        }
        if (thisPort) {
            return bits;
        }
    }
    return std::nullopt;
}

}  // namespace dialtally

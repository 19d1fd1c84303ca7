#include "core/data_size.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace dialtally {

std::string DataSizeText(uint64_t bytes) {
    if (bytes < 1024) {
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    }
    constexpr std::array<std::string_view, 5> kUnits{"KB", "MB", "GB", "TB", "PB"};
    size_t index = 0;
    double tenths = std::round(static_cast<double>(bytes) / 1024.0 * 10.0);
    while (index + 1 < kUnits.size() && tenths >= 10240.0) {
        ++index;
        tenths = std::round(static_cast<double>(bytes) / std::pow(1024.0, index + 1.0) * 10.0);
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %s", tenths / 10.0, kUnits[index].data());
    return text;
}

std::string TrafficText(const InterfaceBytes& bytes) {
    return "received " + DataSizeText(bytes.received) + ", sent " + DataSizeText(bytes.sent);
}

}  // namespace dialtally

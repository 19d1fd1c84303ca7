// Arbitrary bytes as a traffic file: no crash, and every line read is one that, written again,
// reads back the same, so that nothing the reader accepts is a line the meter could not write.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "log/traffic_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dialtally;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const TrafficLine& line : ParseTrafficLines(text)) {
        const std::string written = FormatTrafficLine(line);
        const std::vector<TrafficLine> again = ParseTrafficLines(written);
        if (again.size() != 1 || FormatTrafficLine(again.front()) != written) {
            std::abort();
        }
    }
    return 0;
}

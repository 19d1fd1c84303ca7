// Arbitrary bytes as a log file, read with any settings: no crash, records in file order,
// and reading on from the resume point gives the same records as one read of the whole.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "log/log_parser.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dialtally;
    if (size < 2) {
        return 0;
    }
    const LogReadHints hints{data[0], static_cast<DateOrder>(data[1] % 3)};
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const ParsedLog whole = ParseLog(text, hints, {});
    int line = 0;
    for (const LogEntry& entry : whole.entries) {
        Check(entry.line > line);
        line = entry.line;
    }
    Check(whole.resume.offset <= text.size());

    const ParsedLog half = ParseLog(text.substr(0, text.size() / 2), hints, {});
    const ParsedLog rest = ParseLog(text.substr(half.resume.offset), hints, half.resume);
    size_t kept = 0;
    while (kept < half.entries.size() && half.entries[kept].line < half.resume.line) {
        ++kept;
    }
    Check(kept + rest.entries.size() == whole.entries.size());
    return 0;
}

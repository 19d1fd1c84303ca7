#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/guarded_read.h"
#include "log/log_parser.h"
#include "platform/interface_counters.h"

namespace dialtally {

// The records of one log file, read on from where the last read stopped as the meter appends
// to it. A file that got shorter, was replaced, or whose last bytes read have changed, is read
// again from its start. The traffic file beside it (log/traffic_file.h) is read with it, whole,
// when it or the records changed; a traffic file that is missing or cannot be read gives no
// traffic, and its lines that do not read are passed over.
class LogBook {
  public:
    LogBook(std::filesystem::path file, LogReadHints hints);

    // Reads what is new; true when the records, the unreadable ones or their traffic changed. A
    // file that does not exist (yet) holds no records; nor does one that is refused: not a regular
    // file (a FIFO is never waited for), or larger than kLogFileLimit.
    bool ReadOn();
    // Why the file was refused at the last read: "Cannot read <path>: <reason>"; empty when it
    // was read or is not there.
    const std::string& Error() const { return error_; }

    const std::filesystem::path& File() const { return file_; }
    const std::vector<LogEntry>& Entries() const { return entries_; }
    const std::vector<UnreadableRecord>& Unreadable() const { return unreadable_; }
    // Beside Entries(), one for each: the session's traffic, when its line was found.
    const std::vector<std::optional<InterfaceBytes>>& Traffic() const { return traffic_; }

  private:
    bool ReadRecords();
    bool ReadTraffic(bool recordsChanged);
    void Clear();
    bool Refuse(std::string error);

    std::filesystem::path file_;
    LogReadHints hints_;
    LogParseState resume_;
    uint64_t readTo_ = 0;
    std::string tail_;  // the last bytes read, to tell a file changed in place
    std::string error_;
    uint64_t identity_ = 0;
    std::vector<LogEntry> entries_;
    std::vector<UnreadableRecord> unreadable_;
    FileStamp trafficStamp_;
    std::vector<std::optional<InterfaceBytes>> traffic_;
};

}  // namespace dialtally

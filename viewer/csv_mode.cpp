#include "viewer/csv_mode.h"

#include <fstream>

#include "log/log_book.h"
#include "log/log_csv.h"

namespace dialtally {

int WriteCsvOfFiles(const std::vector<std::filesystem::path>& files, const LogReadHints& hints,
                    std::ostream& out, std::ostream& err) {
    int status = 0;
    WriteCsvHeader(out);
    for (const std::filesystem::path& file : files) {
        if (!std::ifstream(file, std::ios::binary)) {
            err << "dialtly: cannot read " << file.string() << "\n";
            status = 1;
            continue;
        }
        LogBook book(file, hints);
        book.ReadOn();
        for (const LogEntry& entry : book.Entries()) {
            WriteCsvRow(out, entry);
        }
        if (!book.Unreadable().empty()) {
            err << "dialtly: " << file.string() << ": " << book.Unreadable().size()
                << " record(s) could not be read, the first at line "
                << book.Unreadable().front().line << "\n";
        }
    }
    out.flush();
    return status;
}

}  // namespace dialtally

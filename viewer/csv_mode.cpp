#include "viewer/csv_mode.h"

#include <system_error>

#include "log/log_book.h"
#include "log/log_csv.h"

namespace dialtally {

int WriteCsvOfFiles(const std::vector<std::filesystem::path>& files, const LogReadHints& hints,
                    std::ostream& out, std::ostream& err) {
    int status = 0;
    // The header comes with the first file that could be read, so that a file that cannot be
    // read leaves standard output empty; no file at all is an empty table.
    bool headerWritten = files.empty();
    if (headerWritten) {
        WriteCsvHeader(out);
    }
    for (const std::filesystem::path& file : files) {
        LogBook book(file, hints);
        book.ReadOn();
        std::error_code error;
        if (!book.Error().empty() || !std::filesystem::exists(file, error)) {
            err << "dialtly: "
                << (book.Error().empty() ? "cannot read " + file.string() + ": no such file"
                                         : book.Error())
                << "\n";
            status = 1;
            continue;
        }
        if (!headerWritten) {
            WriteCsvHeader(out);
            headerWritten = true;
        }
        for (size_t i = 0; i < book.Entries().size(); ++i) {
            WriteCsvRow(out, book.Entries()[i], book.Traffic()[i]);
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

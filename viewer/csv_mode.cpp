#include "viewer/csv_mode.h"

#include <system_error>

#include "log/log_book.h"
#include "log/log_csv.h"

namespace dialtally {

int WriteCsvOfFiles(const std::vector<std::filesystem::path>& files, const LogReadHints& hints,
                    std::ostream& out, std::ostream& err) {
    int status = 0;
    WriteCsvHeader(out);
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

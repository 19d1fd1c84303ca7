#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/profile_file.h"
#include "platform/diagnostics.h"

namespace dialtally {

// The configuration file held in memory. Every save replaces the file at once, and first takes
// in what another program or the user changed in the file since it was last read or written:
// the keys this program changed go onto the file as it now is, and everything else stays as it
// is there, so an edit of the file wins over a value the program merely holds. Where both
// changed a key, the program's change wins and the diagnostic log says so. A save that fails
// leaves the old file and the program running, and the user is told the first time. A file
// that exists but cannot be read (not a regular file, too large, not text) is never saved over.
//
// A file that holds a password is written readable by its owner only. One whose mode the
// program may not change (another user's, or where setting it fails) is written without its
// passwords, and the user is told the first time.
class ConfigStore {
  public:
    using Reporter = std::function<void(const std::string& message)>;

    // Also removes what killed saves of the file left behind.
    ConfigStore(std::filesystem::path file, Reporter reportFailure,
                Diagnostics& diagnostics = NoDiagnostics(), Reporter reportPasswordLeftOut = {});

    ProfileDocument& Document() { return doc_; }
    // Why the file could not be read at start-up ("Cannot read <path>: <reason>"), empty when it
    // could; such a file is read as empty and never saved over.
    const std::string& ReadProblem() const { return unreadable_; }
    const ProfileDocument& Document() const { return doc_; }
    const std::filesystem::path& File() const { return file_; }
    bool Save();
    // What the user is told about the last save that failed.
    const std::string& LastFailure() const { return lastFailure_; }

  private:
    WriteResult SaveOverCurrentFile();
    WriteResult WriteDocument();
    void ReportOverriddenEdits();
    // Why the file as it now is cannot be taken in, if it cannot.
    std::optional<std::string> TakeInOutsideChanges();

    std::filesystem::path file_;
    Reporter reportFailure_;
    Diagnostics& diagnostics_;
    Reporter reportPasswordLeftOut_;
    bool passwordLeftOutReported_ = false;
    ProfileDocument doc_;
    FileStamp stamp_;         // of the file as last read or written
    std::string unreadable_;  // why the file could not be read at start-up
    std::string lastFailure_;
    bool reported_ = false;
};

}  // namespace dialtally

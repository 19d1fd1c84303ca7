#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "config/profile_document.h"

namespace dialtally {

// The configuration file held in memory; every save replaces the file at once. A save that
// fails leaves the old file and the program running, and the user is told the first time. A
// file that exists but cannot be read is never saved over.
class ConfigStore {
  public:
    using Reporter = std::function<void(const std::string& message)>;

    ConfigStore(std::filesystem::path file, Reporter reportFailure);

    ProfileDocument& Document() { return doc_; }
    const ProfileDocument& Document() const { return doc_; }
    const std::filesystem::path& File() const { return file_; }
    bool Save();
    // What the user is told about the last save that failed.
    const std::string& LastFailure() const { return lastFailure_; }

  private:
    std::filesystem::path file_;
    Reporter reportFailure_;
    ProfileDocument doc_;
    std::string unreadable_;  // why an existing file could not be read
    std::string lastFailure_;
    bool reported_ = false;
};

}  // namespace dialtally

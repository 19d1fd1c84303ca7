#include "config/config_store.h"

#include "config/atomic_file.h"
#include "config/guarded_read.h"

namespace dialtally {

namespace fs = std::filesystem;

namespace {

// Saving through a link keeps the link and replaces the file it points to.
fs::path FollowLinks(const fs::path& file) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

}  // namespace

ConfigStore::ConfigStore(fs::path file, Reporter reportFailure)
    : file_(FollowLinks(file)), reportFailure_(std::move(reportFailure)) {
    RemoveStaleTemporaries(file_);
    ProfileFile read = ReadProfileFile(file_, kConfigurationFileLimit);
    if (read.status == GuardedRead::Status::Refused) {
        // Saving over a file we could not read would replace the user's totals with defaults.
        unreadable_ = std::move(read.error);
        return;
    }
    doc_ = std::move(read.document);
    known_ = read.fingerprint;
}

WriteResult ConfigStore::SaveOverCurrentFile() {
    if (!unreadable_.empty()) {
        return {false, unreadable_ + "; it was left as it is."};
    }
    GuardedRead current = ReadRegularFile(file_, kConfigurationFileLimit);
    if (current.status == GuardedRead::Status::Refused) {
        return {false, current.error + "; it was left as it is."};
    }
    // A file that has gone is written again whole, from what we hold.
    if (current.ok() && FingerprintOf(current.bytes) != known_) {
        ProfileFile newer = DecodeProfileFile(file_, std::move(current));
        if (newer.status != GuardedRead::Status::Read) {
            return {false, newer.error + "; it was left as it is."};
        }
        doc_ = doc_.WithChangesOnto(std::move(newer.document));
        known_ = newer.fingerprint;
    }
    current = {};
    const std::string bytes = doc_.Serialize();
    WriteResult result = WriteFileAtomically(file_, bytes);
    if (result.ok) {
        known_ = FingerprintOf(bytes);
        doc_.ForgetChanges();
    }
    return result;
}

bool ConfigStore::Save() {
    const WriteResult result = SaveOverCurrentFile();
    if (!result.ok && !reported_) {
        reported_ = true;
        reportFailure_(
            "The configuration could not be saved, so the times and settings of this "
            "session may be lost when the program ends.\n\n" +
            result.error);
    }
    return result.ok;
}

}  // namespace dialtally

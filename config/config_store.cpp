#include "config/config_store.h"

#include "config/atomic_file.h"
#include "config/guarded_read.h"
#include "config/password_keys.h"

namespace dialtally {

namespace fs = std::filesystem;

namespace {

// Saving through a link keeps the link and replaces the file it points to, or makes that file
// when it is not there yet.
fs::path FollowLinks(fs::path file) {
    constexpr int kMostLinks = 40;  // as the kernel follows them
    std::error_code error;
    for (int i = 0; i < kMostLinks && fs::is_symlink(file, error); ++i) {
        const fs::path target = fs::read_symlink(file, error);
        if (error) {
            break;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(file, error);
    return error ? file : canonical;
}

}  // namespace

ConfigStore::ConfigStore(fs::path file, Reporter reportFailure, Diagnostics& diagnostics,
                         Reporter reportPasswordLeftOut)
    : file_(FollowLinks(file)),
      reportFailure_(std::move(reportFailure)),
      diagnostics_(diagnostics),
      reportPasswordLeftOut_(std::move(reportPasswordLeftOut)) {
    RemoveStaleTemporaries(file_);
    ProfileFile read = ReadProfileFile(file_, kConfigurationFileLimit);
    if (read.status == GuardedRead::Status::Refused) {
        // Saving over a file we could not read would replace the user's totals with defaults.
        unreadable_ = std::move(read.error);
        return;
    }
    doc_ = std::move(read.document);
    stamp_ = read.stamp;
}

std::optional<std::string> ConfigStore::TakeInOutsideChanges() {
    // Looking at the file's stamp spares reading a file that nobody wrote since.
    if (StampOf(file_) == stamp_) {
        return std::nullopt;
    }
    ProfileFile newer = ReadProfileFile(file_, kConfigurationFileLimit);
    if (newer.status == GuardedRead::Status::Refused) {
        return std::move(newer.error);
    }
    // A file that has gone is written again whole, from what we hold.
    if (newer.status == GuardedRead::Status::Missing) {
        return std::nullopt;
    }
    doc_ = doc_.WithChangesOnto(std::move(newer.document));
    stamp_ = newer.stamp;
    if (diagnostics_.Enabled(DiagnosticTopic::Save)) {
        diagnostics_.Write(DiagnosticTopic::Save,
                           "took in changes made to " + file_.string() + " by another program");
    }
    return std::nullopt;
}

WriteResult ConfigStore::SaveOverCurrentFile() {
    if (!unreadable_.empty()) {
        return {false, unreadable_ + "; it was left as it is.", {}};
    }
    if (const auto problem = TakeInOutsideChanges()) {
        return {false, *problem + "; it was left as it is.", {}};
    }
    WriteResult result = WriteDocument();
    if (result.ok) {
        stamp_ = result.stamp;
        doc_.ForgetChanges();
        ReportOverriddenEdits();
    }
    return result;
}

WriteResult ConfigStore::WriteDocument() {
    if (!HoldsPassword(doc_)) {
        return doc_.Save(file_);
    }
    WriteResult result = doc_.Save(file_, FileAccess::Owner);
    if (!result.ownerOnlyRefused) {
        return result;
    }
    // The passwords stay in memory for this run; others may read the file, so they never go
    // into it.
    WriteResult withoutPasswords = WithoutPasswords(doc_).Save(file_);
    if (withoutPasswords.ok && !passwordLeftOutReported_) {
        passwordLeftOutReported_ = true;
        if (reportPasswordLeftOut_) {
            reportPasswordLeftOut_(
                "The passwords were left out of the configuration file: a file that holds a "
                "password must be readable by its owner only.\n\n" +
                result.error);
        }
    }
    return withoutPasswords;
}

void ConfigStore::ReportOverriddenEdits() {
    const std::vector<std::string> keys = doc_.TakeOverriddenEdits();
    if (!diagnostics_.Enabled(DiagnosticTopic::Save)) {
        return;
    }
    for (const std::string& key : keys) {
        diagnostics_.Write(DiagnosticTopic::Save, "kept this program's change of " + key +
                                                      " over an edit of " + file_.string());
    }
}

bool ConfigStore::Save() {
    const WriteResult result = SaveOverCurrentFile();
    if (diagnostics_.Enabled(DiagnosticTopic::Save)) {
        diagnostics_.Write(DiagnosticTopic::Save,
                           result.ok ? "saved " + file_.string() : "not saved: " + result.error);
    }
    if (result.ok) {
        return true;
    }
    lastFailure_ =
        "The configuration could not be saved, so the times and settings of this session may "
        "be lost when the program ends.\n\n" +
        result.error;
    if (!reported_) {
        reported_ = true;
        reportFailure_(lastFailure_);
    }
    return false;
}

}  // namespace dialtally

#include "config/session_checkpoint.h"

#include <system_error>

#include "config/profile_file.h"
#include "core/setup_keys.h"

namespace dialtally {

namespace {

constexpr std::string_view kSection = "SESSION";
constexpr std::string_view kLogged = "Logged";

// The fields, each once, for writing and reading alike.
template <class Visit>
void ForEachNumber(SessionCheckpoint& c, Visit visit) {
    visit("Setup", c.setup);
    visit("SessionTime", c.session);
    // The setup's own counters under the names of their setup keys.
    visit(KeyOf(&SetupEntry::TotalTime).name, c.total);
    visit(KeyOf(&SetupEntry::TodayTime).name, c.today);
    visit(KeyOf(&SetupEntry::PrimeData).name, c.prime);
    visit(KeyOf(&SetupEntry::TotalCalls).name, c.totalCalls);
    visit(KeyOf(&SetupEntry::CallsToday).name, c.callsToday);
    visit(KeyOf(&SetupEntry::TodayDOY).name, c.todayDay);
    visit("Year", c.at.year);
    visit("Month", c.at.month);
    visit("Day", c.at.mday);
    visit("Hour", c.at.hour);
    visit("Minute", c.at.minute);
    visit("Second", c.at.second);
}

template <class Visit>
void ForEachText(SessionCheckpoint& c, Visit visit) {
    visit(KeyOf(&SetupEntry::Title).name, c.title);
    visit("StoredTotal", c.storedTotal);
    visit("StoredCalls", c.storedCalls);
}

}  // namespace

CheckpointFile::CheckpointFile(std::filesystem::path configFile)
    : path_(configFile.replace_extension(configFile.extension().string() + ".SESSION")) {
    RemoveStaleTemporaries(path_);
}

WriteResult CheckpointFile::Write(const SessionCheckpoint& checkpoint) const {
    SessionCheckpoint c = checkpoint;
    ProfileDocument doc;
    ForEachNumber(c, [&](std::string_view key, auto& value) {
        doc.WriteInt(kSection, key, static_cast<int32_t>(value));
    });
    ForEachText(
        c, [&](std::string_view key, std::string& value) { doc.WriteText(kSection, key, value); });
    doc.WriteInt(kSection, "InPrimeTime", c.inPrimeTime ? 1 : 0);
    // Only when set, so that the checkpoints of running sessions stay as they were.
    if (c.logged) {
        doc.WriteInt(kSection, kLogged, 1);
    }
    return WriteFileAtomically(path_, doc.Serialize());
}

CheckpointRead CheckpointFile::Read() const {
    ProfileFile file = ReadProfileFile(path_, kCheckpointFileLimit);
    CheckpointRead read;
    if (file.status == GuardedRead::Status::Missing) {
        return read;
    }
    if (file.status == GuardedRead::Status::Refused) {
        read.problem = std::move(file.error);
        return read;
    }
    const ProfileDocument& doc = file.document;
    SessionCheckpoint c;
    bool whole = doc.HasSection(kSection);
    ForEachNumber(c, [&](std::string_view key, auto& value) {
        whole = whole && doc.RawValue(kSection, key).has_value();
        value = doc.ReadInt(kSection, key, 0);
    });
    ForEachText(c, [&](std::string_view key, std::string& value) {
        const std::optional<std::string> text = doc.Value(kSection, key);
        whole = whole && text.has_value();
        value = text.value_or("");
    });
    c.inPrimeTime = doc.ReadInt(kSection, "InPrimeTime", 0) != 0;
    c.logged = doc.ReadInt(kSection, kLogged, 0) != 0;
    if (!whole) {
        read.problem = "Cannot read " + path_.string() + ": it is cut short or no checkpoint";
        return read;
    }
    read.checkpoint = std::move(c);
    read.writtenNs = file.stamp.modifiedNs;
    return read;
}

void CheckpointFile::Remove() const {
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path_, ignored))) {
        std::filesystem::remove(path_, ignored);
    }
}

}  // namespace dialtally

// Taking in a later read of the file: what others changed there, against what this program
// changed here.
#include "config/profile_document.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "config/profile_syntax.h"
#include "config/text_encoding.h"

namespace dialtally {

void ProfileDocument::NoteOverridden(std::string_view section, std::string_view key) {
    std::string name = '[' + DecodeProfileText(section) + "] " + DecodeProfileText(key);
    if (std::find(overridden_.begin(), overridden_.end(), name) == overridden_.end()) {
        overridden_.push_back(std::move(name));
    }
}

std::vector<std::string> ProfileDocument::TakeOverriddenEdits() {
    return std::exchange(overridden_, {});
}

template <typename Visit>
void ProfileDocument::ForEachKey(Visit&& visit) const {
    for (size_t i = 1; i < sections_.size(); ++i) {
        const std::string_view section = ReadLineSyntax(TextOf(sections_[i].lines[0])).name;
        for (const Line& line : sections_[i].lines) {
            if (line.kind == LineKind::Key) {
                visit(section, ReadLineSyntax(TextOf(line)).name);
            }
        }
    }
}

void ProfileDocument::NoteEditsIn(ProfileDocument& newer) const {
    newer.editedOutside_ = editedOutside_;
    const auto note = [&](std::string_view section, std::string_view key) {
        std::optional<std::string> known = StoredValue(section, key);
        if (newer.StoredValue(section, key) != known) {
            // A key edited before keeps the value the program knew before that edit.
            newer.editedOutside_.try_emplace(KeyId(section, key), std::move(known));
        }
    };
    ForEachKey(note);
    newer.ForEachKey(note);
}

void ProfileDocument::ReplayWrite(const Change& change, bool firstOfKey) {
    std::optional<std::string> now = StoredValue(change.section, change.key);
    if (change.yields && now) {
        // An edit added the key meanwhile: it wins over the default the program filled in.
        editedOutside_.insert_or_assign(KeyId(change.section, change.key), std::nullopt);
        return;
    }
    // Only the first write of a key since the last save knows the file's value from before.
    if (firstOfKey && now != change.before && now != ValueOfFormatted(change.text)) {
        NoteOverridden(change.section, change.key);
    }
    editedOutside_.erase(KeyId(change.section, change.key));
    changes_.push_back({Change::Kind::Write, change.section, change.key, change.text,
                        std::move(now), change.yields});
    Put(change.section, change.key, change.text);
}

ProfileDocument ProfileDocument::WithChangesOnto(ProfileDocument newer) const {
    NoteEditsIn(newer);
    newer.overridden_ = overridden_;
    std::unordered_set<std::string> written;
    for (const Change& change : changes_) {
        switch (change.kind) {
            case Change::Kind::Write:
                newer.ReplayWrite(change, written.insert(KeyId(change.section, change.key)).second);
                break;
            case Change::Kind::RemoveKey:
                newer.RemoveKey(change.section, change.key);
                break;
            case Change::Kind::RemoveSection:
                newer.RemoveSection(change.section);
                break;
        }
    }
    return newer;
}

}  // namespace dialtally

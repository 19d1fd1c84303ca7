#include "config/profile_document.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "config/profile_syntax.h"
#include "config/text_encoding.h"
#include "config/write_all.h"
#include "core/c_number.h"

namespace dialtally {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Names are indexed decoded, so a header the Windows program wrote in Windows-1252 matches
// the UTF-8 name callers ask for.
std::string IndexName(std::string_view name) {
    return FoldCase(DecodeProfileText(TrimBlanks(name)));
}

uint32_t HashName(const std::string& folded) {
    return static_cast<uint32_t>(std::hash<std::string>{}(folded));
}

}  // namespace

std::string ProfileDocument::KeyId(std::string_view section, std::string_view key) {
    return IndexName(section) + '\n' + IndexName(key);
}

std::string ProfileDocument::ValueOfFormatted(const std::string& text) {
    const std::string line = "k=" + text;
    return std::string(ReadLineSyntax(line).value);
}

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
    return ParseTaking(std::string(bytes));
}

ProfileDocument ProfileDocument::ParseTaking(std::string&& bytes) {
    ProfileDocument document;
    document.text_ = std::move(bytes);
    const std::string_view text = document.text_;
    size_t start = 0;
    if (text.starts_with(kByteOrderMark)) {
        document.byteOrderMark_ = true;
        start = kByteOrderMark.size();
    }
    bool endSeen = false;
    while (start < text.size()) {
        const size_t stop = std::min(text.find_first_of("\r\n", start), text.size());
        LineEnd end = LineEnd::None;
        size_t next = stop;
        if (text.compare(stop, 2, "\r\n") == 0) {
            end = LineEnd::CrLf, next += 2;
        } else if (stop < text.size()) {
            end = text[stop] == '\n' ? LineEnd::Lf : LineEnd::Cr, next += 1;
        }
        if (!endSeen && end != LineEnd::None) {
            document.lineEnd_ = end;
            endSeen = true;
        }
        document.AddParsedLine(start, stop, end);
        start = next;
    }
    for (size_t i = 1; i < document.sections_.size(); ++i) {
        document.IndexKeys(document.sections_[i]);
    }
    document.IndexSections();
    return document;
}

void ProfileDocument::AddParsedLine(size_t start, size_t stop, LineEnd end) {
    const std::string_view text = std::string_view(text_).substr(start, stop - start);
    const LineSyntax::Kind kind = ReadLineSyntax(text).kind;
    const Line line{static_cast<uint32_t>(start), static_cast<uint32_t>(stop - start), end,
                    kind == LineSyntax::Kind::Section ? LineKind::Section
                    : kind == LineSyntax::Kind::Key   ? LineKind::Key
                                                      : LineKind::Other,
                    false};
    if (line.kind == LineKind::Section) {
        sections_.emplace_back();
    }
    std::vector<Line>& lines = sections_.back().lines;
    // A comment or blank line right after another joins it: they are only ever copied.
    if (line.kind == LineKind::Other && !lines.empty() && lines.back().kind == LineKind::Other &&
        !lines.back().written) {
        Line& run = lines.back();
        run.length = line.start + line.length - run.start;
        run.end = line.end;
        return;
    }
    lines.push_back(line);
}

std::string_view ProfileDocument::TextOf(const Line& line) const {
    return std::string_view(line.written ? written_ : text_).substr(line.start, line.length);
}

std::string_view ProfileDocument::EndOf(LineEnd end) {
    switch (end) {
        case LineEnd::Lf:
            return "\n";
        case LineEnd::CrLf:
            return "\r\n";
        case LineEnd::Cr:
            return "\r";
        case LineEnd::None:
            break;
    }
    return "";
}

ProfileDocument::Line ProfileDocument::WrittenLine(std::string_view text, LineEnd end,
                                                   LineKind kind) {
    const Line line{static_cast<uint32_t>(written_.size()), static_cast<uint32_t>(text.size()), end,
                    kind, true};
    written_ += text;
    return line;
}

void ProfileDocument::IndexKeys(Section& section) const {
    section.keys.clear();
    section.lastKey = 0;
    for (size_t i = 1; i < section.lines.size(); ++i) {
        if (section.lines[i].kind == LineKind::Key) {
            const std::string name = IndexName(ReadLineSyntax(TextOf(section.lines[i])).name);
            section.keys.push_back({HashName(name), static_cast<uint32_t>(i)});
            section.lastKey = static_cast<uint32_t>(i);
        }
    }
    std::sort(section.keys.begin(), section.keys.end());
}

void ProfileDocument::IndexSections() {
    sectionIndex_.clear();
    for (size_t i = 1; i < sections_.size(); ++i) {
        sectionIndex_.emplace(IndexName(ReadLineSyntax(TextOf(sections_[i].lines[0])).name), i);
    }
}

const ProfileDocument::Section* ProfileDocument::Find(std::string_view section) const {
    const auto found = sectionIndex_.find(IndexName(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

std::optional<uint32_t> ProfileDocument::FindKey(const Section& section,
                                                 std::string_view foldedName) const {
    const std::string name(foldedName);
    const uint32_t hash = HashName(name);
    for (auto it = std::lower_bound(section.keys.begin(), section.keys.end(), KeyRef{hash, 0});
         it != section.keys.end() && it->hash == hash; ++it) {
        if (IndexName(ReadLineSyntax(TextOf(section.lines[it->line])).name) == name) {
            return it->line;
        }
    }
    return std::nullopt;
}

bool ProfileDocument::HasSection(std::string_view section) const {
    return Find(section) != nullptr;
}

std::optional<std::string_view> ProfileDocument::RawValue(std::string_view section,
                                                          std::string_view key) const {
    const Section* found = Find(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const auto line = FindKey(*found, IndexName(key));
    if (!line) {
        return std::nullopt;
    }
    return ReadLineSyntax(TextOf(found->lines[*line])).value;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section,
                                                  std::string_view key) const {
    const auto raw = RawValue(section, key);
    if (!raw) {
        return std::nullopt;
    }
    return DecodeProfileText(*raw);
}

std::string ProfileDocument::ReadText(std::string_view section, std::string_view key,
                                      std::string_view def, int limitChars) const {
    const auto value = Value(section, key);
    return std::string(CutToCharacters(value ? *value : def, limitChars));
}

int32_t ProfileDocument::ReadInt(std::string_view section, std::string_view key,
                                 int32_t def) const {
    return static_cast<int32_t>(ReadUnsigned(section, key, static_cast<uint32_t>(def)));
}

uint32_t ProfileDocument::ReadUnsigned(std::string_view section, std::string_view key,
                                       uint32_t def) const {
    // An empty value reads as the default, not as 0, as the Windows function does it.
    const auto raw = RawValue(section, key);
    return raw && !raw->empty() ? ParseCNumber(*raw) : def;
}

void ProfileDocument::Terminate(Line& line) const {
    if (line.end == LineEnd::None) {
        line.end = lineEnd_;
    }
}

bool ProfileDocument::EndsInBlankLine(const Line& line) const {
    const std::string_view text = TextOf(line);
    const size_t lastBreak = text.find_last_of("\r\n");
    return IsBlankLine(lastBreak == std::string_view::npos ? text : text.substr(lastBreak + 1));
}

ProfileDocument::Section& ProfileDocument::FindOrAppend(std::string_view section) {
    const std::string name = IndexName(section);
    const auto found = sectionIndex_.find(name);
    if (found != sectionIndex_.end()) {
        return sections_[found->second];
    }
    std::vector<Line>& before = sections_.back().lines;
    if (!before.empty()) {
        Terminate(before.back());
        if (!EndsInBlankLine(before.back())) {
            before.push_back(WrittenLine("", lineEnd_, LineKind::Other));
        }
    }
    sectionIndex_.emplace(name, sections_.size());
    const Line header =
        WrittenLine('[' + DecodeProfileText(section) + ']', lineEnd_, LineKind::Section);
    sections_.emplace_back().lines.push_back(header);
    return sections_.back();
}

bool ProfileDocument::WriteText(std::string_view section, std::string_view key,
                                std::string_view value, WriteWhen when) {
    return WriteFormatted(section, key, FormatValue(DecodeProfileText(value)), when);
}

bool ProfileDocument::WriteRaw(std::string_view section, std::string_view key,
                               std::string_view bytes, WriteWhen when) {
    return WriteFormatted(section, key, FormatValue(bytes), when);
}

std::optional<std::string> ProfileDocument::StoredValue(std::string_view section,
                                                        std::string_view key) const {
    const auto raw = RawValue(section, key);
    return raw ? std::optional<std::string>(*raw) : std::nullopt;
}

bool ProfileDocument::WriteFormatted(std::string_view section, std::string_view key,
                                     const std::string& text, WriteWhen when) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    if (!IsStorableSectionName(section) || !IsStorableKeyName(key)) {
        return false;
    }
    const std::optional<std::string> now = StoredValue(section, key);
    const std::optional<std::string> value = ValueOfFormatted(text);
    auto edited = editedOutside_.find(KeyId(section, key));
    // An edit that was put back is none.
    if (edited != editedOutside_.end() && edited->second == now) {
        editedOutside_.erase(edited);
        edited = editedOutside_.end();
    }
    const bool editedOutside = edited != editedOutside_.end();
    const std::optional<std::string>& known = editedOutside ? edited->second : now;
    if (when == WriteWhen::Changed && (known == value || (!known && now))) {
        // The program still holds what it last read or wrote, or the default of a key it never
        // found, so an edit of the file stands; without one only the line's spelling changes.
        if (!editedOutside) {
            Put(section, key, text);
        }
        return true;
    }
    const bool yields = when == WriteWhen::Changed && !known;
    if (editedOutside) {
        if (now != value) {
            NoteOverridden(section, key);
        }
        editedOutside_.erase(edited);
    }
    changes_.push_back(
        {Change::Kind::Write, std::string(section), std::string(key), text, now, yields});
    Put(section, key, text);
    return true;
}

void ProfileDocument::Put(std::string_view section, std::string_view key, const std::string& text) {
    Section& target = FindOrAppend(section);
    const std::string name = IndexName(key);
    if (const auto found = FindKey(target, name)) {
        Line& line = target.lines[*found];
        const std::string_view old = TextOf(line);
        const std::string replaced = std::string(old.substr(0, old.find('=') + 1)) + text;
        line = WrittenLine(replaced, line.end, LineKind::Key);
        return;
    }
    const uint32_t at = target.lastKey + 1;
    Terminate(target.lines[at - 1]);
    const Line added = WrittenLine(DecodeProfileText(key) + '=' + text, lineEnd_, LineKind::Key);
    // Every key stands at or before lastKey, so no indexed line moves.
    target.lines.insert(target.lines.begin() + at, added);
    const KeyRef ref{HashName(name), at};
    target.keys.insert(std::upper_bound(target.keys.begin(), target.keys.end(), ref), ref);
    target.lastKey = at;
}

bool ProfileDocument::WriteInt(std::string_view section, std::string_view key, int32_t value,
                               WriteWhen when) {
    return WriteText(section, key, std::to_string(value), when);
}

bool ProfileDocument::WriteUnsigned(std::string_view section, std::string_view key, uint32_t value,
                                    WriteWhen when) {
    return WriteText(section, key, std::to_string(value), when);
}

void ProfileDocument::RemoveKey(std::string_view section, std::string_view key) {
    changes_.push_back(
        {Change::Kind::RemoveKey, std::string(section), std::string(key), {}, {}, false});
    editedOutside_.erase(KeyId(section, key));
    const auto found = sectionIndex_.find(IndexName(section));
    if (found == sectionIndex_.end()) {
        return;
    }
    Section& target = sections_[found->second];
    const std::string name = IndexName(key);
    std::erase_if(target.lines, [&](const Line& line) {
        return line.kind == LineKind::Key && IndexName(ReadLineSyntax(TextOf(line)).name) == name;
    });
    IndexKeys(target);
}

void ProfileDocument::RemoveSection(std::string_view section) {
    changes_.push_back({Change::Kind::RemoveSection, std::string(section), {}, {}, {}, false});
    const std::string name = IndexName(section);
    std::erase_if(editedOutside_, [prefix = name + '\n'](const auto& held) {
        return held.first.starts_with(prefix);
    });
    const auto kept = std::remove_if(sections_.begin() + 1, sections_.end(), [&](const Section& s) {
        return IndexName(ReadLineSyntax(TextOf(s.lines[0])).name) == name;
    });
    sections_.erase(kept, sections_.end());
    IndexSections();
}

template <typename Sink>
void ProfileDocument::ForEachPiece(Sink&& sink) const {
    if (byteOrderMark_) {
        sink(kByteOrderMark);
    }
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            sink(TextOf(line));
            sink(EndOf(line.end));
        }
    }
}

std::string ProfileDocument::Serialize() const {
    size_t size = 0;
    ForEachPiece([&](std::string_view piece) { size += piece.size(); });
    std::string bytes;
    bytes.reserve(size);
    ForEachPiece([&](std::string_view piece) { bytes += piece; });
    return bytes;
}

WriteResult ProfileDocument::Save(const std::filesystem::path& path, FileAccess access) const {
    // Written through a buffer of its own: a copy of a large file would double what it takes.
    const auto write = [this](int fd) {
        constexpr size_t kBufferSize = 64 << 10;
        std::string buffer;
        buffer.reserve(kBufferSize);
        int error = 0;
        ForEachPiece([&](std::string_view piece) {
            if (error == 0 && buffer.size() + piece.size() > kBufferSize) {
                error = WriteAll(fd, buffer);
                buffer.clear();
            }
            if (error == 0 && piece.size() > kBufferSize) {
                error = WriteAll(fd, piece);
            } else {
                buffer += piece;
            }
        });
        return error == 0 ? WriteAll(fd, buffer) : error;
    };
    return WriteFileAtomically(path, write, access);
}

}  // namespace dialtally

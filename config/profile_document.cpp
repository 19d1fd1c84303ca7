#include "config/profile_document.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/profile_syntax.h"
#include "config/text_encoding.h"
#include "core/c_number.h"

namespace dialtally {

namespace {

// Names are indexed decoded, so a header the Windows program wrote in Windows-1252 matches
// the UTF-8 name callers ask for.
std::string IndexName(std::string_view name) {
    return FoldCase(DecodeProfileText(TrimBlanks(name)));
}

}  // namespace

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
    ProfileDocument document;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        document.byteOrderMark_ = kByteOrderMark;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool endSeen = false;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t stop = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        size_t next = stop;
        if (next < bytes.size()) {
            next += bytes.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        }
        Line line{std::string(bytes.substr(start, stop - start)),
                  std::string(bytes.substr(stop, next - stop))};
        if (!endSeen && !line.end.empty()) {
            document.lineEnd_ = line.end;
            endSeen = true;
        }
        if (ReadLineSyntax(line.text).kind == LineSyntax::Kind::Section) {
            document.sections_.emplace_back();
        }
        document.sections_.back().lines.push_back(std::move(line));
        start = next;
    }
    for (size_t i = 1; i < document.sections_.size(); ++i) {
        IndexKeys(document.sections_[i]);
    }
    document.IndexSections();
    return document;
}

ProfileDocument ProfileDocument::Load(const std::filesystem::path& path) {
    // Streaming the buffer, unlike iterating it, turns read errors (a directory, say) into a
    // stream state instead of an exception.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Parse(bytes.str());
}

void ProfileDocument::IndexKeys(Section& section) {
    section.keys.clear();
    section.lastKey = 0;
    for (size_t i = 1; i < section.lines.size(); ++i) {
        const LineSyntax syntax = ReadLineSyntax(section.lines[i].text);
        if (syntax.kind == LineSyntax::Kind::Key) {
            section.keys.emplace(IndexName(syntax.name), i);
            section.lastKey = i;
        }
    }
}

void ProfileDocument::IndexSections() {
    sectionIndex_.clear();
    for (size_t i = 1; i < sections_.size(); ++i) {
        sectionIndex_.emplace(IndexName(ReadLineSyntax(sections_[i].lines[0].text).name), i);
    }
}

const ProfileDocument::Section* ProfileDocument::Find(std::string_view section) const {
    const auto found = sectionIndex_.find(IndexName(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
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
    const auto line = found->keys.find(IndexName(key));
    if (line == found->keys.end()) {
        return std::nullopt;
    }
    return ReadLineSyntax(found->lines[line->second].text).value;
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
    if (line.end.empty()) {
        line.end = lineEnd_;
    }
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
        if (!IsBlankLine(before.back().text)) {
            before.push_back({"", lineEnd_});
        }
    }
    sectionIndex_.emplace(name, sections_.size());
    Section& added = sections_.emplace_back();
    added.lines.push_back({'[' + DecodeProfileText(section) + ']', lineEnd_});
    return added;
}

bool ProfileDocument::WriteText(std::string_view section, std::string_view key,
                                std::string_view value) {
    return WriteFormatted(section, key, FormatValue(DecodeProfileText(value)));
}

bool ProfileDocument::WriteRaw(std::string_view section, std::string_view key,
                               std::string_view bytes) {
    return WriteFormatted(section, key, FormatValue(bytes));
}

bool ProfileDocument::WriteFormatted(std::string_view section, std::string_view key,
                                     const std::string& text) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    if (!IsStorableSectionName(section) || !IsStorableKeyName(key)) {
        return false;
    }
    Section& target = FindOrAppend(section);
    const std::string name = IndexName(key);
    const auto found = target.keys.find(name);
    if (found != target.keys.end()) {
        std::string& line = target.lines[found->second].text;
        line.resize(line.find('=') + 1);
        line += text;
        return true;
    }
    const size_t at = target.lastKey + 1;
    Terminate(target.lines[at - 1]);
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(at),
                        {DecodeProfileText(key) + '=' + text, lineEnd_});
    target.keys.emplace(name, at);
    target.lastKey = at;
    return true;
}

bool ProfileDocument::WriteInt(std::string_view section, std::string_view key, int32_t value) {
    return WriteText(section, key, std::to_string(value));
}

bool ProfileDocument::WriteUnsigned(std::string_view section, std::string_view key,
                                    uint32_t value) {
    return WriteText(section, key, std::to_string(value));
}

void ProfileDocument::RemoveKey(std::string_view section, std::string_view key) {
    const auto found = sectionIndex_.find(IndexName(section));
    if (found == sectionIndex_.end()) {
        return;
    }
    Section& target = sections_[found->second];
    const std::string name = IndexName(key);
    std::erase_if(target.lines, [&](const Line& line) {
        const LineSyntax syntax = ReadLineSyntax(line.text);
        return syntax.kind == LineSyntax::Kind::Key && IndexName(syntax.name) == name;
    });
    IndexKeys(target);
}

void ProfileDocument::RemoveSection(std::string_view section) {
    const std::string name = IndexName(section);
    const auto kept = std::remove_if(sections_.begin() + 1, sections_.end(), [&](const Section& s) {
        return IndexName(ReadLineSyntax(s.lines[0].text).name) == name;
    });
    sections_.erase(kept, sections_.end());
    IndexSections();
}

std::string ProfileDocument::Serialize() const {
    std::string bytes = byteOrderMark_;
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            bytes += line.text;
            bytes += line.end;
        }
    }
    return bytes;
}

WriteResult ProfileDocument::Save(const std::filesystem::path& path) const {
    return WriteFileAtomically(path, Serialize());
}

}  // namespace dialtally

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/atomic_file.h"

namespace dialtally {

// A profile (INI) file held in memory, read and written the way the Windows profile functions
// do it. Every line the program does not write itself, comments, unknown sections and keys
// and the file's line ends included, is kept byte for byte.
//
// Section and key names compare without case and with surrounding blanks ignored; of
// duplicates the first wins, for reads and writes alike. Names and values come back as UTF-8.
class ProfileDocument {
  public:
    static ProfileDocument Parse(std::string_view bytes);
    // A missing or unreadable file gives an empty document.
    static ProfileDocument Load(const std::filesystem::path& path);

    bool HasSection(std::string_view section) const;
    // Trimmed and one pair of matching quotes removed, but not decoded: the bytes as stored.
    std::optional<std::string_view> RawValue(std::string_view section, std::string_view key) const;
    // Trimmed, one pair of matching quotes removed, decoded; nullopt for a missing key.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The value or `def`, cut to at most `limitChars` characters.
    std::string ReadText(std::string_view section, std::string_view key, std::string_view def,
                         int limitChars) const;
    // Missing and empty values give `def`.
    int32_t ReadInt(std::string_view section, std::string_view key, int32_t def) const;
    uint32_t ReadUnsigned(std::string_view section, std::string_view key, uint32_t def) const;

    // Replace the value where the key stands, or add the key after the last key of its
    // section, or add the section at the end. False, and nothing changed, when a name cannot
    // be stored in a profile line (empty, a line break, "=" in a key name, ...). Text is
    // stored as UTF-8 (what is not UTF-8 is taken as Windows-1252), line breaks as blanks.
    bool WriteText(std::string_view section, std::string_view key, std::string_view value);
    // Stores the bytes as they are, for values that are not text (scrambled passwords).
    bool WriteRaw(std::string_view section, std::string_view key, std::string_view bytes);
    bool WriteInt(std::string_view section, std::string_view key, int32_t value);
    bool WriteUnsigned(std::string_view section, std::string_view key, uint32_t value);
    // Every line of the key in the section that reads answer from.
    void RemoveKey(std::string_view section, std::string_view key);
    // Every section of that name, with all its lines.
    void RemoveSection(std::string_view section);

    // The bytes the file will hold.
    std::string Serialize() const;
    WriteResult Save(const std::filesystem::path& path) const;

  private:
    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\n", "\r", or "" for a last line without one
    };
    struct Section {
        std::vector<Line> lines;  // the header first, except for the lines before any header
        std::unordered_map<std::string, size_t> keys;  // folded name -> first line of the key
        size_t lastKey = 0;                            // new keys go after this line
    };

    const Section* Find(std::string_view section) const;
    bool WriteFormatted(std::string_view section, std::string_view key, const std::string& text);
    Section& FindOrAppend(std::string_view section);
    // Only the last line of a file can lack a line end; lines added after it need one.
    void Terminate(Line& line) const;
    static void IndexKeys(Section& section);
    void IndexSections();

    std::string byteOrderMark_;         // a UTF-8 one some editors put first; it hides no header
    std::vector<Section> sections_{1};  // [0] holds the lines before the first header
    std::unordered_map<std::string, size_t> sectionIndex_;  // folded name -> first section
    std::string lineEnd_ = "\n";                            // for lines the program adds
};

}  // namespace dialtally

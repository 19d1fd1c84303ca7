#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/atomic_file.h"

namespace dialtally {

// When a write puts the program's value into the document.
enum class WriteWhen : uint8_t {
    // Only when it differs from the key as the program last read or wrote it: a value the
    // program merely holds leaves an edit of the file standing.
    Changed,
    // Always, over any edit of the file: for the counters only the program keeps.
    Always,
};

// A profile (INI) file held in memory, read and written the way the Windows profile functions
// do it. Every line the program does not write itself, comments, unknown sections and keys
// and the file's line ends included, is kept byte for byte.
//
// Section and key names compare without case and with surrounding blanks ignored; of
// duplicates the first wins, for reads and writes alike. Names and values come back as UTF-8;
// views stay valid until the next change.
//
// The file's bytes are kept once; each line costs a few bytes more, and a run of lines that are
// neither headers nor keys is one entry, so memory stays close to the file's size.
class ProfileDocument {
  public:
    static ProfileDocument Parse(std::string_view bytes);
    // The same without a copy of the bytes. At most 4 GiB: callers read files with a limit.
    static ProfileDocument ParseTaking(std::string&& bytes);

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
    // A write that changes nothing the program knows of is not one of the changes below.
    bool WriteText(std::string_view section, std::string_view key, std::string_view value,
                   WriteWhen when = WriteWhen::Changed);
    // Stores the bytes as they are, for values that are not text (scrambled passwords).
    bool WriteRaw(std::string_view section, std::string_view key, std::string_view bytes,
                  WriteWhen when = WriteWhen::Changed);
    bool WriteInt(std::string_view section, std::string_view key, int32_t value,
                  WriteWhen when = WriteWhen::Changed);
    bool WriteUnsigned(std::string_view section, std::string_view key, uint32_t value,
                       WriteWhen when = WriteWhen::Changed);
    // Every line of the key in the section that reads answer from.
    void RemoveKey(std::string_view section, std::string_view key);
    // Every section of that name, with all its lines.
    void RemoveSection(std::string_view section);

    // The writes and removals made since the document was parsed or since ForgetChanges,
    // done again, in their order, on `newer` (a later read of the same file): what others
    // changed meanwhile stays, and every key written here gets the value written here. The
    // keys that others changed are remembered with the value the program last read or wrote,
    // so that a later write of that same value leaves their edit in place.
    ProfileDocument WithChangesOnto(ProfileDocument newer) const;
    void ForgetChanges() { changes_.clear(); }
    // The keys, as "[SECTION] Key", where a value of the program replaced an edit of the file,
    // each once, since the last call.
    std::vector<std::string> TakeOverriddenEdits();

    // The bytes the file will hold.
    std::string Serialize() const;
    WriteResult Save(const std::filesystem::path& path, FileAccess access = FileAccess::Kept) const;

  private:
    enum class LineEnd : uint8_t { None, Lf, CrLf, Cr };
    enum class LineKind : uint8_t { Other, Section, Key };
    // One line, or a run of lines that are neither headers nor keys. The text (line ends
    // inside a run included, its last line end not) lies in text_ or, once the program has
    // written the line, in written_.
    struct Line {
        uint32_t start = 0;
        uint32_t length = 0;
        LineEnd end = LineEnd::None;
        LineKind kind = LineKind::Other;
        bool written = false;
    };
    struct KeyRef {
        uint32_t hash;
        uint32_t line;
        auto operator<=>(const KeyRef&) const = default;
    };
    struct Section {
        std::vector<Line> lines;   // the header first, except for the lines before any header
        std::vector<KeyRef> keys;  // by hash of the folded name, then by line
        uint32_t lastKey = 0;      // new keys go after this line
    };
    struct Change {
        enum class Kind { Write, RemoveKey, RemoveSection };
        Kind kind;
        std::string section;
        std::string key;
        std::string text;  // of a write: what follows "="
        // Of a write: the key's value in the file as the document knew it just before.
        std::optional<std::string> before;
        // Of a write: the key was not there to read, so the value is the program's default,
        // which an edit that adds the key meanwhile wins over.
        bool yields;
    };

    // A key by its section, as the file's names compare; no name holds a line break.
    static std::string KeyId(std::string_view section, std::string_view key);
    // What RawValue answers once `text` follows the "=".
    static std::string ValueOfFormatted(const std::string& text);
    std::string_view TextOf(const Line& line) const;
    // The file's bytes, piece by piece, in their order.
    template <typename Sink>
    void ForEachPiece(Sink&& sink) const;
    static std::string_view EndOf(LineEnd end);
    Line WrittenLine(std::string_view text, LineEnd end, LineKind kind);
    void AddParsedLine(size_t start, size_t stop, LineEnd end);
    const Section* Find(std::string_view section) const;
    std::optional<uint32_t> FindKey(const Section& section, std::string_view foldedName) const;
    bool WriteFormatted(std::string_view section, std::string_view key, const std::string& text,
                        WriteWhen when);
    // The write itself, recorded as no change.
    void Put(std::string_view section, std::string_view key, const std::string& text);
    void ReplayWrite(const Change& change, bool firstOfKey);
    void NoteOverridden(std::string_view section, std::string_view key);
    std::optional<std::string> StoredValue(std::string_view section, std::string_view key) const;
    // Every key line's section and key name, as written.
    template <typename Visit>
    void ForEachKey(Visit&& visit) const;
    // Remembers, for each key whose value `newer` does not share with this document, the
    // value the program last read or wrote.
    void NoteEditsIn(ProfileDocument& newer) const;
    Section& FindOrAppend(std::string_view section);
    // Only the last line of a file can lack a line end; lines added after it need one.
    void Terminate(Line& line) const;
    bool EndsInBlankLine(const Line& line) const;
    void IndexKeys(Section& section) const;
    void IndexSections();

    std::string text_;                  // the bytes parsed
    std::string written_;               // the text of every line written since
    bool byteOrderMark_ = false;        // a UTF-8 one some editors put first; it hides no header
    std::vector<Section> sections_{1};  // [0] holds the lines before the first header
    std::unordered_map<std::string, size_t> sectionIndex_;  // folded name -> first section
    LineEnd lineEnd_ = LineEnd::Lf;                         // for lines the program adds
    std::vector<Change> changes_;
    // "section\nkey" folded -> the value the program last read or wrote (nullopt: the key was
    // not there), for the keys an edit of the file has changed since.
    std::unordered_map<std::string, std::optional<std::string>> editedOutside_;
    std::vector<std::string> overridden_;
};

}  // namespace dialtally

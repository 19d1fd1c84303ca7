#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dialtally {

bool IsValidUtf8(std::string_view bytes);

// Files written by the Windows program hold Windows-1252 text, ours hold UTF-8; a value that is
// valid UTF-8 is taken as such, anything else as Windows-1252. The result is always UTF-8.
std::string DecodeProfileText(std::string_view bytes);

// UTF-16 code units (without a byte-order mark) as UTF-8; nullopt for an odd number of bytes or
// a surrogate without its partner, which no conversion could keep.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Characters, not bytes: continuation bytes belong to the character before them.
size_t CharacterCount(std::string_view utf8);

// The longest prefix of at most `limit` characters; never splits a UTF-8 sequence.
std::string_view CutToCharacters(std::string_view utf8, int limit);

}  // namespace dialtally

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dialtally {

// The longest piece of a batch list: a longer line runs as several commands.
inline constexpr size_t kBatchPieceLength = 253;

// The pieces of a batch list file, in file order, each to be run as one launch text. The file
// is read as text of old: a carriage return before a line feed is dropped, and the bytes are
// UTF-8 when they are valid UTF-8 and Windows-1252 otherwise. A piece is a line with its line
// feed, or kBatchPieceLength characters of a longer line; the reading stops at the end of the
// file, so a last line without a line feed is not a piece (unless it ends exactly at a
// piece's length). A piece ends at a NUL byte, as its text always did.
std::vector<std::string> BatchPieces(std::string_view fileBytes);

}  // namespace dialtally

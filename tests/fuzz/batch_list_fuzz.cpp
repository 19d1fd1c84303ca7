// Arbitrary bytes as a batch list file: taking it apart must not crash, every piece must be
// whole UTF-8 of at most 253 characters ending at its only line feed, the pieces must be the
// file's text in order, and what is left unrun must be a last line without a line feed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/text_encoding.h"
#include "dialup/batch_list.h"
#include "dialup/launch_text.h"
#include "platform/command_words.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

size_t Characters(std::string_view utf8) {
    size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

std::string TextMode(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            text += bytes[i];
        }
    }
    return dialtally::DecodeProfileText(text);
}

void CheckPiece(std::string_view piece) {
    Check(dialtally::IsValidUtf8(piece));
    Check(Characters(piece) <= dialtally::kBatchPieceLength);
    Check(piece.find('\0') == std::string_view::npos);
    const size_t lineFeed = piece.find('\n');
    Check(lineFeed == std::string_view::npos || lineFeed + 1 == piece.size());

    const dialtally::LaunchText parsed = dialtally::ParseLaunchText(piece);
    Check(std::string_view(piece).starts_with(parsed.command));
    Check(parsed.command.find('\n') == std::string::npos);
    const size_t comma = parsed.command.find(',');
    Check(comma == std::string::npos || comma == 0);
    const auto words = dialtally::SplitCommandWords(parsed.command);
    if (words && !words->empty()) {
        const std::string& program = words->front();
        if (const auto dir = dialtally::LaunchWorkingDirectory(program); dir && !dir->empty()) {
            Check(program.starts_with(dir->string()));
            Check(dir->string().ends_with('/'));
        }
    }
    dialtally::IsBatchListName(parsed.command);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto pieces = dialtally::BatchPieces(bytes);
    std::string joined;
    for (const std::string& piece : pieces) {
        CheckPiece(piece);
        joined += piece;
    }
    if (bytes.find('\0') == std::string_view::npos) {
        const std::string text = TextMode(bytes);
        Check(std::string_view(text).starts_with(joined));
        const std::string_view rest = std::string_view(text).substr(joined.size());
        Check(rest.find('\n') == std::string_view::npos);
        Check(Characters(rest) < dialtally::kBatchPieceLength);
    }
    return 0;
}

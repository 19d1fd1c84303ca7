#include "dialup/batch_list.h"

#include "config/text_encoding.h"

namespace dialtally {

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string WithoutCarriageReturnsBeforeLineFeeds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

}  // namespace

std::vector<std::string> BatchPieces(std::string_view fileBytes) {
    const std::string text = DecodeProfileText(WithoutCarriageReturnsBeforeLineFeeds(fileBytes));
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = begin;
        size_t characters = 0;
        bool complete = false;
        while (end < text.size()) {
            // Whole characters only: the decoded text is UTF-8.
            do {
                ++end;
            } while (end < text.size() && !StartsCharacter(text[end]));
            ++characters;
            if (text[end - 1] == '\n' || characters == kBatchPieceLength) {
                complete = true;
                break;
            }
        }
        if (!complete) {
            break;  // the read that found the end of the file
        }
        const std::string_view piece = std::string_view(text).substr(begin, end - begin);
        pieces.emplace_back(piece.substr(0, piece.find('\0')));
        begin = end;
    }
    return pieces;
}

}  // namespace dialtally

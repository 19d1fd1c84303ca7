// Arbitrary bytes as a profile file: reading must not crash, an untouched document must come
// back byte for byte, and a written key must read back from the saved bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/profile_document.h"
#include "config/profile_syntax.h"
#include "config/text_encoding.h"

namespace {

using dialtally::ProfileDocument;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SameName(std::string_view a, std::string_view b) {
    using dialtally::DecodeProfileText, dialtally::FoldCase, dialtally::TrimBlanks;
    return FoldCase(DecodeProfileText(TrimBlanks(a))) == FoldCase(DecodeProfileText(TrimBlanks(b)));
}

// What reading gives back for a written value: UTF-8, on one line.
std::string AsStored(std::string_view value) {
    std::string text = dialtally::DecodeProfileText(value);
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

void ReadEveryKind(const ProfileDocument& doc, std::string_view section, std::string_view key,
                   int limit) {
    doc.HasSection(section);
    const std::string text = doc.ReadText(section, key, "default", limit);
    Check(dialtally::IsValidUtf8(text));
    Check(dialtally::CutToCharacters(text, limit) == text);
    Check(static_cast<uint32_t>(doc.ReadInt(section, key, -1)) ==
          doc.ReadUnsigned(section, key, ~0u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(32);
    const std::string key = input.ConsumeRandomLengthString(32);
    const std::string value = input.ConsumeRandomLengthString(128);
    const int limit = input.ConsumeIntegralInRange(-1, 300);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    ProfileDocument doc = ProfileDocument::Parse(bytes);
    Check(doc.Serialize() == bytes);
    for (const std::string_view s : {std::string_view(section), std::string_view("GENERAL")}) {
        for (const std::string_view k :
             {std::string_view(key), std::string_view("Mode"), std::string_view("FDface")}) {
            ReadEveryKind(doc, s, k, limit);
        }
    }

    const bool probeHit = SameName(section, "GENERAL") && SameName(key, "Mode");
    const auto probe = doc.Value("GENERAL", "Mode");
    if (doc.WriteText(section, key, value)) {
        const ProfileDocument saved = ProfileDocument::Parse(doc.Serialize());
        Check(saved.Value(section, key) == AsStored(value));
        Check(doc.Value(section, key) == AsStored(value));
        Check(probeHit || saved.Value("GENERAL", "Mode") == probe);

        doc.RemoveKey(section, key);
        Check(!ProfileDocument::Parse(doc.Serialize()).Value(section, key));
        Check(probeHit ||
              ProfileDocument::Parse(doc.Serialize()).Value("GENERAL", "Mode") == probe);
    }
    doc.RemoveSection(section);
    Check(!ProfileDocument::Parse(doc.Serialize()).HasSection(section));
    return 0;
}

// Arbitrary values in the older shared sections, imported at every layout level: no crash,
// and what lands in the setups is text the rest of the program can hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/legacy_import.h"
#include "config/setup_sections.h"
#include "config/text_encoding.h"

namespace dialtally {
namespace {

constexpr int kEntries = 3;
constexpr std::array<std::string_view, 4> kVersions{"1.0", "1.2", "1.4", "1.8"};
constexpr std::array<std::string_view, 4> kSetupSections{"CONNECT", "WARNINGS", "PRIMETIME",
                                                         "RESETS"};
constexpr std::array<std::string_view, kDaysPerWeek> kDayKeys{"SUN", "MON", "TUE", "WED",
                                                              "THU", "FRI", "SAT"};
constexpr std::array<std::string_view, 3> kSoundKeys{"EnabWarnSnd", "EnabStrtSnd", "EnabStopSnd"};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Each key is missing or holds a piece of the input.
void MaybeWrite(FuzzedDataProvider& input, ProfileDocument& doc, std::string_view section,
                std::string_view key) {
    if (input.ConsumeBool()) {
        doc.WriteText(section, key, input.ConsumeRandomLengthString(48));
    }
}

ProfileDocument BuildProfile(FuzzedDataProvider& input) {
    ProfileDocument doc;
    for (int i = 0; i < kEntries; ++i) {
        for (const std::string_view section : kSetupSections) {
            MaybeWrite(input, doc, section, "Ent" + std::to_string(i));
        }
        for (const std::string_view day : kDayKeys) {
            MaybeWrite(input, doc, "PRIME" + std::to_string(i), day);
        }
    }
    for (const std::string_view key : kSoundKeys) {
        MaybeWrite(input, doc, kGeneralSection, key);
    }
    return doc;
}

void ImportAt(const ProfileDocument& doc, std::string_view version, const GeneralSettings& base,
              const LocalTime& today) {
    GeneralSettings settings = base;
    settings.Version = std::string(version);
    SetupTable setups;
    for (int i = 0; i < kEntries; ++i) {
        setups.CreateEntry(i, "");
    }
    ImportLegacySetups(doc, setups, settings, today);
    for (int i = 0; i < kEntries; ++i) {
        const std::string& title = setups.Title(i);
        Check(IsValidUtf8(title) && CutToCharacters(title, kLegacyTitleLimit) == title);
        Check(title.find(',') == std::string::npos);
        Check(IsValidUtf8(setups.Entry(i).LaunchProgram));
    }
}

void FuzzOne(FuzzedDataProvider& input) {
    GeneralSettings base;
    base.WavFile = input.ConsumeBool() ? "warn.wav" : "";
    base.StartSound = input.ConsumeBool() ? "start.wav" : "";
    base.EndSound = input.ConsumeBool() ? "end.wav" : "";
    const LocalTime today{.year = input.ConsumeIntegralInRange(100, 200),
                          .yday = input.ConsumeIntegralInRange(0, 365)};
    const std::string version = input.ConsumeRandomLengthString(6);
    const ProfileDocument doc = BuildProfile(input);
    for (const std::string_view v : kVersions) {
        ImportAt(doc, v, base, today);
    }
    ImportAt(doc, version, base, today);
}

}  // namespace
}  // namespace dialtally

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    dialtally::FuzzOne(input);
    return 0;
}

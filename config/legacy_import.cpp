#include "config/legacy_import.h"

#include <array>
#include <string>
#include <utility>

#include "config/day_values.h"
#include "config/stored_seconds.h"
#include "config/text_encoding.h"
#include "core/c_number.h"
#include "core/setup_keys.h"

namespace dialtally {

namespace {

// The older layouts' own sections: one value per setup under "Ent<index>", and a [PRIME<index>]
// section per setup with one key per weekday, named as the prime-time keys name them.
constexpr std::string_view kConnectSection = "CONNECT";
constexpr std::string_view kWarningsSection = "WARNINGS";
constexpr std::string_view kPrimeTimeSection = "PRIMETIME";
constexpr std::string_view kResetsSection = "RESETS";
constexpr std::string_view kPrimeWindowsSection = "PRIME";
constexpr std::string_view kSetupKey = "Ent";

constexpr uint32_t kEveryDay = 127;
constexpr uint32_t kMondayToFriday = 62;

// The older program had signed characters: a byte above 127 compares below any digit.
int CharCode(char c) {
    return static_cast<signed char>(c);
}

// A flag is stored as one character, and read as its distance from '0', whatever it is.
int32_t Flag(std::string_view value) {
    return value.empty() ? 0 : CharCode(value[0]) - '0';
}

// Walks a comma-separated value the way the older program did. Without a further comma a
// field runs to the end and the cursor stays where it was, so later fields read that same
// piece again; past the end every field is empty and reads as 0.
class FieldCursor {
  public:
    explicit FieldCursor(std::string_view value) : value_(value) {}

    std::string_view Text() {
        const size_t comma = value_.find(',', pos_);
        const std::string_view field = value_.substr(pos_, comma - pos_);
        if (comma != std::string_view::npos) {
            pos_ = comma + 1;
        }
        return field;
    }
    uint32_t Number() { return ParseCNumber(Text()); }
    int32_t Int() { return ParseCInt(Text()); }
    // Whole seconds in the file, tenths in memory.
    int32_t Seconds() { return TenthsOfStoredSeconds(Text()); }
    std::string_view Rest() const { return value_.substr(pos_); }

  private:
    std::string_view value_;
    size_t pos_ = 0;
};

// What follows a flag character and its separator. The older files had one byte per
// character; counting characters keeps the positions where they were and the text UTF-8.
std::string_view AfterFlag(std::string_view value) {
    return value.substr(CutToCharacters(value, 2).size());
}

std::string Read(const ProfileDocument& doc, std::string_view section, const std::string& key,
                 std::string_view def) {
    return doc.Value(section, key).value_or(std::string(def));
}

// Everything after the title and numbers of the [CONNECT] value: the flag, a separator, the
// program.
void ReadLaunch(std::string_view rest, SetupEntry& s) {
    s.LaunchEnable = Flag(rest);
    s.LaunchProgram = AfterFlag(rest);
}

void ReadWarnings(const std::string& value, LegacyLevel level, SetupEntry& s) {
    s.WarnEnable = Flag(value);
    FieldCursor f(AfterFlag(value));
    s.WarnTtlData = f.Seconds();
    s.WarnPrimeData = f.Seconds();
    if (level.d) {
        s.WarnSessData = f.Seconds();
    }
}

void ReadPrimeTime(const ProfileDocument& doc, const std::string& key, int index, LegacyLevel level,
                   SetupEntry& s) {
    const std::string value = Read(doc, kPrimeTimeSection, key, level.d ? "0,0,0" : "0,0,0,0,0");
    s.PrimeEnable = Flag(value);
    FieldCursor f(AfterFlag(value));
    s.PrimeDays = f.Number();
    if (!level.d) {
        s.PrimeStart.fill(f.Seconds());
        s.PrimeEnd.fill(f.Seconds());
        s.PrimeData = f.Seconds();
        return;
    }
    s.PrimeData = f.Seconds();
    const std::string daySection = std::string(kPrimeWindowsSection) + std::to_string(index);
    for (size_t day = 0; day < kDayNames.size(); ++day) {
        const std::string window = Read(doc, daySection, std::string(kDayNames[day]), "0,0");
        FieldCursor w(window);
        s.PrimeStart[day] = w.Seconds();
        s.PrimeEnd[day] = w.Seconds();
    }
}

void ReadResets(const std::string& value, SetupEntry& s) {
    s.ResetMode = Flag(value);
    FieldCursor f(AfterFlag(value));
    const uint32_t data = f.Number();
    const bool daily = s.ResetMode == static_cast<int32_t>(ResetSchedule::Daily);
    s.ResetData = static_cast<int32_t>(daily ? data * 10U : data);
    s.ResetDay = f.Int();
}

void ImportSetup(const ProfileDocument& doc, SetupTable& setups, int index, LegacyLevel level) {
    const std::string key = std::string(kSetupKey) + std::to_string(index);
    SetupEntry& s = setups.Entry(index);
    const std::string connect = Read(doc, kConnectSection, key, "");
    FieldCursor f(connect);
    s.Title = std::string(CutToCharacters(f.Text(), kLegacyTitleLimit));
    s.TotalTime = f.Seconds();
    if (level.d) {
        s.TodayTime = f.Seconds();
        s.TodayDOY = f.Int();
    }
    if (!level.b) {
        return;
    }
    ReadLaunch(f.Rest(), s);
    ReadWarnings(Read(doc, kWarningsSection, key, "0,0,0,0"), level, s);
    ReadPrimeTime(doc, key, index, level, s);
    ReadResets(Read(doc, kResetsSection, key, "0,1,1,0"), s);
    if (!level.c) {
        // Before the weekday set there was only "every day" or "Monday to Friday".
        s.PrimeDays = s.PrimeDays != 0 ? kEveryDay : kMondayToFriday;
    }
}

void ImportSoundSwitches(const ProfileDocument& doc, LegacyLevel level, GeneralSettings& g) {
    if (level.c && !level.d) {
        // That layout kept no switches: a named sound file meant the sound was on.
        for (auto [file, enabled] :
             {std::pair{&g.WavFile, &g.EnabWarnSnd}, std::pair{&g.StartSound, &g.EnabStrtSnd},
              std::pair{&g.EndSound, &g.EnabStopSnd}}) {
            if (!file->empty()) {
                *enabled = 1;
            }
        }
        return;
    }
    for (int32_t GeneralSettings::*enabled :
         {&GeneralSettings::EnabWarnSnd, &GeneralSettings::EnabStrtSnd,
          &GeneralSettings::EnabStopSnd}) {
        const SettingKey& key = KeyOfMember(enabled);
        g.*enabled = doc.ReadInt(key.section, key.name, 0);
    }
}

}  // namespace

LegacyLevel LegacyLevelOf(std::string_view version) {
    const int code = version.size() > 2 ? CharCode(version[2]) : 0;
    return {.b = code >= '2', .c = code >= '4', .d = code == '8'};
}

void ImportLegacySetups(const ProfileDocument& doc, SetupTable& setups, GeneralSettings& settings,
                        const LocalTime& today) {
    const LegacyLevel level = LegacyLevelOf(settings.Version);
    for (int i = 0; i <= setups.LastIndex(); ++i) {
        ImportSetup(doc, setups, i, level);
        SetupEntry& s = setups.Entry(i);
        s.TodayDOY = DayValueFromFile(s.TodayDOY, today);
        s.ResetDay = ResetDayFromFile(s.ResetDay, today);
    }
    ImportSoundSwitches(doc, level, settings);
}

}  // namespace dialtally

#include "config/setup_sections.h"

#include <array>
#include <cstdio>

#include "config/day_values.h"
#include "config/stored_seconds.h"
#include "core/c_number.h"

namespace dialtally {

namespace {

constexpr int kSecondsLimit = 30;
constexpr int kPathLimit = 254;
constexpr int kCredentialLimit = 31;

// The exact minute of a daily reset; ResetData keeps the older files' minute / 10, which
// cannot hold 06:35.
constexpr std::string_view kResetMinute = "ResetMinute";

std::string PrimeKey(size_t day, std::string_view edge) {
    return "Prime" + std::string(kDayNames[day]) + std::string(edge);
}

class SectionReader {
  public:
    SectionReader(const ProfileDocument& doc, std::string section)
        : doc_(doc), section_(std::move(section)) {}

    // Whole seconds in the file, tenths in memory.
    int32_t Seconds(std::string_view key) const {
        return TenthsOfStoredSeconds(doc_.ReadText(section_, key, "0", kSecondsLimit));
    }
    // Read as text and converted the way atol does.
    uint32_t Number(std::string_view key) const {
        return ParseCNumber(doc_.ReadText(section_, key, "0", kSecondsLimit));
    }
    int32_t Int(std::string_view key, int32_t def) const {
        return doc_.ReadInt(section_, key, def);
    }
    int16_t Int16(std::string_view key, int32_t def) const {
        return static_cast<int16_t>(static_cast<uint16_t>(Int(key, def)));
    }
    std::string Text(std::string_view key, int limit) const {
        return doc_.ReadText(section_, key, "", limit);
    }
    bool Has(std::string_view key) const { return doc_.Value(section_, key).has_value(); }
    std::string Raw(std::string_view key) const {
        return std::string(doc_.RawValue(section_, key).value_or(""));
    }

  private:
    const ProfileDocument& doc_;
    std::string section_;
};

class SectionWriter {
  public:
    SectionWriter(ProfileDocument& doc, std::string section)
        : doc_(doc), section_(std::move(section)) {}

    // Tenths truncated toward zero to whole seconds.
    void Seconds(std::string_view key, int32_t tenths) {
        doc_.WriteText(section_, key, std::to_string(tenths / 10));
    }
    void Int(std::string_view key, int32_t value) { doc_.WriteInt(section_, key, value); }
    void Unsigned(std::string_view key, uint32_t value) {
        doc_.WriteUnsigned(section_, key, value);
    }
    void Text(std::string_view key, std::string_view value) {
        doc_.WriteText(section_, key, value);
    }
    void Raw(std::string_view key, std::string_view bytes) { doc_.WriteRaw(section_, key, bytes); }

  private:
    ProfileDocument& doc_;
    std::string section_;
};

void ReadResetData(const SectionReader& in, SetupEntry& setup) {
    const int32_t stored = in.Int("ResetData", 0);
    if (setup.ResetMode != static_cast<int32_t>(ResetSchedule::Daily)) {
        setup.ResetData = stored;
        return;
    }
    // The exact minute counts only while it still agrees with what ResetData says, so a file
    // edited by a program that knows only ResetData is read as that program meant it.
    const int32_t minute = in.Int(kResetMinute, -1);
    setup.ResetData = in.Has(kResetMinute) && minute / 10 == stored ? minute : stored * 10;
}

}  // namespace

std::string SetupSectionName(int index) {
    return "CONNECT" + std::to_string(index + 1);
}

void ReadSetupSection(const ProfileDocument& doc, SetupTable& setups, int index,
                      const LocalTime& today) {
    const SectionReader in(doc, SetupSectionName(index));
    SetupEntry& s = setups.Entry(index);
    setups.SetTitle(index, in.Text("Title", kTitleLimit));
    s.TotalTime = in.Seconds("TotalTime");
    s.TodayTime = in.Seconds("TodayTime");
    s.TodayDOY = DayValueFromFile(in.Int("TodayDOY", 0), today);
    s.LaunchEnable = in.Int("LaunchEnable", 0);
    s.LaunchNormPgm = in.Int("LaunchNormPgm", 1);
    s.LaunchProgram = in.Text("LaunchProgram", kPathLimit);
    s.BatchFile = in.Text("BatchFile", kPathLimit);
    s.AutoDial = in.Int("AutoDial", 0);
    s.ResetMode = in.Int("ResetMode", 0);
    ReadResetData(in, s);
    s.ResetDay = ResetDayFromFile(in.Int("ResetDay", 0), today);
    s.WarnEnable = in.Int("WarnEnable", 0);
    s.WarnTtlData = in.Seconds("WarnTtlData");
    s.WarnPrimeData = in.Seconds("WarnPrimeData");
    s.WarnSessData = in.Seconds("WarnSessData");
    s.WarnTodayData = in.Seconds("WarnTodayData");
    s.PrimeEnable = in.Int("PrimeEnable", 0);
    s.PrimeDays = in.Number("PrimeDays");
    s.PrimeData = in.Seconds("PrimeData");
    for (size_t day = 0; day < kDayNames.size(); ++day) {
        s.PrimeStart[day] = in.Seconds(PrimeKey(day, "Start"));
        s.PrimeEnd[day] = in.Seconds(PrimeKey(day, "End"));
    }
    s.TotalReset = in.Seconds("TotalReset");
    s.PrimeReset = in.Seconds("PrimeReset");
    s.TodayReset = in.Seconds("TodayReset");
    s.SessReset = in.Seconds("SessReset");
    s.CDelay = in.Int("CDelay", 0);
    s.CDelaySecs = in.Int16("CDelaySecs", 5);
    s.TotalCalls = in.Int16("TotalCalls", 0);
    s.CallsReset = in.Int16("CallsReset", 0);
    s.CallsToday = in.Int16("CallsToday", 0);
    s.CTReset = in.Int16("CTReset", 0);
    s.RoundupSec = in.Int16("RoundupSec", 0);
    // The dial-up credentials travel with the setup when setups are renumbered.
    DialCredentials& credentials = setups.Credentials(index);
    credentials.Username = in.Text("Username", kCredentialLimit);
    credentials.Password = in.Raw("Password");
}

void WriteRunningTotals(ProfileDocument& doc, const SetupEntry& setup, int index) {
    SectionWriter out(doc, SetupSectionName(index));
    out.Seconds("TotalTime", setup.TotalTime);
    out.Seconds("TodayTime", setup.TodayTime);
    out.Seconds("PrimeData", setup.PrimeData);
    out.Int("TotalCalls", setup.TotalCalls);
}

void WriteSessionEndTotals(ProfileDocument& doc, const SetupEntry& setup, int index) {
    WriteRunningTotals(doc, setup, index);
    SectionWriter out(doc, SetupSectionName(index));
    out.Int("TodayDOY", setup.TodayDOY);
    out.Int("CallsToday", setup.CallsToday);
}

void WriteSetupSection(ProfileDocument& doc, const SetupTable& setups, int index) {
    const SetupEntry& s = setups.Entry(index);
    WriteRunningTotals(doc, s, index);
    SectionWriter out(doc, SetupSectionName(index));
    out.Text("Title", setups.Title(index));
    out.Int("TodayDOY", s.TodayDOY);
    out.Int("LaunchEnable", s.LaunchEnable);
    out.Int("LaunchNormPgm", s.LaunchNormPgm);
    out.Text("LaunchProgram", s.LaunchProgram);
    out.Text("BatchFile", s.BatchFile);
    out.Int("AutoDial", s.AutoDial);
    out.Int("ResetMode", s.ResetMode);
    const bool daily = s.ResetMode == static_cast<int32_t>(ResetSchedule::Daily);
    out.Int("ResetData", daily ? s.ResetData / 10 : s.ResetData);
    if (daily) {
        out.Int(kResetMinute, s.ResetData);
    }
    out.Int("ResetDay", s.ResetDay);
    out.Int("WarnEnable", s.WarnEnable);
    out.Seconds("WarnTtlData", s.WarnTtlData);
    out.Seconds("WarnPrimeData", s.WarnPrimeData);
    out.Seconds("WarnSessData", s.WarnSessData);
    out.Seconds("WarnTodayData", s.WarnTodayData);
    out.Int("PrimeEnable", s.PrimeEnable);
    out.Unsigned("PrimeDays", s.PrimeDays);
    for (size_t day = 0; day < kDayNames.size(); ++day) {
        out.Seconds(PrimeKey(day, "Start"), s.PrimeStart[day]);
        out.Seconds(PrimeKey(day, "End"), s.PrimeEnd[day]);
    }
    out.Seconds("TotalReset", s.TotalReset);
    out.Seconds("PrimeReset", s.PrimeReset);
    out.Seconds("TodayReset", s.TodayReset);
    out.Seconds("SessReset", s.SessReset);
    out.Int("CDelay", s.CDelay);
    out.Int("CDelaySecs", s.CDelaySecs);
    out.Int("TotalCalls", s.TotalCalls);
    out.Int("CallsReset", s.CallsReset);
    out.Int("CallsToday", s.CallsToday);
    out.Int("CTReset", s.CTReset);
    out.Int("RoundupSec", s.RoundupSec);
    const DialCredentials& credentials = setups.Credentials(index);
    out.Text("Username", credentials.Username);
    out.Raw("Password", credentials.Password);
}

}  // namespace dialtally

#include "config/setup_key_io.h"

#include "config/day_values.h"
#include "config/stored_seconds.h"
#include "core/c_number.h"

namespace dialtally {

namespace {

// Numbers read as text are cut to this many characters first.
constexpr int kNumberTextLimit = 30;

bool IsDaily(const SetupEntry& setup) {
    return setup.ResetMode == static_cast<int32_t>(ResetSchedule::Daily);
}

class KeyReader {
  public:
    KeyReader(const ProfileDocument& doc, std::string_view section, const SetupKey& key,
              const LocalTime& today)
        : doc_(doc), section_(section), key_(key), today_(today) {}

    void operator()(int32_t SetupEntry::*m, SetupEntry& setup) const {
        setup.*m = Int32(setup, key_.name);
    }
    void operator()(int16_t SetupEntry::*m, SetupEntry& setup) const {
        setup.*m = static_cast<int16_t>(static_cast<uint16_t>(Int(key_.name)));
    }
    void operator()(uint32_t SetupEntry::*m, SetupEntry& setup) const {
        setup.*m = ParseCNumber(doc_.ReadText(section_, key_.name, "0", kNumberTextLimit));
    }
    void operator()(std::string SetupEntry::*m, SetupEntry& setup) const {
        setup.*m = doc_.ReadText(section_, key_.name, "", key_.textLimit);
    }
    void operator()(std::array<int32_t, kDaysPerWeek> SetupEntry::*m, SetupEntry& setup) const {
        for (size_t day = 0; day < kDaysPerWeek; ++day) {
            (setup.*m)[day] = Seconds(SetupKeyName(key_, day));
        }
    }
    void operator()(std::string DialCredentials::*m, DialCredentials& credentials) const {
        if (key_.storedAs == StoredAs::Bytes) {
            credentials.*m = std::string(doc_.RawValue(section_, key_.name).value_or(""));
        } else {
            credentials.*m = doc_.ReadText(section_, key_.name, "", key_.textLimit);
        }
    }

  private:
    int32_t Int(std::string_view name) const {
        return doc_.ReadInt(section_, name, key_.defaultNumber);
    }
    // Whole seconds in the file, tenths in memory.
    int32_t Seconds(std::string_view name) const {
        return TenthsOfStoredSeconds(doc_.ReadText(section_, name, "0", kNumberTextLimit));
    }
    int32_t Int32(const SetupEntry& setup, std::string_view name) const {
        switch (key_.storedAs) {
            case StoredAs::Seconds:
                return Seconds(name);
            case StoredAs::DayNumber:
                return DayValueFromFile(Int(name), today_);
            case StoredAs::ResetDay:
                return ResetDayFromFile(Int(name), today_);
            case StoredAs::ResetTime:
                return ResetTime(setup, Int(name));
            default:
                return Int(name);
        }
    }
    int32_t ResetTime(const SetupEntry& setup, int32_t stored) const {
        if (!IsDaily(setup)) {
            return stored;
        }
        // The exact minute counts only while it still agrees with what ResetData says, so a
        // file edited by a program that knows only ResetData is read as that program meant it.
        const bool hasMinute = doc_.Value(section_, kResetMinuteKey).has_value();
        const int32_t minute = doc_.ReadInt(section_, kResetMinuteKey, -1);
        return hasMinute && minute / 10 == stored ? minute : stored * 10;
    }

    const ProfileDocument& doc_;
    std::string_view section_;
    const SetupKey& key_;
    const LocalTime& today_;
};

class KeyWriter {
  public:
    KeyWriter(ProfileDocument& doc, std::string_view section, const SetupKeyAt& at, WriteWhen when)
        : doc_(doc), section_(section), key_(*at.key), day_(at.day), when_(when) {}

    void operator()(int32_t SetupEntry::*m, const SetupEntry& setup) const {
        const int32_t value = setup.*m;
        switch (key_.storedAs) {
            case StoredAs::Seconds:
                Seconds(key_.name, value);
                return;
            case StoredAs::ResetTime:
                doc_.WriteInt(section_, key_.name, IsDaily(setup) ? value / 10 : value, when_);
                if (IsDaily(setup)) {
                    doc_.WriteInt(section_, kResetMinuteKey, value, when_);
                }
                return;
            default:
                doc_.WriteInt(section_, key_.name, value, when_);
                return;
        }
    }
    void operator()(int16_t SetupEntry::*m, const SetupEntry& setup) const {
        doc_.WriteInt(section_, key_.name, setup.*m, when_);
    }
    void operator()(uint32_t SetupEntry::*m, const SetupEntry& setup) const {
        doc_.WriteUnsigned(section_, key_.name, setup.*m, when_);
    }
    void operator()(std::string SetupEntry::*m, const SetupEntry& setup) const {
        doc_.WriteText(section_, key_.name, setup.*m, when_);
    }
    void operator()(std::array<int32_t, kDaysPerWeek> SetupEntry::*m,
                    const SetupEntry& setup) const {
        Seconds(SetupKeyName(key_, day_), (setup.*m).at(day_));
    }
    void operator()(std::string DialCredentials::*m, const DialCredentials& credentials) const {
        if (key_.storedAs == StoredAs::Bytes) {
            doc_.WriteRaw(section_, key_.name, credentials.*m, when_);
        } else {
            doc_.WriteText(section_, key_.name, credentials.*m, when_);
        }
    }

  private:
    // Tenths truncated toward zero to whole seconds.
    void Seconds(std::string_view name, int32_t tenths) const {
        doc_.WriteText(section_, name, std::to_string(tenths / 10), when_);
    }

    ProfileDocument& doc_;
    std::string_view section_;
    const SetupKey& key_;
    size_t day_;
    WriteWhen when_;
};

}  // namespace

void ReadSetupKey(const ProfileDocument& doc, std::string_view section, const SetupKey& key,
                  const LocalTime& today, SetupEntry& setup, DialCredentials& credentials) {
    const KeyReader reader(doc, section, key, today);
    std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), std::string DialCredentials::*>) {
                reader(member, credentials);
            } else {
                reader(member, setup);
            }
        },
        key.member);
}

void WriteSetupKey(ProfileDocument& doc, std::string_view section, const SetupKeyAt& at,
                   const SetupEntry& setup, WriteWhen when) {
    const KeyWriter writer(doc, section, at, when);
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::string DialCredentials::*>) {
                writer(member, setup);
            }
        },
        at.key->member);
}

void WriteCredentialKey(ProfileDocument& doc, std::string_view section, const SetupKey& key,
                        const DialCredentials& credentials) {
    const KeyWriter writer(doc, section, SetupKeyAt{&key}, WriteWhen::Changed);
    writer(std::get<std::string DialCredentials::*>(key.member), credentials);
}

}  // namespace dialtally

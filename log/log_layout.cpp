#include "log/log_layout.h"

#include <array>

namespace dialtally {

namespace {

// Eight blanks, sixty-six dashes.
constexpr std::string_view kSessionEntry =
    "        ------------------------------------------------------------------\n"
    "        Session Log";
constexpr std::string_view kResetEntry =
    "        ------------------------------------------------------------------\n"
    "        Timers Reset";
static_assert(kSessionEntry.size() == 8 + 66 + 1 + 8 + 11);

constexpr std::array kThreeLineFields{
    FieldPlace{LogField::Date, " ", FieldForm::LocaleDate},
    FieldPlace{LogField::Time, " ", FieldForm::ColonTime},
    FieldPlace{LogField::Calls, " ", FieldForm::NumberedCalls},
    FieldPlace{LogField::Name, " ", FieldForm::WholeName},
    FieldPlace{LogField::LineBreak, "\n        ", FieldForm::None},
    FieldPlace{LogField::Session, "Sess:", FieldForm::DurationText},
    FieldPlace{LogField::Total, "   Total:", FieldForm::DurationText},
    FieldPlace{LogField::Prime, "   Prime:", FieldForm::DurationText, " N/A     "},
    FieldPlace{LogField::Today, "   Day:", FieldForm::DurationText},
};

// The call count and the setup name come last here, after the durations.
constexpr std::array kTextLineFields{
    FieldPlace{LogField::Date, "", FieldForm::TwoDigitDate},
    FieldPlace{LogField::Time, " ", FieldForm::ColonTime},
    FieldPlace{LogField::Session, " ", FieldForm::DurationText},
    FieldPlace{LogField::Total, " ", FieldForm::DurationText},
    FieldPlace{LogField::Prime, " ", FieldForm::DurationText, "N/A      "},
    FieldPlace{LogField::Today, " ", FieldForm::DurationText},
    FieldPlace{LogField::Calls, " ", FieldForm::WideCalls},
    FieldPlace{LogField::Name, " ", FieldForm::PaddedName},
};

// Digits without separators; the prime time is written whether PrimeEnable is on or not.
constexpr std::array kDataLineFields{
    FieldPlace{LogField::Date, "", FieldForm::DigitDate},
    FieldPlace{LogField::Time, "", FieldForm::DigitTime},
    FieldPlace{LogField::Session, "", FieldForm::SevenDigits},
    FieldPlace{LogField::Total, "", FieldForm::SevenDigits},
    FieldPlace{LogField::Prime, "", FieldForm::SevenDigits},
    FieldPlace{LogField::Today, "", FieldForm::SixDigits},
    FieldPlace{LogField::Calls, "", FieldForm::FiveCalls},
    FieldPlace{LogField::Name, "", FieldForm::PaddedName},
};

const RecordLayout kLayouts[kLogStyleCount] = {
    {kSessionEntry, kResetEntry, kThreeLineFields},
    {"        SESSION ", "        RESET   ", kTextLineFields},
    {"0", "1", kDataLineFields},
};

uint32_t ItemOf(LogField field) {
    switch (field) {
        case LogField::Date:
            return log_item::kDate;
        case LogField::Time:
            return log_item::kTime;
        case LogField::Name:
            return log_item::kSetupName;
        case LogField::Session:
            return log_item::kSession;
        case LogField::Total:
            return log_item::kTotal;
        case LogField::Prime:
            return log_item::kPrime;
        case LogField::Today:
            return log_item::kToday;
        case LogField::Calls:
        case LogField::LineBreak:
            break;
    }
    return 0;
}

}  // namespace

LogStyle LogStyleOf(int32_t recordFormat) {
    switch (recordFormat) {
        case 0:
            return LogStyle::ThreeLines;
        case 1:
            return LogStyle::TextLine;
        default:
            return LogStyle::DataLine;
    }
}

const RecordLayout& LayoutOf(LogStyle style) {
    return kLayouts[static_cast<int>(style)];
}

bool HasField(uint32_t itemSet, LogField field) {
    switch (field) {
        case LogField::Calls:
            return itemSet >= log_item::kCallCount;
        case LogField::LineBreak:
            return itemSet >= log_item::kSession;
        default:
            return (itemSet & ItemOf(field)) != 0;
    }
}

}  // namespace dialtally

#include "core/reset_text.h"

#include <array>
#include <cctype>

#include "core/c_number.h"
#include "core/calendar.h"
#include "core/duration.h"

namespace dialtally {

namespace {

constexpr std::array<std::string_view, kDaysPerWeek> kWeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The weekday that no first letters name.
constexpr int32_t kNoWeekday = 8;
constexpr size_t kDailyTextLength = 6;

// Hours before the first colon, minutes after it; a text without one gives its number twice,
// so "8" is 8:08.
int32_t DailyMinutes(std::string_view text) {
    const size_t colon = text.find(':');
    const int64_t hours = ParseCInt(text.substr(0, colon));
    const int64_t minutes =
        colon == std::string_view::npos ? hours : ParseCInt(text.substr(colon + 1));
    return static_cast<int32_t>(static_cast<uint32_t>(hours * 60 + minutes));
}

int32_t WeekdayOf(std::string_view text) {
    const auto letter = [&text](size_t at) {
        return at < text.size() ? std::toupper(static_cast<unsigned char>(text[at])) : 0;
    };
    switch (letter(0)) {
        case 'S':
            return letter(1) == 'U' ? 0 : 6;
        case 'M':
            return 1;
        case 'T':
            return letter(1) == 'U' ? 2 : 4;
        case 'W':
            return 3;
        case 'F':
            return 5;
        default:
            return kNoWeekday;
    }
}

}  // namespace

std::string ResetTextOf(int32_t mode, int32_t resetData) {
    switch (static_cast<ResetSchedule>(mode)) {
        case ResetSchedule::None:
            return {};
        case ResetSchedule::Daily: {
            // Minutes shown as hours and minutes: the duration text without its seconds.
            const auto tenths = static_cast<int32_t>(static_cast<uint32_t>(resetData) * 600U);
            return FormatDuration(tenths).substr(0, kDailyTextLength);
        }
        case ResetSchedule::Weekly:
            if (resetData >= 0 && resetData < kDaysPerWeek) {
                return std::string(kWeekdayNames[static_cast<size_t>(resetData)]);
            }
            return "UNKNOWN!";
        case ResetSchedule::Monthly:
            break;
    }
    return std::to_string(resetData);
}

void ApplyResetText(int32_t mode, std::string_view text, const LocalTime& today,
                    SetupEntry& setup) {
    switch (mode) {
        case static_cast<int32_t>(ResetSchedule::None):
            setup.ResetData = 0;
            return;
        case static_cast<int32_t>(ResetSchedule::Daily):
            setup.ResetData = DailyMinutes(text);
            return;
        case static_cast<int32_t>(ResetSchedule::Weekly):
            setup.ResetData = WeekdayOf(text);
            setup.ResetDay =
                DayNumberAfter(today.year, today.month, today.mday,
                               static_cast<int64_t>(setup.ResetData) - today.wday + kDaysPerWeek);
            return;
        case -1:
            return;
        default:
            setup.ResetData = ParseCInt(text);
            setup.ResetDay = NormalizedDayNumber(today.year, today.month + 1, setup.ResetData);
            return;
    }
}

}  // namespace dialtally

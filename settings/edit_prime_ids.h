#pragma once

#include <array>

// Resource numbers of the Edit sheet's Prime page and its controls.
namespace dialtally::edit_prime {

inline constexpr int kResource = 2021;
inline constexpr int kPrimeEnable = 7007;
inline constexpr int kAllDaysSame = 7055;
inline constexpr int kAllDaysSameText = 7109;
inline constexpr int kDayHeading = 7106;
inline constexpr int kStartHeading = 7107;
inline constexpr int kEndHeading = 7108;

inline constexpr int kSunday = 7011;
inline constexpr int kMonday = 7013;
inline constexpr int kTuesday = 7015;
inline constexpr int kWednesday = 7042;
inline constexpr int kThursday = 7043;
inline constexpr int kFriday = 7044;
inline constexpr int kSaturday = 7045;

inline constexpr int kSundayStart = 7028;
inline constexpr int kMondayStart = 7029;
inline constexpr int kTuesdayStart = 7105;
inline constexpr int kWednesdayStart = 7094;
inline constexpr int kThursdayStart = 7095;
inline constexpr int kFridayStart = 7096;
inline constexpr int kSaturdayStart = 7097;

inline constexpr int kSundayEnd = 7098;
inline constexpr int kMondayEnd = 7099;
inline constexpr int kTuesdayEnd = 7100;
inline constexpr int kWednesdayEnd = 7101;
inline constexpr int kThursdayEnd = 7102;
inline constexpr int kFridayEnd = 7103;
inline constexpr int kSaturdayEnd = 7104;

// The controls of each weekday, Sunday first.
inline constexpr std::array kDays{kSunday,   kMonday, kTuesday, kWednesday,
                                  kThursday, kFriday, kSaturday};
inline constexpr std::array kStarts{kSundayStart,   kMondayStart, kTuesdayStart, kWednesdayStart,
                                    kThursdayStart, kFridayStart, kSaturdayStart};
inline constexpr std::array kEnds{kSundayEnd,   kMondayEnd, kTuesdayEnd, kWednesdayEnd,
                                  kThursdayEnd, kFridayEnd, kSaturdayEnd};

// The longest time text the page accepts.
inline constexpr int kTimeChars = 11;

}  // namespace dialtally::edit_prime

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop_profile.h"

namespace dialtally {

// The short-date picture (Windows picture letters: "MM/dd/yy", "dd.MM.yyyy") and the date
// separator that a C library date format (nl_langinfo(D_FMT)) stands for.
struct ShortDateSettings {
    std::string picture;
    // The first character after the first date field, when it is one printable ASCII
    // character other than a letter or digit; nullopt otherwise ("%Y%m%d", "%Y年%m月%d日").
    std::optional<std::string> separator;
};
ShortDateSettings ShortDateFromDateFormat(std::string_view dateFormat);

// nl_langinfo(D_FMT) of a locale's LC_TIME; the empty name is the user's, from LC_ALL, LC_TIME
// or LANG. nullopt when the locale cannot be loaded.
std::optional<std::string> LocaleDateFormat(const std::string& localeName);

// The system profile on Linux: a win.ini in the program directory, read afresh at every
// question, answers first; [Intl] sShortDate and sDate that it lacks come from the user's
// LC_TIME. Everything else is missing.
class SystemDesktopProfile final : public DesktopProfile {
  public:
    explicit SystemDesktopProfile(std::filesystem::path programDir, std::string localeName = "");
    std::optional<std::string> ProfileString(std::string_view section,
                                             std::string_view key) override;

  private:
    std::filesystem::path winIni_;
    std::string localeName_;
};

}  // namespace dialtally

#include "platform/qt/desktop_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>

#include "config/profile_file.h"

namespace dialtally {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool UsableSeparator(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7F && std::isalnum(u) == 0;
}

// %D and %F stand for whole dates.
std::string ExpandCompounds(std::string_view format) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char next = format[i + 1];
            if (next == 'D') {
                out += "%m/%d/%y";
                ++i;
                continue;
            }
            if (next == 'F') {
                out += "%Y-%m-%d";
                ++i;
                continue;
            }
            out += format[i];
            out += next;
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

// The picture letters of one conversion, empty for those that are no date field.
std::string_view FieldLetters(char conversion, char flag) {
    const bool unpadded = flag == '-' || flag == '_';
    switch (conversion) {
        case 'd':
            return unpadded ? "d" : "dd";
        case 'e':
            return flag == '0' ? "dd" : "d";
        case 'm':
            return unpadded ? "M" : "MM";
        case 'y':
        case 'g':
        case 'C':
            return "yy";
        case 'Y':
        case 'G':
            return "yyyy";
        case 'b':
        case 'h':
            return "MMM";
        case 'B':
            return "MMMM";
        case 'a':
            return "ddd";
        case 'A':
            return "dddd";
        default:
            return "";
    }
}

}  // namespace

ShortDateSettings ShortDateFromDateFormat(std::string_view dateFormat) {
    const std::string format = ExpandCompounds(dateFormat);
    ShortDateSettings settings;
    bool afterFirstField = false;
    bool separatorDecided = false;
    const auto literal = [&](char c) {
        if (afterFirstField && !separatorDecided) {
            if (UsableSeparator(c)) {
                settings.separator = std::string(1, c);
            }
            separatorDecided = true;
        }
        settings.picture += c;
    };
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            literal(format[i++]);
            continue;
        }
        ++i;
        char flag = 0;
        while (i < format.size() &&
               std::string_view("-_0^#").find(format[i]) != std::string_view::npos) {
            flag = format[i++];
        }
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])) != 0) {
            ++i;
        }
        if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) {
            ++i;
        }
        if (i >= format.size()) {
            break;
        }
        const char conversion = format[i++];
        if (conversion == '%') {
            literal('%');
            continue;
        }
        const std::string_view letters = FieldLetters(conversion, flag);
        if (letters.empty()) {
            continue;
        }
        if (afterFirstField) {
            // Two fields with nothing between them: no separator.
            separatorDecided = true;
        }
        afterFirstField = true;
        settings.picture += letters;
    }
    return settings;
}

std::optional<std::string> LocaleDateFormat(const std::string& localeName) {
    locale_t locale = ::newlocale(LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        return std::nullopt;
    }
    const char* format = ::nl_langinfo_l(D_FMT, locale);
    std::optional<std::string> result;
    if (format != nullptr) {
        result = std::string(format);
    }
    ::freelocale(locale);
    return result;
}

SystemDesktopProfile::SystemDesktopProfile(std::filesystem::path programDir, std::string localeName)
    : winIni_(std::move(programDir) / "win.ini"), localeName_(std::move(localeName)) {}

std::optional<std::string> SystemDesktopProfile::ProfileString(std::string_view section,
                                                               std::string_view key) {
    // A win.ini that cannot be read (not a regular file, too large) overrides nothing.
    const ProfileFile winIni = ReadProfileFile(winIni_, kSystemProfileLimit);
    if (auto value = winIni.document.Value(section, key)) {
        return value;
    }
    if (!SameName(section, "Intl")) {
        return std::nullopt;
    }
    const bool picture = SameName(key, "sShortDate");
    if (!picture && !SameName(key, "sDate")) {
        return std::nullopt;
    }
    const auto format = LocaleDateFormat(localeName_);
    if (!format || format->empty()) {
        return std::nullopt;
    }
    ShortDateSettings settings = ShortDateFromDateFormat(*format);
    if (picture) {
        return settings.picture;
    }
    return settings.separator;
}

}  // namespace dialtally

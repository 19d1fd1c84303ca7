// The date settings of the system profile from LC_TIME, and the win.ini that overrides them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#include "log/log_date.h"
#include "platform/qt/desktop_locale.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

TEST(DesktopLocale, DateFormatsGiveWindowsPicturesAndSeparators) {
    const struct {
        const char* locale;  // whose D_FMT this is, in glibc's locale data
        const char* format;
        const char* picture;
        std::optional<std::string> separator;
    } cases[] = {
        {"C, POSIX", "%m/%d/%y", "MM/dd/yy", "/"},
        {"en_US", "%m/%d/%Y", "MM/dd/yyyy", "/"},
        {"en_GB", "%d/%m/%y", "dd/MM/yy", "/"},
        {"de_DE", "%d.%m.%Y", "dd.MM.yyyy", "."},
        {"fr_FR", "%d/%m/%Y", "dd/MM/yyyy", "/"},
        {"ja_JP", "%Y年%m月%d日", "yyyy年MM月dd日", std::nullopt},
        {"ko_KR", "%Y년 %m월 %d일", "yyyy년 MM월 dd일", std::nullopt},
        {"sv_SE", "%Y-%m-%d", "yyyy-MM-dd", "-"},
        {"nl_NL", "%d-%m-%y", "dd-MM-yy", "-"},
        {"bg_BG", "%e.%m.%Y", "d.MM.yyyy", "."},
        {"cs_CZ", "%-d.%-m.%Y", "d.M.yyyy", "."},
        {"(compound)", "%D", "MM/dd/yy", "/"},
        {"(compound)", "%F", "yyyy-MM-dd", "-"},
        {"(alternative)", "%Ey/%Om/%Od", "yy/MM/dd", "/"},
        {"(no separator)", "%Y%m%d", "yyyyMMdd", std::nullopt},
        {"(blank)", "%d %b %Y", "dd MMM yyyy", " "},
        {"(percent)", "%d%%%m", "dd%MM", "%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.locale << " " << c.format);
        // %d and %m give two letters, %e and %-d one, and the E and O modifiers are dropped, so
        // %Ey is yy.
        const ShortDateSettings settings = ShortDateFromDateFormat(c.format);
        EXPECT_EQ(settings.picture, c.picture);
        // There is no value where nothing stands between the fields, nor in the Japanese and
        // Korean rows.
        EXPECT_EQ(settings.separator, c.separator);
    }
}

// How a record on 17 May 1996 dates itself with each locale's settings.
TEST(DesktopLocale, LocalesDateTheLogTheirWay) {
    const struct {
        const char* format;
        const char* date;
    } cases[] = {
        {"%m/%d/%y", "05/17/96"},    {"%m/%d/%Y", "05/17/1996"}, {"%d/%m/%y", "17/05/96"},
        {"%d.%m.%Y", "17.05.96"},    {"%d/%m/%Y", "17/05/96"},   {"%Y年%m月%d日", "96.05.17"},
        {"%Y-%m-%d", "96-05-17"},    {"%e.%m.%Y", "17.05.96"},   {"%-m/%-d/%y", "5/17/96"},
        {"%-m/%-d/%Y", "5/17/1996"},
    };
    LocalTime date;
    date.year = 96;
    date.month = 4;
    date.mday = 17;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const ShortDateSettings settings = ShortDateFromDateFormat(c.format);
        // In these rows only the month-first pictures keep a four-digit year: MM/dd/yyyy gives
        // 05/17/1996, but dd.MM.yyyy gives 17.05.96. The Japanese format has no separator to give,
        // and its date comes out with dots.
        const DateStyle style = MakeDateStyle(settings.separator, settings.picture);
        EXPECT_EQ(LocaleDateText(ChooseDateForm(style.picture), style.separator, date), c.date);
    }
}

// Sets or clears an environment variable for the test's lifetime.
class Environment {
  public:
    // Only the pointer to the name is kept, so the name must outlive this object; setenv copies
    // the value. The old value is copied at once, because the text getenv returns may change with
    // the next setenv.
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was unset is removed again, not left empty, which programs can tell apart.
    ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Compiles glibc's locale sources into `dir`; false when the sources or localedef are missing.
bool CompileLocale(const std::filesystem::path& dir, const std::string& name) {
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + name)) {
        return false;
    }
    // The result goes to a directory named like the locale, en_US.UTF-8 for example, which is
    // where glibc looks for it under LOCPATH.
    const std::string command = "localedef -i " + name + " -f UTF-8 '" +
                                (dir / (name + ".UTF-8")).string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

TEST(DesktopLocale, RealLocalesGiveTheirDateSettings) {
    TempDir locales;
    const struct {
        const char* name;
        const char* picture;
        std::optional<std::string> separator;
    } cases[] = {
        {"en_US", "MM/dd/yyyy", "/"}, {"de_DE", "dd.MM.yyyy", "."},
        {"fr_FR", "dd/MM/yyyy", "/"}, {"ja_JP", "yyyy年MM月dd日", std::nullopt},
        {"en_GB", "dd/MM/yy", "/"},
    };
    std::vector<std::future<bool>> compiled;
    for (const auto& c : cases) {
        // Each locale is compiled in its own thread, into its own directory. std::async copies the
        // arguments, so the tasks do not lean on the loop's temporaries.
        compiled.push_back(
            std::async(std::launch::async, CompileLocale, locales.path(), std::string(c.name)));
    }
    // A skip leaves the test with other compilations perhaps still running. The futures'
    // destructors wait for them, and since the list is declared after the temporary directory it
    // is destroyed first, so the directory outlasts the work.
    for (auto& done : compiled) {
        if (!done.get()) {
            GTEST_SKIP() << "glibc's locale sources (package locales) or localedef are missing";
        }
    }
    // Set only after every task has ended, because changing the environment while other threads
    // read it is a race.
    const Environment path("LOCPATH", locales.path().c_str());
    // LC_ALL would outrank the LC_TIME set below.
    const Environment all("LC_ALL", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".UTF-8";
        SystemDesktopProfile named(locales.path() / "no-win-ini", name);
        EXPECT_EQ(named.ProfileString("Intl", "sShortDate"), c.picture);
        // Section and key are matched without regard to case.
        EXPECT_EQ(named.ProfileString("intl", "SDATE"), c.separator);
        // The empty name is the user's LC_TIME.
        const Environment time("LC_TIME", name.c_str());
        SystemDesktopProfile user(locales.path() / "no-win-ini");
        EXPECT_EQ(user.ProfileString("Intl", "sShortDate"), c.picture);
    }
    EXPECT_EQ(LocaleDateFormat("C"), "%m/%d/%y");
    EXPECT_FALSE(LocaleDateFormat("xx_NOWHERE.UTF-8"));
}

TEST(DesktopLocale, AWinIniInTheProgramDirectoryOverridesTheLocale) {
    TempDir dir;
    SystemDesktopProfile profile(dir.path(), "C");
    EXPECT_EQ(profile.ProfileString("Intl", "sShortDate"), "MM/dd/yy");
    EXPECT_EQ(profile.ProfileString("Intl", "sDate"), "/");
    EXPECT_FALSE(profile.ProfileString("Extensions", "txt"));
    EXPECT_FALSE(profile.ProfileString("Intl", "iDate"));
    // Read afresh at every question; each key overrides on its own.
    WriteFile(dir.path() / "win.ini",
              "[intl]\r\nsShortDate=M/d/yyyy\r\n[Extensions]\r\ntxt=gedit ^.txt\r\n");
    EXPECT_EQ(profile.ProfileString("Intl", "sShortDate"), "M/d/yyyy");
    // The file has no sDate yet, so this one still comes from the locale.
    EXPECT_EQ(profile.ProfileString("Intl", "sDate"), "/");
    EXPECT_EQ(profile.ProfileString("Extensions", "txt"), "gedit ^.txt");
    WriteFile(dir.path() / "win.ini", "[Intl]\nsDate=-\nsShortDate=\n");
    EXPECT_EQ(profile.ProfileString("Intl", "sDate"), "-");
    // An empty value in the file is an answer and hides the locale's picture; only a missing key
    // falls back.
    EXPECT_EQ(profile.ProfileString("Intl", "sShortDate"), "");
}

// There is no fallback to the C locale's dates: a caller sees missing keys and can tell them from
// an empty value.
TEST(DesktopLocale, ALocaleThatCannotBeLoadedLeavesTheKeysMissing) {
    TempDir dir;
    SystemDesktopProfile profile(dir.path(), "xx_NOWHERE.UTF-8");
    EXPECT_FALSE(profile.ProfileString("Intl", "sShortDate"));
    EXPECT_FALSE(profile.ProfileString("Intl", "sDate"));
}

}  // namespace
}  // namespace dialtally

#include "core/settings_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/arranged_settings.h"

namespace dialtally::testing {
namespace {

using Names = std::vector<std::string>;

// One named change: where it starts, what it does, the keys it tells and the numbers it leaves.
struct Case {
    const char* name;
    std::function<void(GeneralSettings&)> before;
    std::function<void(SettingsModel&)> change;
    Names told;
    std::function<bool(const GeneralSettings&)> after;
};

TEST(SettingsModel, EachNamedChangeWritesItsKeysAndTellsThem) {
    const Case cases[] = {
        {"tray",
         {},
         [](SettingsModel& m) { m.ChooseMinimizedDisplay(MinimizedDisplay::Tray); },
         {"FloatIcon"},
         [](const GeneralSettings& s) { return s.FloatIcon == 2; }},
        {"left counter",
         [](GeneralSettings& s) { s.IconMode = 0; },
         [](SettingsModel& m) { m.ChooseLeftCounter(LeftCounterChoice::Session); },
         {"IconMode", "SessMode"},
         [](const GeneralSettings& s) { return s.IconMode == 1 && s.SessMode == 1; }},
        {"right counter",
         {},
         [](SettingsModel& m) { m.ChooseRightCounter(RightCounterChoice::Prime); },
         {"IconMode", "DisplayMode"},
         [](const GeneralSettings& s) { return s.IconMode == 0 && s.DisplayMode == 0; }},
        // A number the file holds outside the range switches as today: to the session.
        {"left switch from 7",
         [](GeneralSettings& s) { s.SessMode = 7; },
         [](SettingsModel& m) { m.SwitchLeftCounter(); },
         {"SessMode"},
         [](const GeneralSettings& s) { return s.SessMode == 1; }},
        {"right switch, prime time",
         [](GeneralSettings& s) { s.DisplayMode = 1; },
         [](SettingsModel& m) { m.SwitchRightCounter(true); },
         {"DisplayMode"},
         [](const GeneralSettings& s) { return s.DisplayMode == 0; }},
        {"right switch, no prime time",
         [](GeneralSettings& s) { s.DisplayMode = 1; },
         [](SettingsModel& m) { m.SwitchRightCounter(false); },
         {"DisplayMode"},
         [](const GeneralSettings& s) { return s.DisplayMode == 1; }},
        {"total without prime time",
         [](GeneralSettings& s) { s.DisplayMode = 0; },
         [](SettingsModel& m) { m.ShowTotalWithoutPrimeTime(); },
         {"DisplayMode"},
         [](const GeneralSettings& s) { return s.DisplayMode == 1; }},
        {"total already",
         {},
         [](SettingsModel& m) { m.ShowTotalWithoutPrimeTime(); },
         {},
         [](const GeneralSettings& s) { return s.DisplayMode == 1; }},
        {"capture",
         {},
         [](SettingsModel& m) { m.ToggleCapture(); },
         {"Grabber"},
         [](const GeneralSettings& s) { return s.Grabber == 1; }},
        {"log from 5",
         [](GeneralSettings& s) { s.LogFile = 5; },
         [](SettingsModel& m) { m.ToggleLog(); },
         {"LogFile"},
         [](const GeneralSettings& s) { return s.LogFile == 0; }},
        {"carrier reading 4",
         [](GeneralSettings& s) { s.CarrierMode = 4; },
         [](SettingsModel& m) { m.FallBackToModemLines(); },
         {"CarrierMode"},
         [](const GeneralSettings& s) { return s.CarrierMode == 0; }},
        {"carrier reading -1 stays",
         [](GeneralSettings& s) { s.CarrierMode = -1; },
         [](SettingsModel& m) { m.FallBackToModemLines(); },
         {},
         [](const GeneralSettings& s) { return s.CarrierMode == -1; }},
        // The floating window that closes where it opened keeps its place all the same.
        {"icon position",
         {},
         [](SettingsModel& m) { m.KeepIconPos("141,159"); },
         {"IconPos"},
         [](const GeneralSettings& s) { return s.IconPos == "141,159"; }},
        {"font",
         {},
         [](SettingsModel& m) {
             m.SetFloatingFont({1, 700, 0, -20, "DejaVu Serif"});
         },
         {"FDitalic", "FDweight", "FDwidth", "FDheight", "FDface"},
         [](const GeneralSettings& s) { return s.FDheight == -20 && s.FDface == "DejaVu Serif"; }},
        {"dial options",
         {},
         [](SettingsModel& m) {
             m.SetDialOptions({0, 0, 30, 1});
         },
         {"SavePassword", "RedialEnable", "RedialSecs", "NoWinConnDlg"},
         [](const GeneralSettings& s) { return s.RedialSecs == 30 && s.NoWinConnDlg == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrangedSettings model;
        if (c.before) {
            c.before(model.Arranged());
        }
        RecordedChanges told(model);
        c.change(model);
        EXPECT_EQ(told.changes, c.told.empty() ? std::vector<Names>{} : std::vector<Names>{c.told});
        EXPECT_TRUE(c.after(model.Settings()));
    }
}

TEST(SettingsModel, ConfigureTakesTheSheetsOwnKeysAndItsPasswordRules) {
    ArrangedSettings model;
    model.Arranged().P1 = 1;
    model.Arranged().P3 = "$argon2id$stored";
    model.Arranged().LogOpt = 0x1FF;
    GeneralSettings edited = model.Settings();
    // Chosen on the Display page, so the settings have it while the sheet is still open.
    model.SetFloatingFont({0, 400, 0, -20, "DejaVu Serif"});
    edited.WarnInt = 30;
    edited.IconMode = 0;  // not the sheet's: the menus and the boxes choose it
    RecordedChanges told(model);
    model.ApplyConfigure(edited);
    const GeneralSettings& s = model.Settings();
    EXPECT_EQ(s.WarnInt, 30);
    EXPECT_EQ(s.IconMode, 1);
    EXPECT_EQ(s.FDface, "DejaVu Serif");
    EXPECT_EQ(s.LogOpt, 0xFFU);
    EXPECT_EQ(s.P3, "$argon2id$stored");
    ASSERT_EQ(told.changes.size(), 1U);
    EXPECT_NE(std::find(told.changes[0].begin(), told.changes[0].end(), "WarnInt"),
              told.changes[0].end());

    edited = model.Settings();
    edited.P1 = 0;
    model.ApplyConfigure(edited);
    EXPECT_EQ(model.Settings().P3, "");

    // OK on a sheet the user left as it opened tells nothing.
    told.changes.clear();
    model.ApplyConfigure(model.Settings());
    EXPECT_TRUE(told.changes.empty());
}

}  // namespace
}  // namespace dialtally::testing

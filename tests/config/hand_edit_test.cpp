// Edits of the configuration file made while the meter runs, against the program's own saves:
// the session-end write and the full save, through the real store and file.
#include <gtest/gtest.h>

#include <regex>

#include "config/config_store.h"
#include "config/configuration.h"
#include "config/running_totals.h"
#include "tests/support/recording_diagnostics.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

const LocalTime kToday{126, 11, 22, 355, 2, 10, 0, 0};

// A file as the program's full save left it, and one as a user wrote it, without most keys.
constexpr std::string_view kSavedByTheProgram = "saved by the program";
constexpr std::string_view kWrittenByHand = "written by hand";

// The meter as it runs: its store over the file and what it read at start-up.
struct RunningMeter {
    explicit RunningMeter(const fs::path& file, Diagnostics& diagnostics)
        : store(
              file, [](const std::string&) {}, diagnostics) {
        LoadConfiguration(store.Document(), kToday, false, settings, setups);
    }
    // A session of `seconds` ends: its totals are written at once.
    bool EndSession(int seconds) {
        setups.Entry(0).TotalTime += seconds * 10;
        setups.Entry(0).TodayTime += seconds * 10;
        ++setups.Entry(0).TotalCalls;
        return RunningTotalsRecorder(store, setups).Write(0);
    }
    bool FullSave() {
        WriteConfiguration(store.Document(), settings, setups,
                           {setups.RealCount(), setups.CurrentSetup(), std::nullopt}, true);
        return store.Save();
    }

    ConfigStore store;
    GeneralSettings settings;
    SetupTable setups;
};

void WriteStartingFile(const fs::path& file, std::string_view kind) {
    WriteFile(file, "[GENERAL]\nNumEntries=1\n\n[CONNECT1]\nTitle=Dial-up\nTotalTime=600\n");
    if (kind == kSavedByTheProgram) {
        RunningMeter first(file, NoDiagnostics());
        ASSERT_TRUE(first.FullSave());
    }
}

// Sets the key in its section as an editor would: the line replaced, or added after the header.
void EditKey(const fs::path& file, const std::string& section, const std::string& key,
             const std::string& value) {
    std::string text = ReadFile(file);
    const std::string header = "[" + section + "]\n";
    const size_t start = text.find(header);
    ASSERT_NE(start, std::string::npos) << text;
    const size_t end = std::min(text.find("\n[", start + 1), text.size());
    std::string body = text.substr(start, end - start);
    const std::regex line("(^|\n)" + key + "=[^\n]*");
    if (std::regex_search(body, line)) {
        body = std::regex_replace(body, line, "$1" + key + "=" + value);
    } else {
        body.insert(header.size(), key + "=" + value + "\n");
    }
    WriteFile(file, text.replace(start, end - start, body));
}

std::optional<std::string> KeyIn(const fs::path& file, std::string_view section,
                                 std::string_view key) {
    return ProfileDocument::Parse(ReadFile(file)).Value(section, key);
}

std::vector<std::string> OverrideLines(const testing::RecordingDiagnostics& diagnostics) {
    std::vector<std::string> lines;
    for (const auto& [topic, line] : diagnostics.lines) {
        if (line.starts_with("kept this program's")) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(HandEdit, AnEditOfAValueTheProgramOnlyHoldsOutlastsItsSaves) {
    struct Edit {
        std::string section, key, value;
    };
    const Edit edits[] = {{"CONNECT1", "Title", "Edited by hand"},
                          {"CONNECT1", "Username", "ann"},
                          {"CONNECT1", "LaunchProgram", "/usr/bin/env true"},
                          {"GENERAL", "P3", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"}};
    for (const std::string_view start : {kSavedByTheProgram, kWrittenByHand}) {
        for (const bool sessionBetween : {true, false}) {
            for (const Edit& edit : edits) {
                SCOPED_TRACE(std::string(start) + (sessionBetween ? ", a session ended, " : ", ") +
                             edit.key);
                TempDir dir;
                const fs::path file = dir.path() / "dialtally.INI";
                WriteStartingFile(file, start);
                testing::RecordingDiagnostics diagnostics;
                RunningMeter meter(file, diagnostics);

                EditKey(file, edit.section, edit.key, edit.value);
                if (sessionBetween) {
                    ASSERT_TRUE(meter.EndSession(60));
                    EXPECT_EQ(KeyIn(file, edit.section, edit.key), edit.value);
                }
                ASSERT_TRUE(meter.FullSave());
                EXPECT_EQ(KeyIn(file, edit.section, edit.key), edit.value);
                // What the program did change is still its own.
                EXPECT_EQ(KeyIn(file, "CONNECT1", "TotalTime"), sessionBetween ? "660" : "600");
                EXPECT_EQ(KeyIn(file, "GENERAL", "Version"), "3.0");
                EXPECT_TRUE(OverrideLines(diagnostics).empty());
            }
        }
    }
}

TEST(HandEdit, TheProgramsChangeOfAKeyWinsOverAnEditAndIsSaidOnce) {
    // The edit is taken in by the session's end, before or after the program's change; or it
    // comes between the program's change and the full save.
    enum class Order { EditSessionChange, ChangeEditSession, ChangeEditFullSave };
    for (const Order order :
         {Order::EditSessionChange, Order::ChangeEditSession, Order::ChangeEditFullSave}) {
        SCOPED_TRACE(static_cast<int>(order));
        TempDir dir;
        const fs::path file = dir.path() / "dialtally.INI";
        WriteStartingFile(file, kSavedByTheProgram);
        testing::RecordingDiagnostics diagnostics;
        RunningMeter meter(file, diagnostics);
        const auto edit = [&] { EditKey(file, "CONNECT1", "Title", "Theirs"); };
        const auto change = [&] { meter.setups.Entry(0).Title = "Mine"; };
        switch (order) {
            case Order::EditSessionChange:
                edit();
                ASSERT_TRUE(meter.EndSession(60));
                change();
                break;
            case Order::ChangeEditSession:
                change();
                edit();
                ASSERT_TRUE(meter.EndSession(60));
                break;
            case Order::ChangeEditFullSave:
                change();
                edit();
                break;
        }
        ASSERT_TRUE(meter.FullSave());
        EXPECT_EQ(KeyIn(file, "CONNECT1", "Title"), "Mine");
        EXPECT_EQ(OverrideLines(diagnostics),
                  std::vector<std::string>{"kept this program's change of [CONNECT1] Title over "
                                           "an edit of " +
                                           file.string()});
    }
}

TEST(HandEdit, TheCountersAreAlwaysThePrograms) {
    TempDir dir;
    const fs::path file = dir.path() / "dialtally.INI";
    WriteStartingFile(file, kSavedByTheProgram);
    testing::RecordingDiagnostics diagnostics;
    RunningMeter meter(file, diagnostics);
    // A counter of no session yet, edited by hand, and one a session then changes.
    EditKey(file, "CONNECT1", "TotalCalls", "99");
    EditKey(file, "CONNECT1", "TodayTime", "5000");
    ASSERT_TRUE(meter.FullSave());
    EXPECT_EQ(KeyIn(file, "CONNECT1", "TotalCalls"), "0");
    EXPECT_EQ(KeyIn(file, "CONNECT1", "TodayTime"), "0");
    EditKey(file, "CONNECT1", "TotalTime", "1");
    ASSERT_TRUE(meter.EndSession(60));
    ASSERT_TRUE(meter.FullSave());
    EXPECT_EQ(KeyIn(file, "CONNECT1", "TotalTime"), "660");
    EXPECT_EQ(KeyIn(file, "CONNECT1", "TotalCalls"), "1");
    EXPECT_EQ(OverrideLines(diagnostics).size(), 3u);
}

}  // namespace
}  // namespace dialtally

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_store.h"
#include "log/log_commands.h"
#include "log/session_log_recorder.h"
#include "presenter/menu_commands.h"
#include "presenter/menu_resources.h"
#include "tests/presenter/presented_rig.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/temp_dir.h"

namespace dialtally::testing {

// Remembers what the menus asked of the sheets, the small dialogs and the floating dialog.
class RecordingMenuHost final : public MenuHost {
  public:
    void ConfigureCommand(int startPage) override {
        calls.push_back("Configure " + std::to_string(startPage));
    }
    void EditCommand(int startPage) override {
        calls.push_back("Edit " + std::to_string(startPage));
    }
    void LaunchCommand() override { calls.push_back("Launch"); }
    void ResetTimersCommand() override { calls.push_back("Reset Timers"); }
    void SessionSummaryCommand() override { calls.push_back("Summary"); }
    void ToggleFloatingTitleBar() override { calls.push_back("Title Bar"); }
    void ToggleFloatingOnTop() override { calls.push_back("FD On Top"); }
    std::vector<std::string> calls;
};

// Runs the command of that number as either menu declares it; a number neither menu has runs
// nothing.
inline void Choose(MenuCommands& menus, int id) {
    for (const Menu& menu : {LoadMainPopup(), LoadFloatPopup()}) {
        if (const std::optional<MenuCommand> command = menu.CommandOf(id)) {
            menus.Run(*command);
            return;
        }
    }
}

// The presented rig with the popup menus' commands, the real log commands on a fresh program
// directory, and a launcher that records what the log commands start.
template <class Surface>
struct MenuRig : PresentedRig<Surface> {
    explicit MenuRig(std::filesystem::path viewer = "/opt/viewer/logview")
        : log(recorder, profile, launcher, std::move(viewer)) {
        recorder.RemakeLogPath();
    }

    Menu Prepare(MenuOrigin origin) const { return menus.Prepare(origin); }
    void Choose(int id) { testing::Choose(menus, id); }

    TempDir dir;
    FakeProfile profile;
    ConfigStore store{dir.path() / "dialtally.INI", [](const std::string&) {}};
    SessionLogRecorder recorder{
        this->account, this->setups, this->settings, store,
        this->time,    profile,      dir.path(),     [](const std::string&) {},
        this->traffic};
    RecordingLauncher launcher;
    LogCommands log;
    RecordingMenuHost menuHost;
    MenuCommands menus{this->controller,    this->engine, this->presenter, this->model, log,
                       this->connectDialog, menuHost};
};

}  // namespace dialtally::testing

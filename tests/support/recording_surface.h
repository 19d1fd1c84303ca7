#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "presenter/main_surface.h"
#include "presenter/minimized_surfaces.h"

namespace dialtally::testing {

// A main window that remembers what it was told to draw, and how often.
class RecordingSurface final : public MainSurface {
  public:
    struct Time {
        std::string text;
        bool warning = false;
        int draws = 0;
    };
    struct Caption {
        std::string text;
        bool highlighted = false;
    };

    void ShowSetupList(const std::vector<std::string>& shownTitles, int current) override {
        titles = shownTitles;
        currentTitle = current;
    }
    void SetStartStopText(std::string_view text) override { startStop = text; }
    void EnableStartStop(bool enabled) override { startStopEnabled = enabled; }
    void EnableSetupControls(bool enabled) override { setupControlsEnabled = enabled; }
    void EnableLaunch(bool enabled) override { launchEnabled = enabled; }
    void SetLaunchText(std::string_view text) override { launch = text; }
    void EnableLampLabel(Lamp lamp, bool enabled) override { lampLabels[lamp] = enabled; }
    void ShowLamp(Lamp lamp, bool on) override {
        lamps[lamp] = on;
        ++lampDraws;
    }
    void ShowTime(DisplaySide side, std::string_view text, bool warning) override {
        Time& t = times[Index(side)];
        t.text = text;
        t.warning = warning;
        ++t.draws;
    }
    void SetTimeTip(DisplaySide side, std::string_view tip) override { tips[Index(side)] = tip; }
    void ShowBoxCaption(DisplaySide side, std::string_view text, bool highlighted) override {
        captions[Index(side)] = Caption{std::string(text), highlighted};
    }
    void ShowCallCounts(std::string_view totalCalls, std::string_view callsToday) override {
        calls = std::string(totalCalls) + "/" + std::string(callsToday);
    }
    void SetTitle(std::string_view text) override { title = text; }
    bool SetIcon(IconKind kind) override {
        if (!iconsLoad) {
            return false;
        }
        icon = kind;
        return true;
    }
    void ShowStayOnTop(bool shownOnTop) override { onTop = shownOnTop; }
    void SetTopmost(bool above) override { topmost = above; }
    void Redraw() override { ++redraws; }
    void Open(bool minimize) override {
        visible = true;
        minimized = minimize;
    }
    void PostMinimize() override { ++minimizes; }
    void HideWindow() override { visible = false; }
    void ShowNormally() override {
        visible = true;
        minimized = false;
    }
    bool IsMinimized() const override { return minimized; }

    static size_t Index(DisplaySide side) { return side == DisplaySide::Left ? 0 : 1; }
    const Time& TimeOf(DisplaySide side) const { return times[Index(side)]; }
    const Caption& CaptionOf(DisplaySide side) const { return captions[Index(side)]; }
    // What the lamp shows; nothing while it has never been drawn.
    std::optional<bool> LampOf(Lamp lamp) const {
        const auto shown = lamps.find(lamp);
        return shown == lamps.end() ? std::nullopt : std::optional<bool>(shown->second);
    }

    std::vector<std::string> titles;
    int currentTitle = -1;
    std::string startStop;
    bool startStopEnabled = true;
    bool setupControlsEnabled = true;
    bool launchEnabled = true;
    std::string launch;
    std::map<Lamp, bool> lampLabels;
    std::map<Lamp, bool> lamps;
    int lampDraws = 0;
    std::array<Time, 2> times;
    std::array<Caption, 2> captions;
    std::array<std::string, 2> tips;
    std::string calls;
    std::string title;
    IconKind icon = IconKind::Plain;
    bool iconsLoad = true;
    bool onTop = false;
    bool topmost = false;
    int redraws = 0;
    int minimizes = 0;
    bool minimized = false;
    bool visible = true;
};

// A floating window that remembers what it shows.
class RecordingFloat final : public FloatSurface {
  public:
    bool Open() override {
        if (!opens) {
            return false;
        }
        open = true;
        return true;
    }
    void Close() override {
        open = false;
        ++closes;
    }
    void SetCaption(std::string_view text) override { caption = text; }
    void ShowTime(std::string_view text, bool red) override {
        time = text;
        warning = red;
        ++draws;
    }

    bool opens = true;
    bool open = false;
    int closes = 0;
    std::string caption;
    std::string time;
    bool warning = false;
    int draws = 0;
};

// A tray that logs each call, so that an order of calls can be checked.
class RecordingTray final : public TraySurface {
  public:
    bool Available() const override { return available; }
    void Add(IconKind kind) override {
        shown = true;
        icon = kind;
        tip.clear();
        calls.push_back("add " + std::to_string(static_cast<int>(kind)));
    }
    void SetTip(std::string_view text) override {
        tip = text;
        calls.push_back("tip " + tip);
    }
    void Remove() override {
        shown = false;
        calls.push_back("remove");
    }

    bool available = true;
    bool shown = false;
    IconKind icon = IconKind::Plain;
    std::string tip;
    std::vector<std::string> calls;
};

}  // namespace dialtally::testing

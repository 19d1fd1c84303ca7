#include "ui/display_presenter.h"

#include "core/counter.h"
#include "core/version.h"

namespace dialtally {

namespace {

size_t Index(DisplaySide side) {
    return side == DisplaySide::Left ? 0 : 1;
}

size_t Index(Lamp lamp) {
    return lamp == Lamp::Carrier ? 0 : 1;
}

}  // namespace

DisplayPresenter::DisplayPresenter(const SessionAccount& account, const GeneralSettings& settings,
                                   const SetupTable& setups, MainSurface& surface, bool hiddenMode)
    : account_(account),
      settings_(settings),
      setups_(setups),
      surface_(surface),
      hidden_(hiddenMode),
      selected_(settings.IconMode == 1 ? DisplaySide::Left : DisplaySide::Right) {}

void DisplayPresenter::ShowSetupList() {
    std::vector<std::string> titles;
    for (int i = 0; i <= setups_.LastIndex(); ++i) {
        titles.push_back(setups_.Title(i));
    }
    surface_.ShowSetupList(titles, setups_.CurrentSetup());
}

void DisplayPresenter::ShowNormalTitle() {
    surface_.SetTitle(WindowTitle());
    titleShown_ = true;
}

void DisplayPresenter::SetStartStopText(std::string_view text) {
    surface_.SetStartStopText(text);
}

void DisplayPresenter::EnableStartStop(bool enabled) {
    surface_.EnableStartStop(enabled);
}

void DisplayPresenter::EnableSetupControls(bool enabled) {
    surface_.EnableSetupControls(enabled);
}

void DisplayPresenter::EnableLaunch(bool enabled) {
    surface_.EnableLaunch(enabled);
}

void DisplayPresenter::ShowConnection(bool connected) {
    surface_.SetLaunchText(connected ? "Hang Up" : "Launch");
}

void DisplayPresenter::EnableLampLabel(Lamp lamp, bool enabled) {
    surface_.EnableLampLabel(lamp, enabled);
}

void DisplayPresenter::SetLamp(Lamp lamp, bool on) {
    std::optional<bool>& shown = lamps_[Index(lamp)];
    if (shown != on) {
        shown = on;
        surface_.ShowLamp(lamp, on);
    }
}

bool DisplayPresenter::WarningColour() const {
    // The engine has just checked the warnings for the texts now being drawn.
    return !hidden_ && account_.Current().WarnEnable != 0 && account_.WarningActive();
}

void DisplayPresenter::ShowTime(DisplaySide side, Counter counter) {
    const TimeShown wanted{DisplayText(account_.Live(counter)), WarningColour()};
    std::optional<TimeShown>& shown = times_[Index(side)];
    if (shown != wanted) {
        shown = wanted;
        surface_.ShowTime(side, wanted.text, wanted.warning);
    }
}

void DisplayPresenter::RefreshDisplay(DisplaySide side) {
    const SetupEntry& setup = account_.Current();
    if (!IsIconic() && !IconicDisplayActive()) {
        ShowTime(side, side == DisplaySide::Left ? LeftCounter(settings_)
                                                 : RightCounter(settings_, setup));
        if (!titleShown_) {
            ShowNormalTitle();
        }
        return;
    }
    if (side == DisplaySide::Left && IsIconic()) {
        // Minimized to an icon: the caption carries the followed time.
        const Counter followed = FollowedCounter(settings_, setup);
        surface_.SetTitle(DisplayText(account_.Live(followed)) +
                          std::string(CounterLabel(followed)));
        titleShown_ = false;
    }
}

void DisplayPresenter::UpdateBoxLabels() {
    if (IconicDisplayActive()) {
        return;
    }
    const bool followsLeft = settings_.IconMode == 1;
    const auto caption = [](Counter counter, bool followed) {
        const std::string text(CounterBoxCaption(counter));
        return followed ? '[' + text + ']' : text;
    };
    // The followed box's caption is blue, unless the window is kept hidden.
    surface_.ShowBoxCaption(DisplaySide::Left, caption(LeftCounter(settings_), followsLeft),
                            followsLeft && !hidden_);
    surface_.ShowBoxCaption(DisplaySide::Right,
                            caption(RightCounter(settings_, account_.Current()), !followsLeft),
                            !followsLeft && !hidden_);
}

void DisplayPresenter::ShowCallCounts() {
    const SetupEntry& setup = account_.Current();
    surface_.ShowCallCounts(std::to_string(setup.TotalCalls), std::to_string(setup.CallsToday));
}

void DisplayPresenter::UpdateWindowIcon() {
    const IconKind wanted = account_.WantedIconKind();
    if (wanted == iconKind_ || !surface_.SetIcon(wanted)) {
        return;
    }
    iconKind_ = wanted;
}

void DisplayPresenter::PostMinimize() {
    surface_.PostMinimize();
}

bool DisplayPresenter::IsIconic() const {
    return surface_.IsMinimized();
}

bool DisplayPresenter::IconicDisplayActive() const {
    return false;
}

bool DisplayPresenter::MainDisplaysShown() const {
    return !hidden_ && !IsIconic() && !IconicDisplayActive();
}

}  // namespace dialtally

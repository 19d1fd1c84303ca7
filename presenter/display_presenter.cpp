#include "presenter/display_presenter.h"

#include <string_view>

#include "config/text_encoding.h"
#include "core/billing_countdown.h"
#include "core/counter.h"
#include "core/data_size.h"
#include "core/version.h"
#include "presenter/float_geometry.h"

namespace dialtally {

namespace {

size_t Index(DisplaySide side) {
    return side == DisplaySide::Left ? 0 : 1;
}

// ForgetPrimeLamp indexes lamps_ by the enumerator's own value instead, so the two ways of
// numbering the lamps must agree.
size_t Index(Lamp lamp) {
    return lamp == Lamp::Carrier ? 0 : 1;
}

// The tray icon's tip: the setup's title, then the followed time and its label as the title
// of a window minimized to its icon carries them. Within the tray's limit the title gives way,
// never the time.
std::string TrayTip(std::string_view setupTitle, std::string_view time, Counter counter) {
    // At most one leading blank goes; the emptiness test comes first because front() needs a
    // character.
    if (!time.empty() && time.front() == ' ') {
        time.remove_prefix(1);
    }
    const std::string shown = std::string(time) + std::string(CounterLabel(counter));
    if (setupTitle.empty()) {
        return shown;
    }
    constexpr std::string_view kBetween = ": ";
    // With a time and label of 20 characters, 63 - 2 - 20 leaves 41 characters for the title.
    const auto room = static_cast<int>(kTrayTipLimit - kBetween.size() - CharacterCount(shown));
    return std::string(CutToCharacters(setupTitle, room)) + std::string(kBetween) + shown;
}

}  // namespace

// An empty choice equals neither value tested here, so it ends as Iconic, like the plain icon
// setting.
DisplayState MinimizedStateFor(std::optional<MinimizedDisplay> choice) {
    if (choice == MinimizedDisplay::FloatingWindow) {
        return DisplayState::Floating;
    }
    if (choice == MinimizedDisplay::Tray) {
        return DisplayState::Tray;
    }
    return DisplayState::Iconic;
}

// selected_ starts as the followed side. FollowedSide() reads settings_, so settings_ must stay
// declared before selected_ in the class: members are initialised in order of declaration.
DisplayPresenter::DisplayPresenter(const SessionAccount& account, const GeneralSettings& settings,
                                   const SetupTable& setups, const SessionTraffic& traffic,
                                   MainSurface& surface, FloatSurface& floating, TraySurface& tray,
                                   DesktopNotices& notices, bool hiddenMode)
    : account_(account),
      settings_(settings),
      setups_(setups),
      traffic_(traffic),
      surface_(surface),
      floating_(floating),
      tray_(tray),
      notices_(notices),
      hidden_(hiddenMode),
      selected_(FollowedSide()) {}

DisplaySide DisplayPresenter::FollowedSide() const {
    return settings_.FollowedDisplayCode() == FollowedDisplay::Left ? DisplaySide::Left
                                                                    : DisplaySide::Right;
}

DisplayState DisplayPresenter::State() const {
    if (standIn_ != DisplayState::Shown) {
        return standIn_;
    }
    return surface_.IsMinimized() ? DisplayState::Iconic : DisplayState::Shown;
}

// Any value other than Tray opens the floating window. On failure standIn_ is left as it was, so
// the caller can simply show the main window again.
bool DisplayPresenter::ShowMinimizedDisplay(DisplayState display) {
    if (display == DisplayState::Tray) {
        tray_.Add(iconKind_);
        // A new icon counts as having an empty tip, so the refresh below sends the first real one.
        trayTip_ = std::string();
        standIn_ = DisplayState::Tray;
    } else {
        if (!floating_.Open()) {
            return false;
        }
        floatTime_.reset();
        // UpdateBoxLabels picks its target by standIn_, so this must come before the call.
        standIn_ = DisplayState::Floating;
        UpdateBoxLabels();
    }
    RefreshDisplay(DisplaySide::Left);
    return true;
}

void DisplayPresenter::RemoveMinimizedDisplay() {
    if (standIn_ == DisplayState::Tray) {
        tray_.Remove();
    } else if (standIn_ == DisplayState::Floating) {
        floating_.Close();
    }
    standIn_ = DisplayState::Shown;
}

void DisplayPresenter::ShowSetupList() {
    std::vector<std::string> titles;
    // LastIndex() is itself a valid index, hence the <=; a value of -1 gives an empty list.
    for (int i = 0; i <= setups_.LastIndex(); ++i) {
        titles.push_back(setups_.Title(i));
    }
    surface_.ShowSetupList(titles, setups_.CurrentSetup());
}

void DisplayPresenter::ShowNormalTitle() {
    surface_.SetTitle(WindowTitle());
    titleShown_ = true;
}

void DisplayPresenter::OpenWindow(bool minimized) {
    surface_.Open(minimized);
    if (!minimized) {
        RefreshDisplays();
    }
}

// An empty optional differs from both true and false, so the first call, or the first after
// ForgetPrimeLamp, draws the lamp even when it is off.
void DisplayPresenter::SetLamp(Lamp lamp, bool on) {
    std::optional<bool>& shown = lamps_[Index(lamp)];
    if (shown != on) {
        shown = on;
        surface_.ShowLamp(lamp, on);
    }
}

bool DisplayPresenter::WarningColour() const {
    // The engine's last check, at the latest tick or change of the counters.
    return !hidden_ && account_.Current().WarnEnable != 0 && account_.WarningActive();
}

// Text and colour are compared as a pair, so a warning that begins while the text stands still is
// drawn too.
void DisplayPresenter::ShowTime(DisplaySide side, Counter counter) {
    const TimeShown wanted{DisplayText(account_.Live(counter)), WarningColour()};
    std::optional<TimeShown>& shown = times_[Index(side)];
    if (shown != wanted) {
        shown = wanted;
        surface_.ShowTime(side, wanted.text, wanted.warning);
    }
    std::string tip = counter == Counter::Session ? SessionTip() : std::string();
    // tips_ starts with empty strings, so a display without a tip causes no call at first. The tip
    // is sent before it is moved from.
    if (tips_[Index(side)] != tip) {
        surface_.SetTimeTip(side, tip);
        tips_[Index(side)] = std::move(tip);
    }
}

std::string DisplayPresenter::SessionTip() const {
    std::string tip;
    if (const std::optional<int64_t> untilNextUnit = MillisecondsToNextUnit(account_)) {
        tip = NextUnitText(*untilNextUnit);
    }
    // The line break is added only when a countdown precedes the traffic, so either line can stand
    // alone.
    if (account_.Timing() && traffic_.Moved()) {
        if (!tip.empty()) {
            tip += '\n';
        }
        tip += TrafficText(*traffic_.Moved());
    }
    return tip;
}

void DisplayPresenter::RefreshDisplays() {
    RefreshDisplay(DisplaySide::Left);
    RefreshDisplay(DisplaySide::Right);
}

// The single place that chooses where a time goes. In the Shown state each side draws its own box;
// in the others one followed counter is shown, and the call for the left side does that work.
void DisplayPresenter::RefreshDisplay(DisplaySide side) {
    const SetupEntry& setup = account_.Current();
    if (State() == DisplayState::Shown) {
        ShowTime(side, side == DisplaySide::Left ? LeftCounter(settings_)
                                                 : RightCounter(settings_, setup));
        // The caption held the time while the window was an icon; the first refresh after it is
        // shown puts the normal title back.
        if (!titleShown_) {
            ShowNormalTitle();
        }
        return;
    }
    // RefreshDisplays calls for both sides, so without this the followed time would be sent twice.
    if (side != DisplaySide::Left) {
        return;
    }
    if (IconicDisplayActive()) {
        ShowMinimizedTime();
        return;
    }
    // Minimized to an icon: the caption carries the followed time.
    const Counter followed = FollowedCounter(settings_, setup);
    surface_.SetTitle(DisplayText(account_.Live(followed)) + std::string(CounterLabel(followed)));
    // Tells the next refresh in the Shown state that the title has to be restored.
    titleShown_ = false;
}

void DisplayPresenter::ShowMinimizedTime() {
    const Counter followed = FollowedCounter(settings_, account_.Current());
    const std::string text = DisplayText(account_.Live(followed));
    if (standIn_ == DisplayState::Floating) {
        const TimeShown wanted{text, WarningColour()};
        if (floatTime_ != wanted) {
            floatTime_ = wanted;
            floating_.ShowTime(wanted.text, wanted.warning);
        }
        return;
    }
    std::string tip = TrayTip(account_.Current().Title, text, followed);
    // The countdown to the next billing unit, as a second line the limit does not cut.
    tip = TipWithCountdown(tip, account_);
    // The comparison covers title, time, label and countdown together, so a change in any of them
    // resends the whole tip.
    if (trayTip_ != tip) {
        tray_.SetTip(tip);
        trayTip_ = std::move(tip);
    }
}

// The tray has no captions to set, as its tip names the counter itself. A window minimized to its
// icon still gets its box captions, because standIn_ is Shown then.
void DisplayPresenter::UpdateBoxLabels() {
    if (standIn_ == DisplayState::Tray) {
        return;
    }
    if (standIn_ == DisplayState::Floating) {
        const Counter followed = FollowedCounter(settings_, account_.Current());
        floating_.SetCaption(FloatCaption(followed));
        // A new caption means a new counter may be followed, so its time is fetched at once.
        RefreshDisplay(DisplaySide::Left);
        return;
    }
    const bool followsLeft = settings_.FollowedDisplayCode() == FollowedDisplay::Left;
    const auto caption = [](Counter counter, bool followed) {
        const std::string text(CounterBoxCaption(counter));
        // The brackets mark the followed box even where the highlight is withheld: "Today" would
        // become "[Today]".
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
    // The tray icon goes only once the new icon is there, so that a failed load never leaves
    // the hidden window without its way back.
    if (wanted == iconKind_ || !surface_.SetIcon(wanted)) {
        return;
    }
    iconKind_ = wanted;
    if (standIn_ == DisplayState::Tray) {
        tray_.Remove();
        tray_.Add(iconKind_);
        // The replaced icon has lost its tip; forgetting the old one makes the refresh send it
        // again even if the text is the same.
        trayTip_ = std::string();
        RefreshDisplay(DisplaySide::Left);
    }
}

}  // namespace dialtally

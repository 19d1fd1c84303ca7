// What the presenter makes of the engine's facts: the Start/Stop text, the controls a start
// or stop leaves usable, the lamps and the icon of a tick, the indicators and a new setup;
// and of the settings' changes, whoever made them.
#include "presenter/display_presenter.h"

namespace dialtally {

void DisplayPresenter::SettingsChanged(const SettingsChange& change) {
    using S = GeneralSettings;
    const bool followed = change.Wrote(KeyOf(&S::IconMode));
    if (followed) {
        selected_ = FollowedSide();
    }
    if (followed || change.Wrote(KeyOf(&S::SessMode)) || change.Wrote(KeyOf(&S::DisplayMode))) {
        UpdateBoxLabels();
        RefreshDisplays();
    }
    if (change.Wrote(KeyOf(&S::StayOnTop))) {
        surface_.ShowStayOnTop(settings_.StayOnTop != 0);
    }
    if (change.Wrote(KeyOf(&S::Mode))) {
        ShowStartStopState();
    }
}

void DisplayPresenter::ShowStartStopState() {
    if (account_.Timing() || account_.TimerArmed()) {
        surface_.SetStartStopText("Stop");
    } else {
        surface_.SetStartStopText(settings_.IsManual() ? "Start" : "Auto");
    }
}

void DisplayPresenter::TimingStarted(TimingSource source, bool newSession) {
    ShowTimingControls(source, true);
    if (source != TimingSource::Carrier && newSession) {
        MinimizeIfAsked();
    }
}

void DisplayPresenter::ShowTimingControls(TimingSource source, bool timing) {
    // A carrier times only while armed: Start/Stop says so already, and Launch stays usable
    // to hang up the connection.
    if (source == TimingSource::Carrier) {
        return;
    }
    ShowStartStopState();
    if (source == TimingSource::LaunchedProgram) {
        // While the program runs, its end stops the session, not the button.
        surface_.EnableStartStop(!timing);
    }
    surface_.EnableLaunch(!timing);
    surface_.EnableSetupControls(!timing);
}

void DisplayPresenter::DetectionArmed(ArmedBy by) {
    ShowStartStopState();
    surface_.EnableSetupControls(false);
    // Armed as the program starts, the window stays.
    if (by == ArmedBy::Command) {
        MinimizeIfAsked();
    }
}

void DisplayPresenter::DetectionDisarmed() {
    ShowStartStopState();
    surface_.EnableSetupControls(true);
}

void DisplayPresenter::MinimizeIfAsked() {
    if (settings_.MinOnStart != 0) {
        surface_.PostMinimize();
    }
}

void DisplayPresenter::Ticked(const TickReport& report) {
    // The icon of a minimized window, or the tray's, carries the prime and warning state;
    // shown, the window has its prime lamp for that.
    if (IsIconic() ||
        (IconicDisplayActive() && settings_.MinimizedDisplayCode() == MinimizedDisplay::Tray)) {
        UpdateWindowIcon();
    } else if (account_.Current().PrimeEnable != 0) {
        ShowPrimeLamp();
    }
    if (report.carrier) {
        SetLamp(Lamp::Carrier, *report.carrier);
    }
    if (account_.Timing()) {
        RefreshDisplays();
    }
    if (report.warningReached) {
        notices_.WarningReached(account_.Current().Title, account_.LiveSession());
    }
    if (report.connectionDropped) {
        notices_.ConnectionDropped(account_.Current().Title);
    }
}

void DisplayPresenter::ShowPrimeLamp() {
    if (IconicDisplayActive() || IsIconic()) {
        return;
    }
    SetLamp(Lamp::Prime, account_.Current().PrimeEnable != 0 && account_.InPrimeTime());
}

void DisplayPresenter::IndicatorsRead(const IndicatorReading& reading) {
    surface_.EnableLampLabel(Lamp::Carrier, !settings_.IsManual());
    SetLamp(Lamp::Carrier, reading.carrier);
    const SetupEntry& setup = account_.Current();
    const bool prime = setup.PrimeEnable != 0;
    surface_.EnableLampLabel(Lamp::Prime, prime);
    if (prime) {
        ShowPrimeLamp();
    } else {
        SetLamp(Lamp::Prime, false);
    }
    ShowConnection(reading.connected);
    // A launched program's watch, or a timed session, keeps Launch as it is.
    if (account_.Watch().state < WatchState::Launched && !account_.Timing()) {
        surface_.EnableLaunch(setup.LaunchEnable != 0);
    }
    UpdateBoxLabels();
}

void DisplayPresenter::SetupChanged(SetupChange change, const IndicatorReading& reading) {
    if (change == SetupChange::Edited) {
        ShowCallCounts();
    }
    IndicatorsRead(reading);
    RefreshDisplays();
    if (change == SetupChange::Switched) {
        surface_.EnableLaunch(account_.Current().LaunchEnable != 0);
        ShowCallCounts();
    }
    UpdateWindowIcon();
}

void DisplayPresenter::ShowConnection(bool connected) {
    surface_.SetLaunchText(connected ? "Hang Up" : "Launch");
}

}  // namespace dialtally

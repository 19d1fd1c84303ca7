#include "ui/window_opening.h"

#include <QScreen>

#include "platform/qt/screen_fit.h"
#include "ui/window_placement.h"

namespace dialtally {

void PlaceMainWindow(QWidget& window, const GeneralSettings& settings) {
    const QRect screen = window.screen()->geometry();
    const QSize size = window.frameGeometry().size();
    const WindowPoint position = ClampToScreen(StoredWindowPosition(settings.WinPos), size.width(),
                                               size.height(), screen.width(), screen.height());
    const QPoint place = settings.StayOnTop != 0 || settings.SaveWinPos != 0
                             ? QPoint(position.x, position.y)
                             : screen.center() - QPoint(size.width() / 2, size.height() / 2);
    // The clamp keeps the right and bottom edges as they always were; a position left of or
    // above the screen, or a panel in the way, is for the available area to settle.
    window.move(FittedInto(QRect(place, size), window.screen()->availableGeometry()).topLeft());
}

void WindowOpening::Open() {
    Fill();
    PlaceMainWindow(parts_.window, parts_.settings);
    ShowFirstDisplay();
    parts_.presenter.UpdateWindowIcon();
}

void WindowOpening::Fill() {
    DisplayPresenter& presenter = parts_.presenter;
    presenter.ShowSetupList();
    presenter.ShowNormalTitle();
    presenter.ShowStartStopState();
    if (parts_.account.TimerArmed()) {
        presenter.EnableSetupControls(false);
    }
    parts_.controller.SetStayOnTop(parts_.settings.StayOnTop == 1);
    presenter.ShowCallCounts();
    parts_.engine.ReadIndicators();
    // The colour and the icon show a warning the loaded totals have reached from the start.
    parts_.engine.CheckWarnings();
    presenter.RefreshDisplays();
    presenter.UpdateWindowIcon();
}

void WindowOpening::ShowFirstDisplay() {
    const CommandLine& commandLine = parts_.commandLine;
    if (commandLine.hidden) {
        return;
    }
    const GeneralSettings& settings = parts_.settings;
    const bool minimized = settings.Minimized != 0 &&
                           (settings.CmdLineMin == 0 || commandLine.setupNumber.has_value());
    parts_.presenter.OpenWindow(minimized);
    if (!minimized) {
        parts_.engine.ReadIndicators();
    }
}

}  // namespace dialtally

#include "ui/program_graph.h"

#include <QCoreApplication>
#include <QWindow>

#include "config/configuration.h"
#include "ui/popup_menu.h"
#include "ui/save_context.h"
#include "ui/window_commands.h"

namespace dialtally {

namespace {

LoadedConfiguration Load(const ConfigStore& store, WallClock& wallClock,
                         const CommandLine& commandLine) {
    LoadedConfiguration loaded;
    LoadConfiguration(store.Document(), wallClock.LocalNow(), commandLine.setupNumber.has_value(),
                      loaded.settings, loaded.setups);
    return loaded;
}

// A problem a part meets while it runs, told in a box under `caption`.
ConfigStore::Reporter ReportAs(LaterReports& reports, const char* caption) {
    return [&reports, caption](const std::string& message) { reports.Report(caption, message); };
}

}  // namespace

// Below, `services` and `commandLine` are the members, made first from these two.
ProgramGraph::ProgramGraph(const ProgramServices& system, const CommandLine& request)
    : services(system),
      commandLine(request),
      start{.namedSetup = commandLine.setupNumber.has_value(), .launch = commandLine.launch},
      window(commandLine.hidden),
      reports(services.boxes),
      notices(services.notifier, model),
      saveFailure(reports, notices),
      store(
          services.paths.configFile,
          [this](const std::string& message) { saveFailure.Tell(message); }, services.diagnostics,
          ReportAs(reports, "PASSWORD NOT SAVED")),
      config(Load(store, services.wallClock, commandLine)),
      model(std::move(config.settings)),
      settings(model.Settings()),
      savedOnChange(model, store),
      autostart(model, AutostartEntry::DesktopLocation(),
                QCoreApplication::applicationFilePath().toStdString(),
                ReportAs(reports, "AUTOSTART NOT CHANGED")),
      setups(config.setups),
      serialPorts(ReadSerialPorts({services.paths.programDir, "/etc/dialtally"},
                                  ReportAs(reports, "SYSTEM.INI NOT READ"))),
      captureFile(CaptureFilePath(settings.GrabName, services.paths)),
      serialTable(settings.SerialStatusTable, ReportAs(reports, "SERIAL STATUS NOT READ")),
      remoteAccess(services.remoteAccess(settings)),
      carrier(model, setups, serialPorts, {services.portLines, serialTable}, *remoteAccess,
              connectDialogActivity, services.diagnostics),
      traffic(services.interfaceCounters, [this] { return carrier.ConnectionInterface(); }),
      connectDialog({.parent = window,
                     .settings = model,
                     .setups = setups,
                     .store = store,
                     .remoteAccess = *remoteAccess,
                     .carrier = carrier,
                     .boxes = services.boxes,
                     .keyring = keyring,
                     .activity = connectDialogActivity}),
      account(setups),
      floating(model),
      presenter(account, settings, setups, traffic, window, floating, tray, notices,
                commandLine.hidden),
      capture(settings, account, services.clipboard, captureFile,
              ReportAs(reports, "CAPTURE ERROR")),
      recorder(account, setups, settings, store, services.wallClock, services.desktopProfile,
               services.paths.programDir, ReportAs(reports, "LOG ERROR"), traffic),
      log(recorder, services.desktopProfile, services.launcher, services.paths.viewer),
      dialogs(window),
      summary({.window = window,
               .account = account,
               .carrier = carrier,
               .settings = settings,
               .setups = setups,
               .recorder = recorder,
               .traffic = traffic,
               .desktopProfile = services.desktopProfile,
               .wallClock = services.wallClock,
               .paths = services.paths}),
      save({.store = store,
            .failure = saveFailure,
            .window = window,
            .settings = settings,
            .setups = setups}),
      end({.window = window,
           .settings = settings,
           .presenter = presenter,
           .summary = summary,
           .save = save,
           .reports = reports,
           .sounds = services.sounds}),
      watchedProcess(services.processes),
      engine(model, setups, account,
             {.clock = services.clock,
              .wallClock = services.wallClock,
              .sounds = services.sounds,
              .timers = services.timers,
              .view = presenter,
              .host = end,
              .carrier = carrier,
              .capture = capture,
              .processes = watchedProcess,
              .recorder = recorder,
              .start = start}),
      launchWatch(
          watchedProcess, [this](int64_t pid) { engine.WatchLaunchedProcess(pid); },
          [this](int64_t pid) { engine.LaunchedProcessEnded(pid); }),
      programLaunch(services.starter, services.boxes, launchWatch),
      controller(engine, presenter, model, window, services.boxes, dialogs, connectDialogActivity),
      launchCommand(engine, settings, programLaunch, launchWatch, presenter,
                    {.setups = setups,
                     .entries = *remoteAccess,
                     .connectDialog = connectDialog,
                     .boxes = services.boxes}),
      startup(engine, settings, services.timers, start, [this] { launchCommand.Run(); }),
      opening({.window = window,
               .presenter = presenter,
               .engine = engine,
               .controller = controller,
               .settings = settings,
               .account = account,
               .commandLine = commandLine}),
      pageSound(services.sounds),
      configure(model, {.window = window,
                        .presenter = presenter,
                        .captureFile = captureFile,
                        .paths = services.paths,
                        .recorder = recorder,
                        .log = log,
                        .engine = engine,
                        .store = store,
                        .setups = setups,
                        .boxes = services.boxes,
                        .sounds = services.sounds,
                        .dialogs = dialogs,
                        .pageSound = pageSound}),
      edit(model, {.account = account,
                   .window = window,
                   .engine = engine,
                   .presenter = presenter,
                   .store = store,
                   .setups = setups,
                   .boxes = services.boxes,
                   .pageSound = pageSound,
                   .dialogs = dialogs,
                   .wallClock = services.wallClock,
                   .entries = *remoteAccess,
                   .passwords = connectDialog.PasswordKeeper()}),
      menuHost({.configure = configure,
                .edit = edit,
                .launch = launchCommand,
                .summary = summary,
                .floating = floating,
                .engine = engine,
                .account = account,
                .window = window,
                .boxes = services.boxes}),
      menus(controller, engine, presenter, model, log, connectDialogActivity, menuHost) {
    WireParts();
}

void ProgramGraph::WireParts() {
    model.Follow(savedOnChange);
    model.Follow(autostart);
    model.Follow(presenter);
    carrier.ShowConnectionOn(presenter);
    ConnectCommands(window, controller);
    QObject::connect(&window, &CMainDlg::ConfigureClicked, &window,
                     [this] { configure.Command().Run(); });
    QObject::connect(&window, &CMainDlg::EditClicked, &window, [this] { edit.Command().Run(); });
    QObject::connect(&window, &CMainDlg::LaunchClicked, &window, [this] { launchCommand.Run(); });
    ConnectPopupMenu(window, menus);
    QObject::connect(&floating, &QtFloatDisplay::MenuRequested, &window, [this](QPoint at) {
        OpenPopupMenu(menus, MenuOrigin::FloatingDialog, at, &window);
    });
    ServePopupMenu(tray.PopupMenu(), menus, MenuOrigin::Tray);
    // Placed again by its real outer size once the window manager has framed it; the floating
    // window opens by the same frame.
    QObject::connect(&window, &CMainDlg::FrameKnown, &window, [this] {
        PlaceMainWindow(window, settings);
        if (const QWindow* handle = window.windowHandle();
            handle != nullptr && !handle->frameMargins().isNull()) {
            floating.RememberFrame(FrameFromMargins(handle->frameMargins()));
        }
    });
    QObject::connect(&floating, &QtFloatDisplay::RestoreRequested, &window,
                     [this] { controller.RestoreRequest(RestoreFrom::MinimizedDisplay); });
    QObject::connect(&tray, &QtTrayIcon::RestoreRequested, &window,
                     [this] { controller.RestoreRequest(RestoreFrom::MinimizedDisplay); });
}

}  // namespace dialtally

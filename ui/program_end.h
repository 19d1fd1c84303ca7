#pragma once

#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "platform/sound_player.h"
#include "presenter/display_presenter.h"
#include "ui/full_save.h"
#include "ui/later_reports.h"
#include "ui/main_dialog.h"
#include "ui/summary_command.h"

namespace dialtally {

// The end of the program once the engine has ended the session: the summary if asked for,
// the full save, and the end of the event loop once its messages have been answered.
class ProgramEnd final : public EngineHost {
  public:
    struct Parts {
        CMainDlg& window;
        const GeneralSettings& settings;
        DisplayPresenter& presenter;
        SummaryCommand& summary;
        FullSave& save;
        LaterReports& reports;
        SoundPlayer& sounds;
    };
    // How long messages of an end asked for from outside wait for someone to read them.
    static constexpr int kUnattendedReportMs = 15000;

    explicit ProgramEnd(Parts parts) : parts_(parts) {}

    // The end that follows came from outside (a second start with -X, a signal, the desktop
    // ending the session): no summary, and nobody may be at the screen to answer.
    void FromOutside() { cause_ = Cause::Outside; }
    // What the program ends with: 1 when the full save failed.
    int ExitCode() const { return parts_.save.Failed() ? 1 : 0; }

    // EngineHost
    void FinishExit() override;

  private:
    enum class Cause { User, Outside };
    enum class State { Running, Ending };

    void End();

    Parts parts_;
    Cause cause_ = Cause::User;
    State state_ = State::Running;
};

}  // namespace dialtally

#include "ui/program_menu_host.h"

#include "settings/reset_dialog.h"

namespace dialtally {

void ProgramMenuHost::ResetTimersCommand() {
    CResetDlg reset(&parts_.window, parts_.account.Current().PrimeEnable != 0, parts_.boxes);
    if (const std::optional<ResetChoice> choice = reset.Run()) {
        parts_.engine.ResetTimers(*choice);
    }
}

}  // namespace dialtally

#include "settings/edit_exchange.h"

#include "config/text_encoding.h"
#include "core/reset_text.h"
#include "core/setup_keys.h"

namespace dialtally {

SetupEdit SetupEditOf(const SetupTable& setups, int index, int32_t sessionTime,
                      int32_t allDaysSame) {
    const SetupEntry& stored = setups.Entry(index);
    SetupEdit edit;
    if (setups.IsPlaceholder(index)) {
        edit.Title = "Connection " + std::to_string(index + 1);
        edit.TodayDOY = stored.TodayDOY;
        edit.AutoDial = stored.AutoDial;
        edit.ResetData = stored.ResetData;
        edit.ResetDay = stored.ResetDay;
    } else {
        static_cast<SetupEntry&>(edit) = stored;
        edit.Title = std::string(CutToCharacters(stored.Title, kTitleLimit));
        edit.resetText = ResetTextOf(stored.ResetMode, stored.ResetData);
        edit.SessionTime = sessionTime;
    }
    edit.position = index + 1;
    edit.AllDaysSame = allDaysSame;
    return edit;
}

SetupEntry EditedSetup(const SetupEdit& edit, const SetupEntry& stored, const LocalTime& today) {
    SetupEntry setup = edit;
    // An emptied program text leaves the program as it was; an emptied batch list removes it.
    if (setup.LaunchProgram.empty()) {
        setup.LaunchProgram = stored.LaunchProgram;
    }
    setup.PrimeDays &= kWeekdayBits;
    ApplyResetText(setup.ResetMode, edit.resetText, today, setup);
    return setup;
}

}  // namespace dialtally

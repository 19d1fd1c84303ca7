#include "ui/save_context.h"

namespace dialtally {

SaveContext ProgramSaveContext(const QWidget& window, const GeneralSettings& settings,
                               const SetupTable& setups) {
    SaveContext context{setups.RealCount(), setups.CurrentSetup(), std::nullopt};
    if (!window.isMinimized() && window.isVisible() && settings.SaveWinPos != 0) {
        const QRect frame = window.frameGeometry();
        context.windowPosition = WindowRect{frame.x(), frame.y(), frame.width(), frame.height()};
    }
    return context;
}

bool SaveProgramConfiguration(ConfigStore& store, const QWidget& window,
                              const GeneralSettings& settings, const SetupTable& setups,
                              bool withSetups) {
    WriteConfiguration(store.Document(), settings, setups,
                       ProgramSaveContext(window, settings, setups), withSetups);
    return store.Save();
}

}  // namespace dialtally

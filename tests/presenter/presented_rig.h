#pragma once

#include <vector>

#include "presenter/display_presenter.h"
#include "presenter/main_controller.h"
#include "tests/support/engine_rig.h"
#include "tests/support/recording_surface.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally::testing {

class CountingDialogs final : public ModalDialogs {
  public:
    void ShowAbout() override { ++abouts; }
    void ShowHelpContents() override { ++helps; }
    void ShowHelpTopic(int topic) override { helpTopics.push_back(topic); }
    int abouts = 0;
    int helps = 0;
    std::vector<int> helpTopics;
};

class FakeConnectDialog final : public ConnectDialogState {
  public:
    bool ConnectDialogActive() const override { return active; }
    bool active = false;
};

// The engine on fake clocks with the presenter as its view, the controller, and a window that
// draws what the presenter says: a recording one, or the real one. The presenter follows the
// settings' changes, as in the program.
template <class Surface>
struct PresentedRig : EngineRig {
    PresentedRig() : EngineRig(EngineParts{nullptr, nullptr, &presenter}) {
        model.Follow(presenter);
    }

    // The rig's own window and presenter, in place of the base rig's.
    Surface surface;
    RecordingFloat floating;
    RecordingTray tray;
    DisplayPresenter presenter{account,  settings, setups,  traffic, surface,
                               floating, tray,     notices, false};
    ScriptedBoxes boxes;
    CountingDialogs dialogs;
    FakeConnectDialog connectDialog;
    MainController controller{engine, presenter, model, surface, boxes, dialogs, connectDialog};
};

}  // namespace dialtally::testing

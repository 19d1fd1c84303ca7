#pragma once

#include <functional>
#include <memory>

#include "config/program_paths.h"
#include "core/general_settings.h"
#include "dialup/remote_access.h"
#include "platform/clipboard.h"
#include "platform/desktop_profile.h"
#include "platform/diagnostics.h"
#include "platform/interface_counters.h"
#include "platform/message_boxes.h"
#include "platform/milli_clock.h"
#include "platform/modem_status.h"
#include "platform/notifier.h"
#include "platform/process_table.h"
#include "platform/program_launcher.h"
#include "platform/sound_player.h"
#include "platform/wall_clock.h"
#include "platform/window_timers.h"

namespace dialtally {

// Everything the program uses of the system, built once by main() (or by a test) and handed
// to the application.
struct ProgramServices {
    MilliClock& clock;
    WallClock& wallClock;
    WindowTimers& timers;
    SoundPlayer& sounds;
    MessageBoxes& boxes;
    Clipboard& clipboard;
    ProgramLauncher& launcher;
    // Starts the setups' programs and knows the processes it started.
    ProcessStarter& starter;
    ProcessTable& processes;
    DesktopProfile& desktopProfile;
    // The modem's lines read from its device (CarrierMode 0).
    ModemStatusReader& portLines;
    // The byte counters of the network interfaces, for the traffic of each session.
    InterfaceCounters& interfaceCounters;
    // The dial-up service that the loaded settings choose.
    std::function<std::unique_ptr<RemoteAccess>(const GeneralSettings&)> remoteAccess;
    ProgramPaths paths;
    // The diagnostic log, off unless a logging rule switches a topic on.
    Diagnostics& diagnostics;
    // The desktop's notification service.
    Notifier& notifier;
};

}  // namespace dialtally

#pragma once

#include <cstdint>
#include <string>

#include "core/general_settings.h"

namespace dialtally {

// The Configure sheet's working copy: the general settings in the shape the six pages show
// them. Each page binds its own members of the one record.
struct ConfigureValues {
    // General
    int32_t modeIndex = 0;  // 0 manual, 1 automatic detection
    int32_t portIndex = 0;  // serial port 1 to 4 as 0 to 3; -1 when none is selected
    int32_t Grabber = 0;
    int32_t GrabCarrier = 0;
    std::string GrabName;  // the capture file path in use
    // Start
    int32_t Minimized = 0;
    int32_t CmdLineMin = 0;
    int32_t CDExit = 0;
    int32_t CmdLineExit = 0;
    int32_t ShowSummary = 0;
    int32_t ExitPrompt = 0;
    int32_t MinOnStart = 0;
    int32_t StartOnLaunch = 0;
    int32_t AppLaunch = 0;
    // Display
    int32_t FloatIcon = 0;
    int32_t FDOnTop = 0;
    int32_t StayOnTop = 0;
    int32_t SaveWinPos = 0;
    int32_t Reset = 0;
    // Log
    int32_t LogFile = 0;
    int32_t LogRecFmt = 0;
    int32_t LogMode = 0;
    uint32_t logItems = 0;  // the eight item bits of LogOpt
    // Sound
    int32_t EnabWarnSnd = 0;
    std::string WavFile;
    int32_t WarnInt = 1;
    int32_t EnabStrtSnd = 0;
    std::string StartSound;
    int32_t EnabStopSnd = 0;
    std::string EndSound;
    // Security
    int32_t P1 = 0;
    int32_t P2 = 0;
    std::string newPassword;  // empty: the stored password stays
    bool passwordStored = false;
};

inline constexpr uint32_t kLogItemBits = 0xFF;

// The copy into the pages; `captureFile` is the capture file the program writes to.
ConfigureValues ConfigureValuesOf(const GeneralSettings& settings, const std::string& captureFile);

// The copy back after OK. A new password is stored as its hash; with neither sheet locked no
// password is kept at all, so that turning a lock on again asks for a new one.
void ApplyConfigureValues(const ConfigureValues& values, GeneralSettings& settings);

}  // namespace dialtally

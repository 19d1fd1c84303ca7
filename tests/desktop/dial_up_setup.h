#pragma once

#include <string>

#include "config/scrambler.h"
#include "core/general_settings.h"

namespace dialtally::testing {

// A configuration file of one setup in automatic mode whose Launch dials the simulated modem,
// with the user name "bob" and `storedPassword` as the file keeps it (scrambled). `dialling` is
// what the [GENERAL] section adds (the redial keys), `modemScript` what the modem does.
inline std::string DialUpSetup(const std::string& storedPassword, const std::string& dialling,
                               const std::string& modemScript) {
    return "[GENERAL]\nVersion=3.0\nNumEntries=1\nMode=0\nMinimized=0\nMinOnStart=0\n"
           "StartOnLaunch=1\nShowSummary=0\nExitPrompt=0\nEnabStrtSnd=0\nEnabStopSnd=0\n"
           "SavePassword=1\n" +
           dialling +
           "[CONNECT1]\nTitle=ISP\nLaunchEnable=1\nLaunchNormPgm=0\n"
           "LaunchProgram=\"Simulated Modem\"\nAutoDial=1\nCDelay=0\nUsername=bob\nPassword=" +
           storedPassword + "\n[LINUX]\nRemoteAccess=simulated\nSimulatedModem=" + modemScript +
           "\n";
}

// A password scrambled as a saved one is in the file.
inline std::string Scrambled(const std::string& password) {
    const GeneralSettings defaults;
    return Scrambler(defaults.ScrambleKey, defaults.ScrambleMask).Scramble(password);
}

}  // namespace dialtally::testing

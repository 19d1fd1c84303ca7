#include "settings/configure_values.h"

#include "config/lock_password.h"

namespace dialtally {

ConfigureValues ConfigureValuesOf(const GeneralSettings& s, const std::string& captureFile) {
    ConfigureValues v;
    v.modeIndex = s.Mode != 0 ? 0 : 1;
    v.portIndex = s.Port - 1;
    v.Grabber = s.Grabber;
    v.GrabCarrier = s.GrabCarrier;
    v.GrabName = captureFile;
    v.Minimized = s.Minimized;
    v.CmdLineMin = s.CmdLineMin;
    v.CDExit = s.CDExit;
    v.CmdLineExit = s.CmdLineExit;
    v.ShowSummary = s.ShowSummary;
    v.ExitPrompt = s.ExitPrompt;
    v.MinOnStart = s.MinOnStart;
    v.StartOnLaunch = s.StartOnLaunch;
    v.AppLaunch = s.AppLaunch;
    v.FloatIcon = s.FloatIcon;
    v.FDOnTop = s.FDOnTop;
    v.StayOnTop = s.StayOnTop;
    v.SaveWinPos = s.SaveWinPos;
    v.Reset = s.Reset;
    v.LogFile = s.LogFile;
    v.LogRecFmt = s.LogRecFmt;
    v.LogMode = s.LogMode;
    v.logItems = s.LogOpt & kLogItemBits;
    v.EnabWarnSnd = s.EnabWarnSnd;
    v.WavFile = s.WavFile;
    v.WarnInt = s.WarnInt;
    v.EnabStrtSnd = s.EnabStrtSnd;
    v.StartSound = s.StartSound;
    v.EnabStopSnd = s.EnabStopSnd;
    v.EndSound = s.EndSound;
    v.P1 = s.P1;
    v.P2 = s.P2;
    v.passwordStored = !s.P3.empty();
    return v;
}

void ApplyConfigureValues(const ConfigureValues& v, GeneralSettings& s) {
    s.Mode = v.modeIndex == 0 ? 1 : 0;
    s.Port = v.portIndex + 1;
    s.Grabber = v.Grabber;
    s.GrabCarrier = v.GrabCarrier;
    s.GrabName = v.GrabName;
    s.Minimized = v.Minimized;
    s.CmdLineMin = v.CmdLineMin;
    s.CDExit = v.CDExit;
    s.CmdLineExit = v.CmdLineExit;
    s.ShowSummary = v.ShowSummary;
    s.ExitPrompt = v.ExitPrompt;
    s.MinOnStart = v.MinOnStart;
    s.StartOnLaunch = v.StartOnLaunch;
    s.AppLaunch = v.AppLaunch;
    s.FloatIcon = v.FloatIcon;
    s.FDOnTop = v.FDOnTop;
    s.StayOnTop = v.StayOnTop;
    s.SaveWinPos = v.SaveWinPos;
    s.Reset = v.Reset;
    s.LogFile = v.LogFile;
    s.LogRecFmt = v.LogRecFmt;
    s.LogMode = v.LogMode;
    s.LogOpt = v.logItems & kLogItemBits;
    s.EnabWarnSnd = v.EnabWarnSnd;
    s.WavFile = v.WavFile;
    s.WarnInt = v.WarnInt;
    s.EnabStrtSnd = v.EnabStrtSnd;
    s.StartSound = v.StartSound;
    s.EnabStopSnd = v.EnabStopSnd;
    s.EndSound = v.EndSound;
    s.P1 = v.P1;
    s.P2 = v.P2;
    if (s.P1 == 0 && s.P2 == 0) {
        s.P3.clear();
    } else if (!v.newPassword.empty()) {
        s.P3 = LockPassword::Hash(v.newPassword);
    }
}

}  // namespace dialtally

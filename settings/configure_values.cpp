#include "settings/configure_values.h"

#include <array>
#include <utility>

#include "config/lock_password.h"

namespace dialtally {

namespace {

using S = GeneralSettings;
using V = ConfigureValues;

// The settings that the pages show as they are stored, each beside its working copy.
template <class T>
using Same = std::pair<T S::*, T V::*>;

constexpr std::array kSameNumbers{
    Same<int32_t>{&S::Grabber, &V::Grabber},
    Same<int32_t>{&S::GrabCarrier, &V::GrabCarrier},
    Same<int32_t>{&S::Minimized, &V::Minimized},
    Same<int32_t>{&S::CmdLineMin, &V::CmdLineMin},
    Same<int32_t>{&S::CDExit, &V::CDExit},
    Same<int32_t>{&S::CmdLineExit, &V::CmdLineExit},
    Same<int32_t>{&S::ShowSummary, &V::ShowSummary},
    Same<int32_t>{&S::ExitPrompt, &V::ExitPrompt},
    Same<int32_t>{&S::MinOnStart, &V::MinOnStart},
    Same<int32_t>{&S::StartOnLaunch, &V::StartOnLaunch},
    Same<int32_t>{&S::AppLaunch, &V::AppLaunch},
    Same<int32_t>{&S::FloatIcon, &V::FloatIcon},
    Same<int32_t>{&S::FDOnTop, &V::FDOnTop},
    Same<int32_t>{&S::StayOnTop, &V::StayOnTop},
    Same<int32_t>{&S::SaveWinPos, &V::SaveWinPos},
    Same<int32_t>{&S::Reset, &V::Reset},
    Same<int32_t>{&S::LogFile, &V::LogFile},
    Same<int32_t>{&S::LogRecFmt, &V::LogRecFmt},
    Same<int32_t>{&S::LogMode, &V::LogMode},
    Same<int32_t>{&S::EnabWarnSnd, &V::EnabWarnSnd},
    Same<int32_t>{&S::WarnInt, &V::WarnInt},
    Same<int32_t>{&S::EnabStrtSnd, &V::EnabStrtSnd},
    Same<int32_t>{&S::EnabStopSnd, &V::EnabStopSnd},
    Same<int32_t>{&S::P1, &V::P1},
    Same<int32_t>{&S::P2, &V::P2},
};

constexpr std::array kSameTexts{
    Same<std::string>{&S::WavFile, &V::WavFile},
    Same<std::string>{&S::StartSound, &V::StartSound},
    Same<std::string>{&S::EndSound, &V::EndSound},
};

template <class Pairs>
void CopyIn(const Pairs& pairs, const S& from, V& to) {
    for (const auto& [setting, working] : pairs) {
        to.*working = from.*setting;
    }
}

template <class Pairs>
void CopyBack(const Pairs& pairs, const V& from, S& to) {
    for (const auto& [setting, working] : pairs) {
        to.*setting = from.*working;
    }
}

}  // namespace

ConfigureValues ConfigureValuesOf(const GeneralSettings& s, const std::string& captureFile) {
    ConfigureValues v;
    CopyIn(kSameNumbers, s, v);
    CopyIn(kSameTexts, s, v);
    v.modeIndex = s.Mode != 0 ? 0 : 1;
    v.portIndex = s.Port - 1;
    v.GrabName = captureFile;
    v.logItems = s.LogOpt & kLogItemBits;
    v.passwordStored = !s.P3.empty();
    return v;
}

void ApplyConfigureValues(const ConfigureValues& v, GeneralSettings& s) {
    CopyBack(kSameNumbers, v, s);
    CopyBack(kSameTexts, v, s);
    s.Mode = v.modeIndex == 0 ? 1 : 0;
    s.Port = v.portIndex + 1;
    s.GrabName = v.GrabName;
    s.LogOpt = v.logItems & kLogItemBits;
    if (s.P1 == 0 && s.P2 == 0) {
        s.P3.clear();
    } else if (!v.newPassword.empty()) {
        s.P3 = LockPassword::Hash(v.newPassword);
    }
}

}  // namespace dialtally

#include "core/settings_model.h"

#include <algorithm>

namespace dialtally {

namespace {

using S = GeneralSettings;

int32_t Flag(bool on) {
    return on ? 1 : 0;
}

int32_t Toggled(int32_t flag) {
    return flag != 0 ? 0 : 1;
}

}  // namespace

bool SettingsChange::Wrote(const SettingKey& key) const {
    return std::find(keys_.begin(), keys_.end(), &key) != keys_.end();
}

template <class Value>
void SettingsModel::Write(SettingsChange& change, Value GeneralSettings::*member, Value value) {
    settings_.*member = std::move(value);
    change.Add(KeyOfMember(member));
}

void SettingsModel::Announce(const SettingsChange& change) {
    for (SettingsObserver* observer : observers_) {
        observer->SettingsChanged(change);
    }
}

void SettingsModel::Change(
    std::initializer_list<std::pair<int32_t GeneralSettings::*, int32_t>> writes) {
    SettingsChange change;
    for (const auto& [member, value] : writes) {
        Write(change, member, value);
    }
    Announce(change);
}

void SettingsModel::ChooseMinimizedDisplay(MinimizedDisplay display) {
    Change({{&S::FloatIcon, StoredNumber(display)}});
}

void SettingsModel::ChooseLeftCounter(LeftCounterChoice counter) {
    Change({{&S::IconMode, StoredNumber(FollowedDisplay::Left)},
            {&S::SessMode, StoredNumber(counter)}});
}

void SettingsModel::ChooseRightCounter(RightCounterChoice counter) {
    Change({{&S::IconMode, StoredNumber(FollowedDisplay::Right)},
            {&S::DisplayMode, StoredNumber(counter)}});
}

void SettingsModel::FollowDisplay(FollowedDisplay display) {
    Change({{&S::IconMode, StoredNumber(display)}});
}

void SettingsModel::SwitchLeftCounter() {
    const bool session = settings_.LeftCounterCode() == LeftCounterChoice::Session;
    Change({{&S::SessMode,
             StoredNumber(session ? LeftCounterChoice::Today : LeftCounterChoice::Session)}});
}

void SettingsModel::SwitchRightCounter(bool setupHasPrimeTime) {
    const bool prime = settings_.RightCounterCode() == RightCounterChoice::Prime;
    Change(
        {{&S::DisplayMode, StoredNumber(prime || !setupHasPrimeTime ? RightCounterChoice::Total
                                                                    : RightCounterChoice::Prime)}});
}

void SettingsModel::ShowTotalWithoutPrimeTime() {
    if (settings_.RightCounterCode() != RightCounterChoice::Total) {
        Change({{&S::DisplayMode, StoredNumber(RightCounterChoice::Total)}});
    }
}

void SettingsModel::SetStayOnTop(bool onTop) {
    Change({{&S::StayOnTop, Flag(onTop)}});
}

void SettingsModel::SetFloatingTitleBar(bool titleBar) {
    Change({{&S::FDTitle, Flag(titleBar)}});
}

void SettingsModel::SetFloatingOnTop(bool onTop) {
    Change({{&S::FDOnTop, Flag(onTop)}});
}

void SettingsModel::KeepIconPos(std::string iconPos) {
    SettingsChange change;
    Write(change, &S::IconPos, std::move(iconPos));
    Announce(change);
}

void SettingsModel::SetFloatingFont(FloatingFontRecord font) {
    SettingsChange change;
    Write(change, &S::FDitalic, font.italic);
    Write(change, &S::FDweight, font.weight);
    Write(change, &S::FDwidth, font.width);
    Write(change, &S::FDheight, font.height);
    Write(change, &S::FDface, std::move(font.face));
    Announce(change);
}

void SettingsModel::ToggleCapture() {
    Change({{&S::Grabber, Toggled(settings_.Grabber)}});
}

void SettingsModel::ToggleLog() {
    Change({{&S::LogFile, Toggled(settings_.LogFile)}});
}

void SettingsModel::FallBackToModemLines() {
    if (settings_.CarrierMode > StoredNumber(CarrierReading::SerialStatusTable)) {
        Change({{&S::CarrierMode, StoredNumber(CarrierReading::ModemLines)}});
    }
}

void SettingsModel::SetAllDaysSame(int32_t allDaysSame) {
    Change({{&S::AllDaysSame, allDaysSame}});
}

void SettingsModel::SetDialOptions(const DialOptions& options) {
    Change({{&S::SavePassword, options.savePassword},
            {&S::RedialEnable, options.redialEnable},
            {&S::RedialSecs, options.redialSecs},
            {&S::NoWinConnDlg, options.noWinConnDlg}});
}

void SettingsModel::ApplyConfigure(const GeneralSettings& edited) {
    const GeneralSettings before = settings_;
    const auto onSheet = [](const SettingKey& key) {
        return key.editedOn == EditedOn::ConfigureSheet;
    };
    for (const SettingKey& key : kGeneralSettingKeys) {
        if (onSheet(key)) {
            std::visit([&](auto member) { settings_.*member = edited.*member; }, key.member);
        }
    }
    settings_.LogOpt &= kLogItemBits;
    if (settings_.P1 == 0 && settings_.P2 == 0) {
        settings_.P3.clear();
    }
    // The sheet shows every one of its keys, so only those the user changed are told.
    SettingsChange change;
    for (const SettingKey& key : kGeneralSettingKeys) {
        if (onSheet(key) &&
            std::visit([&](auto member) { return settings_.*member != before.*member; },
                       key.member)) {
            change.Add(key);
        }
    }
    if (!change.Keys().empty()) {
        Announce(change);
    }
}

}  // namespace dialtally

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/general_settings.h"

namespace dialtally {

// The log items of LogOpt, as the Log page shows them.
inline constexpr uint32_t kLogItemBits = 0xFF;

// The keys that one change of the settings wrote, in the order it wrote them. A key may hold
// the value it had: a change says what the user or the program did, and the floating window
// that closes where it opened still keeps its position.
class SettingsChange {
  public:
    void Add(const SettingKey& key) { keys_.push_back(&key); }
    bool Wrote(const SettingKey& key) const;
    const std::vector<const SettingKey*>& Keys() const { return keys_; }

  private:
    std::vector<const SettingKey*> keys_;
};

// Told after each change, once the settings hold it.
class SettingsObserver {
  public:
    virtual void SettingsChanged(const SettingsChange& change) = 0;

  protected:
    ~SettingsObserver() = default;
};

// The [FONTS] keys of the floating display's font.
struct FloatingFontRecord {
    uint8_t italic = 0;
    int32_t weight = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string face;
};

// The connect dialog's own settings.
struct DialOptions {
    int32_t savePassword = 0;
    int32_t redialEnable = 0;
    int32_t redialSecs = 0;
    int32_t noWinConnDlg = 0;
};

// The general settings of the running program. Everyone reads them; only the changes below
// write them, each named for what the user or the program did, and each is told to the
// observers with the keys it wrote.
class SettingsModel {
  public:
    explicit SettingsModel(GeneralSettings initial = {}) : settings_(std::move(initial)) {}
    SettingsModel(const SettingsModel&) = delete;
    SettingsModel& operator=(const SettingsModel&) = delete;

    const GeneralSettings& Settings() const { return settings_; }
    // Observers are told in the order they began to follow.
    void Follow(SettingsObserver& observer) { observers_.push_back(&observer); }

    // The displays: the minimized display's kind, and the counter a display shows, which the
    // minimized display then follows.
    void ChooseMinimizedDisplay(MinimizedDisplay display);
    void ChooseLeftCounter(LeftCounterChoice counter);
    void ChooseRightCounter(RightCounterChoice counter);
    // A click on the box that the minimized display does not follow yet.
    void FollowDisplay(FollowedDisplay display);
    // A click on the followed box: the left one turns between session and today; the right
    // one shows prime time only where the setup has it and it does not show it yet.
    void SwitchLeftCounter();
    void SwitchRightCounter(bool setupHasPrimeTime);
    // Manual timing of a setup without prime time shows its total on the right.
    void ShowTotalWithoutPrimeTime();

    void SetStayOnTop(bool onTop);
    void SetFloatingTitleBar(bool titleBar);
    void SetFloatingOnTop(bool onTop);
    // Where the floating window was as it closed.
    void KeepIconPos(std::string iconPos);
    void SetFloatingFont(FloatingFontRecord font);

    void ToggleCapture();
    void ToggleLog();
    // A carrier reading above those the program knows, only possible by editing the file,
    // reads the modem's lines; CarrierMode is never saved, so the file keeps what it holds.
    void FallBackToModemLines();

    void SetAllDaysSame(int32_t allDaysSame);
    void SetDialOptions(const DialOptions& options);
    // The Configure sheet's OK: its own keys as the sheet left them, telling those it changed.
    // LogOpt keeps only the eight item bits the sheet shows, and with neither sheet locked no
    // password is kept, so that turning a lock on again asks for a new one.
    void ApplyConfigure(const GeneralSettings& edited);

  protected:
    // For a rig that arranges the settings as a configuration file would have given them.
    GeneralSettings& Stored() { return settings_; }

  private:
    template <class Value>
    void Write(SettingsChange& change, Value GeneralSettings::*member, Value value);
    void Announce(const SettingsChange& change);
    void Change(std::initializer_list<std::pair<int32_t GeneralSettings::*, int32_t>> writes);

    GeneralSettings settings_;
    std::vector<SettingsObserver*> observers_;
};

}  // namespace dialtally

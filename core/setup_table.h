#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/setup_entry.h"

namespace dialtally {

// A setup's dial-up user name and password (in its stored form); they travel with the setup
// when setups move to other positions.
struct DialCredentials {
    std::string Username;
    std::string Password;
};

// The setups in list order, with their titles (the setup list shows one item per entry) and
// the index of the current one. At most one placeholder, always last.
class SetupTable {
  public:
    static constexpr int kMaxEntries = 32;
    static constexpr std::string_view kPlaceholderTitle = "[New Entry]";
    static constexpr std::string_view kFirstSetupTitle = "Connection 1";

    // Building the table, as the configuration file is read: puts a fresh entry at `index`,
    // which must be the next free one.
    SetupEntry& CreateEntry(int index, std::string title);
    // Adds the placeholder when there is room; answers whether it did.
    bool AppendPlaceholder();

    // The changes of a setup's configuration, each named for what the user did. The counters
    // that timing folds into belong to the tick engine, which changes them through Current().
    //
    // The Edit sheet's OK: the setup takes the edited values; its credentials stay.
    void ApplyEdit(int index, const SetupEntry& edited);
    // The placeholder becomes `setup`; a new placeholder follows when there is room.
    void AddSetup(const SetupEntry& setup);
    // Removes the setup; the selection stays at `index` or moves to the new last entry.
    void DeleteSetup(int index);
    // What the connect dialog stores: the user name and password, the auto-dial switch.
    void SetDialCredentials(int index, DialCredentials credentials);
    void SetAutoDial(int index, int32_t autoDial);

    int LastIndex() const { return Size() - 1; }
    int Size() const { return static_cast<int>(slots_.size()); }
    bool HasPlaceholder() const { return hasPlaceholder_; }
    bool IsPlaceholder(int index) const { return hasPlaceholder_ && index == LastIndex(); }
    int RealCount() const { return Size() - (hasPlaceholder_ ? 1 : 0); }

    SetupEntry& Entry(int index) { return Slot(index).entry; }
    const SetupEntry& Entry(int index) const { return Slot(index).entry; }
    const std::string& Title(int index) const { return Entry(index).Title; }
    const DialCredentials& Credentials(int index) const { return Slot(index).credentials; }

    int CurrentSetup() const { return current_; }
    // Out-of-range selections fall back to the first setup.
    void SetCurrentSetup(int index);
    SetupEntry& Current() { return Entry(current_); }
    const SetupEntry& Current() const { return Entry(current_); }

  private:
    struct SetupSlot {
        SetupEntry entry;
        DialCredentials credentials;
    };
    SetupSlot& Slot(int index) { return slots_.at(static_cast<size_t>(index)); }
    const SetupSlot& Slot(int index) const { return slots_.at(static_cast<size_t>(index)); }

    std::vector<SetupSlot> slots_;
    bool hasPlaceholder_ = false;
    int current_ = 0;
};

}  // namespace dialtally

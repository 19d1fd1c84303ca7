/*
 * Grows, edits and shrinks the setup list. CreateEntry calls come first, for 0, 1, 2 and so on,
 * and AppendPlaceholder after them, because the placeholder is known only by being last.
 */
#include "core/setup_table.h"

#include <stdexcept>

namespace dialtally {

// The returned reference may dangle once another entry is added, since slots_ can reallocate.
SetupEntry& SetupTable::CreateEntry(int index, std::string title) {
    if (index != Size() || index >= kMaxEntries) {
        throw std::out_of_range("setup index out of sequence");
    }
    SetupSlot& slot = slots_.emplace_back();
    slot.entry.Title = std::move(title);
    return slot.entry;
}

bool SetupTable::AppendPlaceholder() {
    if (hasPlaceholder_ || Size() >= kMaxEntries) {
        return false;
    }
    CreateEntry(Size(), std::string(kPlaceholderTitle));
    hasPlaceholder_ = true;
    return true;
}

void SetupTable::ApplyEdit(int index, const SetupEntry& edited) {
    Entry(index) = edited;
}

void SetupTable::AddSetup(const SetupEntry& setup) {
    if (!hasPlaceholder_) {
        return;
    }
    slots_.back().entry = setup;
    hasPlaceholder_ = false;
    // At 32 entries this adds nothing, and further AddSetup calls return early.
    AppendPlaceholder();
}

void SetupTable::DeleteSetup(int index) {
    if (index < 0 || index > LastIndex() || Size() <= 1) {
        return;
    }
    if (IsPlaceholder(index)) {
        hasPlaceholder_ = false;
    }
    slots_.erase(slots_.begin() + index);
    // Of five entries, deleting 2 selects the old 3, now at 2; deleting 4 selects 3.
    current_ = index <= LastIndex() ? index : LastIndex();
}

void SetupTable::SetDialCredentials(int index, DialCredentials credentials) {
    Slot(index).credentials = std::move(credentials);
}

void SetupTable::SetAutoDial(int index, int32_t autoDial) {
    Entry(index).AutoDial = autoDial;
}

void SetupTable::SetCurrentSetup(int index) {
    current_ = (index >= 0 && index <= LastIndex()) ? index : 0;
}

}  // namespace dialtally

#include "core/setup_table.h"

#include <stdexcept>

namespace dialtally {

SetupEntry& SetupTable::CreateEntry(int index, std::string title) {
    if (index != Size() || index >= kMaxEntries) {
        throw std::out_of_range("setup index out of sequence");
    }
    entries_.emplace_back();
    titles_.push_back(std::move(title));
    return entries_.back();
}

bool SetupTable::AppendPlaceholder() {
    if (hasPlaceholder_ || Size() >= kMaxEntries) {
        return false;
    }
    CreateEntry(Size(), std::string(kPlaceholderTitle));
    hasPlaceholder_ = true;
    return true;
}

void SetupTable::DeleteEntry(int index) {
    if (index < 0 || index > LastIndex() || Size() <= 1) {
        return;
    }
    if (IsPlaceholder(index)) {
        hasPlaceholder_ = false;
    }
    entries_.erase(entries_.begin() + index);
    titles_.erase(titles_.begin() + index);
    current_ = index <= LastIndex() ? index : LastIndex();
}

void SetupTable::MakePlaceholderReal(std::string title) {
    if (!hasPlaceholder_) {
        return;
    }
    titles_.back() = std::move(title);
    hasPlaceholder_ = false;
    AppendPlaceholder();
}

void SetupTable::SetTitle(int index, std::string title) {
    titles_.at(static_cast<size_t>(index)) = std::move(title);
}

void SetupTable::SetCurrentSetup(int index) {
    current_ = (index >= 0 && index <= LastIndex()) ? index : 0;
}

}  // namespace dialtally

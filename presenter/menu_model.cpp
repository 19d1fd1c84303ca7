#include "presenter/menu_model.h"

#include <algorithm>

namespace dialtally {

namespace {

template <typename Items>
auto FindIn(Items& items, int id) -> decltype(&items.front()) {
    for (auto& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.id == id) {
            return &item;
        }
        if (auto* found = FindIn(item.items, id)) {
            return found;
        }
    }
    return nullptr;
}

bool RemoveFrom(std::vector<MenuItem>& items, int id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const MenuItem& item) {
        return item.kind == MenuItem::Kind::Command && item.id == id;
    });
    if (found != items.end()) {
        items.erase(found);
        return true;
    }
    return std::any_of(items.begin(), items.end(),
                       [id](MenuItem& item) { return RemoveFrom(item.items, id); });
}

}  // namespace

MenuItem MenuItem::Command(int id, std::string text, MenuCommand command) {
    MenuItem item;
    item.id = id;
    item.command = command;
    item.text = std::move(text);
    return item;
}

MenuItem MenuItem::Submenu(std::string text, std::vector<MenuItem> items) {
    MenuItem item;
    item.kind = Kind::Submenu;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

MenuItem MenuItem::Separator() {
    MenuItem item;
    item.kind = Kind::Separator;
    return item;
}

const MenuItem* Menu::Find(int id) const {
    return FindIn(items_, id);
}

MenuItem* Menu::Find(int id) {
    return FindIn(items_, id);
}

std::optional<MenuCommand> Menu::CommandOf(int id) const {
    const MenuItem* item = Find(id);
    return item != nullptr ? item->command : std::nullopt;
}

void Menu::Check(int id, bool checked) {
    if (MenuItem* item = Find(id)) {
        item->checked = checked;
    }
}

void Menu::Enable(int id, bool enabled) {
    if (MenuItem* item = Find(id)) {
        item->enabled = enabled;
    }
}

void Menu::EnableAt(size_t position, bool enabled) {
    if (position < items_.size()) {
        items_[position].enabled = enabled;
    }
}

void Menu::SetText(int id, std::string text) {
    if (MenuItem* item = Find(id)) {
        item->text = std::move(text);
    }
}

void Menu::Remove(int id) {
    RemoveFrom(items_, id);
}

}  // namespace dialtally

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "presenter/menu_command.h"

namespace dialtally {

// One entry of a popup menu: a command, a submenu or a separator.
struct MenuItem {
    enum class Kind { Command, Submenu, Separator };

    static MenuItem Command(int id, std::string text, MenuCommand command);
    static MenuItem Submenu(std::string text, std::vector<MenuItem> items);
    static MenuItem Separator();

    Kind kind = Kind::Command;
    int id = 0;                          // the command number; 0 for submenus and separators
    std::optional<MenuCommand> command;  // what a command does; none for the others
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuItem> items;  // a submenu's entries
};

// A popup menu as its resource gives it, then adjusted by command number the way the
// platform's menu calls do: a command that is not in the menu is left alone.
class Menu {
  public:
    Menu(int resource, std::vector<MenuItem> items)
        : resource_(resource), items_(std::move(items)) {}

    int Resource() const { return resource_; }
    const std::vector<MenuItem>& Items() const { return items_; }
    // The command anywhere in the menu, submenus included; nullptr when it is not there.
    const MenuItem* Find(int id) const;
    // What the command of that number does; nothing when the menu does not have it.
    std::optional<MenuCommand> CommandOf(int id) const;

    void Check(int id, bool checked);
    void Enable(int id, bool enabled);
    // Greys or enables the entry at a position of the menu's top level.
    void EnableAt(size_t position, bool enabled);
    void SetText(int id, std::string text);
    void Remove(int id);

  private:
    MenuItem* Find(int id);

    int resource_;
    std::vector<MenuItem> items_;
};

}  // namespace dialtally

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dialtally {

// One entry of a popup menu: a command, a submenu or a separator.
struct MenuItem {
    enum class Kind { Command, Submenu, Separator };

    static MenuItem Command(int id, std::string text);
    static MenuItem Submenu(std::string text, std::vector<MenuItem> items);
    static MenuItem Separator();

    Kind kind = Kind::Command;
    int id = 0;  // the command number; 0 for submenus and separators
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

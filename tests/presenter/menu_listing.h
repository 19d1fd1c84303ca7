#pragma once

#include <string>
#include <vector>

#include "presenter/menu_model.h"

namespace dialtally::testing {

// One line per item, as a reader would list a menu: `8021 "Session S&ummary " checked grey`,
// a submenu's items indented under it, "-" for a separator.
inline std::string ItemLine(const MenuItem& item) {
    switch (item.kind) {
        case MenuItem::Kind::Separator:
            return "-";
        case MenuItem::Kind::Submenu:
            return "\"" + item.text + "\" >" + (item.enabled ? "" : " grey");
        case MenuItem::Kind::Command:
            break;
    }
    return std::to_string(item.id) + " \"" + item.text + "\"" + (item.checked ? " checked" : "") +
           (item.enabled ? "" : " grey");
}

inline void AddListing(const std::vector<MenuItem>& items, const std::string& indent,
                       std::vector<std::string>& lines) {
    for (const MenuItem& item : items) {
        lines.push_back(indent + ItemLine(item));
        AddListing(item.items, indent + "  ", lines);
    }
}

inline std::vector<std::string> Listing(const Menu& menu) {
    std::vector<std::string> lines;
    AddListing(menu.Items(), "", lines);
    return lines;
}

// The line of one command, "absent" when the menu does not have it.
inline std::string CommandLine(const Menu& menu, int id) {
    const MenuItem* item = menu.Find(id);
    return item != nullptr ? ItemLine(*item) : "absent";
}

}  // namespace dialtally::testing

// The plotter's menu bar and accelerator table as data: the frame builds its menus from it.
#pragma once

#include <span>
#include <string_view>

namespace plotter {

struct MenuEntry {
    // 0: a title of the menu bar; 1: an item of the last title (a submenu when it has no
    // command and is no separator); 2: an item of the last submenu.
    int depth;
    int command;              // 0 for titles, submenus and separators
    std::string_view caption; // "-" for a separator
    std::string_view name;    // the control name of a title or submenu; items are "cm<number>"
};

struct Accelerator {
    int key;   // key code
    int shift; // shift-state bits
    int command;
};

std::span<const MenuEntry> MenuTable();
std::span<const Accelerator> AcceleratorTable();

} // namespace plotter

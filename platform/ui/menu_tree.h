// A menu title and its items as a table, added to a form in the table's order.
#pragma once

#include <initializer_list>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace ui {

struct MenuItem {
    Menu* menu;
    const char* name;
    const char* caption;
};

inline void Add_Menu(Form& form, Menu& title, const char* name, const char* caption,
                     std::initializer_list<MenuItem> items) {
    form.add(title, name);
    title.Caption(caption);
    for (const MenuItem& it : items) {
        form.add(*it.menu, it.name);
        it.menu->Caption(it.caption);
        it.menu->Parent(&title);
    }
}

} // namespace ui

// A window's design as a table: each control with its name, its container (none: the form) and
// its place in twips, added to the form in the table's order.
#pragma once

#include <span>

#include "platform/ui/form.h"

namespace ui {

struct Placed {
    Control* c;
    const char* name;
    Control* container;
    int left, top, width, height;
};

inline void Place_All(Form& form, std::span<const Placed> controls) {
    for (const Placed& p : controls) {
        form.add(*p.c, p.name);
        p.c->Container(p.container);
        p.c->Move(p.left, p.top, p.width, p.height);
    }
}

} // namespace ui

// Puts a control of a window's design into its container at a place, in twips.
#pragma once

#include "platform/ui/control.h"

namespace simexport {

inline void Put_In(ui::Control& c, ui::Control& container, int left, int top, int width,
                   int height) {
    c.Container(&container);
    c.Move(left, top, width, height);
}

} // namespace simexport

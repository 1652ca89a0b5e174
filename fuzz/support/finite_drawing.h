// A drawing of fuzzed input may leave out what it cannot place, but never puts a line, an arc
// or a text at a coordinate that is not a number.
#pragma once

#include <cmath>
#include <variant>

#include "fuzz/support/fail.h"
#include "platform/ui/canvas.h"

namespace fuzz {

inline void check_finite_drawing(const ui::Canvas& canvas) {
    ui::for_each_line(canvas.items(), [](const ui::LineItem& l) {
        if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) ||
            !std::isfinite(l.y2))
            fail("a line at a coordinate that is not a number");
    });
    for (const ui::DisplayItem& item : canvas.items()) {
        if (const auto* c = std::get_if<ui::CircleItem>(&item.shape))
            if (!std::isfinite(c->x) || !std::isfinite(c->y) || !std::isfinite(c->radius))
                fail("an arc at a coordinate that is not a number");
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            if (!std::isfinite(t->x) || !std::isfinite(t->y))
                fail("a text at a coordinate that is not a number");
    }
}

} // namespace fuzz

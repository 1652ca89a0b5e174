/*
 * Holds 180 copies of the starting font and sets each one's escapement on first use.
 */
#include "plotter/chart/font_angle.h"

namespace plotter {

FontAngle::FontAngle(DeviceContext& dc) : dc_(dc) {
    for (Slot& slot : slots_) slot.font = dc.CurrentFont();
}

void FontAngle::SetAngle(int tenths) {
    // The remainder keeps its sign, so -10 is moved up to 3590 and lands in slot 179.
    tenths %= 3600;
    if (tenths < 0) tenths += 3600;
    Slot& slot = slots_[static_cast<std::size_t>(tenths / 20)];
    if (!slot.made) {
        slot.font.escapement = tenths;
        slot.made = true;
    }
    dc_.SelectFont(slot.font);
}

int FontAngle::made_count() const {
    int n = 0;
    for (const Slot& slot : slots_) n += slot.made ? 1 : 0;
    return n;
}

} // namespace plotter

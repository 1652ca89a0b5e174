// Turned copies of one font for the labels written along legs: one per 2 degrees of angle,
// made on first use and kept while the cache lives.
#pragma once

#include <array>

#include "plotter/chart/device_context.h"

namespace plotter {

class FontAngle {
public:
    // Copies the device context's current font.
    explicit FontAngle(DeviceContext& dc);

    // Selects the font for the angle (tenths of a degree, counter-clockwise) into the device
    // context. A slot's font keeps the angle of the first request that fell into it.
    void SetAngle(int tenths);

    // How many fonts were made so far.
    int made_count() const;

private:
    struct Slot {
        ChartFont font;
        bool made = false;
    };
    DeviceContext& dc_;
    std::array<Slot, 180> slots_;
};

} // namespace plotter

// The chart's colours beyond the basic ones of the control model.
#pragma once

#include "platform/ui/types.h"

namespace plotter {

inline constexpr ui::Color ChartLightGrey = ui::RGB(192, 192, 192);
inline constexpr ui::Color ChartGrey = ui::RGB(128, 128, 128);
inline constexpr ui::Color TerrainLightGrey = ui::RGB(224, 224, 224);

// The first colour on a colour device, the second (black or grey) on a black one.
inline ui::Color Pick(bool colour, ui::Color coloured, ui::Color plain) {
    return colour ? coloured : plain;
}

} // namespace plotter

// Every line between two positions on the chart: straight on the screen (kind 0), along a
// parallel (kind 1, when both latitudes are equal) or along a great circle (kind 2), with a
// sideways offset that keeps two routes over the same points apart, and the labels a leg can
// carry (distance at the middle, bearing at the start, a name under the middle).
#pragma once

#include <cstdint>
#include <string_view>

#include "plotter/chart/device_context.h"
#include "plotter/geo/position.h"

namespace plotter {

struct Context;
class FontAngle;

enum LineKind : int { StraightLine = 0, ParallelLine = 1, GreatCircleLine = 2 };

inline constexpr double GreatCircleStep = 310;
inline constexpr double FarSideDistance = 5409.9;

// The labels of a leg.
struct LegLabels {
    bool bearing = false;
    bool distance = false;
    // Tenths of a degree: 0 or more magnetic, negative the true bearing's magnitude.
    std::int16_t bearing_value = 0;
    Position label;
    // Units of 0.05 NM.
    std::int32_t distance_value = 0;
    bool kilometres = false;
    std::string_view name;
};

// Symbols at the leg's ends (the route drawing's Fix Symbols option).
struct LegSymbols {
    bool on = false;
    int size = 0;
    ui::Color color = ui::vbBlack;
};

// Resolves the two names near the end of the leg drawn before and draws the leg with its
// bearing and distance. A name that does not resolve draws nothing.
void DrawRouteLeg(Context& ctx, DeviceContext& dc, int kind, std::string_view from,
                  std::string_view to, int near_factor, int offset, bool bearing, bool distance,
                  bool kilometres, FontAngle* fonts, const LegSymbols& symbols);

void DrawLabelledLeg(Context& ctx, DeviceContext& dc, int kind, const Position& from,
                     const Position& to, int near_factor, int offset, const LegLabels& labels);

void DrawLeg(Context& ctx, DeviceContext& dc, int kind, const Position& from, const Position& to,
             int near_factor, int offset);

// The parallel in straight pieces ending at the multiples of the step (hundredths of a degree).
// Only eastward or westward runs are drawn; a longitude outside -18000..18000 draws nothing.
void DrawParallel(Context& ctx, DeviceContext& dc, double lat, double from, double to, double step,
                  int near_factor, int offset);

// GreatCircle from the projection centre to the point, remembered for the next calls.
void CentreCourse(Context& ctx, double lat, double lon, double& course, double& distance);

// True when both ends lie beyond a quarter of the earth from the projection centre and on either
// side of the meridian behind it: a line between their projections would cut across the chart.
bool BehindTheGlobe(Context& ctx, double lat1, double lon1, double lat2, double lon2);

// The text angle of a leg between two screen points, in tenths, kept within +-90 degrees so
// that labels never stand on their heads.
int TextAngle(int dx, int dy);

// The bearing label's text: " 045\xB0 " (magnetic) or " 312\xB0T " (true).
std::string BearingLabel(std::int16_t bearing_value);

} // namespace plotter

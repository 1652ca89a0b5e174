// The plotter's ready-made charts and its Lambert bands, as data: the map view sets itself
// from a row, and the Map and Projection menus carry each row's command.
#pragma once

#include <span>
#include <string_view>

namespace plotter {

struct ChartRow {
    std::string_view name;
    int command;
    double range; // NM
    double centre_lat, centre_lon;
    double label_meridian, label_parallel;
};

struct LambertBand {
    int command;
    double parallel1, parallel2;
};

inline constexpr int kChartCount = 25;
inline constexpr int kBandCount = 10;

std::span<const ChartRow, kChartCount> ChartTable();
// From the northernmost band (70N/85N) to the southernmost (70S/85S).
std::span<const LambertBand, kBandCount> LambertBands();

// The row of a chart name or command; -1 when none.
int ChartIndex(std::string_view name);
int ChartIndexOfCommand(int command);
// The band of a command, -1 when none.
int BandIndexOfCommand(int command);
// The band a centre latitude (ddmm.mm) picks: above 7000 the northernmost, ..., 0 up to 3000
// 15N/30N, below 0 the southern ones, -7000 or below the southernmost.
int BandForLatitude(double lat);

} // namespace plotter

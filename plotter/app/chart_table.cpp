/*
 * Holds the fixed charts and latitude bands and finds them by name, command number or latitude.
 * The searches return an index into the tables, or -1 when nothing matches, whereas
 * BandForLatitude always settles on a band. Its results are written out as numbers, so reordering
 * kBands means changing that function too.
 */
#include "plotter/app/chart_table.h"

namespace plotter {
namespace {

constexpr ChartRow kCharts[kChartCount] = {
    {"NAT", 51683, 1000, 5000, -3500, -3500, 3730},
    {"WARS", 51699, 700, 3300, -6700, -5300, 3900},
    {"IO", 51746, 2000, -1500, 7500, 9500, -1200},
    {"SAT", 51745, 1500, -2000, -1500, -1500, -2600},
    {"NOPAC", 51685, 1000, 5200, 17000, -17500, 3730},
    {"CEPAC", 51686, 900, 3400, -13800, -13500, 4230},
    {"SOPAC", 51740, 2000, -1000, -16500, -13500, -3800},
    {"POLAR", 51684, 1300, 7500, -7000, -8500, 6830},
    {"SPOLE", 51744, 2000, -7900, -17000, -16500, -6600},
    {"CAN", 51743, 900, 6200, -9200, -7500, 7200},
    {"US", 51708, 900, 3700, -9600, -10500, 4400},
    {"EUROPE", 51709, 1000, 5300, 2000, 4500, 4700},
    {"ASIA", 51720, 2200, 4500, 10000, 9500, 4800},
    {"SAM", 51727, 2100, -2100, -6000, -9500, -2700},
    {"AFRICA", 51721, 3000, 500, 1500, 2500, -1200},
    {"AUSTNZ", 51719, 1300, -3000, 14500, 13500, -1300},
    // The globe keeps the centre where it is; the row's centre is not used.
    {"GLOBE", 51732, 3200, 5000, -3500, -3500, 3730},
    {"CZEG", 51752, 1200, 7000, -10000, -10200, 7400},
    {"BIRD", 51747, 900, 7500, -2500, 1500, 7300},
    {"CZQX", 51748, 700, 5500, -4000, -4500, 5700},
    {"EGGX", 51753, 500, 5300, -2000, -400, 5700},
    {"KZNY", 51749, 800, 3200, -5500, -4500, 2300},
    {"LPPO", 51750, 800, 3200, -2500, -4500, 2700},
    {"GOOY", 51751, 1100, 400, -1900, -200, 700},
    {"KZOA", 51756, 2400, 3500, -17700, 17500, 1200},
};

// The northernmost and southernmost bands use 70 to 85 degrees, not 75 to 90.
constexpr LambertBand kBands[kBandCount] = {
    {51714, 7000, 8500},   {51687, 6000, 7500},   {51694, 4500, 6000},   {51693, 3000, 4500},
    {51695, 1500, 3000},   {51702, -1500, -3000}, {51703, -3000, -4500}, {51704, -4500, -6000},
    {51705, -6000, -7500}, {51754, -7000, -8500},
};

} // namespace

// The span refers to the static table itself, so it stays valid for the whole run.
std::span<const ChartRow, kChartCount> ChartTable() {
    return std::span<const ChartRow, kChartCount>(kCharts);
}

std::span<const LambertBand, kBandCount> LambertBands() {
    return std::span<const LambertBand, kBandCount>(kBands);
}

// The match is exact, including case.
int ChartIndex(std::string_view name) {
    for (int i = 0; i < kChartCount; ++i)
        if (kCharts[i].name == name) return i;
    return -1;
}

int ChartIndexOfCommand(int command) {
    for (int i = 0; i < kChartCount; ++i)
        if (kCharts[i].command == command) return i;
    return -1;
}

int BandIndexOfCommand(int command) {
    for (int i = 0; i < kBandCount; ++i)
        if (kBands[i].command == command) return i;
    return -1;
}

// Latitudes are in hundredths of a degree, north positive. The tests run from north to south and
// the first match wins: 5230 fails 7000 and 6000, passes 4500 and gives band 2. A value exactly on
// a limit such as 6000 or -3000 goes to the band south of it.
int BandForLatitude(double lat) {
    if (lat > 7000) return 0;
    if (lat > 6000) return 1;
    if (lat > 4500) return 2;
    if (lat > 3000) return 3;
    // The equator belongs to the north. Latitudes below 1500 use band 4 although its own range
    // starts there, and band 5 does the same in the south.
    if (lat >= 0) return 4;
    if (lat > -3000) return 5;
    if (lat > -4500) return 6;
    if (lat > -6000) return 7;
    if (lat > -7000) return 8;
    // Takes everything from -7000 southwards.
    return 9;
}

} // namespace plotter

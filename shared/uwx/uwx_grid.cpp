/*
 * Converts between a position, a grid point (level, row, column) and the record number in the
 * file. Positions go to the nearest row and column and are refused outside the globe's limits,
 * while flight levels are clamped to the lowest or highest level. record_at runs the whole chain
 * from position to number; point_of_record undoes record_number.
 */
#include "shared/uwx/uwx_grid.h"

#include <cmath>

#include "shared/numbers/rounding.h"

namespace shared::uwx {

std::string level_text(int index) {
    if (index < 0 || index >= kLevelCount) return "";
    const std::string d = std::to_string(kLevels[static_cast<std::size_t>(index)]);
    // Pads to three digits, 50 becoming 050. A level of four digits would make the unsigned
    // subtraction wrap round.
    return std::string(3 - d.size(), '0') + d;
}

int level_index(double flight_level) {
    if (!(flight_level > kLevels.front())) return 0; // NaN lands here too
    if (flight_level >= kLevels.back()) return kLevelCount - 1;
    for (int i = 0; i + 1 < kLevelCount; ++i) {
        const double lo = kLevels[static_cast<std::size_t>(i)];
        const double hi = kLevels[static_cast<std::size_t>(i + 1)];
        if (lo <= flight_level && flight_level < hi) {
            // A value exactly halfway goes to the upper level: between neighbours 100 and 200, 149
            // gives the lower and 150 the upper.
            return (flight_level - lo < hi - flight_level) ? i : i + 1;
        }
    }
    return kLevelCount - 1;
}

bool valid_grid_step(int step) {
    // A divisor of 90 also divides 180, so the poles, the equator and both ends of the longitude
    // range fall on grid lines. The test for > 0 comes first and keeps 0 out of the remainder.
    return step > 0 && 90 % step == 0;
}

std::optional<UwxGrid> UwxGrid::make(int step) {
    if (!valid_grid_step(step)) return std::nullopt;
    return UwxGrid(step);
}

bool UwxGrid::contains(const GridPoint& p) const {
    return p.level >= 0 && p.level < kLevelCount && p.row >= 0 && p.row < rows() && p.column >= 0 &&
           p.column < columns();
}

std::optional<std::int32_t> UwxGrid::record_number(const GridPoint& p) const {
    if (!contains(p)) return std::nullopt;
    // With 10 columns and 50 records per level, level 1, row 2, column 3 is 1 + 50 + 20 + 3 = 74.
    return 1 + p.level * records_per_level() + p.row * columns() + p.column;
}

std::optional<GridPoint> UwxGrid::point_of_record(std::int32_t number) const {
    if (number < 1 || number > record_count()) return std::nullopt;
    const std::int32_t i = number - 1;
    // Back from 74 in that example: i = 73, so level 1 with 23 left over, which is row 2 and
    // column 3.
    const std::int32_t in_level = i % records_per_level();
    return GridPoint{static_cast<int>(i / records_per_level()),
                     static_cast<int>(in_level / columns()),
                     static_cast<int>(in_level % columns())};
}

std::optional<int> UwxGrid::row_of_latitude(double latitude) const {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(latitude >= -90.0 && latitude <= 90.0)) return std::nullopt;
    // Rows count southward from 90N: with step 5, latitude 47 gives 18 - 9 = row 9, the line of
    // 45N.
    return 90 / step_ - static_cast<int>(Round_Even(latitude / step_));
}

std::optional<int> UwxGrid::column_of_longitude(double longitude) const {
    if (!(longitude >= -180.0 && longitude <= 180.0)) return std::nullopt;
    // Columns count eastward from 180W: with step 5, longitude -40 gives 36 - 8 = 28. The meridian
    // at -180 and 180 has two columns, 0 and 72.
    return 180 / step_ + static_cast<int>(Round_Even(longitude / step_));
}

std::optional<GridPoint> UwxGrid::point_at(double latitude, double longitude,
                                           double flight_level) const {
    const auto row = row_of_latitude(latitude);
    const auto column = column_of_longitude(longitude);
    if (!row || !column) return std::nullopt;
    return GridPoint{level_index(flight_level), *row, *column};
}

std::optional<std::int32_t> UwxGrid::record_at(double latitude, double longitude,
                                               double flight_level) const {
    const auto p = point_at(latitude, longitude, flight_level);
    if (!p) return std::nullopt;
    return record_number(*p);
}

} // namespace shared::uwx

// Geometry of an upper-wind grid: nine levels of rows from 90N southwards and columns from 180W
// eastwards, and the record number of each grid point.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace shared::uwx {

inline constexpr int kLevelCount = 9;
// Flight levels in hundreds of feet, in the order of the level blocks of the file.
inline constexpr std::array<int, kLevelCount> kLevels = {50,  100, 180, 240, 300,
                                                         340, 390, 450, 630};

// "050", "100", ... for level index 0-8.
std::string level_text(int index);

// Index of the nearest of the nine levels; at or below 050 gives 0, at or above 630 gives 8, and
// a level halfway between two takes the upper one.
int level_index(double flight_level);

// A grid step with whole rows and columns and a row on the equator: a positive divisor of 90
// (1, 2 and 5 among them).
bool valid_grid_step(int step);

struct GridPoint {
    int level = 0;  // 0-8
    int row = 0;    // 0 at 90N
    int column = 0; // 0 at 180W

    bool operator==(const GridPoint&) const = default;
};

class UwxGrid {
public:
    // Empty when the step is not valid (0, negative or not a divisor of 90).
    static std::optional<UwxGrid> make(int step);

    int step() const { return step_; }
    int rows() const { return 180 / step_ + 1; }
    int columns() const { return 360 / step_ + 1; }
    std::int32_t records_per_level() const { return rows() * columns(); }
    std::int32_t record_count() const { return kLevelCount * records_per_level(); }
    std::int64_t byte_size() const { return std::int64_t{record_count()} * 8; }

    bool contains(const GridPoint& p) const;
    // 1 + L x R x C + r x C + c; empty for a point outside the grid.
    std::optional<std::int32_t> record_number(const GridPoint& p) const;
    // The grid point of a record number 1 .. record_count().
    std::optional<GridPoint> point_of_record(std::int32_t number) const;

    int latitude_of_row(int row) const { return 90 - row * step_; }
    int longitude_of_column(int column) const { return -180 + column * step_; }

    // Nearest row and column (halves to even); empty outside -90..90 and -180..180 degrees.
    std::optional<int> row_of_latitude(double latitude) const;
    std::optional<int> column_of_longitude(double longitude) const;
    // Nearest grid point of a position (north and east positive) and flight level.
    std::optional<GridPoint> point_at(double latitude, double longitude, double flight_level) const;
    std::optional<std::int32_t> record_at(double latitude, double longitude,
                                          double flight_level) const;

private:
    explicit UwxGrid(int step) : step_(step) {}
    int step_;
};

} // namespace shared::uwx

/*
 * Makes functions that answer with a wind and temperature for a grid point, for write_grid to call
 * once per record. The realistic field adds up eastward and northward components, a light
 * background plus a jet, and only at the end turns them into direction and speed. The records
 * carry grid step 0, which write_grid replaces.
 */
#include "shared/uwx/uwx_fields.h"

#include <algorithm>
#include <cmath>

#include "shared/numbers/rounding.h"

namespace shared::uwx {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::int16_t whole(double v) {
    return static_cast<std::int16_t>(Round_Even(v));
}

// Direction the wind blows from (1-360) and speed of an eastward u and northward v component.
UwxRecord from_components(double u, double v, double celsius) {
    const int speed = std::clamp(static_cast<int>(Round_Even(std::hypot(u, v))), 0, 999);
    int direction = 360;
    if (speed > 0) {
        // Turns the mathematical angle the wind blows towards into the compass bearing it comes
        // from: u = 10, v = 0 gives 270, a west wind.
        double from = 270.0 - std::atan2(v, u) * 180.0 / kPi;
        from = std::fmod(from, 360.0);
        if (from < 0) from += 360.0;
        direction = static_cast<int>(Round_Even(from));
        // North is written as 360, so 0 is left out; calm wind has 360 as well.
        if (direction == 0) direction = 360;
    }
    return UwxRecord{0, static_cast<std::int16_t>(direction), static_cast<std::int16_t>(speed),
                     encode_temperature(celsius)};
}

// 1 at x = 0, about 0.37 at a distance of `width`, and the same on both sides.
double bell(double x, double width) {
    return std::exp(-(x / width) * (x / width));
}

} // namespace

double isa_temperature(int flight_level) {
    return 15.0 - 0.2 * flight_level;
}

WindField uniform_field(int direction, int speed) {
    return [direction, speed](const GridPoint& p, int, int) {
        const int level = kLevels[static_cast<std::size_t>(p.level)];
        return UwxRecord{0, whole(direction), whole(speed),
                         encode_temperature(isa_temperature(level))};
    };
}

WindField uniform_field(int direction, int speed, double celsius) {
    return [direction, speed, celsius](const GridPoint&, int, int) {
        return UwxRecord{0, whole(direction), whole(speed), encode_temperature(celsius)};
    };
}

WindField realistic_field(int hour) {
    // The division is between integers, so the field changes in steps: hour 13 gives block 2, and
    // 24 is clamped to 23 and gives 3.
    const double block = std::clamp(hour, 0, 23) / 6;
    return [block](const GridPoint& p, int latitude, int longitude) {
        const int level = kLevels[static_cast<std::size_t>(p.level)];
        const double lat = latitude;
        const double lon = longitude;
        const double vertical = bell(level - 340.0, 140.0);

        // Light background: easterlies in the tropics, westerlies in mid-latitudes.
        const double belt = -std::cos(std::fabs(lat) * kPi / 50.0);
        // belt is -1 at the equator, 0 at 25 degrees and 1 at 50, north or south; at level 340
        // that is 12 from the east turning to 12 from the west.
        double u = 12.0 * (0.5 + 0.5 * vertical) * belt;
        double v = 0.0;

        // Jet core rising gently to the north-east along the Atlantic.
        const double core_lon = -40.0 + 2.0 * block;
        const double core_lat = 48.0 + 0.1 * (lon - core_lon);
        const double jet = (140.0 + 5.0 * block) * vertical * bell(lon - core_lon, 35.0) *
                           bell(lat - core_lat, 7.0);
        // The core climbs 0.1 degree of latitude per degree of longitude, which is shorter on the
        // ground by cos(lat); at 48N the angle is about 8.5 degrees. The lower bound of 0.1 limits
        // it to 45 degrees near the poles.
        const double slope = std::atan2(0.1, std::max(0.1, std::cos(lat * kPi / 180.0)));
        u += jet * std::cos(slope);
        v += jet * std::sin(slope);
        return from_components(u, v, isa_temperature(level));
    };
}

} // namespace shared::uwx

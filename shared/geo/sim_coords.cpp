#include "shared/geo/sim_coords.h"

#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace shared {
namespace {

// One coordinate: the sign column, the degree columns and the five fraction digits after them.
std::string coordinate(std::string_view block, int sign_col, int degree_digits, char positive,
                       char negative) {
    const char sign = Mid(block, sign_col, 1) == "-" ? negative : positive;
    const double degrees = Cols_Val(block, sign_col + 1, sign_col + degree_digits);
    const int fraction = sign_col + degree_digits + 1;
    // 1/100000 degree is 0.0006 minute.
    const double minutes = Cols_Val(block, fraction, fraction + 4) * 3 / 5000;
    std::string text = Format(minutes, "0.00");
    if (minutes > 59.989) text = "59.99";
    return std::string(1, sign) + Format(degrees, "0") + "* " + text + "'";
}

} // namespace

void FSGps_Kord(std::string_view block, std::string& longitude, std::string& latitude) {
    longitude = coordinate(block, 9, 3, 'E', 'W');
    latitude = coordinate(block, 1, 2, 'N', 'S');
}

} // namespace shared

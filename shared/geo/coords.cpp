/*
 * Turns fixed-column position blocks into coordinate text, either as one 25-character line or as a
 * separate text per axis. Both read a sign column, whole degrees and a five-digit fraction, and a
 * sign other than "-" counts as positive.
 */
#include "shared/geo/coords.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace shared {

std::string Kord_Str(std::string_view block) {
    // The template already holds the degree signs and the positive marks N, E and +, so the code
    // below overwrites only digits and negative signs.
    std::string out = "  \xB0    N    \xB0    E +     ";
    Put_Cols(out, 1, 2, Cols(block, 2, 3));
    // A fraction of 47500 gives 28.5 minutes.
    Put_Cols(out, 4, 7, Format(Cols_Val(block, 4, 8) * 0.0006, "00.0"));
    if (Cols(block, 1, 1) == "-") Put_Cols(out, 8, 8, "S");
    Put_Cols(out, 10, 12, Cols(block, 10, 12));
    Put_Cols(out, 14, 17, Format(Cols_Val(block, 13, 17) * 0.0006, "00.0"));
    if (Cols(block, 9, 9) == "-") Put_Cols(out, 18, 18, "W");
    Put_Cols(out, 21, 25, Format(Cols_Val(block, 19, 22) / 10.0, "000.0"));
    if (Cols(block, 18, 18) == "-") Put_Cols(out, 20, 20, "-");
    return out;
}

std::string Gps_Minutes(std::string_view fraction) {
    std::string minutes = Format(Val(fraction) * 3 / 5000, "0.00");
    // The rounded text is tested, not the raw value: 99999 gives 59.9994, which formats as "60.00"
    // and is cut back to "59.99".
    if (Val(minutes) > 59.989) minutes = "59.99";
    return minutes;
}

namespace {

// One axis: the sign column, then the degree and fraction fields.
std::string Gps_Axis(std::string_view block, int sign, int deg_first, int deg_last, char positive,
                     char negative) {
    const std::string minutes = Gps_Minutes(Cols(block, deg_last + 1, deg_last + 5));
    const char letter = Cols(block, sign, sign) == "-" ? negative : positive;
    return letter + Format(Cols_Val(block, deg_first, deg_last), "0") + "* " + minutes + "'";
}

} // namespace

Gps_Position FSGps_Kord(std::string_view block) {
    // Longitude comes first, matching the member order of Gps_Position.
    return {Gps_Axis(block, 9, 10, 12, 'E', 'W'), Gps_Axis(block, 1, 2, 3, 'N', 'S')};
}

} // namespace shared

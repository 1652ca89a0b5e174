/*
 * Pins down how written positions become numbers and how numbers are printed again. A coordinate
 * is degrees times 100 plus minutes, south and west negative, and one that cannot be used becomes
 * InvalidCoordinate. Latitude and longitude are judged separately, so a position may have one good
 * half and one invalid half.
 */
#include "plotter/geo/position.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

using plotter::InvalidCoordinate;
using plotter::ParsePosition;
using plotter::Position;

// In the five-character form the letter names the quadrant: N is north and west, E north and east,
// S south and east, W south and west. Its place gives the hundreds of the longitude: "5530N" is
// 55N 30W, while "55N30" is 55N 130W. The other form has a "/" between the halves, and text there
// that is not a number reads as 0, not as invalid.
TEST(ParsePosition, EveryWrittenForm) {
    struct Case {
        std::string text;
        double lat;
        double lon;
    };
    const double X = InvalidCoordinate;
    const Case cases[] = {
        {"5530N", 5500, -3000},
        {"55N30", 5500, -13000},
        {"5530E", 5500, 3000},
        {"5530S", -5500, 3000},
        {"5530W", -5500, -3000},
        {"55E30", 5500, 13000},
        {"55S30", -5500, 13000},
        {"55W30", -5500, -13000},
        {"N5530.5/W03000", 5530.5, -3000},
        {"5530/-3000", 5530, -3000},
        {"S1200/E14500", -1200, 14500},
        {"5230N/02000W", 5230, -2000}, // the letters behind the numbers
        {"5230S/14500E", -5230, 14500},
        {"9100S/02000W", X, -2000},
        {"N9000/W18000", 9000, -18000},
        {"S9000/E18000", -9000, 18000},
        {"N9100/E00000", X, 0},
        {"-9100/0", X, 0},
        {"0/-18001", 0, X},
        {"N9000.01/E18000.01", X, X},
        {"n5530/w03000", 0, 0}, // lower case is no hemisphere letter
        {"ABCDE", X, X},
        {"55305", X, X}, // five characters: the letter form fails, and there is no "/"
        {"5530n", X, X},
        {"", X, X},
        {"/", 0, 0},
        {"N5530 W03000", X, X},
        {"N5530/NAN", 5530, 0},
        {"INF/INF", 0, 0},
    };
    for (const Case& c : cases) {
        const Position p = ParsePosition(c.text);
        EXPECT_EQ(p.lat, c.lat) << c.text;
        EXPECT_EQ(p.lon, c.lon) << c.text;
        EXPECT_EQ(plotter::IsInvalidPosition(p), c.lat == X || c.lon == X) << c.text;
    }
}

TEST(ParseShortPosition, LeavesOrZeroesTheOutputs) {
    double lat = 7, lon = 8;
    EXPECT_FALSE(plotter::ParseShortPosition("5530", lat, lon));
    EXPECT_FALSE(plotter::ParseShortPosition("A530N", lat, lon));
    EXPECT_EQ(lat, 7); // steps before the letter test leave the outputs alone
    EXPECT_EQ(lon, 8);
    // The four digits are fine and only the letter is unknown. By then the outputs have been set
    // to 0, although the call still fails.
    EXPECT_FALSE(plotter::ParseShortPosition("5530X", lat, lon));
    EXPECT_EQ(lat, 0);
    EXPECT_EQ(lon, 0);
}

TEST(SetPosition, JudgesEachCoordinateByItself) {
    Position p;
    plotter::SetPosition(p, 9000.5, -3000);
    EXPECT_EQ(p.lat, InvalidCoordinate);
    EXPECT_EQ(p.lon, -3000);
    plotter::SetPosition(p, 5575, 18000); // minutes of 60 or more are kept
    EXPECT_EQ(p.lat, 5575);
    EXPECT_EQ(p.lon, 18000);
    EXPECT_FALSE(plotter::IsInvalidPosition(p));
}

TEST(CoordinateFromText, HemisphereLettersAndLimits) {
    EXPECT_EQ(plotter::LatitudeFromText("S4530.5"), -4530.5);
    EXPECT_EQ(plotter::LatitudeFromText("9000"), 9000);
    EXPECT_EQ(plotter::LatitudeFromText("N9000.1"), InvalidCoordinate);
    EXPECT_EQ(plotter::LatitudeFromText("S9100"), InvalidCoordinate);
    // Without a capital hemisphere letter the text must be a plain number. "s4530" is not one and
    // gives 0, which lies within the limits and so is not marked invalid.
    EXPECT_EQ(plotter::LatitudeFromText("s4530"), 0);
    EXPECT_EQ(plotter::LongitudeFromText("W18000"), -18000);
    EXPECT_EQ(plotter::LongitudeFromText("E18000.5"), InvalidCoordinate);
    EXPECT_EQ(plotter::LongitudeFromText(" -12000"), -12000);
}

// Prints into a stream whose fill character is '*', so padding done with the stream's own fill
// would show up in the text.
std::string Printed(double lat, double lon) {
    std::ostringstream out;
    out.fill('*');
    plotter::PrintPosition(out, Position{lat, lon}) << "|";
    EXPECT_EQ(out.fill(), '*'); // the fill character is put back
    return out.str();
}

TEST(PrintPosition, FixedTwoDecimalsZeroFilled) {
    EXPECT_EQ(Printed(5530.5, -3000), "N5530.50 W03000.00|");
    EXPECT_EQ(Printed(-500, 14512.25), "S0500.00 E14512.25|");
    EXPECT_EQ(Printed(5559.996, 0), "N5560.00 E00000.00|"); // rounded as a whole, no carry
    // The letter follows the sign of the value before rounding, so a tiny negative value still
    // prints S or W in front of zeros.
    EXPECT_EQ(Printed(-0.001, -0.001), "S0000.00 W00000.00|");
    EXPECT_EQ(Printed(0, 0), "N0000.00 E00000.00|");
    EXPECT_EQ(Printed(InvalidCoordinate, InvalidCoordinate), "N19999.90 E19999.90|");
    std::ostringstream out;
    plotter::PrintLatitude(Position{1230, 0}, out);
    plotter::PrintLongitude(Position{0, -12.5}, out);
    EXPECT_EQ(out.str(), "N1230.00W00012.50");
}

} // namespace

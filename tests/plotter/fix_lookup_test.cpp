/*
 * Checks how a text becomes a position, either as the name of a fix in the data file or as a
 * position written out in figures. The fixture writes a small data file into a temporary folder
 * and points a DatReader at it; FindFix then gets that reader, the text and a reference point that
 * decides between fixes of one name. Coordinates are degrees times 100 plus minutes, north and
 * east positive, and a text that gives no position must leave InvalidCoordinate in both outputs.
 * The sweep also holds FindFix against shared::Read_Track_Position, and the last tests call the
 * single parsers directly, whose rules on range and failure differ from FindFix's.
 */
#include "plotter/data/fix_lookup.h"

#include "plotter/data/dat_file.h"
#include "plotter/geo/position.h"
#include "shared/geo/track_position.h"
#include "tests/plotter/dat_writer.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace dat_test;
using plotter::FindFix;
using plotter::InvalidCoordinate;

// The folder's name holds the process id and the test's name, so tests run in parallel processes
// do not remove each other's file.
struct FixLookupTest : ::testing::Test {
    fs::path dir;
    plotter::DatReader dat;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("travenor_plotter_fix_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder under the same process id.
        fs::remove_all(dir);
        fs::create_directories(dir);
        DatFile f;
        f.add(0, Fix("ALPHA", 0, 5000, -2000));
        // The three ALPHA records differ in kind as well as in place, so the search by name has to
        // reach across kinds.
        f.add(0, Fix("ALPHA", 4, -3000, 15000));
        f.add(0, Fix("ALPHA", 1, -5000, 2000)); // as far from 0/0 as the first
        f.add(0, Fix("ABC", 2, 1234, 5678));
        // Blanks are part of a stored name while NUL padding is not: this one is found only as
        // "XYZ" with its two blanks, whereas ABC above is found by its three letters.
        f.add(0, Fix("XYZ  ", 3, 1, 1));       // padded with blanks
        f.add(0, Fix("LONG5", 9, 4000, 4000)); // a kind of no layer
        // The path set below is in capitals, so on a file system that tells case apart the fixture
        // works only if DatReader ignores case when it looks for the file.
        Write(dir / "ortelia.dat", f.build()); // any letter case
        dat.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        dat.SetDataFilePath("ORTELIA.DAT");
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Goes through the written forms one by one, with the texts that come close to a form but must be
// refused.
TEST_F(FixLookupTest, WrittenForms) {
    struct Case {
        const char* text;
        bool found;
        double lat, lon;
    };
    const double X = InvalidCoordinate;
    // The same digits mean different things by form. "5530N" is 55 north 30 west in whole degrees,
    // giving 5500/-3000, but in "5530/20" the first four digits are 55 degrees 30 minutes, giving
    // 5530/-2000. A letter in the middle adds 100 to the longitude: "55N30" is 130 west, -13000.
    // Without a letter the position is north and west.
    const Case cases[] = {
        {"55/30", true, 5500, -3000},
        {"55/130", true, 5500, -13000},
        // The slash forms are read by the reader the route builder reads them with.
        {"AB/CD", false, X, X},
        {"91/20", false, X, X},
        {"55/181", false, X, X},
        {"90/180", true, 9000, -18000},
        {"5A/30", false, X, X},
        {"5530N", true, 5500, -3000},
        {"55N30", true, 5500, -13000},
        {"5530E", true, 5500, 3000},
        {"5530S", true, -5500, 3000},
        {"5530W", true, -5500, -3000},
        {"55N030W", true, 5500, -3000},
        {"00S180E", true, 0, 18000},
        {"91N030W", false, X, X},
        {"55N181E", false, X, X},
        {"5530N03000W", true, 5530, -3000},
        // The positions of the track messages.
        {"5530/20", true, 5530, -2000},
        {"5530/130", true, 5530, -13000},
        {"5530N/02000W", true, 5530, -2000},
        {"5530N/02000E", true, 5530, 2000},
        {"5530S/02000W", true, -5530, -2000},
        {"55N/020W", true, 5500, -2000},
        {"5530N02015W", true, 5530, -2015},
        {"5530.5N/02000.5W", true, 5530.5, -2000.5},
        {"5560/20", false, X, X},
        {"5530S14530E", true, -5530, 14530},
        {"N5530.5/W03000.0", true, 5530.5, -3000},
        {"S1200.00/E14500", true, -1200, 14500},
        {"N9500/W03000", false, X, X}, // out of range: no position, not 99999.9
        {"N5500/W18100.0", false, X, X},
        {"", false, X, X},
        {"5530n", false, X, X},
    };
    for (const Case& c : cases) {
        // Neither 1 nor 1 is an expected result, so an output left untouched would show, on
        // refusals too.
        double lat = 1, lon = 1;
        EXPECT_EQ(FindFix(dat, c.text, lat, lon, 0, 0), c.found) << c.text;
        EXPECT_EQ(lat, c.lat) << c.text;
        EXPECT_EQ(lon, c.lon) << c.text;
    }
}

// The last two arguments are the reference point. From 5100/-2100 the first ALPHA is about a
// degree away and the other two lie in the southern hemisphere; from -3100/15100 the second is the
// near one.
TEST_F(FixLookupTest, NearestOfOneName) {
    double lat = 0, lon = 0;
    ASSERT_TRUE(FindFix(dat, "ALPHA", lat, lon, 5100, -2100));
    EXPECT_EQ(lat, 5000);
    EXPECT_EQ(lon, -2000);
    ASSERT_TRUE(FindFix(dat, "ALPHA", lat, lon, -3100, 15100));
    EXPECT_EQ(lat, -3000);
    EXPECT_EQ(lon, 15000);
    // 5000/-2000 and -5000/2000 lie equally far from 0/0: the earlier in the file wins.
    ASSERT_TRUE(FindFix(dat, "ALPHA", lat, lon, 0, 0));
    // The latitude alone tells the two apart, 5000 against -5000.
    EXPECT_EQ(lat, 5000);
}

TEST_F(FixLookupTest, NamesMatchExactly) {
    double lat = 0, lon = 0;
    // Case counts in a fix's name, unlike in the data file's own name.
    EXPECT_FALSE(FindFix(dat, "alpha", lat, lon, 0, 0));
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_TRUE(FindFix(dat, "ABC", lat, lon, 0, 0)); // padded with NUL bytes
    EXPECT_EQ(lat, 1234);
    EXPECT_FALSE(FindFix(dat, "XYZ", lat, lon, 0, 0)); // padded with blanks
    EXPECT_TRUE(FindFix(dat, "XYZ  ", lat, lon, 0, 0));
    EXPECT_TRUE(FindFix(dat, "LONG5", lat, lon, 0, 0));
    // A name longer than the five-character field must not be cut down to match LONG5.
    EXPECT_FALSE(FindFix(dat, "LONG55", lat, lon, 0, 0));
    // The explicit length keeps the NUL as a fourth character. Built from the plain literal, the
    // string would be "ABC" and would be found.
    EXPECT_FALSE(FindFix(dat, std::string("ABC\0", 4), lat, lon, 0, 0));
}

// Names need the data file, written positions do not: with no file to read, ALPHA fails with
// InvalidCoordinate while "55/30" is still understood.
TEST(FixLookup, WithoutTheFileNothingIsFound) {
    plotter::DatReader dat;
    dat.working_folder = [] { return std::optional<std::string>("/nonexistent/travenor"); };
    dat.SetDataFilePath("ORTELIA.DAT");
    double lat = 0, lon = 0;
    EXPECT_FALSE(FindFix(dat, "ALPHA", lat, lon, 0, 0));
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_TRUE(FindFix(dat, "55/30", lat, lon, 0, 0));
}

// The rule: a position written in a track message or typed is drawn at the figures it writes,
// or refused when they leave the globe (latitude above 90, longitude above 180 degrees, minutes
// of 60 or more); the forms both programs read are read alike by the route builder. One row per
// written form, each walked over its degrees, minutes and hemispheres at and around the limits.
TEST_F(FixLookupTest, SweepEveryWrittenFormStaysOnTheGlobe) {
    // One position as separate figures, before any form writes it. They may be off the globe on
    // purpose, such as 60 minutes or 181 degrees.
    struct Figures {
        int lat_deg, lat_min, lon_deg, lon_min;
        bool south, east;
    };
    struct Form {
        const char* name;
        // The text of the figures, or "" when the form cannot write them.
        std::string (*write)(const Figures&);
        bool shared; // a form of the track messages, read by shared::Read_Track_Position
    };
    // Fills with zeros on the left and never cuts: 5 at width 3 gives "005", 100 at width 2 stays
    // "100". These helpers are static so that the lambdas in the table can use them without a
    // capture; a lambda with a capture would not convert to the plain function pointer in Form.
    static std::string (*const padded)(int, int) = [](int v, int width) {
        std::string t = std::to_string(v);
        return std::string(t.size() < static_cast<std::size_t>(width) ? width - t.size() : 0, '0') +
               t;
    };
    static char (*const ns_of)(const Figures&) = [](const Figures& f) {
        return f.south ? 'S' : 'N';
    };
    static char (*const ew_of)(const Figures&) = [](const Figures& f) {
        return f.east ? 'E' : 'W';
    };
    const Form forms[] = {
        {"dd/dd",
         [](const Figures& f) {
             // This form has room only for whole degrees north and west with a two-digit
             // longitude; other figures give "" and the sweep passes over them.
             return f.lat_min || f.lon_min || f.south || f.east || f.lon_deg > 99
                        ? std::string()
                        : padded(f.lat_deg, 2) + "/" + padded(f.lon_deg, 2);
         },
         true},
        {"dd/ddd",
         [](const Figures& f) {
             // Takes over from 100 degrees, so that no longitude is written by both slash forms.
             return f.lat_min || f.lon_min || f.south || f.east || f.lon_deg < 100
                        ? std::string()
                        : padded(f.lat_deg, 2) + "/" + padded(f.lon_deg, 3);
         },
         true},
        {"ddmm/dd(d)",
         [](const Figures& f) {
             // Minutes for the latitude only: 45 degrees 30 and 20 degrees give "4530/20".
             return f.lon_min || f.south || f.east
                        ? std::string()
                        : padded(f.lat_deg, 2) + padded(f.lat_min, 2) + "/" +
                              padded(f.lon_deg, f.lon_deg > 99 ? 3 : 2);
         },
         true},
        {"ddHdddH",
         [](const Figures& f) {
             return f.lat_min || f.lon_min
                        ? std::string()
                        : padded(f.lat_deg, 2) + ns_of(f) + padded(f.lon_deg, 3) + ew_of(f);
         },
         true},
        {"ddH/dddH",
         [](const Figures& f) {
             return f.lat_min || f.lon_min
                        ? std::string()
                        : padded(f.lat_deg, 2) + ns_of(f) + "/" + padded(f.lon_deg, 3) + ew_of(f);
         },
         true},
        {"ddmmHdddmmH",
         [](const Figures& f) {
             // Can write every combination of the sweep, off the globe or not: 45 degrees 30
             // south, 20 degrees 59 east gives "4530S02059E".
             return padded(f.lat_deg, 2) + padded(f.lat_min, 2) + ns_of(f) + padded(f.lon_deg, 3) +
                    padded(f.lon_min, 2) + ew_of(f);
         },
         true},
        {"ddmmH/dddmmH",
         [](const Figures& f) {
             return padded(f.lat_deg, 2) + padded(f.lat_min, 2) + ns_of(f) + "/" +
                    padded(f.lon_deg, 3) + padded(f.lon_min, 2) + ew_of(f);
         },
         true},
        // The five-character forms: N north and west, E north and east, S south and east, W
        // south and west; ddddH with a longitude below 100, ddHdd from 100 to 199.
        {"ddddH",
         [](const Figures& f) {
             if (f.lat_min || f.lon_min || f.lon_deg > 99) return std::string();
             // One letter carries both hemispheres, so it is chosen from the pair: 45 south 20
             // east gives "4520S", 45 north 20 east "4520E".
             const char letter = f.south ? (f.east ? 'S' : 'W') : (f.east ? 'E' : 'N');
             return padded(f.lat_deg, 2) + padded(f.lon_deg, 2) + letter;
         },
         false},
        {"ddHdd",
         [](const Figures& f) {
             if (f.lat_min || f.lon_min || f.lon_deg < 100 || f.lon_deg > 199) return std::string();
             const char letter = f.south ? (f.east ? 'S' : 'W') : (f.east ? 'E' : 'N');
             // The hundred is dropped because the letter's place stands for it: 45 north 130 west
             // gives "45N30". 181 degrees becomes "45N81", which the reader must refuse after
             // adding the hundred back.
             return padded(f.lat_deg, 2) + letter + padded(f.lon_deg - 100, 2);
         },
         false},
        {"Hddmm.m/Hdddmm.m",
         [](const Figures& f) {
             // The tenths stay zero, so the expected result can be worked out from the whole
             // minutes alone.
             return ns_of(f) + padded(f.lat_deg, 2) + padded(f.lat_min, 2) + ".0/" + ew_of(f) +
                    padded(f.lon_deg, 3) + padded(f.lon_min, 2) + ".0";
         },
         false},
        {"ddmm.mH/dddmm.mH",
         [](const Figures& f) {
             return padded(f.lat_deg, 2) + padded(f.lat_min, 2) + ".0" + ns_of(f) + "/" +
                    padded(f.lon_deg, 3) + padded(f.lon_min, 2) + ".0" + ew_of(f);
         },
         false},
    };
    int cases = 0;
    for (const Form& form : forms) {
        int written = 0;
        // The values sit on and beside each limit: 89, 90 and 91 degrees of latitude, 179, 180 and
        // 181 of longitude, 59 and 60 minutes. 99 and 199 are the largest that the narrower forms
        // can write.
        for (const int lat_deg : {0, 45, 89, 90, 91, 99})
            for (const int lat_min : {0, 30, 59, 60, 99})
                for (const int lon_deg : {0, 20, 99, 100, 179, 180, 181, 199})
                    for (const int lon_min : {0, 59, 60})
                        for (const int h : {0, 1, 2, 3}) {
                            // The two bits of h pick the hemispheres: 0 is north and west, 1 south
                            // and west, 2 north and east, 3 south and east.
                            const Figures f{lat_deg, lat_min,      lon_deg,
                                            lon_min, (h & 1) != 0, (h & 2) != 0};
                            const std::string text = form.write(f);
                            if (text.empty()) continue;
                            ++written;
                            ++cases;
                            // Worked out from the figures, not from the text, so it does not
                            // depend on either reader. A pole and the 180th meridian count only
                            // with zero minutes: 90 degrees 0 is on the globe, 90 degrees 30 is
                            // not.
                            const bool on_globe =
                                lat_min < 60 && lon_min < 60 &&
                                (lat_deg < 90 || (lat_deg == 90 && lat_min == 0)) &&
                                (lon_deg < 180 || (lon_deg == 180 && lon_min == 0));
                            double lat = 1, lon = 1;
                            const bool found = FindFix(dat, text, lat, lon, 0, 0);
                            ASSERT_EQ(found, on_globe) << form.name << " " << text;
                            if (found) {
                                const double la = lat_deg * 100.0 + lat_min;
                                const double lo = lon_deg * 100.0 + lon_min;
                                // South of latitude 0 this expects -0.0, which compares equal to
                                // 0.0, so the sign of a zero does not matter here or for the
                                // longitude.
                                EXPECT_EQ(lat, f.south ? -la : la) << text;
                                EXPECT_EQ(lon, f.east ? lo : -lo) << text;
                            } else {
                                EXPECT_EQ(lat, InvalidCoordinate) << text;
                            }
                            if (!form.shared) continue;
                            const auto p = shared::Read_Track_Position(text);
                            // Both readers must accept and refuse the same texts, and below give
                            // exactly equal figures, with no tolerance.
                            ASSERT_EQ(p.has_value(), found) << form.name << " " << text;
                            if (p) {
                                EXPECT_EQ(p->lat_ddmm(), lat) << text;
                                EXPECT_EQ(p->lon_ddmm(), lon) << text;
                            }
                        }
        // Guards against a form whose conditions leave it almost untested. "dd/dd" writes the
        // fewest: 6 latitudes by 3 longitudes, 18 texts.
        EXPECT_GE(written, 15) << form.name;
    }
    EXPECT_GT(cases, 3000);
}

// In these cases the result tells whether the text has a slash, not whether it is a position:
// "ab/cd" gives true with 0/0, and "N9500/E1000" gives true with 99999.9 for the latitude beside a
// longitude read as usual.
TEST(ParseLatLongPair, DrawingCommandPairs) {
    struct Case {
        const char* text;
        bool result;
        double lat, lon;
    };
    const Case cases[] = {
        {"5530", false, 0, 0},
        {"55/30", true, 5500, -3000},
        {"55/130", true, 55, 130}, // read as ddmm.mm, unlike FindFix
        {"N5530.50/W03000.25", true, 5530.5, -3000.25},
        {"N9500/E1000", true, 99999.9, 1000},
        {"ab/cd", true, 0, 0},
        {"/", true, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 7 shows that the outputs are written even when the result is false: "5530"
        // sets both to 0, where FindFix would set InvalidCoordinate.
        double lat = 7, lon = 7;
        EXPECT_EQ(plotter::ParseLatLongPair(c.text, lat, lon), c.result) << c.text;
        EXPECT_EQ(lat, c.lat) << c.text;
        EXPECT_EQ(lon, c.lon) << c.text;
    }
}

// Calls the single parsers and their tests without a data file. IsDegreePairText takes two digits
// on each side of the slash, so a three-digit longitude fails it.
TEST(ParseLatLong, FormsAndTheirTests) {
    double lat = 0, lon = 0;
    EXPECT_TRUE(plotter::IsDegreePairText("55/30"));
    EXPECT_FALSE(plotter::IsDegreePairText("55/130"));
    EXPECT_FALSE(plotter::IsDegreePairText("5A/30"));
    EXPECT_TRUE(plotter::IsHemisphereLetter('W'));
    EXPECT_FALSE(plotter::IsHemisphereLetter('w'));
    EXPECT_FALSE(plotter::ParseShortLatLong("5530X", lat, lon));
    EXPECT_EQ(lat, InvalidCoordinate); // the outputs start invalid
    // The limits themselves, a pole and 180 degrees, are accepted.
    EXPECT_TRUE(plotter::ParseLatLong7("90N180W", lat, lon));
    EXPECT_EQ(lat, 9000);
    EXPECT_EQ(lon, -18000);
    // The letters are in each other's place: the first must be N or S, the second E or W.
    EXPECT_FALSE(plotter::ParseLatLong7("55E030N", lat, lon));
    EXPECT_TRUE(plotter::ParseLatLong11("9999N99999E", lat, lon)); // no range test: FindFix's
    EXPECT_EQ(lat, 9999);
    EXPECT_EQ(lon, 99999);
    // A letter among the digits of the longitude refuses the whole text, and the longitude no
    // longer holds the 99999 of the call before.
    EXPECT_FALSE(plotter::ParseLatLong11("5530N0300AW", lat, lon));
    EXPECT_EQ(lon, InvalidCoordinate);
}

} // namespace

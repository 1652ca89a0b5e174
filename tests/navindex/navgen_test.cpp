/*
 * The tests follow the generator from CSV text to finished database files. Source tables are read
 * into a SourceData, compose turns that into NavdbLines, lists of fixed-column record strings, and
 * write_navdb or write_directs puts those on disk. The DemoData fixture does the first two steps
 * on the demo folder before each of its tests, while the other compose tests fill a small
 * SourceData by hand. One test goes the whole way: it writes the files, builds the indexes over
 * them and looks points up through those. The synthetic world is tested apart, from its sizes and
 * seed alone.
 */
#include "navindex/create_indices.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/csv.h"
#include "navindex/gen/cycle_date.h"
#include "navindex/gen/source.h"
#include "navindex/gen/synthetic.h"
#include "platform/fs/files.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/position.h"
#include "shared/navdb/records.h"
#include "tests/shared/navdb/temp_folder.h"

#include <gtest/gtest.h>

namespace navindex::gen {
namespace {

using namespace shared::navdb;

const std::string kDemo = std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata";

TEST(NavgenCsv, SplitsQuotedAndTrimmedFields) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    // Blanks around a bare field are trimmed, blanks inside quotes stay, and a doubled quote
    // stands for one. A trailing comma yields an empty last field, and an empty line yields one
    // empty field rather than none.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {" a , b ,", {"a", "b", ""}},
        {"\"x, y\",\" padded \",z", {"x, y", " padded ", "z"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_csv_line(c.line), c.fields) << c.line;
}

TEST(NavgenCsv, TableSkipsCommentsAndReportsBadRows) {
    CsvTable t;
    std::string error;
    // The text mixes both line endings and puts a comment before the header and an empty line
    // after it. The first line left is the header, so two rows remain.
    ASSERT_TRUE(t.parse("# note\r\nid,name\r\n\r\nA1,one\nB2,two\n", error)) << error;
    ASSERT_EQ(t.rows().size(), 2u);
    EXPECT_EQ(t.field(t.rows()[1], "name"), "two");
    // An unknown column reads as an empty string, so a caller cannot tell it from an empty field
    // by the value alone.
    EXPECT_EQ(t.field(t.rows()[1], "none"), "");
    EXPECT_FALSE(t.parse("id,name\nA1\n", error));
    EXPECT_EQ(error, "line 2: 1 fields, the header has 2");
    // Text that leaves no header is an error, not an empty table.
    EXPECT_FALSE(t.parse("# only a comment\n", error));
}

// Reads and composes the demo tables afresh for each test, so no test sees what another did to
// them. A failed ASSERT in SetUp keeps googletest from running the test body, so the bodies may
// rely on both members being filled.
class DemoData : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(read_source_folder(kDemo, src_, error)) << error;
        ASSERT_TRUE(compose(src_, lines_, error)) << error;
    }
    // Finds the first airport record whose columns 1 to 4 equal the code, which therefore has to
    // be four letters long. No match gives an empty string, and the column checks on it then fail.
    static std::string airport(const NavdbLines& l, std::string_view icao) {
        for (const auto& a : l.apt)
            if (a.compare(0, 4, icao) == 0) return a;
        return {};
    }
    SourceData src_;
    NavdbLines lines_;
};

TEST_F(DemoData, ComposesEveryTable) {
    EXPECT_EQ(lines_.cycle, "200303");
    // The table sizes are lower bounds, so the demo tables can grow without a change here. The
    // cycle and the record widths are exact, because readers find fields by column.
    EXPECT_GE(lines_.apt.size(), 60u);
    EXPECT_GT(lines_.nav.size(), 200u);
    EXPECT_GT(lines_.awy.size(), 150u);
    EXPECT_GT(lines_.def.size(), 80u);
    EXPECT_GT(lines_.fir.size(), 20u);
    for (const auto& r : lines_.nav) EXPECT_EQ(r.size(), 160u);
    for (const auto& r : lines_.def) EXPECT_EQ(r.size(), 190u);
}

TEST_F(DemoData, AirportRecordColumns) {
    const AirportRecord egll(airport(lines_, "EGLL"));
    EXPECT_EQ(egll.get(AirportRecord::Iata), "LHR");
    // Eight columns of latitude, nine of longitude and five of variation. The angles are in
    // hundred-thousandths of a degree, so 05147060 is 51.47060 north and -00046194 is 0.46194
    // west; the variation is in tenths, so 00005 is 0.5.
    EXPECT_EQ(egll.get(AirportRecord::Position), "05147060-0004619400005");
    // Region, class letter and ident, parted by blanks, with the ident padded to five columns: ten
    // in all.
    EXPECT_EQ(egll.get(AirportRecord::Key), "EG A EGLL ");
    EXPECT_EQ(egll.get(AirportRecord::Kind), "A");
    EXPECT_EQ(egll.get(AirportRecord::Runway), "128");
    EXPECT_EQ(egll.get(AirportRecord::IcaoAgain), "EGLL");
    EXPECT_EQ(egll.get(AirportRecord::Elevation), "00083");
    EXPECT_EQ(egll.get(AirportRecord::TransitionAltitude), "06000");
    const AirportRecord eham(airport(lines_, "EHAM")); // below sea level
    // The minus sign takes the first of the five columns, so a negative elevation is no wider than
    // a positive one.
    EXPECT_EQ(eham.get(AirportRecord::Elevation), "-0011");
    const AirportRecord kjfk(airport(lines_, "KJFK"));
    EXPECT_EQ(kjfk.get(AirportRecord::TransitionAltitude), "18000");
    // The first 17 columns are latitude and longitude; the variation behind them is left out of
    // the comparison.
    EXPECT_EQ(kjfk.get(AirportRecord::Position).substr(0, 17), "04063980-07377890");
}

TEST_F(DemoData, IndexesPlainAndEncodedAlike) {
    for (bool encoded : {false, true}) {
        // A new folder for each round, so that indexes built from the plain files cannot serve the
        // encoded round.
        navdb_test::TempFolder tmp;
        std::string error;
        ASSERT_TRUE(write_navdb((tmp.path() / "NAVDB").string(), lines_, encoded, error)) << error;
        platform::fs::Installation inst(tmp.path());
        platform::request::IndexHandler h(inst);
        // The build reads the files just written, and the lookups below read what it leaves, so
        // the order of write, build and open matters.
        IndexBuild(inst, h, {}).Create_Indices();

        RecordFile nav, def, rti;
        ASSERT_TRUE(nav.open(inst.resolve(files::Nav), NavRecord::Length, encoded));
        ASSERT_TRUE(def.open(inst.resolve(files::Def), ProcedureRecord::Length, encoded));
        // Opened as plain in both rounds, unlike the two files above, which follow the encoded
        // flag.
        ASSERT_TRUE(rti.open(inst.resolve(files::Rti), RtiRecord::Length, false));
        const auto dogal = find_waypoints(h, files::WptInd, "DOGAL", nav);
        ASSERT_EQ(dogal.size(), 1u);
        EXPECT_EQ(get(dogal[0].record, NavRecord::Position).substr(0, 17), "05400000-01500000");
        EXPECT_GT(find_track_point(h, "5520N"), 0);
        EXPECT_GT(find_track_point(h, "MALOT"), 0);
        const auto procs = find_procedures(h, "EGLL", def);
        EXPECT_GT(procs.size(), 10u);
        for (const auto& p : procs) EXPECT_EQ(get(p.record, ProcedureRecord::Airport), "EGLL");
        // The airways through DVR: UL9, UL607 and UN857, read from the plain RTI.dat.
        const auto dvr = find_airway_points(h, files::AwptInd, "EG V DVR  ", rti);
        EXPECT_EQ(dvr.size(), 3u);
        std::string rti_bytes;
        // Reading the raw bytes goes around RecordFile, so this shows the file itself to be plain
        // text even when the database is encoded.
        ASSERT_TRUE(platform::fs::read_file(inst.resolve(files::Rti), rti_bytes));
        EXPECT_EQ(rti_bytes.substr(0, 10), "EG V DVR  ");
    }
}

TEST_F(DemoData, DirectSegmentsOverPointsOfTheirOwn) {
    // Two points of their own go to dctnav.dat only; three segments of 3, 3 and 2 points.
    ASSERT_EQ(lines_.dctnav.size(), 2u);
    EXPECT_EQ(get(lines_.dctnav[0], NavRecord::Ident), "TAVEN");
    // A point that belongs to the direct segments must not turn up among the ordinary points as
    // well.
    for (const auto& n : lines_.nav) EXPECT_NE(get(n, NavRecord::Ident), "TAVEN");
    ASSERT_EQ(lines_.dctawy.size(), 8u);
    // The mark E stands on the last point of each segment. With 3, 3 and 2 points the ends fall on
    // records 3, 6 and 8, which are indexes 2, 5 and 7.
    const std::string ends[] = {" ", " ", "E", " ", " ", "E", " ", "E"};
    for (std::size_t i = 0; i < lines_.dctawy.size(); ++i) {
        const AirwayRecord r(lines_.dctawy[i]);
        EXPECT_EQ(r.text().size(), 190u);
        // A Field here is a first column, counted from 1, and a width, so this one covers columns
        // 1 to 3.
        EXPECT_EQ(r.get(Field{1, 3}), "DCT");
        EXPECT_EQ(r.get(AirwayRecord::Descriptor).substr(0, 5), "DCT /");
        EXPECT_EQ(r.get(AirwayRecord::SegmentEnd), ends[i]) << i;
    }
    const AirwayRecord via(lines_.dctawy[1]);
    // The middle record of the first segment still names the ends of the whole segment, BNN and
    // STU, each padded to five columns around a hyphen.
    EXPECT_EQ(via.get(AirwayRecord::Descriptor).substr(14), "BNN  -STU  ");
    // Columns 50 to 81 of the airway record have to repeat those of its point, here TAVEN, so
    // position and variation agree in both files.
    EXPECT_EQ(get(via.text(), Field{50, 32}), get(lines_.dctnav[0], Field{50, 32}));

    navdb_test::TempFolder tmp;
    std::string error;
    ASSERT_TRUE(write_directs((tmp.path() / "dct").string(), lines_, false, error)) << error;
    std::string bytes;
    ASSERT_TRUE(platform::fs::read_file(tmp.path() / "dct" / "dctawy.dat", bytes));
    // Each record takes its 190 columns and two bytes more in the file, 192 in all, so eight
    // records make 1536 bytes.
    EXPECT_EQ(bytes.size(), 8u * 192u);
}

// Cycles start 28 days apart, and the result is the year plus the days gone since 1 January over
// the length of that year. Cycle 200303 starts 2 x 28 days after 23 January, so 22 + 56 = 78 days
// are gone. Cycle 200314 would come to 22 + 13 x 28 = 386 days, past the end of 2003, and is
// refused. In 2020 the same sum is 1 + 364 = 365 of 366 days, so a fourteenth cycle fits.
TEST(NavgenCycleDate, EffectiveDateAsDecimalYear) {
    struct Case {
        const char* cycle;
        bool ok;
        double year;
    } cases[] = {
        {"200301", true, 2003 + 22 / 365.0},  // 23 January 2003
        {"200303", true, 2003 + 78 / 365.0},  // 20 March 2003, the demo cycle
        {"200313", true, 2003 + 358 / 365.0}, // 25 December 2003
        {"200314", false, 0},                 // would be 22 January 2004
        {"201501", true, 2015 + 7 / 365.0},   // 8 January 2015
        {"202001", true, 2020 + 1 / 366.0},   // 2 January 2020, a year of 14 cycles
        {"202014", true, 2020 + 365 / 366.0}, // 31 December 2020
        {"199901", true, 1999 + 27 / 365.0},  // 28 January 1999, before the reference cycle
        {"200300", false, 0},
        {"2003 3", false, 0},
        {"20033", false, 0},
    };
    for (const auto& c : cases) {
        // The start value lies far from every expected year, so a call that reports success
        // without setting the year fails.
        double year = -1;
        EXPECT_EQ(cycle_decimal_year(c.cycle, year), c.ok) << c.cycle;
        if (c.ok) {
            // Neighbouring doubles near 2000 lie about 2e-13 apart, so the tolerance allows a few
            // rounding steps, while one day off would be about 0.0027.
            EXPECT_NEAR(year, c.year, 1e-12) << c.cycle;
        }
    }
}

// With a variation model every record carries the model's value at its own position, oceanic
// and direct points and the airport copies in the procedure records included.
TEST_F(DemoData, VariationModelGivesEveryRecordItsValue) {
    // The value depends on both coordinates with different weights, so swapped arguments or
    // another record's position would show.
    const auto model = [](double lat, double lon) { return lat / 10 + lon / 20; };
    NavdbLines with;
    std::string error;
    ASSERT_TRUE(compose(src_, with, error, model)) << error;
    std::size_t count = 0;
    // The four kinds of record keep position and variation in the same columns, which lets
    // WaypointLine fields read them all.
    for (const auto* list : {&with.nav, &with.apt, &with.dctnav, &with.def})
        for (const auto& r : *list) {
            if (blank(r, WaypointLine::Position)) continue;
            const Position p = read_position(get(r, WaypointLine::Position));
            // The record holds tenths, so rounding may move the value by up to 0.05. The extra
            // 1e-6 covers the position, whose own rounding to 0.00001 degree shifts this model by
            // less than that.
            EXPECT_NEAR(p.var, model(p.lat, p.lon), 0.05 + 1e-6) << r.substr(0, 30);
            ++count;
        }
    // Guards against a loop that passes because nearly every record was skipped for a blank
    // position.
    EXPECT_GT(count, 350u);
    // 55N 020W: 5.5 - 1.0 = 4.5 west, in tenths.
    std::string oceanic;
    for (const auto& r : with.nav)
        if (get(r, NavRecord::KeyIdent) == "5520N") oceanic = r;
    EXPECT_EQ(get(oceanic, WaypointLine::Variation), "00045");
    // East is negative: -3.04 degrees is -30.4 tenths, written as -0030. The same output object is
    // used again, and since airport() takes the first match, this also shows that compose replaces
    // earlier lines instead of adding to them.
    const auto east = [](double, double) { return -3.04; };
    ASSERT_TRUE(compose(src_, with, error, east)) << error;
    EXPECT_EQ(get(airport(with, "EGLL"), WaypointLine::Variation), "-0030");
    // Without a model the tables' own values stay.
    EXPECT_EQ(get(airport(lines_, "EGLL"), WaypointLine::Variation), "00005");
}

TEST(NavgenCompose, UnknownAndAmbiguousPointsAndDuplicateAirwayKeys) {
    SourceData src;
    src.cycle = "200303";
    SourcePoint p;
    p.ident = "ABC";
    p.region = "EG";
    p.cls = "V";
    // After the change of region below, ABC exists in both EG and CY, while XYZ exists once, in
    // EG.
    src.points = {p, p};
    src.points[1].region = "CY";
    SourcePoint q = p;
    q.ident = "XYZ";
    src.points.push_back(q);
    NavdbLines out;
    std::string error;

    // A bare ident is accepted only if a single point bears it. The form ident:region, used below,
    // picks one of several.
    src.airways = {{"UL1", "H", "", "EU", "FL245", "FL460", "EUR", {"ABC", "XYZ"}}};
    EXPECT_FALSE(compose(src, out, error));
    EXPECT_EQ(error, "airway UL1: ambiguous point ABC");
    src.airways[0].points = {"ABC:CY", "QQQ"};
    EXPECT_FALSE(compose(src, out, error));
    EXPECT_EQ(error, "airway UL1: unknown point QQQ");
    src.airways[0].points = {"ABC:CY", "XYZ"};
    EXPECT_TRUE(compose(src, out, error)) << error;
    EXPECT_EQ(get(out.awy[0], AirwayRecord::Key), "CY V ABC  ");
    // This ABC is another point than the one on UL1, but the key holds idents without regions, so
    // the two legs cannot be told apart and compose refuses the whole source.
    src.airways.push_back({"UL2", "H", "", "EU", "FL245", "FL460", "EUR", {"ABC:EG", "XYZ"}});
    EXPECT_FALSE(compose(src, out, error)); // both airways are keyed "ABC  -XYZ  "
}

// A point, airport or airway leg carries the characters its FIR's first record states (its
// UIR's when it names no FIR); a FIR whose records keep their own characters gives none.
TEST(NavgenCompose, PointsCarryTheStatedCharactersOfTheirFir) {
    SourceData src;
    src.cycle = "200303";
    // ZZMK states km/h speeds and metric levels; ZZPL keeps its record's own characters; the
    // UIR ZZUP states them only on a later record, so its first record's own stand.
    src.firs = {{"ZZMK", "F", 40, 110, "32    "}, {"ZZMK", "F", 41, 111, "32    "},
                {"ZZPL", "F", 50, 0, ""},         {"ZZUM", "U", 30, 100, "3     "},
                {"ZZUP", "U", 20, 90, ""},        {"ZZUP", "U", 21, 91, "32    "}};
    const auto point = [](const char* ident, const char* fir, const char* uir) {
        SourcePoint p;
        p.ident = ident;
        p.region = "ZZ";
        p.cls = "E";
        p.kind = "W";
        p.fir = fir;
        p.uir = uir;
        return p;
    };
    // BOTH shows that a named FIR wins over the UIR even when it has no characters to give. LATER
    // shows that only the first record of a UIR counts, and NOFIR that a FIR without any record
    // leaves the columns blank instead of failing.
    src.points = {point("INMET", "ZZMK", "ZZMK"), point("PLAIN", "ZZPL", "ZZPL"),
                  point("UPPER", "", "ZZUM"),     point("BOTH", "ZZPL", "ZZUM"),
                  point("LATER", "", "ZZUP"),     point("NOFIR", "ZZXX", "")};
    SourceAirport a;
    a.icao = "ZZAA";
    a.fir = "ZZMK";
    src.airports = {a};
    src.airways = {{"W1", "H", "", "CN", "FL200", "FL460", "PAC", {"INMET", "PLAIN"}}};
    NavdbLines out;
    std::string error;
    ASSERT_TRUE(compose(src, out, error)) << error;

    struct Case {
        const char* ident;
        const char* carried; // columns 150-155
    };
    const Case cases[] = {
        {"INMET", "32    "}, {"PLAIN", "      "}, {"UPPER", "3     "},
        {"BOTH", "      "},  {"LATER", "      "}, {"NOFIR", "      "},
    };
    // Records are matched to cases by index, so compose has to give one record per point in source
    // order.
    ASSERT_EQ(out.nav.size(), std::size(cases));
    for (std::size_t i = 0; i < out.nav.size(); ++i) {
        // The key column is five wide and BOTH has four letters, so the case's ident goes through
        // get as well, at the same width.
        EXPECT_EQ(get(out.nav[i], NavRecord::KeyIdent), get(cases[i].ident, Field{1, 5}));
        EXPECT_EQ(get(out.nav[i], NavRecord::FirChars), cases[i].carried) << cases[i].ident;
    }
    EXPECT_EQ(get(out.apt[0], AirportRecord::FirChars), "32    ");
    ASSERT_EQ(out.awy.size(), 2u);
    EXPECT_EQ(get(out.awy[0], AirwayRecord::FirChars), "32    ");
    EXPECT_EQ(get(out.awy[1], AirwayRecord::FirChars), "      ");
    // The FIR records themselves: the stated characters, or the ident and kind.
    const char* records[] = {"32    ", "32    ", "ZZPL F", "3     ", "ZZUP U", "32    "};
    ASSERT_EQ(out.fir.size(), std::size(records));
    for (std::size_t i = 0; i < out.fir.size(); ++i)
        EXPECT_EQ(get(out.fir[i], FirRecord::Chars), records[i]) << i;
}

TEST(NavgenSource, FirCharactersAreOptionalAndAtMostSix) {
    struct Case {
        const char* firs_csv;
        bool ok;
        const char* chars; // of the first record
    };
    const Case cases[] = {
        {"ident,kind,lat,lon\nZZPL,F,50,0\n", true, ""},
        {"ident,kind,lat,lon,chars\nZZPL,F,50,0,\n", true, ""},
        {"ident,kind,lat,lon,chars\nZZMK,F,40,110,32\n", true, "32    "},
        {"ident,kind,lat,lon,chars\nZZMK,F,40,110,3210XY\n", true, "3210XY"},
        {"ident,kind,lat,lon,chars\nZZMK,F,40,110,3210XYZ\n", false, ""},
    };
    for (const auto& c : cases) {
        const navdb_test::TempFolder dir;
        // The remaining tables are taken unchanged from the demo folder, so that firs.csv alone
        // decides whether the reading succeeds.
        for (const char* name : {"airports.csv", "navaids.csv", "waypoints.csv", "oceanic.csv",
                                 "airways.csv", "procedures.csv", "cycle.txt"}) {
            std::string text;
            ASSERT_TRUE(platform::fs::read_file(kDemo + "/" + name, text)) << name;
            dir.write(name, text);
        }
        dir.write("firs.csv", c.firs_csv);
        SourceData src;
        std::string error;
        EXPECT_EQ(read_source_folder(dir.path().string(), src, error), c.ok) << c.firs_csv << error;
        if (!c.ok) {
            EXPECT_NE(error.find("firs.csv line 2: bad chars"), std::string::npos) << error;
            continue;
        }
        ASSERT_EQ(src.firs.size(), 1u);
        EXPECT_EQ(src.firs[0].chars, c.chars) << c.firs_csv;
    }
}

TEST(NavgenSynthetic, ExactCountsAndDeterministic) {
    WorldSize size;
    size.nav = 2000;
    size.airway = 1500;
    size.airport = 300;
    size.procedure = 4000;
    size.fir = 5;
    const auto a = synthetic_world(size);
    EXPECT_EQ(a.nav.size(), 2000u);
    EXPECT_EQ(a.awy.size(), 1500u);
    EXPECT_EQ(a.apt.size(), 300u);
    EXPECT_EQ(a.def.size(), 4000u);
    // The FIR size counts regions, not records as the other sizes do: 5 regions give 150 records,
    // 30 for each.
    EXPECT_EQ(a.fir.size(), 150u);
    const auto b = synthetic_world(size);
    EXPECT_EQ(a.nav, b.nav);
    EXPECT_EQ(a.awy, b.awy);
    // Only the seed changes, so a different list of points can come from nothing else.
    size.seed = 2;
    EXPECT_NE(synthetic_world(size).nav, a.nav);
}

} // namespace
} // namespace navindex::gen

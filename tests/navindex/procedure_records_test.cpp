// The generator's procedure records: the leg values of procedures.csv (approach-fix marks,
// altitude restrictions, courses, the navaid field) in their record columns, the outer
// marker's "OM" that its fix's key carries, and a malformed leg value refused with its line.
#include "navindex/gen/compose.h"
#include "navindex/gen/source.h"
#include "platform/fs/files.h"
#include "shared/navdb/records.h"
#include "tests/shared/navdb/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace navindex::gen {
namespace {

using namespace shared::navdb;

const std::string kDemo = std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata";

SourceProcedure approach() {
    SourceProcedure p;
    p.airport = "EIDW";
    p.type = "APP";
    p.name = "I28";
    p.runway = "28";
    p.join_fix = "DW28F";
    return p;
}

TEST(ProcedureRecords, LegValuesInTheirColumns) {
    struct Case {
        const char* what;
        SourceLeg leg;
        int first;
        const char* text; // the record's columns from `first` on
    };
    SourceLeg initial, final, at_alt, above, course, navaid, none;
    initial.approach_fix = 'I';
    final.approach_fix = 'F';
    at_alt.altitude = 3000;
    above.altitude = 2500;
    above.altitude_qualifier = '+';
    course.course = 45;
    navaid.navaid = "108.90";
    const Case cases[] = {
        {"initial approach fix", initial, 84, "   I AF"},
        {"final approach fix", final, 84, "   F AF"},
        {"at an altitude", at_alt, 123, " 03000"},
        {"at or above", above, 123, "+02500"},
        {"course", course, 99, " 045 "},
        {"navaid field", navaid, 143, " 108.90 "},
        {"no values", none, 84, "     AF"},
    };
    for (const auto& c : cases) {
        const std::string rec = procedure_line(approach(), c.leg, "");
        ASSERT_EQ(rec.size(), 190u) << c.what;
        EXPECT_EQ(rec.substr(static_cast<std::size_t>(c.first - 1), std::string(c.text).size()),
                  c.text)
            << c.what;
    }
    // Without values the columns stay blank.
    const ProcedureRecord plain(procedure_line(approach(), none, ""));
    EXPECT_TRUE(plain.blank(ProcedureRecord::Course));
    EXPECT_TRUE(plain.blank(Field{123, 6}));
    EXPECT_TRUE(plain.blank(ProcedureRecord::Navaid));
}

TEST(ProcedureRecords, DemoApproachesCarryTheExportsMarks) {
    SourceData src;
    NavdbLines db;
    std::string error;
    ASSERT_TRUE(read_source_folder(kDemo, src, error)) << error;
    ASSERT_TRUE(compose(src, db, error)) << error;
    const auto padded = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    };
    const auto leg = [&](const char* icao, const char* name, const char* ident) {
        for (const auto& d : db.def)
            if (get(d, ProcedureRecord::Airport) == icao &&
                get(d, ProcedureRecord::ShortName) == padded(name, 6) &&
                get(d, ProcedureRecord::KeyIdent) == padded(ident, 5))
                return ProcedureRecord(d);
        ADD_FAILURE() << icao << " " << name << " " << ident;
        return ProcedureRecord(std::string(190, ' '));
    };
    // The final approach fix of I28 is the outer marker: "OM" of its key, "F", the restriction,
    // the final course and the localiser's frequency.
    const ProcedureRecord om = leg("EIDW", "I28", "OM28");
    EXPECT_EQ(om.get(Field{77, 2}), "OM");
    EXPECT_EQ(om.get(ProcedureRecord::ApproachFix), "F");
    EXPECT_EQ(om.get(Field{123, 6}), " 02000");
    EXPECT_EQ(om.get(ProcedureRecord::Course), "280");
    EXPECT_EQ(om.get(ProcedureRecord::Navaid), "108.90");
    const ProcedureRecord sha = leg("EINN", "I24", "SHA");
    EXPECT_EQ(sha.get(ProcedureRecord::ApproachFix), "I");
    EXPECT_EQ(sha.get(Field{123, 6}), " 03000");
    const ProcedureRecord nn24f = leg("EINN", "I24", "NN24F");
    EXPECT_EQ(nn24f.get(ProcedureRecord::ApproachFix), "F");
    EXPECT_EQ(nn24f.get(ProcedureRecord::Navaid), "109.50");
    const ProcedureRecord shn = leg("EINN", "G24", "SHN");
    EXPECT_EQ(shn.get(Field{123, 6}), " 03000");
    EXPECT_EQ(shn.get(ProcedureRecord::Type), " F");
    // The missed-approach point is the airport, with the runway's course.
    const ProcedureRecord rwy = leg("EIDW", "I28", "EIDW");
    EXPECT_EQ(rwy.get(ProcedureRecord::AirportLeg), "G");
    EXPECT_EQ(rwy.get(ProcedureRecord::MissedApproach), "M");
    EXPECT_EQ(rwy.get(ProcedureRecord::Course), "280");
    EXPECT_EQ(rwy.get(ProcedureRecord::RunwayMark), "RW");
}

// The demo tables with procedures.csv replaced by one row of the given legs.
bool read_with_legs(const std::string& legs, SourceData& src, std::string& error) {
    navdb_test::TempFolder tmp;
    for (const char* f : {"airports.csv", "navaids.csv", "waypoints.csv", "oceanic.csv",
                          "airways.csv", "firs.csv", "cycle.txt"}) {
        std::string bytes;
        if (!platform::fs::read_file(kDemo + "/" + f, bytes)) return false;
        std::ofstream(tmp.path() / f, std::ios::binary) << bytes;
    }
    std::ofstream(tmp.path() / "procedures.csv", std::ios::binary)
        << "airport,type,name,runway,join_fix,approach,legs\n"
        << "EIDW,APP,I28,28,DW28F,,DW28F */M\n"
        << "EINN,APP,I24,24,NN24F,," << legs << "\n";
    return read_source_folder(tmp.path().string(), src, error);
}

TEST(ProcedureRecords, ReadsLegValues) {
    SourceData src;
    std::string error;
    ASSERT_TRUE(read_with_legs("SHA/I@+3000 NN24F/F@2000^240#109.50 */M^240", src, error)) << error;
    ASSERT_EQ(src.procedures.size(), 2u);
    const auto& legs = src.procedures[1].legs;
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_EQ(legs[0].approach_fix, 'I');
    EXPECT_EQ(legs[0].altitude, 3000);
    EXPECT_EQ(legs[0].altitude_qualifier, '+');
    EXPECT_EQ(legs[1].fix, "NN24F");
    EXPECT_EQ(legs[1].approach_fix, 'F');
    EXPECT_EQ(legs[1].altitude, 2000);
    EXPECT_EQ(legs[1].altitude_qualifier, ' ');
    EXPECT_EQ(legs[1].course, 240);
    EXPECT_EQ(legs[1].navaid, "109.50");
    EXPECT_TRUE(legs[2].airport_leg);
    EXPECT_TRUE(legs[2].missed_approach);
    EXPECT_EQ(legs[2].course, 240);
    EXPECT_EQ(legs[2].altitude, -1);
}

TEST(ProcedureRecords, MalformedLegValueStopsWithItsLine) {
    const char* bad[] = {
        "NN24F/IF",         // initial and final at once
        "NN24F/X",          // no such mark
        "NN24F@",           // restriction without feet
        "NN24F@30a0",       // not a number
        "NN24F@123456",     // more than five digits
        "NN24F@2000@3000",  // two restrictions
        "NN24F^0",          // no course
        "NN24F^361",        // beyond the circle
        "NN24F^24.5",       // whole degrees only
        "NN24F#",           // empty navaid field
        "NN24F#1234567",    // wider than six
        "NN24F#ILS",        // not a frequency
        "NN24F#109.50#1.0", // two navaid fields
    };
    for (const char* token : bad) {
        SourceData src;
        std::string error;
        EXPECT_FALSE(read_with_legs(std::string("SHA ") + token + " */M", src, error)) << token;
        EXPECT_NE(error.find("procedures.csv line 3: bad legs \"" + std::string(token) + "\""),
                  std::string::npos)
            << error;
    }
}

} // namespace
} // namespace navindex::gen

/*
 * Checks how one text line of an aircraft file is recognised and how the typed records read and
 * change it. The demo aircraft is read through Read_Aircraft in planner order, and its main, fleet
 * and stops records are compared field by field with known values. Other tests build records from
 * literal text, so that exact columns can be compared after a setter has run. A record keeps its
 * data in one fixed-column string, so a setter must leave the other columns where they are. The
 * recurring subject is the clash between marks: the same line can be a different kind to the
 * editor and to the planner.
 */
#include <gtest/gtest.h>

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_records.h"
#include "temp_install.h"

using namespace aircraft;

namespace {

// Puts text at a 1-based column, as the record layouts count them. The line is first padded with
// blanks up to the end of the text, because replace throws when its start lies beyond the string.
// Column 35 with "M" on an empty line gives 34 blanks and the M, 35 characters.
std::string with_at(std::string line, std::size_t column, std::string_view text) {
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
    return line;
}

// Holds one expected kind per reading order, since the two disagree when a line carries two marks:
// the editor goes by the AUTHOR or STOPS/EROPS text, the planner by the M.
struct KindCase {
    const char* name;
    std::string line;
    RecordKind editor;
    RecordKind planner;
};

TEST(RecordKinds, EditorAndPlannerOrders) {
    const std::string blank40(40, ' ');
    const KindCase cases[] = {
        {"main", with_at(blank40, 35, "M"), RecordKind::Main, RecordKind::Main},
        {"stops", with_at(with_at(blank40, 1, "STOPS/EROPS"), 35, "Y"), RecordKind::StopsErops,
         RecordKind::StopsErops},
        {"author", with_at(blank40, 1, "AUTHOR / Password:"), RecordKind::Author,
         RecordKind::Author},
        {"fleet", with_at(blank40, 1, "TV-DEMA"), RecordKind::Fleet, RecordKind::Fleet},
        {"empty line", "", RecordKind::Fleet, RecordKind::Fleet},
        // A fleet ID beginning with AUTHOR is an author record to the editor; the main program
        // skips it as one too.
        {"fleet id AUTHOR", with_at(blank40, 1, "AUTHORX"), RecordKind::Author, RecordKind::Author},
        // With an M in column 35 the marks collide: the orders differ.
        {"author with M", with_at(with_at(blank40, 1, "AUTHOR"), 35, "M"), RecordKind::Author,
         RecordKind::Main},
        {"stops with M", with_at(with_at(blank40, 1, "STOPS/EROPS"), 35, "M"),
         RecordKind::StopsErops, RecordKind::Main},
        {"lower-case mark", with_at(blank40, 35, "m"), RecordKind::Fleet, RecordKind::Fleet},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(Kind_For_Editor(c.line), c.editor) << c.name;
        EXPECT_EQ(Kind_For_Planner(c.line), c.planner) << c.name;
    }
}

TEST(MainRecord, DemoFields) {
    AircraftRead r =
        Read_Aircraft(aircraft_test::Demo(), aircraft_test::kDemoId, ReadOrder::Planner);
    // The message after << is evaluated only when the assertion fails, so problem is dereferenced
    // only when there is no file.
    ASSERT_TRUE(r.file) << r.problem->text;
    const MainRecord& m = *r.file->main;
    EXPECT_EQ(m.type_name(), "GENERIC TWINJET DEMO");
    EXPECT_EQ(m.aircraft_id(), "A320-DEM-TVA");
    EXPECT_EQ(m.fuel_unit(), "KG");
    EXPECT_EQ(m.wab_unit(), "KG");
    EXPECT_EQ(m.perf_unit(), "KG");
    EXPECT_EQ(m.engine_count(), 2);
    EXPECT_EQ(m.wake_category(), 'M');
    EXPECT_EQ(m.climb_factor(), 1000);
    EXPECT_EQ(m.cruise_factor(), 1000);
    EXPECT_EQ(m.descent_factor(), 1000);
    EXPECT_EQ(m.dry_operating_weight(), 42000);
    EXPECT_EQ(m.max_zero_fuel_weight(), 62500);
    EXPECT_EQ(m.max_takeoff_weight(), 78000);
    EXPECT_EQ(m.max_landing_weight(), 66000);
    EXPECT_EQ(m.max_fuel(), 26000);
    EXPECT_EQ(m.speed(), 430);
    EXPECT_EQ(m.second_speed(), 360);
    EXPECT_EQ(m.taxi_fuel(), 200);
    EXPECT_EQ(m.contingency_percent(), 5);
    EXPECT_EQ(m.contingency_min(), 300);
    EXPECT_EQ(m.contingency_max(), 1500);
    EXPECT_EQ(m.final_reserve_fuel(), 1100);
    EXPECT_EQ(m.final_reserve_time(), 30);
    EXPECT_EQ(m.max_cruise_level(), 390);
    EXPECT_EQ(m.max_passengers(), 180);
    EXPECT_EQ(m.completeness_mark(), 'C');
}

TEST(FleetRecord, DemoFieldsWithSignedCorrections) {
    AircraftRead r =
        Read_Aircraft(aircraft_test::Demo(), aircraft_test::kDemoId, ReadOrder::Planner);
    ASSERT_TRUE(r.file);
    ASSERT_EQ(r.file->fleets.size(), 2u);
    // Both references point into r, which must outlive them.
    const FleetRecord& a = r.file->fleets[0];
    const FleetRecord& b = r.file->fleets[1];
    EXPECT_EQ(a.shown_id(), "TV-DEMA");
    EXPECT_EQ(a.fuel_bias(), "1000");
    EXPECT_EQ(a.dow_correction(), 150);
    EXPECT_EQ(a.selcal(), "BJCK");
    EXPECT_EQ(a.colour(), "WHITE BLUE");
    EXPECT_EQ(b.shown_id(), "TV-DEMB");
    EXPECT_EQ(b.fuel_bias(), "1015");
    EXPECT_EQ(b.dow_correction(), -80);
    EXPECT_EQ(b.tow_correction(), -1000);
    EXPECT_EQ(b.equipment(), "SDFGIRWY");
    // The ID comes from column 22 of the fleet line, behind the fleet ID, so it names the aircraft
    // type and not TV-DEMB.
    EXPECT_EQ(Record_ID(b.text), "A320-DEM-TVA");
}

TEST(StopsRecord, DemoFieldsAndKeys) {
    AircraftRead r =
        Read_Aircraft(aircraft_test::Demo(), aircraft_test::kDemoId, ReadOrder::Planner);
    ASSERT_TRUE(r.file && r.file->stops);
    const StopsRecord& s = *r.file->stops;
    EXPECT_TRUE(s.approved());
    EXPECT_EQ(s.stops_value(), 350);
    EXPECT_EQ(s.stops_table(), "OEI.CRS");
    EXPECT_EQ(s.stops_key(), "150/OEI");
    EXPECT_EQ(s.erops_value(), 700);
    EXPECT_EQ(s.erops_table(), "OEI.CRS");
    EXPECT_EQ(s.erops_key(), "170/OEI");
}

TEST(AuthorRecord, LayoutCutAndPassword) {
    // 26 letters, 10 digits and 9 letters make 45 characters, five more than the author field
    // keeps.
    const std::string author45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHI";
    AuthorRecord plain = AuthorRecord::Make(author45, "SECRET", false);
    AuthorRecord coded = AuthorRecord::Make(author45, "SECRET", true);
    EXPECT_EQ(plain.text.size(), 140u);
    EXPECT_EQ(plain.text.substr(0, 18), "AUTHOR / Password:");
    EXPECT_EQ(plain.author(), author45.substr(0, 40));
    // With the last argument false the password passed to Make does not reach the record, and the
    // field reads empty rather than as blanks.
    EXPECT_EQ(plain.password(), "");
    EXPECT_EQ(coded.password(), "SECRET");
    EXPECT_EQ(coded.text.substr(89, 6), "SECRET");
    EXPECT_EQ(coded.text.size(), 140u);
}

TEST(MainRecord, MarkNeverLengthensAShortRecord) {
    MainRecord shortrec{std::string(100, ' ')};
    // The setter writes only where the column exists. On 100 characters it changes nothing, and
    // the getter answers with a blank instead of reading past the end.
    shortrec.set_completeness_mark('C');
    EXPECT_EQ(shortrec.text.size(), 100u);
    EXPECT_EQ(shortrec.completeness_mark(), ' ');
}

} // namespace

TEST(FleetRecord, NewIdentityAndFuelBiasKeepTheOtherColumns) {
    aircraft::FleetRecord f{"TV-DEMA              A320-DEM-TVA  1015SDE2E3 <"};
    // The ID field is 20 wide: the 27 characters are cut after TWENT, and the blank in column 21
    // still parts it from the aircraft ID.
    f.set_fleet_id("TV-LONGER-THAN-TWENTY-CHARS");
    f.set_fuel_bias("1000");
    EXPECT_EQ(f.text, "TV-LONGER-THAN-TWENT A320-DEM-TVA  1000SDE2E3 <");
    // A shorter ID is padded to 20, otherwise the tail of the previous one would remain behind the
    // X.
    f.set_fleet_id("X");
    EXPECT_EQ(f.text.substr(0, 22), "X                    A");
    aircraft::FleetRecord shortrec{"AB<"};
    // The fuel bias starts at column 36, so a three-character record has no place for it and stays
    // as it is.
    shortrec.set_fuel_bias("1000");
    EXPECT_EQ(shortrec.text, "AB<");
}

TEST(FleetRecord, IdsTheReadersTakeForAnotherKind) {
    const std::string rest = "A320-DEM-TVA  1000SDE2E3 <";
    // Only the first element names std::pair; it fixes the list's element type, so the others can
    // be plain braces. A mark counts as a prefix: STOPS/EROPS2 is taken for a stops record, while
    // STOPS/EROP is one letter short and XAUTHOR does not begin with the mark.
    for (auto [id, fleet] : {std::pair{"TV-DEMC", true},
                             {"AUTHORX", false},
                             {"AUTHOR", false},
                             {"STOPS/EROPS2", false},
                             {"STOPS/EROP", true},
                             {"XAUTHOR", true}}) {
        aircraft::FleetRecord f{std::string(21, ' ') + rest};
        f.set_fleet_id(id);
        EXPECT_EQ(f.reads_as_fleet(), fleet) << id;
    }
    // 34 blanks put the M in column 35, where it marks a main record whatever the fleet ID says.
    aircraft::FleetRecord m{std::string(34, ' ') + "M1000<"};
    EXPECT_FALSE(m.reads_as_fleet());
}

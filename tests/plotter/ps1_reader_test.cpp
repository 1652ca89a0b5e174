/*
 * Byte strings built from leg records go through a temporary file into ReadPs1ProcedureFile, and
 * the tests compare the legs, the text lines and the message boxes that come back.
 * ReadProcedureBytes makes that round trip and LegFile builds the usual input. The tests cover
 * skipped names, record length, route headers, bad values and the wording of each leg type. The
 * last test calls PrintDepArr directly, without a file.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/test_host.h"
#include "plotter/ps1/procedure_file.h"
#include "tests/plotter/ps1_files.h"

namespace {

namespace fs = std::filesystem;
using ps1_test::Leg;

struct Ps1ReadResult {
    bool ok = false;
    plotter::Ps1Procedure procedure;
    std::vector<std::string> boxes; // "caption|text"
};

Ps1ReadResult ReadProcedureBytes(const std::string& bytes,
                                 const std::string& name = "EGLL/CPT5J.27R", int route_kind = 0) {
    // The process id keeps test programs running at the same time out of each other's folder,
    // which is removed whole before the result is returned.
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_ps1_reader_" + std::to_string(::getpid()));
    const fs::path path = dir / name;
    ps1_test::WriteBytes(path, bytes);
    Ps1ReadResult r;
    // Must be set before the read: with 1 the reader takes the first record as a route header,
    // with 0 as a leg.
    r.procedure.route_kind = route_kind;
    ui::TestHost host;
    std::ifstream in(path, std::ios::binary);
    r.ok = plotter::ReadPs1ProcedureFile(host, path.string(), path, in, r.procedure);
    for (const auto& b : host.boxes()) r.boxes.push_back(b.title + "|" + b.text);
    fs::remove_all(dir);
    return r;
}

// Joins the records in the order given, with no header and nothing between them.
std::string LegFile(std::initializer_list<shared::ps1::LegRecord> legs) {
    std::string f;
    for (const auto& l : legs) shared::ps1::append(f, l);
    return f;
}

TEST(Ps1Reader, DocumentationPathsAreSkippedEvenWhenValid) {
    // The bytes are a good leg file, so a refusal can come from the name alone.
    const std::string valid = LegFile({Leg(1, "abc")});
    for (const char* name : {"EGLL/README.27R", "EGLL/x.doc", "EGLL/NOTES.TXT", "EGLL/read.me"}) {
        const Ps1ReadResult r = ReadProcedureBytes(valid, name);
        EXPECT_FALSE(r.ok) << name;
        ASSERT_EQ(r.boxes.size(), 1u) << name;
        // rfind from position 0 tests for a prefix. The leading bar means that the box has an
        // empty caption.
        EXPECT_EQ(r.boxes[0].rfind("|SKIPPING TXT/DOC FILE: ", 0), 0u) << r.boxes[0];
        EXPECT_TRUE(r.procedure.legs.empty());
    }
}

TEST(Ps1Reader, LengthsAndHeaders) {
    const Ps1ReadResult bad = ReadProcedureBytes(std::string(45, 'a'));
    EXPECT_FALSE(bad.ok);
    ASSERT_EQ(bad.boxes.size(), 1u);
    EXPECT_EQ(bad.boxes[0], "|BAD SID/STAR/APP/ROUTE FILE FORMAT - WRONG RECORD LENGTH");

    // An empty file counts as a success without legs, and no box is shown.
    const Ps1ReadResult empty = ReadProcedureBytes("");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.boxes.empty());
    EXPECT_TRUE(empty.procedure.legs.empty());

    shared::ps1::RouteHeader h;
    h.departure_1 = 'k';
    h.departure_2 = 'b';
    h.departure_3 = 'o';
    h.departure_4 = 's';
    h.destination = shared::ps1::field_of<7>("eidw");
    std::string route;
    shared::ps1::append(route, h);
    shared::ps1::append(route, Leg(1, "bgr"));
    const Ps1ReadResult r = ReadProcedureBytes(route, "routes/KBOSEIDW.ROU", 1);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(r.procedure.legs.size(), 1u);
    EXPECT_EQ(r.procedure.legs[0].fix, "BGR");
    EXPECT_EQ(r.procedure.airport, "KBOS-EIDW");
    // A procedure file's first record is a leg.
    const std::string two = LegFile({Leg(1, "first"), Leg(1, "second")});
    // The same bytes give two legs as a procedure but one as a route, where the first record is
    // used up as the header.
    EXPECT_EQ(ReadProcedureBytes(two).procedure.legs.size(), 2u);
    EXPECT_EQ(ReadProcedureBytes(two, "routes/X.ROU", 1).procedure.legs.size(), 1u);
}

TEST(Ps1Reader, BadValuesUseTheAllowanceAndTheFourthGivesUp) {
    // Heading 400 at B is replaced by A's 90. Speed 870 at C is kept, while 1000 at D becomes 250.
    // Two replacements stay within the allowance, so the read still succeeds.
    const Ps1ReadResult r = ReadProcedureBytes(LegFile(
        {Leg(1, "a", 90), Leg(1, "b", 400), Leg(1, "c", 90, 0, 870), Leg(1, "d", 90, 0, 1000)}));
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(r.procedure.legs.size(), 4u);
    EXPECT_EQ(r.procedure.legs[1].hdg, 90);
    EXPECT_EQ(r.procedure.legs[2].speed, 870);
    EXPECT_EQ(r.procedure.legs[3].speed, 250);
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_NE(r.boxes[0].find("|BAD HEADING IN FILE AT WPT:  B\nSET TO PREVIOUS"),
              std::string::npos);
    EXPECT_NE(r.boxes[1].find("|BAD IAS IN FILE AT WPT:  D\nSET TO 250"), std::string::npos);

    // A, B and C use up the three replacements. D shows its own box and then the closing one,
    // which makes five, and E is not added although its heading is good.
    const Ps1ReadResult gave_up = ReadProcedureBytes(LegFile(
        {Leg(1, "a", 400), Leg(1, "b", 400), Leg(1, "c", 400), Leg(1, "d", 400), Leg(1, "e", 10)}));
    EXPECT_FALSE(gave_up.ok);
    EXPECT_EQ(gave_up.procedure.legs.size(), 3u); // the legs before the error stay
    ASSERT_EQ(gave_up.boxes.size(), 5u);
    EXPECT_NE(gave_up.boxes[3].find("AT WPT:  D"), std::string::npos);
    EXPECT_EQ(gave_up.boxes[4], "|TOO MANY ERRORS - GIVING UP");
}

TEST(Ps1Reader, BadPositionStopsAfterTheLegsBefore) {
    // A position has no replacement value, so the first bad one ends the read with a single box.
    auto bad = Leg(1, "zz");
    bad.lon_degrees = 400; // 40000: beyond 180 degrees
    const Ps1ReadResult r = ReadProcedureBytes(LegFile({Leg(1, "a"), bad}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.procedure.legs.size(), 1u);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_NE(r.boxes[0].find("|BAD LAT/LNG IN FILE AT WPT:  ZZ"), std::string::npos);
}

TEST(Ps1Reader, ProcedureTextLinesAndIdents) {
    struct Case {
        int type, heading, altitude;
        const char* ident;
        const char* line;
    };
    // Altitudes are in tens of feet, so 300 prints as 3000. A negative 16-bit value is a flight
    // level: 65186 is -350, which is 3500 ft or FL035. Type 99 has no wording and leaves just its
    // number.
    const Case cases[] = {
        {12, 5, 300, "", "[12] TURN RIGHT HEADING 005 UNTIL 3000\n"},
        {1, 0, 0, "abc", "[01] DIRECT ABC\n"},
        {89, 0, 0, "abc", "[89] DIRECT ABC\n"},
        {63, 90, 65186, "", "[63] TURN LEFT TO TRACK 090 UNTIL FL035\n"},
        {72, 10, 0, "ock/8", "[72] TURN RIGHT TO HEADING 010 UNTIL OCK/8 DME\n"},
        {31, 250, 0, "cpt090", "[31] TURN LEFT TO HEADING 250 UNTIL CROSSING CPT090 RADIAL\n"},
        {82, 70, 0, "lam250", "[82] TURN RIGHT TO HEADING 070 TO INTERCEPT LAM250 COURSE\n"},
        {46, 0, 0, "dty", "[46] TURN RIGHT DIRECT DTY\n"},
        {99, 0, 0, "dty", "[99] \n"},
    };
    for (const Case& c : cases) {
        const Ps1ReadResult r =
            ReadProcedureBytes(LegFile({Leg(c.type, c.ident, c.heading, c.altitude)}));
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.procedure.text, c.line);
    }
    // The ident ends at its first underscore, so the C after it is dropped.
    const Ps1ReadResult id = ReadProcedureBytes(LegFile({Leg(1, "ab_c___")}));
    ASSERT_EQ(id.procedure.legs.size(), 1u);
    EXPECT_EQ(id.procedure.legs[0].fix, "AB");
}

TEST(Ps1Reader, PrintDepArrWritesBothLines) {
    plotter::DepArr leg;
    leg.type = 12;
    leg.fix = "ABC";
    // Degrees and minutes run together as DDMM, with west negative: -27.7 is 0 degrees 27.7
    // minutes west and prints as W00027.70.
    leg.pos = {5128, -27.7};
    leg.speed = 210;
    leg.alt = "3000";
    leg.altRestr = 'A';
    leg.hdg = 5;
    std::ostringstream out;
    plotter::PrintDepArr(out, leg);
    EXPECT_EQ(out.str(), "TYPE 12 FIX ABC L/L N5128.00 W00027.70 Speed 210 Alt 3000 AltRestr A "
                         "Hdg 5\nHEX   TEXT \n");
}

} // namespace

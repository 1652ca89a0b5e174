// The simulator flight plans of a saved route: golden files of a demo route and the edges of
// the plan entries.
#include "route_files_fixture.h"

#include "routebuilder/core/route_file.h"
#include "routebuilder/core/sim_plans.h"

namespace routebuilder_test {
namespace {

using Lines = std::vector<std::string>;

// Joins a plan into one text, so that a comparison covers the number and order of its lines as
// well.
std::string Plan_Text(const Lines& l) {
    return platform::text::join_crlf(l);
}

// One save writes a plan into each of the two folders. The plan's name comes from the airports and
// not from the saved file's extension, so saving as .003 still gives KBOSEIDW-RTE.PLN. The
// comparison is on bytes, so line ends count too.
TEST_F(RouteFilesTest, SavedDemoRouteWritesBothGoldenPlans) {
    Open("KBOSEIDW.001");
    Save_As("Flplan\\Flightplans\\KBOSEIDW.003");
    for (const char* folder : {"ROUTE", "ROUTE_FS9"}) {
        const std::string golden = Bytes_Of(Source(
            std::string("tests/fixtures/routebuilder/plans/") + folder + "/KBOSEIDW-RTE.PLN"));
        EXPECT_EQ(Bytes(std::string("Flplan/FS2K/") + folder + "/KBOSEIDW-RTE.PLN"), golden)
            << folder;
    }
}

// An airport record: ICAO, name, position, elevation and transition altitude.
std::string Sim_Airport(const char* icao, const char* elevation, const char* ta) {
    // The code must have 4 characters and the elevation and altitude 5 each: a shorter text would
    // shrink the row and move the columns behind it. The position reads as N48 0.00', E16 0.00'.
    std::string r(160, ' ');
    r.replace(0, 4, icao);
    r.replace(20, 6, "AIRPRT");
    r.replace(49, 22, "04800000001600000000-0");
    r.replace(123, 5, elevation);
    r.replace(129, 5, ta);
    return r;
}

// A plan point: way, ident, position (blank for none), region, key class and role.
std::string Sim_Point(const char* way, const char* ident, const char* pos, char kind, char role) {
    std::string r(160, ' ');
    r.replace(0, std::string(way).size(), way);
    r.replace(7, std::string(ident).size(), ident);
    // Left blank rather than replaced by an empty text, which would pull the region, class and
    // role 22 columns to the left.
    if (*pos) r.replace(49, 22, pos);
    r.replace(71, 2, "LO");
    r[74] = kind;
    r[94] = role;
    return r;
}

// Checks the plan's two forms: a, which has the header compared in full here, and b, which has one
// header line more and writes its points differently.
TEST(SimPlans, EntriesAndTheirEdges) {
    // Elevation 00600 is written as +000600.00, but -0010 as -0000010.00, with one digit more
    // after the minus sign.
    const std::string loww = Sim_Airport("LOWW", "00600", "10000");
    const std::string lows = Sim_Airport("LOWS", "-0010", "     ");
    // 48.1 and 16.1 degrees; the tenth of a degree becomes 6.00 minutes in the entries.
    const char* pos = "04810000001610000000-0";
    // Without points the plan still holds both airports as waypoints 0 and 1. The last argument
    // adds "-ALT" to the name, and the departure's transition altitude becomes the cruising
    // altitude.
    const routebuilder::SimPlans empty = routebuilder::sim_plans(loww, lows, {}, true);
    EXPECT_EQ(empty.name, "LOWWLOWS-ALT");
    EXPECT_EQ(
        Plan_Text(empty.a),
        Plan_Text({"[flightplan]", "title=LOWWLOWS-ALT", "description=LOWW, LOWS", "type=IFR",
                   "routetype=3", "cruising_altitude=10000",
                   "departure_id=LOWW, N48* 0.00', E16* 0.00', +000600.00", "departure_position=",
                   "destination_id=LOWS, N48* 0.00', E16* 0.00', "
                   "-0000010.00",
                   "departure_name=AIRPRT", "destination_name=AIRPRT",
                   "alternate_name=", "waypoint.0=LOWW, A, N48* 0.00', E16* 0.00', +000600.00,",
                   "waypoint.1=LOWS, A, N48* 0.00', E16* 0.00', -0000010.00,"}));
    EXPECT_EQ(empty.b[1], "AppVersion=9.1.40901");
    EXPECT_EQ(empty.b.back(), "waypoint.1=, LOWS, , LOWS, A, N48* 0.00', E16* 0.00', -0000010.00,");
    // A blank transition altitude and elevation 0.
    EXPECT_EQ(routebuilder::sim_plans(lows, loww, {}, false).a[5], "cruising_altitude=0");
    // Elevation 0 takes the plus sign.
    EXPECT_EQ(routebuilder::sim_plans(Sim_Airport("LOWW", "00000", "05000"), lows, {}, false).a[6],
              "departure_id=LOWW, N48* 0.00', E16* 0.00', +000000.00");

    // Five of these eight rows give an entry; with the airports at both ends the numbers run from
    // 0 to 6 without a gap.
    const routebuilder::Rows plan = {
        Sim_Point("OEJ5   ", "OEJ", pos, 'V', ' '),  // a plain navaid
        Sim_Point("UL9   ", "NOPOS", "", 'W', 'R'),  // no position: no entry, no number
        Sim_Point("UL9   ", "BUWUT", pos, 'W', 'R'), // an airway point
        Sim_Point("UL9   ", "BUWUT", pos, 'W', 'R'), // the same ident again at once: once
        Sim_Point("DIR   ", "NDB1", pos, 'N', 'R'),  // "DIR" takes the plain form
        Sim_Point("UL9   ", "BUWUT", pos, 'W', ' '), // after another point: again
        Sim_Point("APT   ", "LOWS", pos, 'A', 'A'),  // an airport: none
        Sim_Point("G12   ", "RW16", pos, 'G', 'R'),  // "G": "I", plain
    };
    const routebuilder::SimPlans p = routebuilder::sim_plans(loww, lows, plan, false);
    // Skips the 12 header lines; form b has 13 because of its AppVersion line.
    const Lines a(p.a.begin() + 12, p.a.end());
    // The airway form joins region and ident, writes I+LOCWAY and ends with the airway. Waypoint 2
    // takes it, having class W, role R and a named airway; waypoint 4 is the same point on the
    // same airway with a blank role, and stays plain.
    EXPECT_EQ(a, (Lines{"waypoint.0=LOWW, A, N48* 0.00', E16* 0.00', +000600.00,",
                        "waypoint.1=OEJ, V, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.2=LOBUWUT, I+LOCWAY, N48* 6.00', E16* 6.00', +000000.00, UL9",
                        "waypoint.3=NDB1, N, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.4=BUWUT, I, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.5=RW16, I, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.6=LOWS, A, N48* 0.00', E16* 0.00', -0000010.00,"}));
    const Lines b(p.b.begin() + 13, p.b.end());
    EXPECT_EQ(b, (Lines{"waypoint.0=, LOWW, , LOWW, A, N48* 0.00', E16* 0.00', +000600.00,",
                        "waypoint.1=LO, OEJ, , OEJ, V, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.2=LO, BUWUT, , BUWUT, I, N48* 6.00', E16* 6.00', "
                        "+000000.00,UL9",
                        "waypoint.3=LO, NDB1, , NDB1, N, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.4=LO, BUWUT, , BUWUT, I, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.5=LO, RW16, , RW16, I, N48* 6.00', E16* 6.00', +000000.00,",
                        "waypoint.6=, LOWS, , LOWS, A, N48* 0.00', E16* 0.00', -0000010.00,"}));
}

// The airport's code becomes part of the plan's file name, so a code with a slash gives no plan,
// and the ROUTE folder is not even created. The route itself is still saved.
TEST_F(RouteFilesTest, NamesThatAreNoPlainFileNamesGiveNoPlan) {
    Open("KBOSEIDW.001");
    std::string apt = w().Txt_APT1.Text();
    apt.replace(0, 4, "K/..");
    // Four characters replace four, so the row's other columns stay in place.
    w().Txt_APT1.Text(apt);
    Save_As("Flplan\\Flightplans\\KBOSEIDW.003");
    EXPECT_TRUE(fs::exists(root_ / "Flplan/Flightplans/KBOSEIDW.003"));
    EXPECT_FALSE(fs::exists(root_ / "Flplan/FS2K/ROUTE"));
}

} // namespace
} // namespace routebuilder_test

// Completeness of the sections, the flight-plan assembly with its route text, and the courses
// and distances of the plan; last, the demo route KBOSEIDW.001 assembled again from its
// sections.
#include "router_fixture.h"

#include "platform/fs/files.h"
#include "platform/ui/host.h"
#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/mdl_rout.h"
#include "routebuilder/core/route_check.h"
#include "shared/navdb/route_record.h"
#include "shared/text/trim.h"

namespace routebuilder_test {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;
using routebuilder::PlanRefusal;
using Lines = std::vector<std::string>;

// Seventeen characters of latitude and longitude, then five of magnetic variation. Read in the
// layout of the course tests below, this is 50N 10E with 2.0 degrees east, since a minus sign
// there stands for an easterly variation.
constexpr const char* kPos = "05000000001000000-0020";

// A route line of the given way and ident, with a position unless told otherwise.
std::string L(const std::string& way, const std::string& ident, const std::string& pos = kPos) {
    // The fields are laid over 190 blanks at zero-based offsets 0, 7 and 49. An empty pos replaces
    // nothing, so the position columns stay blank; the tests build a line without a fix that way.
    // A way longer than seven characters would lose its end to the ident.
    std::string r(190, ' ');
    r.replace(0, way.size(), way);
    r.replace(7, ident.size(), ident);
    r.replace(49, pos.size(), pos);
    return r;
}

std::string With(std::string line, navdb::Field f, const std::string& v) {
    navdb::put(line, f, v);
    return line;
}

// Turns a plan into one string of ident, slash, leg code and blank, so that a single comparison
// checks order, count and codes together. A blank leg code shows as two blanks after the slash.
std::string Idents(const Lines& plan) {
    std::string r;
    for (const std::string& l : plan)
        r += std::string(shared::Trim(navdb::get(l, RouteRecord::Ident))) + "/" +
             navdb::at(l, RouteRecord::LegCode.first) + " ";
    return r;
}

// One row of the table below. The bits add up as 1 for the airports, 2 for the departure's link
// and 4 for the arrival's link, so 3 means that the arrival is not yet connected.
struct BitsCase {
    const char* what;
    std::uint8_t mode, airports;
    Lines departure, enroute, arrival;
    int bits;
};

TEST(RouteCheck, BitsOfTheSections) {
    // All these points have the same position, as L fills in kPos for each, so it is the ident
    // that keeps them apart. Otherwise the "nothing joins" row would find a link between B and C.
    const std::string a = L("W", "A"), b = L("W", "B"), c = L("W", "C"), d = L("W", "D"),
                      e = L("W", "E"), apt = L("APT", "EIDW");
    // The airport scan runs forward through the arrival and ends at the first line that has its
    // last point. In d, apt, e the airport comes before that and gives 7; in d, e, apt, e the scan
    // ends at the first e and gives 3. An airport that is itself the last line does not count
    // either.
    const std::vector<BitsCase> cases = {
        {"empty sections never join", 1, 3, {}, {}, {}, 1},
        {"one airport only", 1, 1, {}, {}, {}, 0},
        {"departure joins the enroute", 1, 3, {a, b}, {b, c}, {d, e}, 3},
        {"nothing joins", 1, 3, {a, b}, {c}, {d}, 1},
        {"enroute without departure", 1, 3, {}, {c}, {d}, 3},
        {"departure joins the arrival", 1, 3, {a, b}, {}, {b, e}, 7},
        {"enroute joins the arrival", 1, 3, {a, b}, {b, c}, {c, e}, 7},
        {"an airport before the end", 1, 3, {a, b}, {b, c}, {d, apt, e}, 7},
        {"the scan stops at the last point's earlier visit",
         1,
         3,
         {a, b},
         {b, c},
         {d, e, apt, e},
         3},
        {"an airport as last line only", 1, 3, {a, b}, {b, c}, {d, apt}, 3},
        {"alternate with its destination", 2, 2, {}, {}, {}, 3},
        {"alternate without its destination", 2, 1, {}, {}, {}, 2},
        {"alternate joining the arrival", 2, 2, {}, {b, c}, {c, e}, 7},
        {"trunc mode", 3, 3, {a, b}, {b, c}, {c, e}, 0},
        {"no mode", 0, 3, {a, b}, {b, c}, {c, e}, 0},
        {"short lines read as blanks", 1, 3, {"x"}, {"y"}, {"z", "q"}, 7},
    };
    for (const BitsCase& c : cases)
        EXPECT_EQ(
            routebuilder::completeness_bits(c.mode, c.airports, c.departure, c.enroute, c.arrival),
            c.bits)
            << c.what;
}

class FlightPlan : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Start();
    }
    void Sections(const Lines& sid, const Lines& rtd, const Lines& ard) {
        // Each list is cleared before it is filled, so a test can call this in a loop without
        // keeping rows of the case before. The first element is spelt out as std::pair because the
        // braces after it take their type from it.
        for (const auto& [list, rows] :
             {std::pair{&t().LstSID, &sid}, {&t().LstRTD, &rtd}, {&t().LstARD, &ard}}) {
            list->Clear();
            for (const std::string& r : *rows) list->AddItem(r);
        }
    }
};

// The links go by ident and not by way: S-A meets W-A, and W-B meets R-B. With both airports that
// makes 1 + 2 + 4 = 7. Taking one airport away leaves 6, and the second check must also reset the
// flag set by the first.
TEST_F(FlightPlan, RouteCheckSetsCompleteOnlyWithAllThreeBits) {
    s().edit_mode = routebuilder::kEditMain;
    s().airports_set = 3;
    Sections({L("S", "A")}, {L("W", "A"), L("W", "B")}, {L("R", "B"), L("APT", "X")});
    routebuilder::Route_Check(prg());
    EXPECT_EQ(s().route_bits, 7);
    EXPECT_EQ(s().route_complete, 1);
    s().airports_set = 2;
    routebuilder::Route_Check(prg());
    EXPECT_EQ(s().route_bits, 6);
    EXPECT_EQ(s().route_complete, 0);
}

TEST_F(FlightPlan, RefusalsShowTheirMessageAndLeaveThePlanEmpty) {
    const std::string arrival = "Min. Compulsory for STAR-Section:    \r"
                                "1 Waypoint(Arrival) - Airport - 1 Waypoint(Missed)     ";
    const Lines sid = {L("S", "A")}, rtd = {L("W", "B")};
    const std::string airport = With(L("APT", "X"), RouteRecord::Role, "A");
    // The cases are no departure, no enroute, no arrival, an arrival of one airport line, and two
    // arrival lines without an end mark. The fourth does carry the mark "A", but on the first
    // line, where it does not count.
    const struct {
        Lines sid, rtd, ard;
        std::string text;
    } cases[] = {
        {{}, rtd, {L("R", "C"), airport}, "Min. 1 Waypoint compulsory for SID-Section!   "},
        {sid, {}, {L("R", "C"), airport}, "No Waypoints in Route-Section!   "},
        {sid, rtd, {}, arrival},
        {sid, rtd, {airport}, arrival},
        {sid, rtd, {L("R", "C"), L("R", "D")}, arrival},
    };
    for (const auto& c : cases) {
        Sections(c.sid, c.rtd, c.ard);
        // Old rows and old text are put in beforehand because a refusal treats them differently:
        // it clears the plan list but keeps the route text.
        t().LstFPL.AddItem("old plan");
        t().Txt_FLPRem.Text("old text");
        const std::size_t before = host().boxes().size();
        routebuilder::FPL_Create(prg());
        ASSERT_EQ(host().boxes().size(), before + 1);
        EXPECT_EQ(host().boxes().back().text, c.text);
        EXPECT_EQ(host().boxes().back().title, "INCOMPLETE ROUTE ERROR");
        EXPECT_EQ(ui::message_icon(host().boxes().back().style), ui::vbCritical);
        EXPECT_EQ(t().LstFPL.ListCount(), 0);
        EXPECT_EQ(t().Txt_FLPRem.Text(), "old text");
        EXPECT_EQ(Rows(t().LstARD), c.ard);
    }
}

TEST_F(FlightPlan, ArrivalWithAnyOfItsEndMarksAfterTheFirstLineIsAccepted) {
    for (const auto& [field, mark] : {std::pair{RouteRecord::Kind, "G"},
                                      {RouteRecord::MissedApproach, "M"},
                                      {RouteRecord::Role, "A"}}) {
        Sections({L("S", "A")}, {L("W", "B")}, {L("R", "C"), With(L("R", "D"), field, mark)});
        routebuilder::FPL_Create(prg());
        EXPECT_EQ(t().LstFPL.ListCount(), 4) << mark;
    }
    EXPECT_TRUE(host().boxes().empty());
}

TEST(Assembly, DepartureAndEnrouteMeetOnce) {
    const std::string sid_b = L("SID1", "B");
    const std::string rtd_b = L("UL9", "B"), rtd_c = L("UL9", "C");
    // The arrival is not const because assemble_plan also writes into it. The plan is refilled by
    // each call, which is why the second result has 5 lines again and not 10.
    Lines ard = {L("STAR1", "D"), With(L("APT", "X"), RouteRecord::Role, "A")}, plan;
    // Without "D" the departure's copy stays.
    ASSERT_EQ(routebuilder::assemble_plan({L("SID1", "A"), sid_b}, {rtd_b, rtd_c}, ard, plan),
              PlanRefusal::None);
    // Two lines from each section make 6; B ends the departure and begins the enroute, so one copy
    // goes and 5 remain.
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[1], sid_b);
    EXPECT_EQ(plan[2], rtd_c);
    // With "D" at 95 the enroute copy replaces it, marked "R".
    const std::string sid_bd = With(sid_b, RouteRecord::Role, "D");
    ASSERT_EQ(routebuilder::assemble_plan({L("SID1", "A"), sid_bd}, {rtd_b, rtd_c}, ard, plan),
              PlanRefusal::None);
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[1], With(rtd_b, RouteRecord::Role, "R"));
}

TEST(Assembly, LegsToTheSamePointAndLegCodes) {
    // b1 and b2 share a descriptor while b3 has another one. So b2 takes the place of b1, and b3
    // stays as a second leg to B although ident and position are equal.
    const std::string b1 = With(L("SID1", "B"), RouteRecord::Descriptor, "  M  ");
    const std::string b2 = With(With(b1, RouteRecord::Check1, "050"), RouteRecord::Check2, "100");
    const std::string b3 = With(b1, RouteRecord::Descriptor, " D   ");
    const std::string turn = With(L("SID1", "C"), RouteRecord::Turn, "R");
    const std::string nofix = L("SID1", "*Proc", "");
    Lines ard = {L("STAR1", "D"), With(L("APT", "X"), RouteRecord::Role, "A")}, plan;
    // Equal descriptors: the later leg replaces the earlier ("O" with both constraints).
    ASSERT_EQ(routebuilder::assemble_plan({nofix, b1, b2, b3, turn}, {L("DCT", "E")}, ard, plan),
              PlanRefusal::None);
    // *Proc has no position and gets T, the merged B gets O for its two constraints, and C gets P
    // for its turn direction. Five departure lines have become four.
    EXPECT_EQ(Idents(plan), "*Proc/T B/O B/  C/P E/  D/  X/  ");
    EXPECT_EQ(navdb::get(plan[1], RouteRecord::Check1), "050");
    EXPECT_EQ(navdb::get(plan[2], RouteRecord::Descriptor), " D   ");
    // A plan that begins without a position gets "T" on the first line as well; no "P" first.
    ASSERT_EQ(routebuilder::assemble_plan({turn}, {L("DCT", "E")}, ard, plan), PlanRefusal::None);
    // The same turn line that got P above stays blank here, because it now opens the plan.
    EXPECT_EQ(Idents(plan), "C/  E/  D/  X/  ");
}

TEST(Assembly, ArrivalWithoutApproachIsFinalButItsArrivalRoute) {
    const std::string star = With(L("STAR1", "D"), RouteRecord::Role, "E");
    const std::string fix = L("STAR1", "F");
    const std::string apt = With(L("APT", "X"), RouteRecord::Role, "A");
    Lines ard = {star, fix, apt}, plan;
    ASSERT_EQ(routebuilder::assemble_plan({L("S", "A")}, {L("W", "B")}, ard, plan),
              PlanRefusal::None);
    // The line with role E keeps its section code; the fix and the airport after it get 5.
    EXPECT_EQ(ard[0], star);
    EXPECT_EQ(ard[1], With(fix, RouteRecord::Section, "5"));
    EXPECT_EQ(ard[2], With(apt, RouteRecord::Section, "5"));
    EXPECT_EQ(plan[3], ard[1]);
    // With an approach line ("F") nothing changes.
    Lines with_approach = {star, With(fix, RouteRecord::Role, "F"), apt};
    const Lines kept = with_approach;
    routebuilder::assemble_plan({L("S", "A")}, {L("W", "B")}, with_approach, plan);
    EXPECT_EQ(with_approach, kept);
}

TEST_F(FlightPlan, AssemblyWritesTheFinalCodesIntoTheArrivalSection) {
    const std::string apt = With(L("APT", "X"), RouteRecord::Role, "A");
    Sections({L("S", "A")}, {L("W", "B")}, {L("STAR1", "C"), apt});
    routebuilder::FPL_Create(prg());
    // FPL_Create has to put the changed arrival back into the list box, not just into the plan. C
    // gets the code too, as it has no role E.
    EXPECT_EQ(navdb::at(t().LstARD.List(0), 96), '5');
    EXPECT_EQ(navdb::at(t().LstARD.List(1), 96), '5');
    EXPECT_EQ(t().Txt_FLPRem.Text(), " S-A / W-B / STAR1-C / (APT-X)");
}

TEST(RouteText, WaysWithTheirLastPointsAndDirectsAlone) {
    // Neighbouring lines with the same way form a group named by its last ident: SID1 with A and B
    // gives SID1-B. DCT lines are not grouped, and the last group stands in brackets.
    EXPECT_EQ(routebuilder::route_text({L("SID1", "A"), L("SID1", "B"), L("UL9", "C"),
                                        L("UL9", "D"), L("DCT", "E"), L("STAR1", "F")}),
              " SID1-B / UL9-D / DCT-E / (STAR1-F)");
    // A plan beginning with a direct point begins with the group DCT and its first ident.
    EXPECT_EQ(routebuilder::route_text({L("DCT", "A"), L("DCT", "B"), L("UL9", "C")}),
              " DCT-A / DCT-A / DCT-B / (UL9-C)");
    EXPECT_EQ(routebuilder::route_text({}), "");
}

// An airport record at a position with the given variation characters.
std::string Plan_Airport(const std::string& variation,
                         const std::string& latlon = "00000000000000000") {
    std::string r(160, ' ');
    r.replace(0, 4, "XXXX");
    r.replace(49, 17, latlon);
    r.replace(66, variation.size(), variation);
    return r;
}

std::string At(const std::string& latlon, const std::string& variation = "00000") {
    return L("DCT", "P", latlon + variation);
}

std::string Course(const std::string& l) {
    // A magnetic course shows two blanks before the distance, as the true flag is blank; a true
    // course shows T in the first of them.
    return navdb::get(l, RouteRecord::Course) + navdb::get(l, RouteRecord::CourseTrue) + " " +
           navdb::get(l, RouteRecord::Distance);
}

TEST(Courses, MagneticFromTheStartPointsVariation) {
    const std::string east1 = "00000000000100000"; // 0N 1E: true course 90, 60.074 NM
    const struct {
        std::string variation, course;
    } cases[] = {
        {"00100", "100  060.1"}, // 10.0 west: magnetic north lies west, the course is higher
        {"-0100", "080  060.1"}, // 10.0 east lowers it
        {"     ", "090T 060.1"}, // no variation: true course
        {"00050", "095  060.1"},
    };
    for (const auto& c : cases) {
        // The point itself has variation 00000, so a changed course must come from the airport
        // where the leg starts. The digits are tenths of a degree: 00100 is 10.0, and 90 + 10 =
        // 100.
        Lines plan = {At(east1)};
        routebuilder::plan_courses(plan, Plan_Airport(c.variation));
        EXPECT_EQ(Course(plan[0]), c.course) << c.variation;
    }
}

TEST(Courses, DistancesKeepFiveCharactersAndCoursesStayWithin1To360) {
    // The longitude has four degree characters followed by five more, so 002000000 is 20E; at
    // 60.074 NM a degree that is 1201.5 NM. The five-character field cuts this to "1201." without
    // rounding.
    const struct {
        std::string to, course;
    } cases[] = {
        {"00000000002000000", "090  1201."}, // 1201.5 NM loses its decimal
        {"00000000017000000", "090  10212"}, // 10212.6 NM keeps five leading digits
        {"00100000000000000", "360  060.1"}, // due north
        {"-0100000000000000", "180  060.1"},
    };
    for (const auto& c : cases) {
        Lines plan = {At(c.to)};
        routebuilder::plan_courses(plan, Plan_Airport("00000"));
        EXPECT_EQ(Course(plan[0]), c.course) << c.to;
    }
    // Same place, other variation: not skipped, no distance, the course of the leg before.
    Lines plan = {At("00000000000100000"), At("00000000000100000", "00010")};
    routebuilder::plan_courses(plan, Plan_Airport("00000"));
    EXPECT_EQ(Course(plan[1]), "090  000.0");
    // Here the point lies at the airport with no leg before it, so the starting value 0 is used,
    // and the range 1 to 360 turns it into 360.
    Lines first = {At("00000000000000000", "00010")};
    routebuilder::plan_courses(first, Plan_Airport("00000"));
    EXPECT_EQ(Course(first[0]), "360  000.0"); // the course passed first is 0
}

TEST(Courses, SkippedLinesKeepTheirLineEndAndTurnLegsGetTheirCourse) {
    const std::string nofix = L("SID1", "*Proc", "") + "\r\n";
    const std::string same = At("00000000000000000") + "\r\n";
    std::string turn = With(At("00000000000100000"), RouteRecord::LegCode, "P") + "\r\n";
    std::string held =
        With(With(At("00000000000200000"), RouteRecord::LegCode, "P"), RouteRecord::Check1, "050");
    Lines plan = {nofix, same, turn, held};
    routebuilder::plan_courses(plan, Plan_Airport("00000"));
    EXPECT_EQ(plan[0], nofix);
    EXPECT_EQ(plan[1], same); // at the start point's position
    EXPECT_EQ(plan[2].size(), 190u);
    // With Check1 blank the computed course 090 is entered and marked with a star; on the held
    // line the given 050 is taken instead and the mark stays blank.
    EXPECT_EQ(navdb::get(plan[2], RouteRecord::TurnCourse), "090*");
    EXPECT_EQ(navdb::get(plan[3], RouteRecord::TurnCourse), "050 ");
}

TEST_F(FlightPlan, CoursesStartAtTheFirstAirportOrTheFirstPlanLine) {
    const std::string p1 = At("00000000000100000"), p2 = At("00000000000200000");
    for (const std::string& l : {p1, p2}) t().LstFPL.AddItem(l);
    // With no airport the first plan line is the start and has no leg of its own, so it must come
    // back unchanged; the second is measured from it, 1E to 2E.
    w().Txt_APT1.Text("");
    routebuilder::FPL_HDG(prg());
    EXPECT_EQ(t().LstFPL.List(0), p1);
    EXPECT_EQ(Course(t().LstFPL.List(1)), "090  060.1");
    w().Txt_APT1.Text(Plan_Airport("     "));
    routebuilder::FPL_HDG(prg());
    EXPECT_EQ(Course(t().LstFPL.List(0)), "090T 060.1");
    t().LstFPL.Clear();
    w().Txt_APT1.Text("");
    routebuilder::FPL_HDG(prg()); // an empty plan stays empty
    EXPECT_EQ(t().LstFPL.ListCount(), 0);
}

// The demo route file: header, airports, then the counted sections plan, departure, enroute
// and arrival.
struct Demo_Route {
    std::string header, departure_airport;
    Lines plan, sid, rtd, ard;
};

Demo_Route Read_Demo(const std::string& name) {
    std::string data;
    // EXPECT and not ASSERT, since ASSERT can stand only in a function that returns void. A file
    // with too few lines makes one of the at() calls below throw, which fails the test.
    EXPECT_TRUE(platform::fs::read_file(Source("demo/planner/Flplan/Flightplans/" + name), data));
    Lines lines;
    // Empty lines are kept, so that the counts below stay in step with the lines. Without a final
    // CRLF, end is npos, substr takes the rest and the loop ends.
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t end = data.find("\r\n", at);
        lines.push_back(data.substr(at, end - at));
        at = end == std::string::npos ? data.size() : end + 2;
    }
    Demo_Route f;
    std::size_t i = 0;
    f.header = lines.at(i++);
    f.departure_airport = lines.at(i++);
    ++i; // the destination
    // Each section starts with a line holding its number of rows, so the order of this list must
    // be the order in the file; one wrong step would read a row as a count.
    for (Lines* section : {&f.plan, &f.sid, &f.rtd, &f.ard}) {
        const std::size_t n = std::stoul(lines.at(i++));
        for (std::size_t k = 0; k < n; ++k) section->push_back(lines.at(i++));
    }
    return f;
}

TEST(DemoRoute, KbosEidwAssemblesToItsOwnPlanAndRouteText) {
    Demo_Route f = Read_Demo("KBOSEIDW.001");
    Lines plan;
    ASSERT_EQ(routebuilder::assemble_plan(f.sid, f.rtd, f.ard, plan), PlanRefusal::None);
    routebuilder::plan_courses(plan, f.departure_airport);
    ASSERT_EQ(plan.size(), f.plan.size());
    // Comparing named fields first tells which one is wrong; the whole-line comparison after them
    // catches differences elsewhere. The last entry means seven characters from 100.
    const std::pair<const char*, navdb::Field> fields[] = {
        {"way", RouteRecord::Way},
        {"ident", RouteRecord::IdentAndFrequency},
        {"position", RouteRecord::Position},
        {"key", RouteRecord::Key},
        {"leg code", RouteRecord::LegCode},
        {"role", RouteRecord::Role},
        {"section", RouteRecord::Section},
        {"course", RouteRecord::Course},
        {"true", RouteRecord::CourseTrue},
        {"distance", RouteRecord::Distance},
        {"checks", {100, 7}},
    };
    for (std::size_t i = 0; i < plan.size(); ++i) {
        for (const auto& [what, field] : fields)
            EXPECT_EQ(navdb::get(plan[i], field), navdb::get(f.plan[i], field))
                << "line " << i << " " << what;
        EXPECT_EQ(plan[i], f.plan[i]) << "line " << i;
    }
    // The header holds the route text behind the mark "!V "; the 3 skips the mark, and everything
    // after it must match.
    const std::size_t v = f.header.find("!V ");
    ASSERT_NE(v, std::string::npos);
    EXPECT_EQ(routebuilder::route_text(plan), f.header.substr(v + 3));
}

} // namespace
} // namespace routebuilder_test

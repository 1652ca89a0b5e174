// The altitudes, speeds and hand-off a pilot is given near a field, as the loader decides them
// and the writers fly them: the go-around's altitude where its legs give none, an approach fix
// without an altitude of its own, the leg the approach controller takes over at, the speeds of
// a PS1.3 leg; and, through the loader, the climb-out's first fix and the diversion to a direct
// alternate.
#include "tests/simexport/plan_fixture.h"

#include "simexport/adventure/arrival/missed_approach.h"
#include "simexport/plan/plan_levels.h"
#include "simexport/writers/ps_route_writer.h"
#include "tests/simexport/arrival_fixture.h"

namespace fs_test {
namespace {

using namespace simexport;

// A go-around without legs of its own is cleared to the approach's altitude where that lies
// 1,000 to 5,000 ft above the field, else 3,000 ft above it, never above the transition
// altitude; never the transition altitude itself (18,000 ft in the US).
TEST(PilotLevels, TheGoAroundWithoutLegsIsClearedNearTheField) {
    const struct Case {
        double elevation, approach, transition, want;
    } cases[] = {
        {20, 20, 180, 20},  // KBOS after an approach at 2,000 ft
        {13, 20, 180, 20},  // KJFK
        {173, 60, 180, 32}, // KBDL after an approach at 6,000 ft: 3,173 ft to the hundred
        {171, 70, 70, 32},  // BIKF after an approach at 7,000 ft
        {48, 20, 70, 20},   // BIRK after one at 2,000 ft
        {242, 0, 50, 33},   // no approach altitude at all
        {0, 9, 180, 30},    // an approach under 1,000 ft above the field
        {500, 60, 180, 35}, // 5,500 ft is 5,000 above a field at 500 ft: it stands
        {500, 61, 180, 35}, // 5,600 ft does not
        {0, 40, 30, 30},    // at most the transition altitude
        {0, 40, 0, 40},     // none known: the approach's altitude
    };
    for (const Case& c : cases)
        EXPECT_EQ(Go_Around_Level(c.elevation, c.approach, c.transition), c.want)
            << c.elevation << " " << c.approach << " " << c.transition;
}

// An approach fix without an altitude of its own: on a three-degree path, 1,000 to 3,000 ft
// above the field, in whole thousands, at most the transition altitude.
TEST(PilotLevels, AnApproachFixWithoutAnAltitudeIsClearedOnAThreeDegreePath) {
    const struct Case {
        double elevation, distance, transition, want;
    } cases[] = {
        {171, 0.1, 70, 20}, // KEF, 0.1 NM from the runway at Keflavik: 1,171 ft, up to 2,000
        {173, 10, 180, 40}, // 10 NM short of KBDL: 3,180 ft above, cut to 3,000: 3,173 ft
        {0, 5, 180, 20},    // 1,590 ft at 5 NM
        {0, 0, 180, 10},    // the field itself
        {4000, 20, 50, 50}, // never above the transition altitude
    };
    for (const Case& c : cases)
        EXPECT_EQ(Approach_Fix_Level(c.elevation, c.distance, c.transition), c.want)
            << c.elevation << " " << c.distance;
}

// A leg line at a position (leg-line columns 100-116).
std::string Leg_At(const std::string& ident, const std::string& position) {
    std::string l(204, ' ');
    shared::calc::put(l, shared::calc::Ident, ident);
    shared::calc::put(l, {100, 116}, position);
    return l;
}

// The approach controller takes over at the first leg whose point lies within 40 NM of the
// field, at the approach's first point at the latest.
TEST(PilotLevels, TheApproachControllerTakesOverWithinFortyMilesOfTheField) {
    // Along 64N from 30W towards Keflavik (22.6W): a degree of longitude is about 26 NM there.
    const Leg_Lines legs = {
        Leg_At("6330N", "06300000-03000000"), // 0: about 220 NM out
        Leg_At("6420N", "06400000-02400000"), // 1: about 37 NM out
        Leg_At("KEF", "06398500-02260500"),   // 2: the approach's first point
        Leg_At("BIKF", "06398500-02260500"),  // 3: the landing point
    };
    EXPECT_EQ(Approach_Hand_Off(legs, 0, 2, 3), 1);
    // No point within the distance before the approach: its first point.
    const Leg_Lines far = {legs[0], legs[2], legs[3]};
    EXPECT_EQ(Approach_Hand_Off(far, 0, 1, 2), 1);
    // Lines before `from` (the departure's) are never the hand-off.
    EXPECT_EQ(Approach_Hand_Off(legs, 2, 2, 3), 2);
    EXPECT_EQ(Approach_Hand_Off(legs, 0, -1, 3), -1);
    EXPECT_NEAR(Leg_Distance(legs[1], legs[3]), 37, 3);
    EXPECT_EQ(Leg_Distance(legs[1], Leg_At("NONE", "")), -1);
}

// A PS1.3 leg: knots of at most 250 below FL100, the Mach code only from FL200 up; a leg the
// calculation did not fly keeps the knots before it.
TEST(PilotLevels, PsLegSpeedsByLevel) {
    const struct Case {
        double level, tas;
        std::int16_t before, want;
    } cases[] = {
        {70, 870, 0, 250},  // KEF at 7,000 ft after a cruise at Mach 0.87 (TAS 500)
        {70, 500, 0, 250},  // the same from the true air speed
        {20, 360, 0, 250},  // an approach record at 2,000 ft and 360 kt
        {30, 0, 360, 250},  // a go-around after it
        {30, 0, 210, 210},  // one after 210 kt keeps them
        {30, 0, 870, 250},  // after Mach the header's speed
        {150, 480, 0, 300}, // between the speed limit and the Mach levels: knots
        {150, 320, 0, 320}, {350, 480, 0, 870}, // the cruise: Mach 0.87
        {350, 390, 0, 390}, {100, 270, 0, 270}, // FL100 itself is above the limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(PS_Leg_Speed(c.level, c.tas, c.before), c.want) << c.level << " " << c.tas;
}

// Through the loader: TVA 0061's shape, a route without a departure procedure whose first fix
// lies beside the runway (level under 1,000 ft). It is cleared at the departure clearance's
// level, never at the cruise level of the line after it.
TEST_F(PlanTest, TheFirstFixBesideTheRunwayKeepsTheDepartureClearance) {
    std::vector<std::string> rows = {
        Row("APT", "BIKF").sec('1').fl(1).set(calc::AirportLeg, "G"),
        Row("DCT", "KEF").sec('3').fl(2).dist(0.1),
        Row("DCT", "6230N").sec('3').fl(340).dist(200),
        Row("DCT", "6040N").sec('3').fl(340).dist(200),
        Row("STAR", "ABC").sec('2').fl(60),
        Row("I28", "DW410").sec('5').fl(40).set(calc::ApproachFix, "I"),
        Row("I28", "RW28").sec('5').fl(0).set(calc::AirportLeg, "G"),
        Marker(true, 2),
        Marker(false, 3),
    };
    shared::Segment_File f = Release(rows, Alt_Rows());
    f.departure = Airport("BIKF", "KEFLAVIK", "06398500-0226050000150", "07000");
    Open(f);
    ASSERT_TRUE(Boxes().empty());
    const std::vector<std::string> legs = Legs();
    ASSERT_GE(legs.size(), 3u);
    EXPECT_EQ(legs[0], "BIKF  070 1");
    EXPECT_EQ(legs[1], "KEF   070 1");
    EXPECT_EQ(legs[2], "6230N 340 1");
}

// Through the loader: a route with metric levels (TVA 0905's shape). A metric row's digits
// hold its level in hundreds of feet, so each is cleared as it stands: S1130 at FL371 is
// 37,100 ft, the altitude nearest its 11,300 m, never taken down to 37,000 ft as a flight level.
TEST_F(PlanTest, AMetricRouteIsClearedAtItsLevelsInHundredsOfFeet) {
    std::vector<std::string> rows = {
        Row("APT", "ZBAA").sec('1').sl(1).set(calc::AirportLeg, "G"),
        Row("DCT", "TGU").sec('3').sl(142).dist(59),
        Row("A991", "ODRAV").sec('3').sl(371).dist(211),
        Row("W992", "RDN").sec('3').sl(261).dist(244),
        Row("DCT", "VEPIX").sec('2').sl(92).dist(50),
        Row("I35", "FI35R").sec('5').sl(40).set(calc::ApproachFix, "I"),
        Row("I35", "RW35R").sec('5').sl(0).set(calc::AirportLeg, "G"),
        Marker(true, 2),
        Marker(false, 3),
    };
    shared::Segment_File f = Release(rows, Alt_Rows());
    f.departure = Airport("ZBAA", "BEIJING CAPITAL", "0400800001165800000060", "09843");
    Open(f);
    ASSERT_TRUE(Boxes().empty());
    const std::vector<std::string> legs = Legs();
    ASSERT_GE(legs.size(), 6u);
    const char* want[] = {"ZBAA  098", "TGU   142", "ODRAV 371",
                          "RDN   261", "VEPIX 092", "FI35R 040"};
    for (std::size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(legs[i].substr(0, 9), want[i]);
    // A flight level beside it is still cleared in whole thousands of feet.
    EXPECT_EQ(Cleared_Level(std::string(Row("DCT", "A").fl(371))), 370);
    EXPECT_EQ(Cleared_Level(std::string(Row("DCT", "A").sl(371))), 371);
    EXPECT_EQ(Cleared_Level(std::string(Row("DCT", "A").sl(9))), 0); // under 1,000 ft: no level
}

// Through the loader: the approach controller's leg and the go-around of a route that ends at
// its landing point (TVA 0051 at Boston: approach at 2,000 ft, transition altitude 18,000).
TEST_F(PlanTest, TheLoaderDecidesTheHandOffAndTheGoAround) {
    std::vector<std::string> rows = Main_Rows();
    rows.erase(rows.begin() + 10); // no missed-approach leg
    shared::Segment_File f = Release(rows, Alt_Rows());
    f.destination = Airport("EIDW", "DUBLIN", "05342130-0062700700030", "18000");
    Open(f);
    ASSERT_TRUE(Boxes().empty());
    ASSERT_EQ(Mark(kMarkLanding), Mark(kMarkMainEnd));
    // DW410 at 4,000 ft starts the approach: within 1,000 to 5,000 ft of the field.
    EXPECT_EQ(m().Go_Around_Main, 40);
    // The hand-made legs have no positions: the approach's first point.
    EXPECT_EQ(m().Hand_Off_Main, Mark(kMarkApprStart));
    EXPECT_EQ(m().Hand_Off_Alt, Mark(kMarkAltApprStart));
}

// A direct alternate: the diversion at its planned level to a point 10 NM short of the field,
// then the approach there at an approach altitude; never over the field at the diversion's
// level.
TEST_F(PlanTest, TheDiversionToADirectAlternateEndsShortOfTheField) {
    std::vector<std::string> rows = Main_Rows();
    calc::put(rows[10], {100, 116}, "05342130-00627007"); // the missed approach ends at DUB
    shared::Segment_File f = Release(rows, {});
    shared::Put_Cols(f.alternates[0], 5, 8, "*187");
    Open(f);
    ASSERT_TRUE(Boxes().empty());
    ASSERT_EQ(w().LstFPL.ListCount(), 14);
    const std::string& end = w().LstFPL.List(12);
    const std::string& apt = w().LstFPL.List(13);
    EXPECT_EQ(shared::Cols(end, 1, 12), "DCT    EINN ");
    EXPECT_EQ(shared::Cols(end, 21, 23), "060"); // the diversion's level
    EXPECT_NEAR(Leg_Distance(end, apt), 10, 0.1);
    EXPECT_EQ(shared::Cols(apt, 1, 13), "APT    EINN  ");
    // 10 NM out on a three-degree path: 3,000 ft above the field.
    EXPECT_EQ(shared::Cols(apt, 21, 23), "030");
    EXPECT_EQ(m().Go_Around_Alt, 30);
    EXPECT_EQ(Mark(kMarkAltEnrouteEnd), 12);
    for (Fpl_Mark k : {kMarkAltApprStart, kMarkAltFaf, kMarkAltLanding, kMarkAltEnd})
        EXPECT_EQ(Mark(k), 13) << "mark " << k;
    EXPECT_EQ(m().Hand_Off_Alt, 12);
}

// The missed approach without legs of its own climbs to the go-around altitude the loader
// decided, not to the transition altitude.
TEST(PilotLevels, TheMissedApproachWithoutLegsClimbsToTheGoAroundAltitude) {
    arrival_test::Stand_Ins s(true, {arrival_test::Leg().track("DEP").ident("KJFK"),
                                     arrival_test::Leg().ident("IAF01"),
                                     arrival_test::Leg().track("APT").ident("KBOS")});
    Arrival_Airport a;
    a.record = arrival_test::Airport("KBOS", "BOSTON LOGAN");
    a.appr_start = a.faf = 1;
    a.landing = a.missed_end = 2;
    a.go_around = 20;
    a.rwy = "22L";
    MDL_FS m;
    m.Trans_Alt = "180";
    Write_Missed_Approach(a, s.calls, m, s.out);
    EXPECT_EQ(m.Clr_Alt, "20");
}

} // namespace
} // namespace fs_test

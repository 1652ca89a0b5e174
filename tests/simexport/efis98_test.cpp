// The EFIS98 flight plans: the coordinate texts, the waypoint line, and the main and alternate
// files with their sections, the work lists and Alt_Choice afterwards.
#include "tests/simexport/addon_fixture.h"

#include "shared/text/columns.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/writers/efis98.h"

namespace fs_test {
namespace {

// The block holds eight characters of latitude and nine of longitude, the last five of each being
// the fraction; what follows is ignored. "05342130-0062700700030" splits into 053|42130 and
// -006|27007, giving 53.42130 and -6.27007.
TEST(EfisLatLon, DegreesWithoutLeadingZerosAndTheFractionAsItStands) {
    // The third row guards the sign: -000|00123 must become -0.00123, and a conversion of the
    // degrees to a number would turn -000 into plain 0 and lose the minus. The digits of the
    // fraction are copied, not rounded.
    const struct {
        const char *block, *lat, *lon;
    } cases[] = {
        {"00512345-1045000000000", "5.12345", "-104.50000"},
        {"-5147500000027000-0012", "-51.47500", "0.27000"},
        {"00000000-0000012300000", "0.00000", "-0.00123"},
        {"05342130-0062700700030", "53.42130", "-6.27007"},
    };
    for (const auto& c : cases) {
        const simexport::Efis_Coords t = simexport::LatLon(c.block);
        EXPECT_EQ(t.lat, c.lat) << c.block;
        EXPECT_EQ(t.lon, c.lon) << c.block;
    }
}

// Checks one line at a time without a form or a file. The columns are fixed in width, so the
// blanks in the expected texts count as much as the digits.
TEST(EfisWaypoint, ColumnsOfTheLine) {
    simexport::Efis_Options main;
    main.faf_nav_main = "108.90";
    main.faf_nav_alt = "109.50";
    // Alt_choice decides which final approach navaid a fix without its own frequency gets: 1 takes
    // 108.90, the main one, and 3 takes 109.50, the alternate's. Both are set in all the options,
    // so a wrong choice shows up as the other number.
    main.alt_choice = 1;
    simexport::Efis_Options alt = main;
    alt.alt_choice = 3;
    simexport::Efis_Options heights = main;
    // With altitudes on, the height column is filled from the point's level, so 350 becomes 35000,
    // and a point without a level gets blanks in place of 00000.
    heights.altitudes = true;
    const std::string pos = "05147500-0004500000000";
    struct Case {
        const char* what;
        std::string line;
        simexport::Efis_Options o;
        std::string expected;
    };
    // A point without a frequency is marked F. 115.30 gives VA, and 0375.0 gives N with the
    // leading zero dropped and the column filled up with blanks. A frequency of the point's own
    // wins over the approach's: OWN keeps 110.30 where the alternate's 109.50 would otherwise
    // stand. The route name at the end needs both the R role and an airway level, and a line that
    // stops after its position must still give a complete result.
    const Case cases[] = {
        {"fix", Point("DCT", "GRNWC", pos, 'E', '3'), main,
         "GRNWC    51.47500  -0.45000    00000  000 F         "},
        {"VOR 115.30", Point("J575", "ENE", pos, ' ', '3').set(calc::Freq, "115.30"), main,
         "ENE      51.47500  -0.45000    00000  000 VA 115.30 "},
        {"NDB 0375.0", Point("DCT", "SHN", pos, ' ', '3').set(calc::Freq, "0375.0"), main,
         "SHN      51.47500  -0.45000    00000  000 N  375.0  "},
        {"NDB 1375.0", Point("DCT", "KHZ", pos, ' ', '3').set(calc::Freq, "1375.0"), main,
         "KHZ      51.47500  -0.45000    00000  000 N  1375.0 "},
        {"FAF, main", Point("I28", "DW28F", pos, 'F', '5'), main,
         "DW28F    51.47500  -0.45000    00000  000 VA 108.90 "},
        {"FAF, alternate's arrival", Point("I24", "NN24F", pos, 'F', '5'), alt,
         "NN24F    51.47500  -0.45000    00000  000 VA 109.50 "},
        // A missed-approach leg (phase "4") with the same letter is no final approach fix: a
        // VOR there must not be given the approach's ILS.
        {"missed-approach leg without a frequency",
         Point("G28", "DUB", pos, 'F', '5').set(calc::Phase, "4"), main,
         "DUB      51.47500  -0.45000    00000  000 F         "},
        {"FAF with its own frequency", Point("I24", "OWN", pos, 'F', '5').set(calc::Freq, "110.30"),
         alt, "OWN      51.47500  -0.45000    00000  000 VA 110.30 "},
        {"nine-character latitude cut to eight, ten-character longitude to nine",
         Point("DCT", "SOUTH", "-5147500-1045000000000", 'E', '3'), main,
         "SOUTH    -51.4750  -104.5000   00000  000 F         "},
        {"restriction of a D leg with a navaid field",
         Point("SID", "REST", pos, 'D', '1')
             .set(calc::FafNavaid, "IBOS")
             .set(calc::MinAlt, "05000")
             .set(calc::RestrictionMark, "+"),
         main, "REST     51.47500  -0.45000    05000+ 000 F         "},
        {"no restriction without the navaid field",
         Point("SID", "NOALT", pos, 'D', '1').set(calc::MinAlt, "05000"), main,
         "NOALT    51.47500  -0.45000    00000  000 F         "},
        {"level 350 with altitudes", Point("DCT", "LVL", pos, 'E', '3').fl(350), heights,
         "LVL      51.47500  -0.45000    35000  000 F         "},
        {"no level with altitudes", Point("DCT", "NOLVL", pos, 'E', '3'), heights,
         "NOLVL    51.47500  -0.45000           000 F         "},
        {"joining point", Point("NATA", "5030N", pos, 'R', '3').set(calc::AirwayLevel, "H"), main,
         "5030N    51.47500  -0.45000    00000  000 F           NATA "},
        {"line ending after its position block",
         std::string(Point("DCT", "SHORT", pos, 'E', '3')).substr(0, 121), main,
         "SHORT    51.47500  -0.45000    00000  000 F         "},
        {"R without a route level", Point("NATA", "5030N", pos, 'R', '3'), main,
         "5030N    51.47500  -0.45000    00000  000 F         "},
    };
    // The name of the case goes into the failure message, since the expected lines look much
    // alike.
    for (const Case& c : cases) EXPECT_EQ(simexport::EfisWPT(c.line, c.o), c.expected) << c.what;
}

// Starts with a blank because it is put straight after the heading text, which ends in
// "USR-Flightplan" for the main file and in "/ALT" for the alternate's.
const std::string kGenerator =
    " generated with The XVK PC Flight Simulation Support Tool Version 1.4.0.002";

// Each test starts from the same hand-written plan with its marks; a test with another route calls
// Plan again with rows and marks of its own. Expected files are joined from the blocks below, so a
// change to one block affects several tests.
class EfisTest : public AddonTest {
protected:
    void SetUp() override {
        AddonTest::SetUp();
        Plan(Hand_Plan(), kHandMarks);
        Tick(w().Chk_ACSGPS, false);
        w().Cmd_EXEC.Enabled(true);
    }
};

// After the airport and runway, a section gives latitude, longitude, navaid, runway heading, a
// length and a course. "0" fills the place of a navaid or course that is not known. The heading
// comes from the runway here: 22R gives 220.
const std::vector<std::string> kMainHead = {
    "KBOSEIDW",    "; EFIS98 USR-Flightplan" + kGenerator,
    "[DEPARTURE]", "KBOS",
    "22R",         "42.36430",
    "-71.00520",   "0",
    "220",         "10000",
    "0",
};
// The procedure's own name and its fixes: the departure airport is the [DEPARTURE] section.
const std::vector<std::string> kMainSid = {
    "[SID]",
    "BOS5",
    "",
    "2",
    "OS22A    42.30000  -71.06000   00000  000 F         ",
    "BOS      42.35730  -70.98970   00000  000 VA 112.70 ",
};
// The number under the title has to equal the count of point lines that follow. 5030N is where the
// named route is joined, hence the NATA at the end of its line.
const std::vector<std::string> kMainEnroute = {
    "[ENROUTE]",
    "2",
    "ENE      43.42556  -70.61361   00000  000 VA 117.10 ",
    "5030N    50.00000  -30.00000   00000  000 F           NATA ",
};
// Navaid and course are "0" although the approach has a fix with 108.90: the main arrival is
// written from the landing point's line, which names no navaid.
const std::vector<std::string> kMainArrival = {
    "[ARRIVAL]", "EIDW", "28", "53.42130", "-6.27007", "0", "280", "10000", "0", "VIS",
};
// The alternate flight departs from the main destination, so EIDW stands here as departure. Unlike
// the main arrival at the same airport, it shows the navaid 108.90 and the course 280. There is no
// [SID] section between this block and the en-route points.
const std::vector<std::string> kAltHead = {
    "KBOSEIDW_ALT",
    "; EFIS98 USR-Flightplan/ALT" + kGenerator,
    "[DEPARTURE]",
    "EIDW",
    "28",
    "53.42130",
    "-6.27007",
    "108.90",
    "280",
    "10000",
    "280",
    "[ENROUTE]",
    "1",
    "SHA      52.72028  -8.88528    00000  000 VA 113.30 ",
};
// Has the same layout as the main arrival but with a navaid and a course, 109.50 and 240, and it
// closes with the same VIS line.
const std::vector<std::string> kAltArrival = {
    "[ARRIVAL]", "EINN", "24", "52.70200", "-8.92482", "109.50", "240", "10000", "240", "VIS",
};

// Keeps the parts in the order given and adds nothing between them, so a missing section in an
// expected file is simply a part left out.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(EfisTest, MainPlanWithoutAlternateOrMissedApproach) {
    w().Cmd_EXEC.user_click();
    // The [STAR] section takes the arrival and the approach together: LAPMO comes from the one,
    // DW28F from the other, and the count 2 covers both. Its name is the arrival's, followed by an
    // empty line.
    EXPECT_EQ(Efpu(), Crlf(Join({kMainHead,
                                 kMainSid,
                                 kMainEnroute,
                                 {"[STAR]", "LAPM1", "", "2",
                                  "LAPMO    53.30000  -8.00000    00000  000 F         ",
                                  "DW28F    53.43000  -6.10000    03000  000 VA 108.90 "},
                                 kMainArrival})));
    EXPECT_FALSE(sfs::exists(sfs::path(efis) / "FlightPlans" / "KBOSEIDW_ALT.efpu"));
    EXPECT_TRUE(Boxes().empty());
    // Stays at 1 because no alternate file was asked for; the alternate run below leaves 2.
    EXPECT_EQ(m().Alt_Choice, 1);
    EXPECT_EQ(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
    // The work lists keep what the run filled; the departure airport and the landing point are
    // in none of them.
    const std::vector<std::string> plan = Hand_Plan();
    // Shows how the marks divide the plan: rows 1 and 2 are the departure, 3 and 4 the route, 5
    // the arrival and 6 the approach. Rows 0 and 7 are the two airports, which have sections of
    // their own.
    EXPECT_EQ(Items(w().LstSID), (std::vector<std::string>{plan[1], plan[2]}));
    EXPECT_EQ(Items(w().LstRTD), (std::vector<std::string>{plan[3], plan[4]}));
    EXPECT_EQ(Items(w().LstSTD), (std::vector<std::string>{plan[5]}));
    EXPECT_EQ(Items(w().LstARD), (std::vector<std::string>{plan[6]}));
    EXPECT_EQ(w().LstGA.ListCount(), 0);
}

TEST_F(EfisTest, AlternateFileWithMissedApproaches) {
    Tick(w().Chk_Alternate, true);
    Tick(w().Chk_EfisGA, true);
    w().Cmd_EXEC.user_click();
    // The missed approach adds DUB at the end of the [STAR] section and raises its count from 2 to
    // 3; it gets no section of its own. Its own 114.90 is used, not the approach's 108.90.
    EXPECT_EQ(Efpu(), Crlf(Join({kMainHead,
                                 kMainSid,
                                 kMainEnroute,
                                 {"[STAR]", "LAPM1", "", "3",
                                  "LAPMO    53.30000  -8.00000    00000  000 F         ",
                                  "DW28F    53.43000  -6.10000    03000  000 VA 108.90 ",
                                  "DUB      53.42194  -6.30472    00000  000 VA 114.90 "},
                                 kMainArrival})));
    // The alternate's final approach fix takes the alternate's navaid.
    EXPECT_EQ(Efpu("KBOSEIDW_ALT.efpu"),
              Crlf(Join({kAltHead,
                         {"[STAR]", "I24", "", "2",
                          "NN24F    52.75000  -8.80000    02000+ 000 VA 109.50 ",
                          "SHN      52.72500  -8.87500    00000  000 N  352.0  "},
                         kAltArrival})));
    EXPECT_EQ(m().Alt_Choice, 2);
    const std::vector<std::string> plan = Hand_Plan();
    // The alternate is written last and refills the lists, so nothing of the main plan is left in
    // them. Its missed-approach row 12 has joined the approach list, row 11 between them is the
    // landing point, and LstGA stays empty.
    EXPECT_EQ(w().LstSID.ListCount(), 0);
    EXPECT_EQ(Items(w().LstRTD), (std::vector<std::string>{plan[9]}));
    EXPECT_EQ(w().LstSTD.ListCount(), 0);
    EXPECT_EQ(Items(w().LstARD), (std::vector<std::string>{plan[10], plan[12]}));
    EXPECT_EQ(w().LstGA.ListCount(), 0);
}

// An airport section's navaid (its line 6): the reference line's, else the airport record's own
// (its columns 144-149) where the line names none, as a runway point as landing point does.
TEST_F(EfisTest, AnAirportSectionWithoutANavaidOnItsLineTakesTheAirportsOwn) {
    // Works on a copy and overwrites exactly six columns, so six blanks remove a navaid just as
    // "113.55" sets one. The rest of the airport record stays as it was.
    const auto with_navaid = [](std::string record, std::string_view navaid) {
        shared::Put_Cols(record, 144, 149, navaid);
        return record;
    };
    // Line 6 of the section `title` of `text`: the navaid.
    const auto navaid = [](const std::string& text, std::string_view title) {
        const std::size_t at = text.find(std::string(title) + "\r\n");
        std::size_t p = at;
        for (int k = 0; k < 5 && p != std::string::npos; ++k) p = text.find("\r\n", p) + 2;
        return at == std::string::npos ? std::string("missing")
                                       : text.substr(p, text.find("\r\n", p) - p);
    };
    // The first three fields go into the records and the last four are expected back. The
    // alternate file's two values are the same in both rows, because its reference lines carry
    // navaids that the records must not replace.
    const struct Case {
        std::string_view dep, des, alt; // the airport records' own navaids
        std::string_view departure, arrival, alt_departure, alt_arrival;
    } cases[] = {
        // The inserted departure line and the runway point EIDW name none; the final approach
        // fixes name theirs, which stand.
        {"113.55", "114.90", "113.30", "113.55", "114.90", "108.90", "109.50"},
        {"      ", "      ", "      ", "0", "0", "108.90", "109.50"},
    };
    Tick(w().Chk_Alternate, true);
    for (const Case& c : cases) {
        // Plan is loaded again for each row before the captions are changed, so a navaid put in by
        // one row cannot carry over into the next.
        Plan(Hand_Plan(), kHandMarks);
        w().Lbl_DEPAPT.Caption(with_navaid(w().Lbl_DEPAPT.Caption(), c.dep));
        w().Lbl_DESAPT.Caption(with_navaid(w().Lbl_DESAPT.Caption(), c.des));
        w().Lbl_ALTAPT.Caption(with_navaid(w().Lbl_ALTAPT.Caption(), c.alt));
        w().Cmd_EXEC.user_click();
        const std::string main = Efpu(), alt = Efpu("KBOSEIDW_ALT.efpu");
        EXPECT_EQ(navaid(main, "[DEPARTURE]"), c.departure) << c.dep;
        EXPECT_EQ(navaid(main, "[ARRIVAL]"), c.arrival) << c.des;
        EXPECT_EQ(navaid(alt, "[DEPARTURE]"), c.alt_departure) << c.des;
        EXPECT_EQ(navaid(alt, "[ARRIVAL]"), c.alt_arrival) << c.alt;
    }
}

// The main file is written first and needs the main choice, the second needs the alternate's. The
// run must set both itself, since a value left from before, such as 3, would otherwise reach the
// result.
TEST_F(EfisTest, AltChoiceIsTwoAfterAnAlternateFileWhateverItWas) {
    Tick(w().Chk_Alternate, true);
    for (const int before : {0, 1, 2, 3}) {
        m().Alt_Choice = before;
        w().Cmd_EXEC.user_click();
        EXPECT_EQ(m().Alt_Choice, 2) << before;
    }
}

TEST_F(EfisTest, UseAltitudesGivesEveryPointItsLevel) {
    std::vector<std::string> plan = Hand_Plan();
    // Rows 3 and 4 are the en-route points. The others are left without a level so that the same
    // file shows both results.
    for (int i : {3, 4}) calc::put(plan[i], calc::Level, "350");
    Plan(plan, kHandMarks);
    Tick(w().Chk_EfisAlt, true);
    w().Cmd_EXEC.user_click();
    const std::string file = Efpu();
    EXPECT_NE(file.find("\r\nENE      43.42556  -70.61361   35000  000 VA 117.10 \r\n"),
              std::string::npos)
        << file;
    // In the other tests this fix shows its restriction, 03000. With Chk_EfisAlt ticked the column
    // belongs to the level, and as DW28F has none, it must be blank and not fall back to the
    // restriction.
    EXPECT_NE(file.find("\r\nDW28F    53.43000  -6.10000           000 VA 108.90 \r\n"),
              std::string::npos)
        << file;
}

// No SID lines: no [SID] section; the departure's runway box 27L with blank columns 150-152 on
// line 0 gives 270; a south departure keeps its whole latitude in the airport section.
TEST_F(EfisTest, NoSidSectionAndTheRunwayHeadingFromTheBox) {
    const std::vector<std::string> plan = Hand_Plan();
    // Without the departure rows the remaining five move up to 0 to 4, and the marks have to be
    // renumbered with them. They name the last row of a part: the route ends at row 1 and the
    // arrival at row 2. The two departure marks are not given at all.
    Plan({plan[3], plan[4], plan[5], plan[6], plan[7]}, {{simexport::kMarkEnrouteEnd, 1},
                                                         {simexport::kMarkArrEnd, 2},
                                                         {simexport::kMarkFaf, 3},
                                                         {simexport::kMarkLanding, 4},
                                                         {simexport::kMarkMainEnd, 4}});
    // The record supplies the position, as the plan has no departure airport line. "-3339300"
    // becomes -33.39300, nine characters long, where a waypoint line would cut it to eight.
    w().Lbl_DEPAPT.Caption(Airport("SCEL", "SANTIAGO", "-3339300-0704700000000", "10000"));
    // The heading is the runway number times ten with the letter left off, so 27L is written as
    // 270.
    w().Txt_SRWY.Text("27L");
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Efpu(), Crlf({"SCELEIDW",
                            "; EFIS98 USR-Flightplan" + kGenerator,
                            "[DEPARTURE]",
                            "SCEL",
                            "27L",
                            "-33.39300",
                            "-70.47000",
                            "0",
                            "270",
                            "10000",
                            "0",
                            "[ENROUTE]",
                            "2",
                            "ENE      43.42556  -70.61361   00000  000 VA 117.10 ",
                            "5030N    50.00000  -30.00000   00000  000 F           NATA ",
                            "[STAR]",
                            "LAPM1",
                            "",
                            "2",
                            "LAPMO    53.30000  -8.00000    00000  000 F         ",
                            "DW28F    53.43000  -6.10000    03000  000 VA 108.90 ",
                            "[ARRIVAL]",
                            "EIDW",
                            "28",
                            "53.42130",
                            "-6.27007",
                            "0",
                            "280",
                            "10000",
                            "0",
                            "VIS"}));
    // The main run must leave the departure list empty as well, not just omit the section.
    EXPECT_EQ(w().LstSID.ListCount(), 0);
}

// A route without a departure procedure that ends at the airport, its approach fix flown
// direct: the departure airport's own navaid (113.55 at the airport line's columns 194-199) on
// line 6 but no course on line 9 (its columns 150-152 hold the longest runway); the route's own
// airport line is no en-route waypoint, and the direct approach fix names no procedure.
TEST_F(EfisTest, ARouteWithoutProceduresFromAnAirportWithItsNavaid) {
    std::string dep = Hand_Plan()[0];
    // The navaid goes into the plan's own departure line here, not into the airport record as in
    // the navaid test above.
    calc::put(dep, calc::FafNavaid, "113.55");
    std::string route_apt = Row("APT", "KBOS").set(calc::Position, "04236430-0710052000145");
    calc::put(route_apt, calc::PointRoleSection, "WA1");
    const std::string kef =
        Point("DCT", "KEF", "06398639-0226100000184", 'V', '5').set(calc::Freq, "112.00");
    std::string landing = Row("APT", "EIDW").set(calc::Position, "05342130-0062700700030");
    calc::put(landing, calc::PointRoleSection, "WA5");
    // The rows are the airport, the airport again, ENE, KEF and the landing point. Route end and
    // arrival end both at 2 mean that there is no arrival, and the final fix mark equals the
    // landing mark, so KEF at row 3 is all there is of the approach.
    Plan({dep, route_apt, Hand_Plan()[3], kef, landing}, {{simexport::kMarkDepApt, 0},
                                                          {simexport::kMarkDepEnd, 0},
                                                          {simexport::kMarkEnrouteEnd, 2},
                                                          {simexport::kMarkArrEnd, 2},
                                                          {simexport::kMarkFaf, 4},
                                                          {simexport::kMarkLanding, 4},
                                                          {simexport::kMarkMainEnd, 4}});
    w().Cmd_EXEC.user_click();
    // The second KBOS row is not counted, which leaves [ENROUTE] with 1 although the marks span
    // two rows. [STAR] still appears for KEF, with an empty line where the name would be, and the
    // direct leg's DCT must not show up there.
    EXPECT_EQ(Efpu(), Crlf({"KBOSEIDW",
                            "; EFIS98 USR-Flightplan" + kGenerator,
                            "[DEPARTURE]",
                            "KBOS",
                            "22R",
                            "42.36430",
                            "-71.00520",
                            "113.55",
                            "220",
                            "10000",
                            "0",
                            "[ENROUTE]",
                            "1",
                            "ENE      43.42556  -70.61361   00000  000 VA 117.10 ",
                            "[STAR]",
                            "",
                            "",
                            "1",
                            "KEF      63.98639  -22.61000   00000  000 VA 112.00 ",
                            "[ARRIVAL]",
                            "EIDW",
                            "28",
                            "53.42130",
                            "-6.27007",
                            "0",
                            "280",
                            "10000",
                            "0",
                            "VIS"}));
}

// No en-route lines: none in the main file, an empty one in the alternate's; an empty runway box
// gives "0" for the heading.
TEST_F(EfisTest, NoEnrouteSectionInTheMainFileAndAnEmptyOneInTheAlternates) {
    const std::vector<std::string> plan = Hand_Plan();
    // BOS is left out too, so [SID] keeps its name BOS5 but counts one point. An empty part is
    // expressed by two equal marks: departure end and route end are both 1, and main end and the
    // alternate's route end are both 4.
    Plan({plan[0], plan[1], plan[5], plan[6], plan[7], plan[10], plan[11]},
         {{simexport::kMarkDepApt, 0},
          {simexport::kMarkDepEnd, 1},
          {simexport::kMarkEnrouteEnd, 1},
          {simexport::kMarkArrEnd, 2},
          {simexport::kMarkFaf, 3},
          {simexport::kMarkLanding, 4},
          {simexport::kMarkMainEnd, 4},
          {simexport::kMarkAltEnrouteEnd, 4},
          {simexport::kMarkAltArrEnd, 4},
          {simexport::kMarkAltFaf, 5},
          {simexport::kMarkAltLanding, 6},
          {simexport::kMarkAltEnd, 6}});
    // The runway line of the section stays in the file as an empty line. Dropping it would move
    // all the later lines of the section up by one.
    w().Txt_SRWY.Text("");
    Tick(w().Chk_Alternate, true);
    w().Cmd_EXEC.user_click();
    // [ENROUTE] is missing altogether here, and the file goes from the departure points straight
    // to [STAR].
    EXPECT_EQ(Efpu(), Crlf({"KBOSEIDW",
                            "; EFIS98 USR-Flightplan" + kGenerator,
                            "[DEPARTURE]",
                            "KBOS",
                            "",
                            "42.36430",
                            "-71.00520",
                            "0",
                            "0",
                            "10000",
                            "0",
                            "[SID]",
                            "BOS5",
                            "",
                            "1",
                            "OS22A    42.30000  -71.06000   00000  000 F         ",
                            "[STAR]",
                            "LAPM1",
                            "",
                            "2",
                            "LAPMO    53.30000  -8.00000    00000  000 F         ",
                            "DW28F    53.43000  -6.10000    03000  000 VA 108.90 ",
                            "[ARRIVAL]",
                            "EIDW",
                            "28",
                            "53.42130",
                            "-6.27007",
                            "0",
                            "280",
                            "10000",
                            "0",
                            "VIS"}));
    // In the alternate's file the empty route still gets its title and the count 0. With no missed
    // approach asked for, [STAR] holds NN24F alone.
    EXPECT_EQ(Efpu("KBOSEIDW_ALT.efpu"),
              Crlf(Join({{"KBOSEIDW_ALT", "; EFIS98 USR-Flightplan/ALT" + kGenerator, "[DEPARTURE]",
                          "EIDW", "28", "53.42130", "-6.27007", "108.90", "280", "10000", "280",
                          "[ENROUTE]", "0", "[STAR]", "I24", "", "1",
                          "NN24F    52.75000  -8.80000    02000+ 000 VA 109.50 "},
                         kAltArrival})));
}

// One failed output must not end the run. SQBOX is ticked as the output that can still succeed,
// since it writes to a different folder.
TEST_F(EfisTest, AMissingFlightPlansFolderNamesEachFileAndTheOtherOutputsStillRun) {
    sfs::remove_all(sfs::path(efis) / "FlightPlans");
    Tick(w().Chk_Alternate, true);
    Tick(w().Chk_SQBOX, true);
    w().Cmd_EXEC.user_click();
    // Has to stop the test if the count is wrong, because both boxes are read by index next. The
    // main file's message comes first, the alternate's second.
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_NE(host.boxes()[0].text.find(efis + "/FlightPlans/KBOSEIDW.efpu "), std::string::npos)
        << host.boxes()[0].text;
    EXPECT_NE(host.boxes()[1].text.find(efis + "/FlightPlans/KBOSEIDW_ALT.efpu "),
              std::string::npos)
        << host.boxes()[1].text;
    EXPECT_EQ(host.boxes()[0].title, "FILE ERROR ..");
    // The missing folder must be reported, not created in passing.
    EXPECT_FALSE(sfs::exists(sfs::path(efis) / "FlightPlans"));
    EXPECT_TRUE(sfs::exists(inst() / "Flplan" / "SQBOX" / "KBOSEIDW.sbp"));
    // The closing line that says all is done would be wrong after a failure, so any other text
    // passes here.
    EXPECT_NE(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
    // The failed writes make no difference to this value; it ends at 2 as after a good run, so
    // whatever uses it next finds the same state.
    EXPECT_EQ(m().Alt_Choice, 2);
}

} // namespace
} // namespace fs_test

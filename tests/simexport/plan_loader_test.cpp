// The segment-file loader: the leg list, the marks, the values, the labels and the failures.
#include "tests/simexport/plan_fixture.h"

#include <functional>

#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/text/trim.h"

namespace fs_test {
namespace {

using namespace simexport;

// LstFPL of the hand-made flight, by hand: ident, rewritten level and phase digit.
const std::vector<std::string> kStandardLegs = {
    "KBOS  180 1", "OS22A 180 1", "BOS   180 1", "ENE   200 1", "BGR   330 1", "SHA   330 2",
    "LAPMO 150 3", "RAMOX 080 3", "DW410 040 3", "FD28  030 3", "RW28  000 4", "DW410 050 4",
    "SHA   070 1", "ABC   060 3", "FR24  030 3", "RW24  000 4", "MAP   040 4"};

TEST_F(PlanTest, StandardFlightFillsTheLegListMarksAndValues) {
    Open(Release(Main_Rows(), Alt_Rows(), {}, {"TVA 0052"}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Legs(), kStandardLegs);
    const struct {
        Fpl_Mark k;
        int want;
    } marks[] = {{kMarkToc, 4},         {kMarkTod, 6},           {kMarkDepApt, 0},
                 {kMarkDepEnd, 2},      {kMarkEnrouteEnd, 5},    {kMarkArrEnd, 6},
                 {kMarkApprStart, 8},   {kMarkFaf, 9},           {kMarkLanding, 10},
                 {kMarkMainEnd, 11},    {kMarkMissedFrom, 7},    {kMarkAltToc, 1},
                 {kMarkAltTod, 2},      {kMarkApprEnd, 11},      {kMarkAltEnrouteEnd, 12},
                 {kMarkAltArrEnd, 13},  {kMarkAltApprStart, 14}, {kMarkAltFaf, 14},
                 {kMarkAltLanding, 15}, {kMarkAltEnd, 16},       {kMarkAltMissedFrom, 13}};
    for (const auto& c : marks) EXPECT_EQ(Mark(c.k), c.want) << "mark " << c.k;
    EXPECT_EQ(m().Seg_Name, "KBOSEIDW");
    EXPECT_EQ(m().Alt_Choice, 1);
    EXPECT_EQ(m().Route_Flags, kRouteVictor | kRouteHigh);
    EXPECT_EQ(m().Cruise_FL, "330");
    EXPECT_EQ(m().OM_Main, "1");
    EXPECT_EQ(m().OM_Alt, "0");
    EXPECT_EQ(m().FAF_Nav_Main, "IDWD  ");
    EXPECT_EQ(m().FAF_Nav_Alt, "SHN   ");
    EXPECT_EQ(m().Enroute_Start, 2); // the first leg is 4.6 NM
    EXPECT_EQ(m().Appr_Kind, 11);    // "I28"
    EXPECT_EQ(w().Txt_SRWY.Text(), "22R");
    EXPECT_EQ(w().Txt_DRWY.Text(), "28");
    EXPECT_EQ(w().Txt_ARWY.Text(), "24");
    EXPECT_EQ(w().Txt_PLN_Desc(4).Text(), "330");
    // The inserted departure line: the airport record from its column 50, "APT" and "GD1".
    const std::string& apt = w().LstFPL.List(0);
    EXPECT_EQ(shared::Cols(apt, 1, 13), "APT    KBOS  ");
    EXPECT_EQ(shared::Cols(apt, 100, 121), "04236430-0710052000145");
    EXPECT_EQ(shared::Cols(apt, 144, 146), "GD1");
    EXPECT_EQ(w().Lbl_FLIGHT.Caption(), Release({}, {}).header);
    EXPECT_EQ(w().Lbl_ACFT.Caption(), "A320-DEM-TVA");
    EXPECT_EQ(w().Lbl_FLEET.Caption(), "TV-DEMA");
    EXPECT_EQ(w().Lbl_DEP.Caption(), "KBOS:");
    EXPECT_EQ(w().Lbl_DES.Caption(), "EIDW:");
    EXPECT_EQ(w().Lbl_ALT.Caption(), "EINN:");
    EXPECT_EQ(w().Lbl_ALTAPT.Caption().substr(0, 4), "EINN");
    EXPECT_TRUE(w().Cmd_FS2K_Pref.Enabled());
    EXPECT_EQ(w().Caption(), m().main_title + " - TEST.RLS");
    EXPECT_EQ(w().Lbl_Stat.Caption(),
              "Select initial position, title and description for FS 2002 Files..");
}

// Climb below the departure's transition level, a restriction taken (blank column 173) and one
// passed over, an approach start and a missed approach without a level of their own: both at
// 3,000 ft above the field (an approach altitude, the go-around's), not the transition
// altitude.
TEST_F(PlanTest, LevelRewriteWithTransitionLevelsAndRestrictions) {
    std::vector<std::string> rows = Main_Rows();
    calc::put(rows[0], calc::Level, "040");
    calc::put(rows[0], calc::Restriction, "060");
    calc::put(rows[1], calc::RestrictionMark, "X");
    calc::put(rows[1], calc::Restriction, "090");
    calc::put(rows[7], calc::Level, "000");
    calc::put(rows[10], calc::Restriction, "   ");
    shared::Segment_File f = Release(rows, Alt_Rows());
    f.departure = Airport("KBOS", "BOSTON LOGAN", "04236430-0710052000145", "03000");
    f.destination = Airport("EIDW", "DUBLIN", "05342130-0062700700030", "04000");
    Open(f);
    EXPECT_EQ(Legs(), (std::vector<std::string>{
                          "KBOS  030 1", "OS22A 060 1", "BOS   050 1", "ENE   200 1", "BGR   330 1",
                          "SHA   330 2", "LAPMO 150 3", "RAMOX 080 3", "DW410 030 3", "FD28  030 3",
                          "RW28  000 4", "DW410 030 4", "SHA   070 1", "ABC   060 3", "FR24  030 3",
                          "RW24  000 4", "MAP   040 4"}));
    EXPECT_EQ(w().Txt_PLN_Desc(4).Text(), "330");
}

// Where the departure's transition level lies above the first en-route level (in the US), the
// procedure's lines are raised only to that level: the climb-out is never cleared down again.
TEST_F(PlanTest, TheClimbOutIsRaisedAtMostToTheFirstEnrouteLevel) {
    const struct Case {
        int ene, bgr;                   // the first en-route lines' levels (0: none)
        std::string_view ta;            // the departure's transition altitude
        std::vector<std::string> climb; // KBOS, OS22A, BOS, ENE
    } cases[] = {
        {150, 330, "18000", {"KBOS  150 1", "OS22A 150 1", "BOS   150 1", "ENE   150 1"}},
        {100, 330, "18000", {"KBOS  100 1", "OS22A 100 1", "BOS   100 1", "ENE   100 1"}},
        {200, 330, "18000", {"KBOS  180 1", "OS22A 180 1", "BOS   180 1", "ENE   200 1"}},
        {0, 120, "18000", {"KBOS  120 1", "OS22A 120 1", "BOS   120 1", "ENE   120 1"}},
        {150, 330, "03000", {"KBOS  030 1", "OS22A 030 1", "BOS   050 1", "ENE   150 1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = Main_Rows();
        calc::put(rows[2], calc::Level, shared::Format(c.ene, "000"));
        calc::put(rows[3], calc::Level, shared::Format(c.bgr, "000"));
        shared::Segment_File f = Release(rows, Alt_Rows());
        f.departure = Airport("KBOS", "BOSTON LOGAN", "04236430-0710052000145", c.ta);
        Open(f);
        const std::vector<std::string> legs = Legs();
        ASSERT_GE(legs.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(legs.begin(), legs.begin() + 4), c.climb)
            << c.ene << " " << c.ta;
    }
}

// A route that ends at the airport: the airport's row is the approach start, its level the
// elevation (001). It is approached at the arrival's last level, at most an approach altitude
// (3,000 ft above the field where the distance is not known), and the rows before it keep
// theirs; never the elevation cut to 000 carried back.
TEST_F(PlanTest, ARouteEndingAtTheAirportIsApproachedAtTheArrivalsLevel) {
    struct Case {
        int ramox, lapmo;
        std::vector<std::string> tail; // LAPMO, RAMOX, the airport
    } cases[] = {
        {20, 150, {"LAPMO 150 3", "RAMOX 020 3", "EIDW  020 4"}},
        {0, 150, {"LAPMO 150 3", "RAMOX 030 3", "EIDW  030 4"}}, // at most an approach altitude
        {0, 0, {"LAPMO 030 3", "RAMOX 030 3", "EIDW  030 4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = Main_Rows();
        rows.erase(rows.begin() + 7, rows.begin() + 11);
        calc::put(rows[5], calc::Level, shared::Format(c.lapmo, "000"));
        calc::put(rows[6], calc::Level, shared::Format(c.ramox, "000"));
        rows.insert(rows.begin() + 7, Row("APT", "EIDW").sec('5').fl(1).set(calc::AirportLeg, "G"));
        shared::Segment_File f = Release(rows, Alt_Rows());
        f.destination = Airport("EIDW", "DUBLIN", "05342130-0062700700030", "04000");
        Open(f);
        ASSERT_EQ(Mark(kMarkApprStart), 8) << c.ramox;
        ASSERT_EQ(Mark(kMarkLanding), 8) << c.ramox;
        const std::vector<std::string> legs = Legs();
        EXPECT_EQ(std::vector<std::string>(legs.begin() + 6, legs.begin() + 9), c.tail) << c.ramox;
    }
}

TEST_F(PlanTest, EncodedFileIsReadThroughTheTransformLineByLine) {
    const shared::Segment_File f = Release(Main_Rows(), Alt_Rows(), {}, {"TVA 0052 50%"});
    const std::string encoded = File_Text(f, true);
    ASSERT_GE(static_cast<unsigned char>(encoded[0]), 128);
    Open("ENC.RLS", encoded);
    EXPECT_EQ(Legs(), kStandardLegs);
    EXPECT_EQ(w().Lbl_FLIGHT.Caption(), f.header);
    EXPECT_EQ(w().Lst_BRF.List(0), "TVA 0052 50p");
    // A plain file is used as read: its lines through the transform would be other texts.
    Open("PLAIN.RLS", File_Text(f));
    EXPECT_EQ(Legs(), kStandardLegs);
    EXPECT_EQ(w().Lbl_FLIGHT.Caption(), f.header);
    EXPECT_NE(shared::ENCOUT(f.header, 0, shared::kEncoded), f.header);
}

TEST_F(PlanTest, MixedEncodingLoadsNothing) {
    const shared::Segment_File f = Release(Main_Rows(), Alt_Rows());
    const std::string plain = File_Text(f), encoded = File_Text(f, true);
    const std::size_t p1 = plain.find("\r\n") + 2, e1 = encoded.find("\r\n") + 2;
    const std::string cases[] = {encoded.substr(0, e1) + plain.substr(p1),
                                 plain.substr(0, p1) + encoded.substr(e1)};
    for (const std::string& text : cases) {
        Open(Release(Main_Rows(), Alt_Rows()));
        ASSERT_GT(w().LstFPL.ListCount(), 0);
        Open("MIXED.RLS", text);
        EXPECT_EQ(w().LstFPL.ListCount(), 0);
        EXPECT_EQ(m().Seg_Name, "");
        EXPECT_EQ(Mark(kMarkLanding), -1);
    }
}

TEST_F(PlanTest, SettingsLineChoosesTheAlternate) {
    const struct {
        const char* settings;
        int choice;
        const char* alt;
    } cases[] = {{"10000", 1, "EINN:"}, {"11000", 1, "EINN:"}, {"01000", 2, "EGAA:"},
                 {"01010", 0, ""},      {"00100", 0, ""},      {"00010", 0, ""},
                 {"00000", 0, ""}};
    for (const auto& c : cases) {
        shared::Segment_File f = Release(Main_Rows(), Alt_Rows(), Alt_Rows());
        f.settings = std::string(c.settings) + "-SETTINGS";
        Open(f);
        EXPECT_EQ(m().Alt_Choice, c.choice) << c.settings;
        EXPECT_EQ(w().Lbl_ALT.Caption(), c.alt) << c.settings;
        EXPECT_EQ(w().Lbl_ALTAPT.Caption().substr(0, 4), std::string(c.alt).substr(0, 4));
        EXPECT_EQ(w().Chk_Alternate.Enabled(), c.choice != 0);
    }
}

TEST_F(PlanTest, NoneInTheChosenSlotMeansNoAlternate) {
    shared::Segment_File f = Release(Main_Rows(), Alt_Rows());
    f.alternates[0] = "*None";
    Open(f);
    EXPECT_EQ(m().Alt_Choice, 0);
    EXPECT_EQ(w().Lbl_ALTAPT.Caption(), "");
    EXPECT_EQ(w().Lbl_ALT.Caption(), "");
    EXPECT_TRUE(Boxes().empty());
    // The alternate's lines are read all the same; without a choice they get no phase digit.
    EXPECT_EQ(w().LstFPL.ListCount(), 17);
    EXPECT_EQ(shared::Cols(w().LstFPL.List(12), 147, 147), " ");
}

// An alternate flown direct: "*" after its code, the planning distance behind it, no stored
// route. It stays the alternate, with the airport itself as its one line and landing point.
TEST_F(PlanTest, DirectAlternateIsFlownDirect) {
    shared::Segment_File f = Release(Main_Rows(), {});
    shared::Put_Cols(f.alternates[0], 5, 8, "*187");
    Open(f);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m().Alt_Choice, 1);
    EXPECT_EQ(w().Lbl_ALTAPT.Caption(), f.alternates[0]);
    EXPECT_EQ(w().Lbl_ALT.Caption(), "EINN:");
    ASSERT_EQ(w().LstFPL.ListCount(), 13);
    const std::string& apt = w().LstFPL.List(12);
    EXPECT_EQ(shared::Cols(apt, 1, 13), "APT    EINN  ");
    EXPECT_EQ(shared::Cols(apt, 100, 121), "05270200-0089248200040");
    EXPECT_EQ(shared::Cols(apt, 144, 147), "GA54");
    EXPECT_EQ(shared::Cols(apt, 21, 23), "060"); // the alternate's transition level
    // The diversion is flown at its planned level (the alternate row's columns 25-27), at most
    // the alternate's transition level; a row without one (here the name's letters) at that.
    for (const auto& [planned, level] : std::vector<std::pair<std::string, std::string>>{
             {"040", "040"}, {"020", "020"}, {"090", "060"}, {"000", "060"}, {"   ", "060"}}) {
        shared::Segment_File g = f;
        shared::Put_Cols(g.alternates[0], 25, 27, planned);
        Open(g);
        ASSERT_EQ(w().LstFPL.ListCount(), 13) << planned;
        EXPECT_EQ(shared::Cols(w().LstFPL.List(12), 21, 23), level) << planned;
    }
    Open(f);
    for (Fpl_Mark k : {kMarkAltApprStart, kMarkAltFaf, kMarkAltLanding, kMarkAltEnd})
        EXPECT_EQ(Mark(k), 12) << "mark " << k;
    EXPECT_EQ(Mark(kMarkAltEnrouteEnd), 11);
    EXPECT_EQ(Mark(kMarkAltArrEnd), 11);
    EXPECT_EQ(Mark(kMarkAltMissedFrom), 11);
    EXPECT_EQ(w().Txt_ARWY.Text(), "");
    EXPECT_EQ(w().Lbl_Stat.Caption(),
              "Select initial position, title and description for FS 2002 Files..");
    // Without a position there is nothing to fly to: the plan goes on without the alternate
    // and the status line says so.
    shared::Put_Cols(f.alternates[0], 50, 71, std::string(22, ' '));
    Open(f);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m().Alt_Choice, 0);
    EXPECT_EQ(w().Lbl_ALTAPT.Caption(), "");
    EXPECT_EQ(w().Lbl_ALT.Caption(), "");
    EXPECT_EQ(w().LstFPL.ListCount(), 12);
    EXPECT_EQ(w().Lbl_Stat.Caption(),
              "Direct alternate EINN has no position: the plan has no alternate. Select initial "
              "position, title and description for FS 2002 Files..");
}

// The approach as the route builder releases it: the final approach down to the airport in
// section "4", the go-around and the approach flown once more in "5". The airport is the landing
// point, the go-around the missed approach, and the approach flown again is left out (the
// writers fly it again from the approach's start after a missed approach).
TEST_F(PlanTest, FinalApproachInSectionFourIsFlownOnce) {
    std::vector<std::string> rows = Main_Rows();
    const std::vector<std::string> markers(rows.end() - 2, rows.end());
    rows.erase(rows.begin() + 6, rows.end());
    const auto final_approach = [&] {
        rows.push_back(Row("I28", "DW28F").sec('4').fl(40).dist(10));
        rows.push_back(Row("I28", "OM28")
                           .sec('4')
                           .fl(20)
                           .dist(5)
                           .set(calc::ApproachFix, "F")
                           .set(calc::FafNavaid, "IDWD")
                           .set(calc::OuterMarker, "OM"));
        rows.push_back(Row("I28", "EIDW").sec('4').dist(4).set(calc::AirportLeg, "G"));
    };
    final_approach();
    rows.push_back(Row("G28", "*Proc").sec('5'));
    rows.push_back(Row("G28", "DUB").sec('5').dist(6).restriction("030"));
    final_approach();
    // The approach flown once more carries section "5" like the go-around.
    for (std::size_t i = rows.size() - 3; i < rows.size(); ++i)
        calc::put(rows[i], calc::Section, "5");
    rows.insert(rows.end(), markers.begin(), markers.end());
    Open(Release(rows, Alt_Rows()));
    EXPECT_TRUE(Boxes().empty());
    // KBOS, the six rows up to LAPMO, DW28F OM28 EIDW, the go-around *Proc DUB; the alternate.
    std::vector<std::string> idents;
    for (int i = 0; i <= Mark(kMarkMainEnd); ++i)
        idents.push_back(std::string(shared::RTrim(shared::Cols(w().LstFPL.List(i), 8, 12))));
    EXPECT_EQ(idents, (std::vector<std::string>{"KBOS", "OS22A", "BOS", "ENE", "BGR", "SHA",
                                                "LAPMO", "DW28F", "OM28", "EIDW", "*Proc", "DUB"}));
    const struct {
        Fpl_Mark k;
        int want;
    } marks[] = {{kMarkArrEnd, 6},   {kMarkApprStart, 7},  {kMarkFaf, 8},     {kMarkLanding, 9},
                 {kMarkMainEnd, 11}, {kMarkMissedFrom, 6}, {kMarkApprEnd, 11}};
    for (const auto& c : marks) EXPECT_EQ(Mark(c.k), c.want) << "mark " << c.k;
    EXPECT_EQ(m().FAF_Nav_Main, "IDWD  ");
    EXPECT_EQ(m().OM_Main, "1"); // the final approach's outer marker
    EXPECT_EQ(w().Txt_DRWY.Text(), "28");
    EXPECT_EQ(m().Appr_Kind, 11); // "I28" lands
    EXPECT_EQ(w().LstFPL.ListCount(), 17);
}

TEST_F(PlanTest, FirstRowAtTheAirportGetsGd1AndNoInsertedLine) {
    std::vector<std::string> rows = Main_Rows();
    calc::put(rows[0], calc::AirportLeg, "G");
    Open(Release(rows, Alt_Rows()));
    EXPECT_EQ(w().LstFPL.ListCount(), 16);
    EXPECT_EQ(shared::Cols(w().LstFPL.List(0), 8, 12), "OS22A");
    EXPECT_EQ(shared::Cols(w().LstFPL.List(0), 144, 146), "GD1");
    // Marks 0 and 1 are the stored row numbers; with the inserted line they are one higher.
    EXPECT_EQ(Mark(kMarkToc), 3);
    EXPECT_EQ(Mark(kMarkTod), 5);
    EXPECT_EQ(Mark(kMarkDepApt), 0);
    Open(Release(Main_Rows(), Alt_Rows()));
    EXPECT_EQ(shared::Cols(w().LstFPL.List(0), 1, 3), "APT");
    EXPECT_EQ(Mark(kMarkToc), 4);
    EXPECT_EQ(Mark(kMarkTod), 6);
}

// Main-route variants of the hand-made flight and their marks, by hand.
TEST_F(PlanTest, MarksOverVariants) {
    const std::vector<std::string> r = Main_Rows();
    const std::string toc0 = Marker(true, 0), tod1 = Marker(false, 1);
    std::string first_at_airport = r[0];
    calc::put(first_at_airport, calc::AirportLeg, "G");
    const std::string rw = Row("D28", "RW28").sec('5').set(calc::AirportLeg, "G");
    const std::string map = Row("D28", "MAP").sec('5').set(calc::Missed, "M");
    std::string repeat = r[10];
    calc::put(repeat, calc::Ident, "LAPMO");
    const struct {
        const char* name;
        std::vector<std::string> rows;
        // marks 2, 3, 4, 5, 6, 7, 8, 9, 10, 13
        std::vector<int> want;
    } cases[] = {
        {"standard", r, {0, 2, 5, 6, 8, 9, 10, 11, 7, 11}},
        {"no en-route rows",
         {r[0], r[1], r[7], r[8], r[9], r[10], toc0, tod1},
         {0, 2, 2, 2, 3, 4, 5, 6, 2, 6}},
        {"no en-route rows, first row at the airport",
         {first_at_airport, r[7], r[8], r[9], r[10], toc0, tod1},
         {0, 0, 0, 0, 1, 2, 3, 4, 0, 4}},
        {"approach without I, section 4 or F",
         {r[0], r[1], r[2], r[3], r[4], r[5], rw, map, toc0, tod1},
         {0, 2, 5, 6, 7, 7, 7, 8, 6, 8}},
        // The final approach fix falls back to the landing point.
        {"approach start but no F",
         {r[0], r[1], r[2], r[3], r[4], r[5], r[6], rw, map, toc0, tod1},
         {0, 2, 5, 6, 8, 8, 8, 9, 7, 9}},
        {"missed approach repeats an arrival fix",
         {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], repeat, r[11], r[12]},
         {0, 2, 5, 6, 8, 9, 10, 11, 6, 11}},
    };
    const Fpl_Mark keys[] = {kMarkDepApt,     kMarkDepEnd, kMarkEnrouteEnd, kMarkArrEnd,
                             kMarkApprStart,  kMarkFaf,    kMarkLanding,    kMarkMainEnd,
                             kMarkMissedFrom, kMarkApprEnd};
    for (const auto& c : cases) {
        shared::Segment_File f = Release(c.rows, Alt_Rows());
        f.settings = "00000-SETTINGS";
        Open(f);
        ASSERT_TRUE(Boxes().empty()) << c.name;
        std::vector<int> got;
        for (Fpl_Mark k : keys) got.push_back(Mark(k));
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(PlanTest, AlternateApproachStartWithoutFinalFixFallsBackToItsLandingPoint) {
    std::vector<std::string> alt = Alt_Rows();
    calc::put(alt[2], calc::Section, "4"); // ABC starts the approach
    calc::put(alt[3], calc::ApproachFix, " ");
    Open(Release(Main_Rows(), alt));
    EXPECT_EQ(Mark(kMarkAltApprStart), 14);
    EXPECT_EQ(Mark(kMarkAltFaf), 15);
    EXPECT_EQ(Mark(kMarkAltLanding), 15);
}

TEST_F(PlanTest, ValuesOverVariants) {
    const struct {
        const char* name;
        std::function<void(std::vector<std::string>&)> change;
        int flags;
        const char *cruise, *om, *faf;
        int enroute, kind;
    } cases[] = {
        {"standard", [](std::vector<std::string>&) {}, 5, "330", "1", "IDWD  ", 2, 11},
        {"low and both, first leg 5 NM",
         [](std::vector<std::string>& r) {
             calc::put(r[0], calc::LegDist, "005.0");
             calc::put(r[2], calc::AirwayLevel, "L");
             calc::put(r[3], calc::AirwayLevel, "B");
         },
         kRouteLow | kRouteHigh, "330", "1", "IDWD  ", 1, 11},
        {"no outer marker, blank navaid, blank kind letter",
         [](std::vector<std::string>& r) {
             calc::put(r[8], calc::OuterMarker, "  ");
             calc::put(r[8], calc::FafNavaid, "      ");
             calc::put(r[9], calc::ApproachKind, " ");
             calc::put(r[2], calc::AirwayLevel, " ");
             calc::put(r[3], calc::AirwayLevel, " ");
         },
         0, "330", "0", "      ", 2, 0},
        {"direct legs only; the procedure legs' type letters in the level column",
         [](std::vector<std::string>& r) {
             calc::put(r[2], calc::AirwayLevel, " ");
             calc::put(r[3], calc::AirwayLevel, " ");
             for (int i : {0, 1}) calc::put(r[i], calc::AirwayLevel, "D");
             calc::put(r[5], calc::AirwayLevel, "E");
             for (int i : {6, 7, 8, 9, 10}) calc::put(r[i], calc::AirwayLevel, "F");
         },
         0, "330", "1", "IDWD  ", 2, 11},
        {"TOC at ENE, localizer approach",
         [](std::vector<std::string>& r) {
             r[11] = Marker(true, 2);
             calc::put(r[9], calc::ApproachKind, "L");
         },
         5, "200", "1", "IDWD  ", 2, 12},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows = Main_Rows();
        c.change(rows);
        Open(Release(rows, Alt_Rows()));
        ASSERT_TRUE(Boxes().empty()) << c.name;
        EXPECT_EQ(m().Route_Flags, c.flags) << c.name;
        EXPECT_EQ(m().Cruise_FL, c.cruise) << c.name;
        EXPECT_EQ(m().OM_Main, c.om) << c.name;
        EXPECT_EQ(m().FAF_Nav_Main, c.faf) << c.name;
        EXPECT_EQ(m().Enroute_Start, c.enroute) << c.name;
        EXPECT_EQ(m().Appr_Kind, c.kind) << c.name;
    }
}

// The destination's and the alternate's runway boxes: from the first approach line whose name
// gives a runway after its kind letter; an airport line ("APT") or a direct leg names none.
TEST_F(PlanTest, RunwayBoxesFromTheFirstApproachLineThatNamesOne) {
    const auto name = [](std::vector<std::string>& r, std::size_t first, std::size_t last,
                         const char* way) {
        for (std::size_t i = first; i <= last; ++i) calc::put(r[i], calc::TrackName, way);
    };
    const struct {
        const char* what;
        std::function<void(std::vector<std::string>&, std::vector<std::string>&)> change;
        const char *drwy, *arwy;
    } cases[] = {
        {"standard", [](auto&, auto&) {}, "28", "24"},
        {"airport line first",
         [&](auto& main, auto& alt) {
             name(main, 7, 7, "APT");
             name(alt, 3, 3, "APT");
         },
         "28", "24"},
        {"direct legs only",
         [&](auto& main, auto& alt) {
             name(main, 7, 10, "DCT");
             name(alt, 3, 5, "DCT");
         },
         "", ""},
        {"a side letter, a VOR approach",
         [&](auto& main, auto& alt) {
             name(main, 7, 7, "R06L");
             name(alt, 3, 3, "VOR");
         },
         "06L", "24"},
        {"no runway 37 or 00",
         [&](auto& main, auto& alt) {
             name(main, 7, 10, "I37");
             name(alt, 3, 5, "I00");
         },
         "", ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> main = Main_Rows(), alt = Alt_Rows();
        c.change(main, alt);
        Open(Release(main, alt));
        ASSERT_TRUE(Boxes().empty()) << c.what;
        EXPECT_EQ(w().Txt_DRWY.Text(), c.drwy) << c.what;
        EXPECT_EQ(w().Txt_ARWY.Text(), c.arwy) << c.what;
    }
}

TEST_F(PlanTest, MetricLevelsCountByTheirHundredsOfFeet) {
    std::vector<std::string> rows = Main_Rows();
    for (std::string& r : rows)
        if (calc::get(r, calc::LevelKind) == "F") calc::put(r, calc::LevelKind, "S");
    Open(Release(rows, Alt_Rows()));
    EXPECT_EQ(w().Txt_PLN_Desc(4).Text(), "330");
    EXPECT_EQ(m().Cruise_FL, "330");
}

TEST_F(PlanTest, ShortPlanGetsOnlyItsFirstPercentReplaced) {
    Open(Release(Main_Rows(), Alt_Rows(), {}, {"FUEL 50% 20%", "NONE", "%%"}));
    ASSERT_EQ(w().Lst_BRF.ListCount(), 3);
    EXPECT_EQ(w().Lst_BRF.List(0), "FUEL 50p 20%");
    EXPECT_EQ(w().Lst_BRF.List(1), "NONE");
    EXPECT_EQ(w().Lst_BRF.List(2), "p%");
}

TEST_F(PlanTest, FrequencyLinesOfTheThreeAirports) {
    const std::string kbos = "KBOS            121.50  121.60  121.70  118.10  120.60  119.10  ";
    const std::string lppt = "LPPT    124.30  121.65  121.75  121.75  118.10  119.10  119.10  ";
    const std::string eidw = "EIDW    124.52  121.87  121.80  121.80  118.60  119.55  121.10  ";
    w().Lst_AptFreq.Clear();
    for (const std::string& l : {eidw, kbos, lppt}) w().Lst_AptFreq.AddItem(l);
    shared::Segment_File f = Release(Main_Rows(), Alt_Rows());
    f.alternates[0] = Airport("LPPT", "LISBOA", "03846810-0090813500114", "04000");
    Open(f);
    EXPECT_EQ(m().Freq_DEP, kbos);
    EXPECT_EQ(m().Freq_DES, eidw);
    EXPECT_EQ(m().Freq_ALT, lppt); // listed after both others
    // An airport without a line: its mark and 60 blanks.
    w().Lst_AptFreq.Clear();
    w().Lst_AptFreq.AddItem(lppt);
    Open(f);
    EXPECT_EQ(m().Freq_DEP, "*DEP" + std::string(60, ' '));
    EXPECT_EQ(m().Freq_DES, "*DES" + std::string(60, ' '));
    EXPECT_EQ(m().Freq_ALT, lppt);
}

TEST_F(PlanTest, SecondFileReplacesEverythingOfTheFirst) {
    Open(Release(Main_Rows(), Alt_Rows(), {}, {"FIRST", "PLAN"}));
    ASSERT_EQ(w().LstFPL.ListCount(), 17);
    const std::vector<std::string> r = Main_Rows();
    shared::Segment_File f =
        Release({r[0], r[1], r[7], r[8], r[9], r[10], Marker(true, 0), Marker(false, 1)}, {}, {},
                {"SECOND"});
    f.settings = "00000-SETTINGS";
    f.route = "SECOND.002";
    Open(f);
    EXPECT_EQ(Legs(),
              (std::vector<std::string>{"KBOS  180 1", "OS22A 180 1", "BOS   180 3", "DW410 040 3",
                                        "FD28  030 3", "RW28  000 4", "DW410 050 4"}));
    EXPECT_EQ(Mark(kMarkAltLanding), -1);
    EXPECT_EQ(Mark(kMarkAltEnd), 6);
    EXPECT_EQ(m().Seg_Name, "SECOND");
    ASSERT_EQ(w().Lst_BRF.ListCount(), 1);
    EXPECT_EQ(w().Lst_BRF.List(0), "SECOND");
    EXPECT_EQ(w().Lbl_ALT.Caption(), "");
}

TEST_F(PlanTest, SegmentNameBecomesAPlainFileName) {
    shared::Segment_File f = Release(Main_Rows(), Alt_Rows());
    f.route = "A/B\\C:D*E?F\"G<H>I|J\x01K.RTE";
    Open(f);
    EXPECT_EQ(m().Seg_Name, "A_B_C_D_E_F_G_H_I_J_K");
    f.route = "...RTE";
    Open(f);
    EXPECT_EQ(m().Seg_Name, "");
}

} // namespace
} // namespace fs_test

// The adventure's leg writer: Adv_Gen over small hand-made leg lines and marks, and its leg
// parts one by one. Expected lines are written out by hand.
#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/segment_builder.h"

#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/legs/leg_writer.h"

namespace fs_test {
namespace {

using simexport::Adv_Script;
using simexport::Leg_Writer;
using Lines = std::vector<std::string>;

// The raw position holds latitude, signed longitude and five more digits without separators:
// 04236430, -07100520 and 00145. The script form below puts the point after three digits of
// degrees and leaves the last five digits out.
constexpr const char* kPos = "04236430-0710052000145";
constexpr const char* kP = "042.36430,-071.00520";

// Stands in for the random source, so that whatever is drawn from it comes out the same on each
// run.
std::function<double()> Fixed(double r) {
    return [r] { return r; };
}

// A leg with a position; other fields as a test sets them.
Row Leg(std::string_view ident) {
    return Row("DCT", ident).set(calc::Position, kPos);
}

// What the blocks look like: their titles, the loops and the lines that tell the forms apart.
Lines Shape(const Lines& lines) {
    // Rule lines starting "; -" are dropped but lines of stars are kept, which is why the direct
    // alternate's expectation lists them. Indented lines do not match, so the body of a loop never
    // shows up here.
    Lines out;
    for (const std::string& l : lines)
        if ((l.rfind(";", 0) == 0 && l.rfind("; -", 0) != 0) || l.rfind("while ", 0) == 0 ||
            l == "final=1" || l == "final:" || l == "finala:" || l == "navtyp=2")
            out.push_back(l);
    return out;
}

// Cuts at the list's own length, so a script that is too short fails the comparison instead of
// being read past its end.
Lines First(const Lines& lines, std::size_t k) {
    return Lines(lines.begin(), lines.begin() + static_cast<long>(std::min(k, lines.size())));
}

// Matches whole lines including their indent: a "play" line is found only with the exact number of
// leading blanks.
bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The waypoint loop of ENE at kP, as FS2000/2 writes it without a jump.
Lines Ene_Loop() {
    // The ident is spelled one sound per letter in three branches, with the prefixes w0, w1 and
    // w2. An ident of three letters therefore gives nine play lines, a number another test relies
    // on.
    return {"o=0",
            "j=0",
            "; -------------------",
            std::string("while ground_distance(") + kP + ")>2*velocity/100",
            std::string("  h=radial(") + kP + ")",
            "  gosub fcheck",
            "  If wmess = 1 Then",
            "    gosub expect",
            "    If scrollit Then",
            "      scroll \"ENE\"",
            "    endif",
            "    If rmess = 2 Then",
            "      play \"w0_e\"",
            "      play \"w0_n\"",
            "      play \"w0_e\"",
            "    else",
            "      If sayit = 1 Then",
            "        play \"w1_e\"",
            "        play \"w1_n\"",
            "        play \"w1_e\"",
            "      endif",
            "      If sayit = 2 Then",
            "        play \"w2_e\"",
            "        play \"w2_n\"",
            "        play \"w2_e\"",
            "      endif",
            "    endif",
            "    wait 4, KeyPress",
            "    wmess = 2",
            "  endif",
            "  gosub fout",
            "endwhile",
            ""};
}

// Every test runs a real writer against the started program. What the writer remembers from leg to
// leg lives in the program's state and not in the writer, so calls made one after the other in a
// test influence each other unless the test resets the fields.
class LegWriterTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        Registry({});
        // The program has to run before the state, boxes and list below can be filled.
        Start();
        simexport::MDL_FS& s = m();
        s.rte_ofs = 50;
        // After the reset only the two landing marks are set, 40 for the destination and 60 for
        // the alternate. Each test adds the marks it needs, so that no other block turns up
        // unasked.
        s.FPL_Marks.reset();
        s.FPL_Marks[simexport::kMarkLanding] = 40;
        s.FPL_Marks[simexport::kMarkAltLanding] = 60;
        // Lies beyond every list built here, so the departure block appears only where a test
        // lowers it.
        s.Enroute_Start = 99;
        // With 2 the writer uses the destination's runway, frequencies and marks, with 3 the
        // alternate's. Most tests run with 2 and switch to 3 to compare.
        s.Alt_Choice = 2;
        s.Acft_Type = 0;
        s.Com_Next = "3";
        s.Com_F = "118.100";
        s.Atc_Unit = "KZBW";
        s.Clr_Alt = "050";
        s.Obs_H1 = "0";
        s.Nav_Q1 = "113.55";
        s.Nav_Q2 = "0";
        s.Adf_Q = "0";
        s.OM_Main = "1";
        s.OM_Alt = "0";
        s.Appr_Kind = 3;
        s.Fin_State = 0;
        // Empty frequency boxes suppress the contact blocks. Only the two towers keep a frequency,
        // because the chatter lines fall back on them.
        for (ui::TextBox* b :
             {&w().Txt_FreqSDep, &w().Txt_FreqDApp, &w().Txt_FreqAApp, &w().Txt_FreqDApn,
              &w().Txt_FreqDGrd, &w().Txt_FreqAApn, &w().Txt_FreqAGrd})
            b->Text("");
        w().Txt_FreqDTwr.Text("118.6");
        w().Txt_FreqATwr.Text("118.7");
        // In the script "28R" is split into "rwy=28" and "lcr=3", while "24" without a letter
        // gives "rwy=24" and "lcr=0".
        w().Txt_DRWY.Text("28R");
        w().Txt_ARWY.Text("24");
        w().Chk_Nav2.Value(ui::vbChecked);
        w().Chk_Jump.Value(ui::vbUnchecked);
        w().Chk_ChAPP.Value(ui::vbUnchecked);
        w().Chk_Alternate.Value(ui::vbUnchecked);
        w().Chk_Atc.Value(ui::vbChecked);
        p().random.Replace(Fixed(0.5));
        w().LstFPL.Clear();
    }
    // LstFPL holds `count` legs: ENE at every index unless given.
    void Plan(int count, const std::map<int, std::string>& legs = {}) {
        // Cleared first, so a test can lay out a new plan for each of its cases.
        w().LstFPL.Clear();
        for (int i = 0; i < count; ++i) {
            // The map overrides single indexes. An entry at or beyond the count is never looked
            // up, so a test must make the list long enough for its leg.
            const auto it = legs.find(i);
            w().LstFPL.AddItem(it == legs.end() ? std::string(Leg("ENE")) : it->second);
        }
    }
    // The script and the writer are new for each call, but the program's state carries on: a
    // second call sees the cleared level, station and radios the first one left. The flag picks
    // the target, FS2000/2 by default or FS98 when false.
    Lines Gen(int n, bool fs2k = true) {
        Adv_Script out(fs2k);
        Leg_Writer legs(p(), out);
        legs.Adv_Gen(n);
        return out.lines();
    }
    // Hands a writer to the given function, either to test one part alone or to write several legs
    // in a row into one script.
    template <class Part> Lines Part_Lines(Part part, bool fs2k = true) {
        Adv_Script out(fs2k);
        Leg_Writer legs(p(), out);
        part(legs);
        return out.lines();
    }
    simexport::Fpl_Marks& marks() { return m().FPL_Marks; }
    std::string w_line(int n) { return w().LstFPL.List(n); }
};

// One leg shows the usual conversions: course "084" is written as 84, level 233 is rounded to 230,
// and 113.55, so far on the first radio, moves to the second because the leg names no other aid.
TEST_F(LegWriterTest, APlainLegGetsTheWaypointBlockAndItsLoop) {
    Plan(10, {{4, Leg("ENE").set(calc::Freq, "117.10").fl(233).set(calc::Course, "084")}});
    Lines expected = {"",
                      "; -------------------------",
                      ";        WAYPOINT",
                      "; -------------------------",
                      "navq1=117.10",
                      "obsh1=84",
                      "navq2=113.55",
                      "adfq=0",
                      "clralt=230",
                      "gosub wpinit"};
    for (const std::string& l : Ene_Loop()) expected.push_back(l);
    EXPECT_EQ(Gen(4), expected);
    // The leg is chosen while the lines are written, and no longer afterwards.
    EXPECT_EQ(w().LstFPL.ListIndex(), -1);
    // The new level and frequency are also kept in the state, where the next leg finds them as the
    // values held before.
    EXPECT_EQ(m().Clr_Alt, "230");
    EXPECT_EQ(m().Nav_Q1, "117.10");
    EXPECT_EQ(m().Fin_State, 0);
}

// Levels go to the nearest ten and a half goes up: 234.9 gives 230, 235 gives 240 and 5 gives 10.
// Only the number is rounded; the level held from earlier legs is written as it stands, as "050"
// shows.
TEST_F(LegWriterTest, RoundedLevels) {
    const struct {
        double v;
        const char* text;
    } cases[] = {{233, "230"}, {235, "240"}, {234.9, "230"}, {0, "0"}, {5, "10"}, {350, "350"}};
    for (const auto& c : cases) EXPECT_EQ(simexport::Rounded_Level(c.v), c.text) << c.v;
    // A leg without a level keeps the cleared level of the legs before.
    Plan(3, {{1, Leg("ENE").set(calc::Level, "000")}});
    // This leg has to come first, since the later ones overwrite the held level with their own.
    EXPECT_TRUE(Has(Gen(1), "clralt=050"));
    Plan(3, {{1, Leg("ENE").fl(235)}});
    EXPECT_TRUE(Has(Gen(1), "clralt=240"));
    // A metric leg is cleared at its digits, hundreds of feet as they stand (S1130: FL371).
    Plan(3, {{1, Leg("ODRAV").set(calc::LevelKind, "S").set(calc::Level, "371")}});
    EXPECT_TRUE(Has(Gen(1), "clralt=371"));
}

// Frequencies with a decimal point go to the two navigation radios, those like "  385 " to the ADF
// with their blanks. The leg's own comes first: with 385 and 410 the ADF gets 385. If the leg has
// no frequency for the first radio, the aid's is used there, and the course is set to 0.
TEST_F(LegWriterTest, TheRadiosFollowTheLegsFrequencies) {
    const struct {
        const char *leg, *aid;
        int nav2;
        Lines lines;
    } cases[] = {
        {"      ", "      ", 1, {"navq1=0", "obsh1=0", "navq2=113.55", "adfq=0"}},
        {"  385 ", "112.30", 1, {"navq1=112.30", "obsh1=0", "navq2=113.55", "adfq=  385 "}},
        {"  385 ", "  410 ", 1, {"navq1=0", "obsh1=0", "navq2=113.55", "adfq=  385 "}},
        {"117.10", "  385 ", 1, {"navq1=117.10", "obsh1=77", "navq2=113.55", "adfq=  385 "}},
        {"117.10", "109.90", 1, {"navq1=117.10", "obsh1=77", "navq2=109.90", "adfq=0"}},
        {"117.10", "109.90", 0, {"navq1=117.10", "obsh1=77", "navq2=0", "adfq=0"}},
    };
    for (const auto& c : cases) {
        // Set again for each case because the call overwrites them. The old first frequency is
        // what moves to the second radio when the aid does not supply one.
        m().Nav_Q1 = "113.55";
        m().Obs_H1 = "77";
        m().Leg_Freq = c.leg;
        m().Aid_Freq = c.aid;
        // With the box unticked the second radio is written as 0, even when the aid has a
        // frequency for it.
        w().Chk_Nav2.Value(c.nav2);
        EXPECT_EQ(Part_Lines([](Leg_Writer& l) { l.NavfreqSet(); }), c.lines)
            << c.leg << "/" << c.aid;
    }
}

// Stations 2 and 5 bring the runway lines; 0, 1 and 3 do not. Which runway it is follows from the
// choice of route: the destination's for 2, the alternate's for 3.
TEST_F(LegWriterTest, RunwayLinesOnlyWhileTheApproachIsTheStation) {
    const struct {
        const char* com_next;
        int alt_choice;
        bool runway;
        const char *rwy, *lcr;
    } cases[] = {{"2", 2, true, "rwy=28", "lcr=3"}, {"5", 2, true, "rwy=28", "lcr=3"},
                 {"2", 3, true, "rwy=24", "lcr=0"}, {"3", 2, false, "", ""},
                 {"0", 2, false, "", ""},           {"1", 3, false, "", ""}};
    Plan(3);
    for (const auto& c : cases) {
        m().Com_Next = c.com_next;
        m().Alt_Choice = c.alt_choice;
        const Lines l = Part_Lines([&](Leg_Writer& w) { w.Ind_WPT(w_line(1)); });
        // A blank line, three title lines and four radio lines come before it, so the cleared
        // level has index 8 and the runway lines, if present, 9 and 10.
        ASSERT_EQ(l[8], "clralt=050");
        if (c.runway) {
            // Asserted and not just expected, since the two lines below index into the list.
            ASSERT_EQ(l.size(), 11u) << c.com_next;
            EXPECT_EQ(l[9], c.rwy);
            EXPECT_EQ(l[10], c.lcr);
        } else {
            EXPECT_EQ(l.size(), 9u) << c.com_next;
        }
    }
}

// The contact block depends on a frequency in the box, but "navtyp=2" does not. With the box empty
// it becomes the first line, and the station stays what it was.
TEST_F(LegWriterTest, TheDepartureLegAlwaysSaysNavtyp2) {
    Plan(5);
    m().Enroute_Start = 2;
    // Two decimals are completed to the 25 kHz step, so "124.62" is written as 124.625, while
    // "120.50" becomes 120.500.
    w().Txt_FreqSDep.Text("124.62");
    Lines l = Gen(2);
    const Lines com = {"",
                       "; -------------------------",
                       ";      COM-Departure",
                       "; -------------------------",
                       "comnext=1",
                       "comf=124.625",
                       "gosub comset",
                       "navtyp=2",
                       "",
                       "",
                       "; -------------------------",
                       ";        WAYPOINT"};
    EXPECT_EQ(Lines(l.begin(), l.begin() + 12), com);
    EXPECT_EQ(m().Com_Next, "1");
    EXPECT_EQ(m().Com_F, "124.625");

    w().Txt_FreqSDep.Text("");
    // Put back because the first run left station 1, which would hide whether the second run
    // changes it.
    m().Com_Next = "3";
    l = Gen(2);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 4),
              (Lines{"navtyp=2", "", "", "; -------------------------"}));
    EXPECT_EQ(m().Com_Next, "3");
}

// The transition altitude is kept in hundreds of feet, taken from the first three characters of
// the field: "05000" gives "050" and "12500" gives "125". A blank field falls back to "50",
// without the leading zero.
TEST_F(LegWriterTest, HandOverToTheDestinationsApproach) {
    Plan(10);
    m().Hand_Off_Main = 6;
    w().Txt_FreqDApp.Text("119.12");
    const struct {
        const char *ta, *trans_alt;
    } cases[] = {{"05000", "050"}, {"     ", "50"}, {"12500", "125"}};
    for (const auto& c : cases) {
        w().Lbl_DESAPT.Caption(Airport("EIDW", "DUBLIN", "05342130-0062700700030", c.ta));
        // Reset in every round, so that station 2 afterwards is the work of this run.
        m().Com_Next = "0";
        const Lines l = Gen(6);
        EXPECT_EQ(m().Trans_Alt, c.trans_alt) << c.ta;
        EXPECT_EQ(m().Com_Next, "2");
        EXPECT_EQ(m().Com_F, "119.125");
        EXPECT_EQ(m().Atc_Unit, "EIDW");
        // The contact block with the destination's runway comes first.
        EXPECT_EQ(Lines(l.begin(), l.begin() + 8),
                  (Lines{"", "; ----------------------------", ";     COM-Radar/Approach",
                         "; ----------------------------", "comnext=2", "comf=119.125", "rwy=28",
                         "lcr=3"}));
        EXPECT_TRUE(Has(l, "navtyp=4       ; Approach"));
    }
    // Without an approach frequency the leg is an ordinary one.
    w().Txt_FreqDApp.Text("");
    // Again a station other than 2, so that its staying 0 shows that no hand-over took place.
    m().Com_Next = "0";
    EXPECT_FALSE(Has(Gen(6), ";     COM-Radar/Approach"));
    EXPECT_EQ(m().Com_Next, "0");
}

// The en-route part's last point that is the arrival's first (BEL, then BEL of the STAR): one
// waypoint and one hand-off there, the approach's where the STAR's line makes it, else the new
// sector's. The same ident elsewhere is another point.
TEST_F(LegWriterTest, APointNamedTwiceInARowIsFlownAndHandedOverOnce) {
    const std::string other = "05466278-0062283300059";
    // The last three columns are counts over the four legs flown: waypoints for the two BEL lines
    // together, calls of the approach and calls of a new sector.
    const struct Case {
        const char* what;
        std::string second_pos;
        int arr_end;
        int waypoints, approach, sector;
    } cases[] = {
        {"STAR from BEL", kPos, 6, 1, 1, 0},
        {"STAR on from BEL", kPos, 8, 1, 0, 1},
        {"another BEL", other, 6, 2, 1, 1},
    };
    for (const Case& c : cases) {
        Plan(10, {{4, Leg("TOLMA")},
                  {5, Leg("BEL").set(calc::Fir, "EGPX")},
                  {6, Row("BEL1D", "BEL").set(calc::Position, c.second_pos)},
                  {7, Leg("DW28F")}});
        // At 6 the hand-off falls on the second BEL. At 8 it lies behind the last leg flown, so
        // the approach is not called and the sector change to EGPX must not be lost.
        m().Hand_Off_Main = c.arr_end;
        w().Txt_FreqDApp.Text("119.55");
        w().Lbl_DESAPT.Caption(Airport("EIDW", "DUBLIN", "05342130-0062700700030", "05000"));
        // Differs from the region of the first BEL line, so a sector change is due there unless
        // the approach takes its place.
        m().Atc_Unit = "EISN";
        m().Com_F = "118.100";
        m().Com_Next = "3";
        // One writer flies all four legs into one script, so the counts cover both lines of the
        // pair.
        const Lines l = Part_Lines([](Leg_Writer& legs) {
            for (int n = 4; n <= 7; ++n) legs.Adv_Gen(n);
        });
        const auto count = [&](const std::string& line) {
            return static_cast<int>(std::count(l.begin(), l.end(), line));
        };
        // TOLMA and DW28F add one waypoint block each, and the rest come from BEL: one in total
        // when both lines share a position, two when the positions differ.
        EXPECT_EQ(count(";        WAYPOINT"), 2 + c.waypoints) << c.what;
        EXPECT_EQ(count("comnext=2"), c.approach) << c.what;
        EXPECT_EQ(count("comnext=0"), c.sector) << c.what;
    }
}

// Without a STAR (TVA 0062 to Keflavik) the approach is called where the loader put its
// hand-off, the leg to KEF begun 200 NM out: the leg is flown on until 40 NM from the field,
// then the approach is called; no centre is called after it, though the FIR changes.
TEST_F(LegWriterTest, TheApproachIsCalledWithinFortyMilesAndNoCentreAfterIt) {
    const std::string bikf = "06398500-0226050000150";
    // The two legs before KEF lie far out, at 60N 40W and 63N 30W, while KEF has the position of
    // the field itself. The regions on legs 6 and 7 differ from each other and from the unit held,
    // so each could cause a sector change.
    Plan(10, {{4, Row("DCT", "6040N").set(calc::Position, "06000000-0400000000150")},
              {5, Row("DCT", "6330N").set(calc::Position, "06300000-0300000000150")},
              {6, Row("DCT", "KEF").set(calc::Position, bikf).set(calc::Fir, "BIRD")},
              {7, Row("DCT", "KEF2").set(calc::Position, bikf).set(calc::Fir, "BICC")},
              {8, Row("APT", "BIKF").set(calc::Position, bikf).set(calc::Fir, "BICC")}});
    marks()[simexport::kMarkLanding] = 8;
    m().Hand_Off_Main = 6;
    w().Txt_FreqDApp.Text("119.00");
    w().Lbl_DESAPT.Caption(Airport("BIKF", "KEFLAVIK", bikf, "07000"));
    m().Atc_Unit = "CZQX";
    const Lines l = Part_Lines([](Leg_Writer& legs) {
        for (int n = 4; n <= 7; ++n) legs.Adv_Gen(n);
    });
    // Gives the index of a line, or the size of the list if the line is missing.
    const auto at = [&](const std::string& line) {
        return std::find(l.begin(), l.end(), line) - l.begin();
    };
    const auto wait = at("while ground_distance(063.98500,-022.60500)>40");
    // Without this check a missing line would make the access below run past the end.
    ASSERT_LT(wait, static_cast<long>(l.size()));
    EXPECT_EQ(l[static_cast<std::size_t>(wait) + 1], "  h=radial(063.98500,-022.60500)");
    // The order is the point here: the loop that flies the leg down to 40 NM has to stand before
    // the call.
    EXPECT_LT(wait, at("comnext=2"));
    EXPECT_EQ(std::count(l.begin(), l.end(), "comnext=2"), 1);
    // Neither BIRD on the hand-off leg nor BICC on the leg after it may call a centre, as the
    // aircraft is already with the approach.
    EXPECT_EQ(std::count(l.begin(), l.end(), "comnext=0"), 0);
    EXPECT_EQ(m().Atc_Unit, "BIKF");
    // A leg begun within the distance calls the approach at once.
    m().Hand_Off_Main = 7;
    // This leg starts from KEF, which is the field's own position, so the distance is below 40
    // from the beginning and no waiting loop is written.
    const Lines near = Gen(7);
    EXPECT_EQ(std::count(near.begin(), near.end(), "comnext=2"), 1);
    EXPECT_FALSE(Has(near, "while ground_distance(063.98500,-022.60500)>40"));
}

// The same leg is written twice with only the choice of route changed. On the main route the
// alternate's hand-off leg is an ordinary one, although its frequency and airport are already
// filled in.
TEST_F(LegWriterTest, HandOverToTheAlternatesApproachOnlyOnTheAlternate) {
    Plan(30);
    m().Hand_Off_Alt = 25;
    w().Txt_FreqAApp.Text("120.50");
    w().Lbl_ALTAPT.Caption(Airport("EINN", "SHANNON", "05270200-0089248200040", "06000"));
    m().Alt_Choice = 2;
    EXPECT_FALSE(Has(Gen(25), ";     COM-Radar/Approach"));
    m().Alt_Choice = 3;
    const Lines l = Gen(25);
    EXPECT_EQ(m().Atc_Unit, "EINN");
    EXPECT_EQ(m().Trans_Alt, "060");
    EXPECT_EQ(m().Com_F, "120.500");
    // The runway lines come from the alternate's box, "24", and not from the destination's "28R".
    EXPECT_EQ(Lines(l.begin() + 4, l.begin() + 8),
              (Lines{"comnext=2", "comf=120.500", "rwy=24", "lcr=0"}));
}

// A change needs a region on the leg that differs from the unit held, a role other than D or F,
// and a leg before the landing mark of the route being flown. Leg 45 therefore changes only on the
// alternate, whose mark is 60 and not 40.
TEST_F(LegWriterTest, ControllerChangesAtFirBoundaries) {
    const struct {
        const char *fir, *role;
        int n, alt_choice;
        bool change;
    } cases[] = {
        {"CZQM", " ", 5, 2, true},
        {"    ", " ", 5, 2, false},
        {"KZBW", " ", 5, 2, false},
        {"CZQM", "D", 5, 2, false},
        {"CZQM", "F", 5, 2, false},
        {"CZQM", "W", 5, 2, true},
        {"CZQM", " ", 40, 2, false},
        {"CZQM", " ", 41, 2, false},
        // On the alternate the alternate's runway point counts.
        {"CZQM", " ", 45, 3, true},
        {"CZQM", " ", 60, 3, false},
    };
    // Unit, frequency and station are put back for each case, because a change overwrites them and
    // the next case would then see CZQM as its own unit.
    for (const auto& c : cases) {
        Plan(70, {{c.n, Leg("ENE").set(calc::Fir, c.fir).set(calc::Role, c.role)}});
        m().Atc_Unit = "KZBW";
        m().Com_F = "118.100";
        m().Alt_Choice = c.alt_choice;
        m().Com_Next = "3";
        const Lines l = Gen(c.n);
        EXPECT_EQ(Has(l, ";     COM-Radar/Approach"), c.change) << c.fir << c.role << c.n;
        // Without a change the unit held must remain, or the next boundary would be compared with
        // the wrong region.
        EXPECT_EQ(m().Atc_Unit, c.change ? "CZQM" : "KZBW") << c.fir << c.role << c.n;
        if (c.change) {
            EXPECT_EQ(l[4], "comnext=0");
            EXPECT_TRUE(Has(l, "navtyp=3       ; Rout"));
        }
    }
    // A leg line too short for its FIR reads blanks: no change, no crash.
    Plan(3, {{1, "DCT    ENE"}});
    EXPECT_FALSE(Has(Gen(1), ";     COM-Radar/Approach"));
}

// SetUp ticks the box, so the other tests get by without a dialog. Here it is unticked and the
// frequency comes from the user.
TEST_F(LegWriterTest, WithoutAutoAtcTheDialogAsksAtTheFirChange) {
    w().Chk_Atc.Value(ui::vbUnchecked);
    Plan(10, {{3, Leg("ENE").set(calc::Fir, "CZQX")}});
    std::string caption;
    int chosen = -1;
    // Queued before the leg is written, because the dialog opens in the middle of Gen and the
    // answer has to be ready by then. The caption and the list's choice are noted while the dialog
    // is up, since they can no longer be seen afterwards.
    host.queue_modal([&](ui::Form&) {
        caption = p().atc().Caption();
        chosen = w().LstFPL.ListIndex();
        p().atc().Txt_ATC.user_edit("127.32");
        p().atc().Cmd_AtcOK.user_click();
    });
    const Lines l = Gen(3);
    EXPECT_EQ(caption, "Set ATC-Frequency of FIR : CZQX");
    // The leg is the list's choice while the question is up, and no longer afterwards.
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(w().LstFPL.ListIndex(), -1);
    EXPECT_EQ(l[4], "comnext=0");
    // The typed "127.32" is completed to the 25 kHz step like a frequency from the boxes.
    EXPECT_EQ(l[5], "comf=127.325");
    // ENE has no C, so this sound comes from spelling the new region CZQX.
    EXPECT_TRUE(Has(l, "    play \"w0_c\""));
    EXPECT_EQ(m().Atc_Unit, "CZQX");
}

// The chatter starts on leg mark minus 3: marks 20, 30, 48 and 55 give legs 17, 27, 45 and 52. The
// neighbours 16, 18 and 28 show that it starts on that leg alone and is not repeated.
TEST_F(LegWriterTest, ApproachChatterThreeLegsBeforeTheFourMarks) {
    Plan(60);
    marks()[simexport::kMarkApprStart] = 20;
    marks()[simexport::kMarkMainEnd] = 30;
    marks()[simexport::kMarkAltApprStart] = 48;
    marks()[simexport::kMarkAltEnd] = 55;
    const Lines chatter = {"chaton=1", "chx=0", "chcomft=118.600"};
    w().Chk_ChAPP.Value(ui::vbChecked);
    for (int n : {17, 27, 45, 52}) {
        const Lines l = Gen(n);
        EXPECT_EQ(Lines(l.begin(), l.begin() + 3), chatter) << n;
    }
    for (int n : {16, 18, 28}) EXPECT_FALSE(Has(Gen(n), "chaton=1")) << n;
    // The destination's tower also on the alternate's legs.
    m().Alt_Choice = 3;
    EXPECT_EQ(First(Gen(45), 3), chatter);
    // Never on the first legs; never with the box greyed.
    marks()[simexport::kMarkApprStart] = 8;
    // Mark 8 would give leg 5, which is still too early, while mark 9 gives leg 6, the first one
    // allowed.
    EXPECT_FALSE(Has(Gen(5), "chaton=1"));
    marks()[simexport::kMarkApprStart] = 9;
    EXPECT_TRUE(Has(Gen(6), "chaton=1"));
    // A greyed box does not count as ticked here, unlike the jump box, where it does.
    w().Chk_ChAPP.Value(ui::vbGrayed);
    EXPECT_FALSE(Has(Gen(6), "chaton=1"));
}

// The label stands on the leg after its mark, so mark 10 puts "final:" on leg 11 and mark 20 puts
// "finala:" on leg 21. Each label belongs to one route and is left out while the other is flown.
TEST_F(LegWriterTest, TheLabelsTheMissedApproachesReturnTo) {
    Plan(30);
    marks()[simexport::kMarkMissedFrom] = 10;
    marks()[simexport::kMarkAltMissedFrom] = 20;
    EXPECT_EQ(First(Gen(11), 2), (Lines{"final:", ""}));
    w().Chk_Alternate.Value(ui::vbChecked);
    const Lines l = Gen(11);
    // The test for the alternate stands above the label, so only a script running down from the
    // leg before passes through it; a jump to "final:" lands behind it.
    EXPECT_EQ(Lines(l.begin(), l.begin() + 6),
              (Lines{"if altnstatus=2 then", "  goto alternate", "endif", "", "final:", ""}));
    EXPECT_FALSE(Has(Gen(21), "finala:"));
    m().Alt_Choice = 3;
    EXPECT_FALSE(Has(Gen(11), "final:"));
    EXPECT_EQ(First(Gen(21), 2), (Lines{"finala:", ""}));
}

// The call is made one leg before the approach starts, on leg 11 for mark 12 and leg 15 for mark
// 16, and only on the route being flown. FS98 gets the file name with its ending and no "WAIT
// PLAY" line.
TEST_F(LegWriterTest, TheDescentCallOnlyForMediumAndHeavyAircraft) {
    Plan(20);
    marks()[simexport::kMarkApprStart] = 12;
    marks()[simexport::kMarkAltApprStart] = 16;
    m().Acft_Type = 1;
    EXPECT_EQ(First(Gen(11), 3), (Lines{"play \"w5_andsc\"", "WAIT PLAY", ""}));
    EXPECT_EQ(First(Gen(11, false), 2), (Lines{"play \"w5_andsc.wav\"", ""}));
    EXPECT_FALSE(Has(Gen(15), "play \"w5_andsc\""));
    m().Alt_Choice = 3;
    EXPECT_TRUE(Has(Gen(15), "play \"w5_andsc\""));
    EXPECT_FALSE(Has(Gen(11), "play \"w5_andsc\""));
    m().Acft_Type = 0;
    EXPECT_FALSE(Has(Gen(15), "play \"w5_andsc\""));
}

// The approach block mixes two legs: frequency and course come from the final fix, leg 9, but the
// cleared level 40 comes from leg 7, where the approach starts. The radios are thus tuned for the
// final before the fix is reached.
TEST_F(LegWriterTest, TheApproachStartBeforeTheFinalFix) {
    Plan(12, {{7, Leg("DW410").fl(40)},
              {9, Leg("FD28").set(calc::Freq, "109.50").set(calc::PointCourse, "278")}});
    marks()[simexport::kMarkApprStart] = 7;
    marks()[simexport::kMarkFaf] = 9;
    w().Txt_FreqDApn.Text("121.8");
    const Lines l = Gen(7);
    const Lines head = {"",
                        "; -------------------------",
                        ";   INITIONAL/FINAL-FIX",
                        "; -------------------------",
                        "navq1=109.50",
                        "obsh1=278",
                        "navq2=113.55",
                        "adfq=0",
                        "obsh1=278",
                        "clralt=40",
                        "om=1",
                        "k=109.50",
                        "r=3",
                        "ldis=4",
                        "gosub mancont",
                        "chcomft=118.600",
                        "chcomfg=121.800",
                        "chcomnx=6",
                        "final=1",
                        "gosub fininit",
                        "o=0"};
    EXPECT_EQ(Lines(l.begin(), l.begin() + 21), head);
    // State 1 means the final is prepared but its fix is still ahead, so the leg goes on with a
    // loop to its own waypoint.
    EXPECT_EQ(m().Fin_State, 1);
    EXPECT_EQ(l.back(), "");
    EXPECT_EQ(l[l.size() - 2], "endwhile");
}

// A frequency in the Grd box wins over one in the Apn box, with 7 and 6 as their station numbers.
// If both are empty the tower's frequency is repeated with station 3, so the line never lacks a
// value.
TEST_F(LegWriterTest, TheChatterStationAfterTheTower) {
    const struct {
        const char *apn, *grd, *fg, *nx;
    } cases[] = {{"121.8", "", "chcomfg=121.800", "chcomnx=6"},
                 {"121.8", "121.9", "chcomfg=121.900", "chcomnx=7"},
                 {"", "121.9", "chcomfg=121.900", "chcomnx=7"},
                 {"", "", "chcomfg=118.600", "chcomnx=3"}};
    Plan(12);
    marks()[simexport::kMarkApprStart] = 7;
    marks()[simexport::kMarkFaf] = 9;
    for (const auto& c : cases) {
        w().Txt_FreqDApn.Text(c.apn);
        w().Txt_FreqDGrd.Text(c.grd);
        const Lines l = Gen(7);
        // The title, radio and setup lines of the block take up indexes 0 to 14, so the three
        // chatter lines start at 15.
        EXPECT_EQ(l[15], "chcomft=118.600");
        EXPECT_EQ(l[16], c.fg) << c.apn << "/" << c.grd;
        EXPECT_EQ(l[17], c.nx) << c.apn << "/" << c.grd;
    }
    // The alternate's boxes on the alternate, its final fix and its outer marker.
    m().Alt_Choice = 3;
    // The main marks stay at 7 and 9; only the choice of route decides which pair is read. "om=0"
    // proves it, since SetUp gives the destination 1 and the alternate 0.
    marks()[simexport::kMarkAltApprStart] = 7;
    marks()[simexport::kMarkAltFaf] = 10;
    w().Txt_FreqAGrd.Text("121.65");
    const Lines l = Gen(7);
    EXPECT_EQ(l[10], "om=0");
    EXPECT_EQ(Lines(l.begin() + 15, l.begin() + 18),
              (Lines{"chcomft=118.700", "chcomfg=121.650", "chcomnx=7"}));
}

// With the fix on the starting leg or before it there is no stretch left to fly, so the state goes
// straight to 2 and neither "final=1" nor a waypoint loop is written.
TEST_F(LegWriterTest, TheApproachStartAtOrAfterTheFinalFixEndsTheLeg) {
    for (int faf : {7, 6}) {
        Plan(12);
        marks()[simexport::kMarkApprStart] = 7;
        marks()[simexport::kMarkFaf] = faf;
        // Set back to 0 because the first round leaves 2, which would let the second pass without
        // doing anything.
        m().Fin_State = 0;
        const Lines l = Gen(7);
        EXPECT_EQ(m().Fin_State, 2) << faf;
        // Both the Apn and the Grd box are empty, so the block ends with the tower's station
        // number.
        EXPECT_EQ(l.back(), "chcomnx=3") << faf;
        EXPECT_FALSE(Has(l, "final=1"));
        // The leg stays chosen: nothing after the block, not even the clearing.
        EXPECT_EQ(w().LstFPL.ListIndex(), 7);
    }
}

// O adds an outbound leg after the waypoint loop, P puts a turn before a second waypoint block, T
// writes the turn alone and R a climb or descent on a heading. A blank or unknown code, such as X,
// falls back to the plain waypoint loop.
TEST_F(LegWriterTest, TheNavigationBlockByTheLegCode) {
    const std::string loop = std::string("while ground_distance(") + kP + ")>2*velocity/100";
    const struct {
        const char* code;
        Lines shape;
    } cases[] = {
        {"O",
         {";        WAYPOINT", loop, ";   Outbound - WAYPOINT",
          std::string("while ground_distance(") + kP + ")<1.5*velocity/60"}},
        {"P",
         {";        WAYPOINT", ";        TURN - HDG",
          "while inrange(plane_heading + 10, o, o + 20) = 0", ";        WAYPOINT", loop}},
        {"T",
         {";        WAYPOINT", ";        TURN - HDG",
          "while inrange(plane_heading + 10, o, o + 20) = 0"}},
        {"R", {";        WAYPOINT", ";        HDG to ALT", "while plane_alt/100<clralt-3"}},
        {" ", {";        WAYPOINT", loop}},
        {"X", {";        WAYPOINT", loop}},
    };
    for (const auto& c : cases) {
        // The course is given because a turn without a heading is left out. Only R gets a
        // constraint, as it writes no loop without one; for the other codes a constraint would
        // change the loop conditions.
        Plan(5, {{2, Leg("ENE")
                         .set(calc::LegCode, c.code)
                         .set(calc::PointCourse, "095")
                         .set(calc::RestrictionMark, "+")
                         .restriction(c.code == std::string("R") ? "080" : "000")}});
        const Lines l = Gen(2);
        EXPECT_EQ(Shape(l), c.shape) << c.code;
    }
    // A "P" leg writes two WAYPOINT blocks, each followed by its "gosub wpinit".
    Plan(5, {{2, Leg("ENE").set(calc::LegCode, "P")}});
    const Lines l = Gen(2);
    EXPECT_EQ(std::count(l.begin(), l.end(), "gosub wpinit"), 2);
}

// Roles D and F are flown as vectors unless the leg bars them with a D in its own field. Any other
// role gets the waypoint loop, barred or not.
TEST_F(LegWriterTest, VectorLegsAgainstWaypointLoops) {
    const struct {
        const char *no_vectors, *role;
        bool vector;
    } cases[] = {{" ", "D", true},  {" ", "F", true},  {"D", "D", false},
                 {"D", "F", false}, {" ", " ", false}, {" ", "W", false}};
    for (const auto& c : cases) {
        Plan(5, {{2, Leg("ENE").set(calc::NoVectors, c.no_vectors).set(calc::Role, c.role)}});
        const Lines l = Gen(2);
        EXPECT_EQ(Has(l, ";   VECTOR: ENE"), c.vector) << c.no_vectors << c.role;
        // This message block stands only in the waypoint loop, so its absence shows that the
        // vector form replaced the loop and was not added to it.
        EXPECT_EQ(Has(l, "  If wmess = 1 Then"), !c.vector) << c.no_vectors << c.role;
    }
    Plan(5, {{2, Leg("ENE  ").set(calc::Role, "F")}});
    // The title drops the blanks behind the ident, and the loop has neither scroll nor sounds: it
    // steers to the point without announcing it.
    EXPECT_EQ(Part_Lines([&](Leg_Writer& l) { l.Vector_DO(w_line(2)); }),
              (Lines{"o=0", "j=0", "; -------------------", ";   VECTOR: ENE",
                     std::string("while ground_distance(") + kP + ")>2*velocity/100",
                     std::string("  h=radial(") + kP + ")", "  gosub fcheck", "  gosub fout",
                     "endwhile", ""}));
}

// The cleared level is in hundreds of feet, so the script multiplies it by 100: "050" means 5000
// ft. FS2000/2 takes that number as it is, while the FS98 line converts it with ftom.
TEST_F(LegWriterTest, TheJumpForBothTargets) {
    const std::string jump_2k = std::string("    Set_Position ") + kP + ",100*clralt";
    const std::string jump_98 = std::string("    setposition ") + kP + ",ftom(100*clralt)";
    Plan(5);
    auto loop = [&](bool fs2k) {
        return Part_Lines([&](Leg_Writer& l) { l.Waypoint_DO(w_line(2)); }, fs2k);
    };
    // The unticked form is compared first, as the baseline to which the jump lines are added.
    EXPECT_EQ(loop(true), Ene_Loop());
    w().Chk_Jump.Value(ui::vbChecked);
    Lines l = loop(true);
    // The five lines come directly after the "h=radial" line, inside the loop. Setting "jump = 2"
    // at once keeps later passes from moving the aircraft again.
    EXPECT_EQ(Lines(l.begin() + 5, l.begin() + 10),
              (Lines{"  If jump = 1 Then", "    jump = 2", jump_2k, "    wait 5", "  endif"}));
    l = loop(false);
    EXPECT_EQ(l[7], jump_98);
    EXPECT_TRUE(Has(l, "      play \"w0_e.wav\""));
    EXPECT_TRUE(Has(l, "        play \"w2_n.wav\""));
    // A vector leg flown as waypoint (vectors barred) gets no jump.
    Plan(5, {{2, Leg("ENE").set(calc::Role, "D").set(calc::NoVectors, "D")}});
    EXPECT_FALSE(Has(loop(true), jump_2k));
    // Greyed counts as set.
    w().Chk_Jump.Value(ui::vbGrayed);
    // The plain plan is put back first, because the barred vector leg gets no jump whatever the
    // box says.
    Plan(5);
    EXPECT_TRUE(Has(loop(true), jump_2k));
}

// With the mark set, the scroll joins the six characters of the frequency, an F and the ident into
// "112.70FBOS". Without it only the ident is shown.
TEST_F(LegWriterTest, TheScrollNamesTheFrequencyBlockWhenColumn105HoldsD) {
    Plan(5, {{2, Leg("BOS").set(calc::Freq, "112.70").fl(50).set(calc::ScrollFreqMark, "D")}});
    const Lines l = Part_Lines([&](Leg_Writer& w) { w.Waypoint_DO(w_line(2)); });
    EXPECT_TRUE(Has(l, "      scroll \"112.70FBOS\""));
    // Nine play lines are three letters in three branches, so the frequency is shown but not
    // spelled out.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.find("play \"w") != s.npos; }),
              9);
    Plan(5, {{2, Leg("BOS").set(calc::Freq, "112.70").fl(50)}});
    EXPECT_TRUE(
        Has(Part_Lines([&](Leg_Writer& w) { w.Waypoint_DO(w_line(2)); }), "      scroll \"BOS\""));
}

// Each case runs one leg through the three forms. Turn L gives "j=1", R gives "j=2" and a blank
// "j=0"; the course keeps its zeros in "o=095" but loses them in "obsh1=95".
TEST_F(LegWriterTest, OutboundTurnAndAltitudeForms) {
    const std::string P = kP;
    const Lines end = {"  gosub fcheck", "  gosub fout", "endwhile", ""};
    // Adds the common loop end. Cases that open no loop are written without it, so a stray
    // "endwhile" would fail the comparison.
    auto with_end = [&](Lines l) {
        l.insert(l.end(), end.begin(), end.end());
        return l;
    };
    const Lines head_o = {"", "; -------------------------", ";   Outbound - WAYPOINT",
                          "; -------------------------"};
    const Lines head_t = {"", "; -------------------------", ";        TURN - HDG",
                          "; -------------------------"};
    const Lines head_r = {"", "; -------------------------", ";        HDG to ALT",
                          "; -------------------------"};
    auto cat = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // With the mark "+" the loop runs on while the altitude is below the limit less 3, so 80 lets
    // it end at 7700 ft. With a blank mark the constraint 085 is rounded to "clralt=90", and the
    // loop ends once the altitude is between 87 and 93.
    const struct {
        const char *turn, *course, *alt, *mark, *constraint;
        Lines outbound, turn_hdg, rest_alt;
    } cases[] = {
        {"L", "270", "000", " ", "000",
         with_end(cat(head_o, {"navq1=113.55", "obsh1=270", "o=270", "j=1", "clralt=050",
                               "gosub wpinit", "; -------------------",
                               "while ground_distance(" + P + ")<1.5*velocity/60"})),
         with_end(cat(head_t, {"o=270", "j=1", "clralt=050", "; -------------------",
                               "while inrange(plane_heading + 10, o, o + 20) = 0"})),
         // The mend: without a constraint no loop, and so no loop end.
         cat(head_r, {"o=270", "j=0"})},
        {"R", "095", "080", "+", "083",
         with_end(cat(head_o,
                      {"navq1=113.55", "obsh1=95", "o=095", "j=2", "clralt=050", "gosub wpinit",
                       "; -------------------",
                       "while ground_distance(" + P + ")<1.5*velocity/60 or plane_alt/100<80-3"})),
         with_end(cat(head_t, {"o=095", "j=2", "clralt=050", "; -------------------",
                               "while plane_alt/100<80-3 or inrange(plane_heading+10,o,o+20)=0"})),
         with_end(cat(head_r, {"o=095", "j=0", "clralt=050", "; -------------------",
                               "while plane_alt/100<clralt-3"}))},
        // Without a heading "o=0" is written, never an empty "o=", and the turn is left out:
        // a turn leg flies only its altitude, as a heading-to-altitude leg does.
        {" ", "   ", "080", " ", "085",
         with_end(
             cat(head_o, {"navq1=113.55", "obsh1=0", "o=0", "j=0", "clralt=90", "gosub wpinit",
                          "; -------------------",
                          "while ground_distance(" + P +
                              ")<1.5*velocity/60 or inrange(plane_alt/100,clralt-3,clralt+3)=0"})),
         with_end(cat(head_r, {"o=0", "j=0", "clralt=90", "; -------------------",
                               "while inrange(plane_alt/100,clralt-3,clralt+3)=0"})),
         with_end(cat(head_r, {"o=0", "j=0", "clralt=90", "; -------------------",
                               "while inrange(plane_alt/100,clralt-3,clralt+3)=0"}))},
        {"R", "   ", "000", " ", "000",
         with_end(cat(head_o, {"navq1=113.55", "obsh1=0", "o=0", "j=2", "clralt=050",
                               "gosub wpinit", "; -------------------",
                               "while ground_distance(" + P + ")<1.5*velocity/60"})),
         cat(head_r, {"o=0", "j=0"}), cat(head_r, {"o=0", "j=0"})},
    };
    for (const auto& c : cases) {
        Plan(5, {{2, Leg("ENE")
                         .set(calc::Turn, c.turn)
                         .set(calc::PointCourse, c.course)
                         .set(calc::OutboundAlt, c.alt)
                         .set(calc::RestrictionMark, c.mark)
                         .restriction(c.constraint)}});
        // All three forms read the same leg line, so their differences come from the form and not
        // from the data.
        const std::string L = w_line(2);
        EXPECT_EQ(Part_Lines([&](Leg_Writer& l) { l.Outbound_DO(L); }), c.outbound) << c.turn;
        EXPECT_EQ(Part_Lines([&](Leg_Writer& l) { l.Turn_HDG(L); }), c.turn_hdg) << c.turn;
        EXPECT_EQ(Part_Lines([&](Leg_Writer& l) { l.Rest_Alt(L); }), c.rest_alt) << c.turn;
        // None of them changes the cleared level.
        EXPECT_EQ(m().Clr_Alt, "050");
    }
}

// The same rule as in the table above, but through Adv_Gen, where the code R picks the form. As
// many loops must be closed as are opened, and the script ends on "j=0" without the usual blank
// line.
TEST_F(LegWriterTest, AnRLegWithoutAConstraintNeverClosesALoopItDidNotOpen) {
    Plan(5, {{2, Leg("ENE").set(calc::LegCode, "R").restriction("000")}});
    const Lines l = Gen(2);
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.rfind("while", 0) == 0; }),
              std::count(l.begin(), l.end(), "endwhile"));
    EXPECT_EQ(l.back(), "j=0");
}

// A direct alternate's one line, its airport, is flown as a leg before its approach: the
// alternate's approach controller, the heading to the airport on its runway, then the approach
// block, which ends the alternate route.
TEST_F(LegWriterTest, ADirectAlternateIsFlownToItsAirport) {
    // The alternate consists of leg 11 alone, directly after the end of the main route at 10.
    Plan(12, {{11, Leg("KBDL").set(calc::AirportMark, "APT").fl(180)}});
    marks()[simexport::kMarkMainEnd] = 10;
    // Start, final fix, landing and end of the alternate all fall on that one leg, so the approach
    // block has no fix ahead of it.
    for (auto k : {simexport::kMarkAltApprStart, simexport::kMarkAltFaf, simexport::kMarkAltLanding,
                   simexport::kMarkAltEnd})
        marks()[k] = 11;
    // En-route and arrival end where the main route does, which leaves both ranges empty.
    marks()[simexport::kMarkAltEnrouteEnd] = marks()[simexport::kMarkAltArrEnd] = 10;
    m().Alt_Choice = 3;
    w().Txt_FreqAApp.Text("125.35");
    w().Txt_ARWY.Text("24");
    w().Lbl_ALTAPT.Caption(Airport("KBDL", "HARTFORD", "04193890-0726832000147", "18000"));
    const Lines l = Gen(11);
    // The order is checked as well: first the contact with its two waiting loops, then the heading
    // to the airport, and the approach block last. Were the approach block first, it would end the
    // leg before the airport is reached.
    EXPECT_EQ(
        Shape(l),
        (Lines{";     COM-Radar/Approach", "while inrange(com_freq, comf-0.02, comf+0.02) != 1",
               "while kmess>0", "; *********************************************",
               "; *********************************************", ";        WAYPOINT",
               std::string("while ground_distance(") + kP + ")>2*velocity/100",
               ";   INITIONAL/FINAL-FIX"}));
    EXPECT_TRUE(Has(l, "comf=125.350"));
    EXPECT_TRUE(Has(l, "rwy=24"));
    EXPECT_TRUE(Has(l, std::string("  h=radial(") + kP + ")"));
    // State 2 and not 1, because the fix is the same leg as the start of the approach.
    EXPECT_EQ(m().Fin_State, 2);
}

TEST_F(LegWriterTest, ShortAndMissingLegLinesReadBlanks) {
    // The line stops after the ident, so position, frequency, level and region all have to be read
    // from beyond its end.
    Plan(3, {{1, "DCT    AB"}});
    marks()[simexport::kMarkApprStart] = 2;
    marks()[simexport::kMarkFaf] = 5; // beyond the list: an empty final fix line
    const Lines l = Gen(1);
    // The blank position is cut up like a full one, three and four characters before the points
    // and five after them, so the blanks remain around the points.
    EXPECT_TRUE(Has(l, "while ground_distance(   .     ,    .     )>2*velocity/100"));
    EXPECT_TRUE(Has(l, "      play \"w0_a\""));
    const Lines f = Gen(2);
    // The final fix supplies the radios here, and since its line is empty the first one is set to
    // 0.
    EXPECT_TRUE(Has(f, "navq1=0"));
    // The mark alone decides the state: 5 lies after the start at 2, so the fix counts as ahead
    // although its line does not exist.
    EXPECT_EQ(m().Fin_State, 1);
    // A leg beyond the list reads as a blank line: a waypoint without a position, a name, a
    // radio or a level of its own, flown at the level held.
    const std::string held = m().Clr_Alt;
    // The list has indexes 0 to 2, so leg 7 has no line at all, not just a short one.
    const Lines beyond = Gen(7);
    EXPECT_TRUE(Has(beyond, ";        WAYPOINT"));
    EXPECT_TRUE(Has(beyond, "while ground_distance(   .     ,    .     )>2*velocity/100"));
    EXPECT_TRUE(Has(beyond, "navq1=0"));
    EXPECT_TRUE(Has(beyond, "clralt=" + held));
    // The A of the short leg's ident must not turn up again, since this leg has no name to spell.
    EXPECT_FALSE(Has(beyond, "      play \"w0_a\""));
}

} // namespace
} // namespace fs_test

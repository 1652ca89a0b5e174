// The adventure from the end of the clearance to the legs: the crossing and taxi with their
// libraries, the ground and tower switches, the start without ground control, line-up and
// take-off, and the loop over the main route's legs. Expected lines are written out by hand.
#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/segment_builder.h"

#include "simexport/adventure/departure/departure_sections.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/legs/leg_writer.h"
#include "simexport/adventure/legs/main_legs.h"

namespace fs_test {
namespace {

using simexport::Adv_Script;
using Lines = std::vector<std::string>;

// Each library names itself, carries its markers, one line with VIA that is no marker and one
// with the word in lower case.
std::string Library_Text(const std::string& name) {
    // The lines end in CRLF, as a library file on disk does, while the expected lists below hold
    // the bare lines. The "VIA TWY" line is what tells the two cases apart: it passes unchanged
    // when a route is given and vanishes when there is none.
    return "; " + name + "\r\n      $VIA\r\n      @1VIA\r\n      @2VIA\r\n      @0VIA\r\n" + "; " +
           name + " VIA TWY\r\n; taxi via the route\r\n";
}

// The tests share the form and the m() state set here, and the writers under test change that
// state. Com_Next is the one to watch: a taxi, a direct start or a take-off can move it on, and
// the next call reads what the last one left.
class DepartureTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        // Both name forms are laid down because Lib_Ext becomes part of the file name: "2K" leads
        // to TAXI2K.lib and an empty one to TAXI.lib. The first line of each text then shows which
        // file was really read.
        for (const char* lib : {"CROSS2K", "TAXI2K", "CROSS", "TAXI"})
            Put(inst() / "UtLib" / (std::string(lib) + ".lib"), Library_Text(lib));
        Registry({});
        Start();
        simexport::MDL_FS& s = m();
        s.Lib_Encoded = 0;
        s.Lib_Ext = "2K";
        // With "3" neither the ground nor the tower switch is written, so scripts start directly
        // with the block under test. A test that wants a switch must set another value first.
        s.Com_Next = "3";
        s.Com_F = "128.800";
        w().Txt_Svia.Text("");
        s.Nav_Q1 = "112.70";
        s.Obs_H1 = "220";
        s.Adf_Q = "0";
        s.Clr_Alt = "180";
        s.Trans_Alt = "180";
        w().Txt_SRWY.Text("22R");
        w().Txt_SCross.Text("");
        w().Txt_FreqSGrd.Text("");
        w().Txt_FreqSTwr.Text("128.8");
        w().Chk_OnGround.Value(ui::vbChecked);
        w().Chk_Nav2.Value(ui::vbChecked);
        w().Chk_chatMain.Value(ui::vbChecked);
    }
    // The library suffix and the script's own flag have to change together, or 2K libraries would
    // be written with FS98 sound lines. The writer returns the path of a library it could not
    // read, so an empty result means that the files it needed were found.
    Lines Taxi(bool fs2k = true) {
        m().Lib_Ext = fs2k ? "2K" : "";
        Adv_Script out(fs2k);
        EXPECT_FALSE(simexport::Write_Crossing_Taxi(p(), out));
        return out.lines();
    }
    // Reads Com_Next and Com_F as they stand and may change both. After a Taxi() call in the same
    // test it therefore continues from the state the taxi left.
    Lines Takeoff() {
        Adv_Script out(true);
        simexport::Write_Takeoff(p(), out);
        return out.lines();
    }
};

// Compares whole lines, so the leading blanks of an expected line count; a script line that merely
// contains the text is not a match.
bool Holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Fits a taxi with no crossing and no ground switch, with SetUp's runway: 22R is split into rwy=22
// and lcr=3. These seven lines put the library's name at index 7 and its first marker at index 8,
// which other tests rely on.
Lines Taxi_Head() {
    return {
        "",     "; -----------------", ";      TAXI", "; -----------------", "xmess=2", "rwy=22",
        "lcr=3"};
}

// The slash parts the route from its destination: "A1/B" is shown as "via A1 to B". $VIA gives the
// scroll text, and @1VIA, @2VIA and @0VIA give the same words as sounds named w1_, w2_ and w0_,
// spelled character by character, so A1 becomes "a" and "1".
TEST_F(DepartureTest, NoCrossingTheTaxiMarkersCarryTheVia) {
    w().Txt_Svia.Text("A1/B");
    Lines expected = Taxi_Head();
    for (const std::string l : {"; TAXI2K",
                                "      scroll \" via A1 to B \",",
                                "      play \"w1_via\"",
                                "      play \"w1_a\"",
                                "      play \"w1_1\"",
                                "      WAIT PLAY",
                                "      play \"w1_to\"",
                                "      play \"w1_b\"",
                                "      WAIT PLAY",
                                "      play \"w2_via\"",
                                "      play \"w2_a\"",
                                "      play \"w2_1\"",
                                "      WAIT PLAY",
                                "      play \"w2_to\"",
                                "      play \"w2_b\"",
                                "      WAIT PLAY",
                                "    play \"w0_via\"",
                                "    play \"w0_a\"",
                                "    play \"w0_1\"",
                                "      WAIT PLAY",
                                "      play \"w0_to\"",
                                "    play \"w0_b\"",
                                "      WAIT PLAY",
                                "; TAXI2K VIA TWY",
                                "; taxi via the route"})
        expected.push_back(l);
    // Compares the full list, so an extra line, a lost one or a changed order fails as well. The
    // uneven indents of the w0_ lines are part of what is expected.
    EXPECT_EQ(Taxi(), expected);
}

// The route is spoken once: the crossing block takes it, and the taxi library is then treated as
// if no route were given. The side letter becomes a number, so 25R gives lcr=3 and 07L gives
// crwy=07 with clcr=1.
TEST_F(DepartureTest, ACrossingGivesTheViaThereAndTaxisWithoutIt) {
    w().Txt_SRWY.Text("25R");
    w().Txt_SCross.Text("07L");
    w().Txt_Svia.Text("A");
    const Lines l = Taxi();
    const Lines head = {"; -------------------",
                        ";    [CROSSRWY]",
                        "; -------------------",
                        "rwy=25",
                        "lcr=3",
                        "crwy=07",
                        "clcr=1",
                        "; CROSS2K",
                        "      scroll \" via A \","};
    EXPECT_EQ(Lines(l.begin(), l.begin() + 9), head);
    // The taxi library follows without any line holding VIA.
    const auto taxi = std::find(l.begin(), l.end(), ";      TAXI");
    // Has to stop the test on failure, because the next check steps five lines on from this
    // position.
    ASSERT_NE(taxi, l.end());
    // Five lines are skipped: the title, the rule below it, xmess, rwy and lcr. What remains is
    // the library's own text, without its four markers and its "VIA TWY" line.
    EXPECT_EQ(Lines(taxi + 5, l.end()), (Lines{"; TAXI2K", "; taxi via the route"}));
}

// "<" and ">" stand for INNER and OUTER, in the scroll text as well as in the voice, where each is
// one sound and not spelled out. A blank in the route adds no sound: "A B" plays just "a" and "b"
// after "via".
TEST_F(DepartureTest, ViaAndToTexts) {
    const struct {
        const char *via, *to, *scroll;
        Lines voice1;
    } cases[] = {
        {"A<",
         "H1",
         "      scroll \" via A<INNER> to H1 \",",
         {"      play \"w1_via\"", "      play \"w1_a\"", "      play \"w1_inner\"",
          "      WAIT PLAY", "      play \"w1_to\"", "      play \"w1_h\"", "      play \"w1_1\"",
          "      WAIT PLAY"}},
        {"B>C",
         "",
         "      scroll \" via B<OUTER>C \",",
         {"      play \"w1_via\"", "      play \"w1_b\"", "      play \"w1_outer\"",
          "      play \"w1_c\"", "      WAIT PLAY"}},
        {"A B",
         "",
         "      scroll \" via A B \",",
         {"      play \"w1_via\"", "      play \"w1_a\"", "      play \"w1_b\"",
          "      WAIT PLAY"}},
    };
    for (const auto& c : cases) {
        // The slash is added just for a case with a destination, so the others also cover a box
        // text that has no slash at all.
        w().Txt_Svia.Text(std::string(c.via) + (*c.to ? std::string("/") + c.to : ""));
        const Lines l = Taxi();
        EXPECT_EQ(l[8], c.scroll) << c.via;
        // Index 9 is the first voice line, after the seven head lines, the library's name and the
        // scroll line. As many lines are compared as the case lists, which covers the w1_ voice
        // and leaves the other two aside.
        EXPECT_EQ(Lines(l.begin() + 9, l.begin() + 9 + static_cast<long>(c.voice1.size())),
                  c.voice1)
            << c.via;
    }
}

// A route typed once and its box emptied again (opening a plan empties it): the taxi names what
// the box shows, no route.
TEST_F(DepartureTest, AnEmptiedViaBoxTaxisWithoutTheRouteItGaveBefore) {
    // Typed in lower case on purpose: S_Via must come out as "K", the part before the slash in
    // capitals. The assert proves that a route was stored before the box is emptied; without it
    // the test could pass with nothing left over to find.
    w().Txt_Svia.Text("k/gate 9");
    w().Via_LostFocus(w().Txt_Svia, m().S_Via, m().S_To);
    ASSERT_EQ(m().S_Via, "K");
    // The lost-focus handler is not called again here, so the writer itself has to go by the box
    // and not rely on the stored fields being refreshed.
    w().Txt_Svia.Text("");
    for (const std::string& line : Taxi()) {
        EXPECT_EQ(line.find("VIA"), std::string::npos) << line;
        EXPECT_EQ(line.find("GATE 9"), std::string::npos) << line;
    }
}

TEST_F(DepartureTest, AnEmptyViaDropsEveryViaLineFromBothLibraries) {
    w().Txt_SCross.Text("18");
    // A destination without a route counts as no route, so H1 brings no VIA line back.
    w().Txt_Svia.Text("/H1");
    const Lines l = Taxi();
    for (const std::string& line : l) EXPECT_EQ(line.find("VIA"), std::string::npos) << line;
    EXPECT_TRUE(Holds(l, "; CROSS2K"));
    EXPECT_TRUE(Holds(l, "; taxi via the route"));
    // Two copies, one from each library, show that the search for VIA minds the case: the
    // lower-case line must survive in both files.
    EXPECT_EQ(std::count(l.begin(), l.end(), "; taxi via the route"), 2);
    EXPECT_TRUE(Holds(l, "crwy=18"));
    // Runway 18 has no side letter, which gives 0 where L gives 1 and R gives 3.
    EXPECT_TRUE(Holds(l, "clcr=0"));
}

TEST_F(DepartureTest, Fs98LibrariesAndSounds) {
    w().Txt_Svia.Text("A");
    w().Txt_SCross.Text("07");
    // With an empty suffix the plain libraries are read, the sounds carry ".wav" and no WAIT PLAY
    // lines are written.
    const Lines l = Taxi(false);
    EXPECT_EQ(l[7], "; CROSS");
    EXPECT_TRUE(Holds(l, "; TAXI"));
    EXPECT_TRUE(Holds(l, "      play \"w1_a.wav\""));
    EXPECT_FALSE(Holds(l, "      WAIT PLAY"));
}

TEST_F(DepartureTest, AMissingLibraryIsNamed) {
    // No crossing is entered, so the taxi library is the one needed and its path is the one to
    // come back.
    sfs::remove(inst() / "UtLib" / "TAXI2K.lib");
    Adv_Script out(true);
    const std::optional<std::string> failed = simexport::Write_Crossing_Taxi(p(), out);
    ASSERT_TRUE(failed);
    // The path is put together with literal backslashes after the install folder, so the
    // comparison is made on text and not on a filesystem path.
    EXPECT_EQ(*failed, inst().string() + "\\UtLib\\TAXI2K.lib");
}

// The ground switch needs Com_Next 6 and a usable frequency; an empty box and "0.4" both count as
// none. The tower switch is written from 6 or 7. Traced for the first row: the taxi moves Com_Next
// from 6 to 7, the take-off from 7 to 3.
TEST_F(DepartureTest, WhichFrequencySwitchesAreWritten) {
    const struct {
        const char *com_next, *ground;
        bool grd;
        bool twr;
    } cases[] = {{"6", "121.9", true, true},
                 {"6", "", false, true},
                 {"6", "0.4", false, true},
                 {"7", "121.9", false, true},
                 {"3", "121.9", false, false}};
    for (const auto& c : cases) {
        m().Com_Next = c.com_next;
        // A value that neither switch would write, so the last check of the loop can tell an
        // untouched frequency from one set by the tower switch.
        m().Com_F = "121.700";
        w().Txt_FreqSGrd.Text(c.ground);
        // The taxi must run before the take-off, because the take-off decides by the Com_Next that
        // the taxi leaves behind.
        const Lines taxi = Taxi();
        EXPECT_EQ(Holds(taxi, ";      COM-GRD"), c.grd) << c.com_next << "/" << c.ground;
        if (c.grd) {
            const auto at = std::find(taxi.begin(), taxi.end(), ";      COM-GRD");
            // The title is the third line of its block, so the range starts two lines before it
            // and takes in the closing blank line. The typed 121.9 is written with three decimals,
            // as 121.900.
            EXPECT_EQ(Lines(at - 2, at + 6), (Lines{"", "; --------------------", ";      COM-GRD",
                                                    "; --------------------", "comnext=7",
                                                    "comf=121.900", "gosub comset", ""}));
            EXPECT_EQ(m().Com_Next, "7");
        }
        const Lines t = Takeoff();
        EXPECT_EQ(Holds(t, ";      COM-TWR"), c.twr) << c.com_next << "/" << c.ground;
        if (c.twr) {
            EXPECT_EQ(
                Lines(t.begin(), t.begin() + 8),
                (Lines{"", "; --------------------", ";      COM-TWR", "; --------------------",
                       "comnext=3", "comf=128.800", "gosub comset", ""}));
        }
        // Both ways lead to 3: the tower switch sets it, and the row without a switch started
        // there.
        EXPECT_EQ(m().Com_Next, "3");
        EXPECT_EQ(m().Com_F, c.twr ? "128.800" : "121.700");
    }
}

TEST_F(DepartureTest, LineUpAndTakeOff) {
    m().Com_Next = "3";
    // navq2 repeats the first navaid's 112.70 because Chk_Nav2 is ticked, and chaton=1 stands for
    // a ticked chat box. With ground control on, the block calls grounddep.
    EXPECT_EQ(Takeoff(), (Lines{"",
                                "; ---------------------------",
                                ";      LINEUP-TAKEOFF",
                                "; ---------------------------",
                                "navq1=112.70",
                                "obsh1=220",
                                "navq2=112.70",
                                "adfq=0",
                                "rwy=22",
                                "lcr=3",
                                "clralt=180",
                                "transalt=180",
                                "ahdg=220",
                                "v1=130",
                                "vr=140",
                                "v2=150",
                                "vtof=0",
                                "gosub grounddep",
                                "",
                                "chaton=1",
                                ""}));
    w().Chk_Nav2.Value(ui::vbUnchecked);
    w().Chk_chatMain.Value(ui::vbGrayed);
    // The layout stays the same, so navq2 is still at index 6 and chaton second to last, before
    // the closing blank line. Unticked gives navq2=0 and a greyed chat box gives 2.
    const Lines l = Takeoff();
    EXPECT_EQ(l[6], "navq2=0");
    EXPECT_EQ(l[l.size() - 2], "chaton=2");
}

TEST_F(DepartureTest, TheStartWithoutGroundControl) {
    w().Chk_OnGround.Value(ui::vbUnchecked);
    m().Com_Next = "3";
    Adv_Script out(true);
    simexport::Write_Direct_Start(p(), out);
    EXPECT_EQ(out.lines(), (Lines{"gosub setup", "comwset=int(2*random)+1", "sayit=comwset",
                                  "navtyp=0", "comnext=7"}));
    // This value links the two halves: 7 makes the following take-off write the tower switch,
    // although no taxi has run.
    EXPECT_EQ(m().Com_Next, "7");
    const Lines t = Takeoff();
    EXPECT_TRUE(Holds(t, ";      COM-TWR"));
    EXPECT_TRUE(Holds(t, "gosub dirdep"));
    EXPECT_FALSE(Holds(t, "gosub grounddep"));
}

TEST_F(DepartureTest, TheLegLoopRunsToTheApproachStart) {
    // Twelve rows reach well past the landing mark at 8, so a loop that ran too far would find
    // real rows to write. The names P0 to P11 show which of them were used.
    for (int i = 0; i < 12; ++i)
        w().LstFPL.AddItem(
            Row("DCT", "P" + std::to_string(i)).set(calc::Position, "04236430-0710052000145"));
    simexport::Fpl_Marks& k = m().FPL_Marks;
    k.reset();
    k[simexport::kMarkDepApt] = 0;
    k[simexport::kMarkApprStart] = 4;
    k[simexport::kMarkFaf] = 6;
    k[simexport::kMarkLanding] = 8;
    // These start values differ from the results checked below, and 99 for Enroute_Start lies past
    // the last row.
    m().Alt_Choice = 1;
    m().Fin_State = 2;
    m().Enroute_Start = 99;
    Adv_Script out(true);
    simexport::Leg_Writer legs(p(), out);
    simexport::Write_Main_Legs(p(), legs);
    EXPECT_EQ(m().Alt_Choice, 2);
    EXPECT_EQ(m().Fin_State, 1);
    const Lines& l = out.lines();
    // Legs 1 to 3 as waypoints, then the approach start; nothing of legs 5 and 6.
    EXPECT_EQ(std::count(l.begin(), l.end(), ";        WAYPOINT"), 3);
    EXPECT_TRUE(Holds(l, "      scroll \"P3\""));
    EXPECT_TRUE(Holds(l, ";   INITIONAL/FINAL-FIX"));
    EXPECT_TRUE(Holds(l, "      scroll \"P4\""));
    EXPECT_FALSE(Holds(l, "      scroll \"P5\""));
    EXPECT_FALSE(Holds(l, "      scroll \"P0\""));

    // A final fix before the first leg: no leg at all.
    k[simexport::kMarkDepApt] = 3;
    // The first leg would be row 4, one after the departure mark, and the final fix is already at
    // row 3. The loop therefore writes nothing and leaves Fin_State at 0, where the run above
    // ended with 1.
    k[simexport::kMarkFaf] = 3;
    m().Fin_State = 2;
    Adv_Script none(true);
    simexport::Leg_Writer no_legs(p(), none);
    simexport::Write_Main_Legs(p(), no_legs);
    EXPECT_TRUE(none.lines().empty());
    EXPECT_EQ(m().Fin_State, 0);
}

// A route without a departure procedure begins with its airport's own line after the inserted
// one: the aircraft stands there, so neither is flown as a waypoint; an airport line further on
// (the landing point of a route that ends at the airport) still is.
TEST_F(DepartureTest, TheDepartureAirportsOwnLineIsNoWaypoint) {
    // One position serves all the rows, so they differ just in type and name, and the checks below
    // go by the name.
    const std::string pos = "06398500-0226056000184";
    w().LstFPL.AddItem(Row("APT", "BIKF").set(calc::Position, pos));
    w().LstFPL.AddItem(Row("APT", "BIKF").set(calc::Position, pos));
    for (const char* ident : {"KEF", "6230N", "6040N"})
        w().LstFPL.AddItem(Row("DCT", ident).set(calc::Position, pos));
    w().LstFPL.AddItem(Row("APT", "KJFK").set(calc::Position, pos));
    simexport::Fpl_Marks& k = m().FPL_Marks;
    k.reset();
    k[simexport::kMarkDepApt] = 0;
    k[simexport::kMarkDepEnd] = 0;
    // Approach start, final fix and landing all fall on row 5, KJFK. Rows 2 to 4 are then the
    // three waypoints, and KJFK comes out as the fix block.
    k[simexport::kMarkApprStart] = 5;
    k[simexport::kMarkFaf] = 5;
    k[simexport::kMarkLanding] = 5;
    // Row 2 is KEF, the first leg flown, and row 3 the one after it. From either start the leg
    // count must not change, and navtyp=2 must appear exactly once.
    for (const int start : {2, 3}) {
        m().Enroute_Start = start;
        Adv_Script out(true);
        simexport::Leg_Writer legs(p(), out);
        simexport::Write_Main_Legs(p(), legs);
        const Lines& l = out.lines();
        EXPECT_FALSE(Holds(l, "      scroll \"BIKF\"")) << start;
        EXPECT_EQ(std::count(l.begin(), l.end(), ";        WAYPOINT"), 3) << start;
        EXPECT_TRUE(Holds(l, "      scroll \"KEF\"")) << start;
        EXPECT_TRUE(Holds(l, ";   INITIONAL/FINAL-FIX")) << start;
        EXPECT_EQ(std::count(l.begin(), l.end(), "navtyp=2"), 1) << start;
    }
}

} // namespace
} // namespace fs_test

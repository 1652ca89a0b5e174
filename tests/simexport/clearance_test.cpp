// The clearance at the gate: the first ground station, the runway, the cleared-to messages with
// and without the departure procedure (in the controller's and in the read-back branch), the
// pushback and the departure chat. Expected lines are written out by hand from the Part.
#include "tests/simexport/fs_fixture.h"

#include <algorithm>

#include "simexport/adventure/departure/clearance.h"
#include "simexport/adventure/frame/adv_script.h"

namespace fs_test {
namespace {

using Lines = std::vector<std::string>;

// Puts a text at a 1-based column without moving the rest of the row. A short row is first filled
// with blanks up to the end of the text, because replace on a position past the end would throw.
std::string Clr_At(std::string row, int col, const std::string& text) {
    if (row.size() < static_cast<std::size_t>(col - 1) + text.size())
        row.resize(static_cast<std::size_t>(col - 1) + text.size(), ' ');
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

// Builds the fixed columns from the inside out: code at 1, name at 21, "05000" at 130. The name is
// followed by blanks, which must not show up in the scrolled message.
std::string Clr_Airport(const std::string& icao, const std::string& name) {
    return Clr_At(Clr_At(Clr_At(std::string(150, ' '), 1, icao), 21, name), 130, "05000");
}

// A leg line of procedure `proc` (columns 1-7) with `level` at record column 90 (line 140).
std::string Clr_Leg(const std::string& proc, const std::string& level) {
    // Column 140 is record column 90 plus the offset 50, so it fits rte_ofs = 50 in the inputs
    // below; change the two together.
    return Clr_At(Clr_At(std::string(200, ' '), 1, proc), 140, level);
}

// The common input of the tests, each of which changes just the fields it is about. The three
// station frequencies differ, so a wrong choice shows at once. First_SID stays empty, so the
// departure procedure comes from Dep_End_Leg.
simexport::Clearance_Input Heathrow() {
    simexport::Clearance_Input in;
    in.Nav_Q1 = "113.55";
    in.Obs_H1 = "270";
    in.Adf_Q = "0";
    in.Clr_Alt = "050";
    in.Chk_Nav2 = 1;
    in.Chk_Push = 1;
    in.Chk_ChDEP = 0;
    in.Apn = "121.700";
    in.Grd = "121.900";
    in.Twr = "118.100";
    in.SRWY = "27";
    in.DESAPT = Clr_Airport("EGLL", "LONDON HEATHROW");
    // The "D" in the level column marks the leg as part of a departure procedure; without it the
    // name WIL2D would not be mentioned.
    in.Dep_End_Leg = Clr_Leg("WIL2D", "D");
    in.rte_ofs = 50;
    return in;
}

// Many tests below address lines by their index in this list: comnext is 7, rwy is 9 and the first
// "cleared to" scroll is 17. The `while` line is two joined literals but one entry, so a comma
// between them would shift all later indexes.
const Lines kClearance2k = {
    ";    [CLEARANCE]",
    "; -------------------",
    "navq1=113.55",
    "obsh1=270",
    "navq2=113.55",
    "adfq=0",
    "clralt=050",
    "comnext=6",
    "comf=121.700",
    "rwy=27",
    "lcr=0",
    "gosub groundinit",
    "; -------------------",
    "while inrange(com_freq, comf-0.02,comf+0.02) != 1  or trans_freq != q or fmess > 0 or "
    "rmess<3",
    "  if fmess then",
    "    if scrollit then",
    "      gosub scrollair",
    "      scroll \"- cleared to LONDON HEATHROW \",",
    "      scroll \"via WIL2D Departure - \",",
    "    endif",
    "  play \"w5_hash\"",
    "    if sayit=1 then",
    "      gosub sayair1",
    "      play \"w1_clred\"",
    "      play \"w1_to\"",
    "      play \"w1_e\"",
    "      play \"w1_g\"",
    "      play \"w1_l\"",
    "      play \"w1_l\"",
    "      WAIT PLAY",
    "      play \"w1_via\"",
    "      play \"w1_w\"",
    "      play \"w1_i\"",
    "      play \"w1_l\"",
    "      play \"w1_2\"",
    "      play \"w1_d\"",
    "      play \"w1_dep\"",
    "      WAIT PLAY",
    "    endif",
    "    if sayit=2 then",
    "      gosub sayair2",
    "      play \"w2_clred\"",
    "      play \"w2_to\"",
    "      play \"w2_e\"",
    "      play \"w2_g\"",
    "      play \"w2_l\"",
    "      play \"w2_l\"",
    "      WAIT PLAY",
    "      play \"w2_via\"",
    "      play \"w2_w\"",
    "      play \"w2_i\"",
    "      play \"w2_l\"",
    "      play \"w2_2\"",
    "      play \"w2_d\"",
    "      play \"w2_dep\"",
    "      WAIT PLAY",
    "    endif",
    "    gosub clearance",
    "  elseif rmess=2 then",
    "    if scrollit then",
    "      gosub scrollair",
    "      scroll \"- cleared to LONDON HEATHROW \",",
    "    endif",
    "    gosub sayair0",
    "    play \"w0_clred\"",
    "    play \"w0_to\"",
    "    play \"w0_e\"",
    "    play \"w0_g\"",
    "    play \"w0_l\"",
    "    play \"w0_l\"",
    "    WAIT PLAY",
    "    gosub clearance2",
    "  else",
    "    gosub tuning",
    "  endif",
    "endwhile",
    "",
    "navtyp=-1    ; Pushback",
    "gosub startup",
    "chaton=-1",
    "",
};

TEST(Clearance, ApronFirstViaTheProcedureForFS2000) {
    simexport::Adv_Script out(true);
    // The station is returned as well as written, and the two must agree: comnext=6 and
    // comf=121.700 in the lines, the same values in the result.
    const simexport::First_Station st = simexport::Write_Clearance(Heathrow(), out);
    EXPECT_EQ(out.lines(), kClearance2k);
    EXPECT_EQ(st.Com_Next, "6");
    EXPECT_EQ(st.Com_F, "121.700");
}

TEST(Clearance, FirstStation) {
    // The stations are tried in the order apron (6), ground (7), tower (3), and the first with a
    // number other than zero wins. Empty, "0" and "abc" all count as no frequency. The tower is
    // the last resort and is taken even when its box is empty, which gives 000.000.
    const struct {
        const char *apn, *grd, *twr, *comnext, *comf;
    } cases[] = {
        {"121.700", "121.900", "118.100", "6", "121.700"},
        {"", "121.900", "118.10", "7", "121.900"},
        {"", "0", "118.10", "3", "118.100"},
        {"0", "121.92", "", "7", "121.925"},
        {"121.82", "", "", "6", "121.825"},
        {"", "", "", "3", "000.000"},
        {"abc", "", "127.3", "3", "127.300"},
    };
    for (const auto& c : cases) {
        simexport::Clearance_Input in = Heathrow();
        in.Apn = c.apn;
        in.Grd = c.grd;
        in.Twr = c.twr;
        simexport::Adv_Script out(true);
        const simexport::First_Station st = simexport::Write_Clearance(in, out);
        EXPECT_EQ(out.lines()[7], std::string("comnext=") + c.comnext) << c.apn << "/" << c.grd;
        // The frequency is written on its channel and not as typed: the ground's 121.92 becomes
        // 121.925, the tower's 118.10 becomes 118.100.
        EXPECT_EQ(out.lines()[8], std::string("comf=") + c.comf) << c.apn << "/" << c.grd;
        EXPECT_EQ(st.Com_Next, c.comnext);
        EXPECT_EQ(st.Com_F, c.comf);
    }
}

TEST(Clearance, RunwayNumberAndPosition) {
    // The number always has two digits, so "9C" gives 09 with position 2. A small l is no
    // position, and an empty box still gives both lines, with 00 and 0.
    const struct {
        const char *box, *rwy, *lcr;
    } cases[] = {{"09L", "rwy=09", "lcr=1"}, {"27", "rwy=27", "lcr=0"}, {"35R", "rwy=35", "lcr=3"},
                 {"27l", "rwy=27", "lcr=0"}, {"", "rwy=00", "lcr=0"},   {"9C", "rwy=09", "lcr=2"}};
    for (const auto& c : cases) {
        simexport::Clearance_Input in = Heathrow();
        in.SRWY = c.box;
        simexport::Adv_Script out(true);
        simexport::Write_Clearance(in, out);
        EXPECT_EQ(out.lines()[9], c.rwy) << c.box;
        EXPECT_EQ(out.lines()[10], c.lcr) << c.box;
    }
}

// The name with its inner blank is scrolled in full, whereas the voice spells the four letters of
// the ICAO code, here E, D, D, F.
TEST(Clearance, FrankfurtMainIsScrolledAndSpelled) {
    simexport::Clearance_Input in = Heathrow();
    in.DESAPT = Clr_Airport("EDDF", "FRANKFURT MAIN");
    for (bool fs2k : {true, false}) {
        simexport::Adv_Script out(fs2k);
        simexport::Write_Clearance(in, out);
        const Lines& l = out.lines();
        const std::string ext = fs2k ? "" : ".wav";
        EXPECT_EQ(l[17], "      scroll \"- cleared to FRANKFURT MAIN \",");
        const Lines letters(l.begin() + 25, l.begin() + 29);
        EXPECT_EQ(letters,
                  (Lines{"      play \"w1_e" + ext + "\"", "      play \"w1_d" + ext + "\"",
                         "      play \"w1_d" + ext + "\"", "      play \"w1_f" + ext + "\""}));
        // The read-back has its own voice, w0. Searching for F is enough to find the spelled code,
        // as WIL2D has no F.
        EXPECT_NE(std::find(l.begin(), l.end(), "    play \"w0_f" + ext + "\""), l.end());
    }
}

TEST(Clearance, ProcedureSpelledForFS98WithoutWaitLines) {
    simexport::Clearance_Input in = Heathrow();
    // The name fills seven columns with two blanks at the end. They must be cut, or the scrolled
    // text would have a gap and the voice would try to speak them.
    in.Dep_End_Leg = Clr_Leg("ABC1A  ", "D");
    simexport::Adv_Script out(false);
    simexport::Write_Clearance(in, out);
    const Lines& l = out.lines();
    // The search is for "WAIT" anywhere in a line, so indented lines are found too.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.find("WAIT") != s.npos; }),
              0);
    EXPECT_EQ(l[18], "      scroll \"via ABC1A Departure - \",");
    const Lines via(l.begin() + 29, l.begin() + 36);
    EXPECT_EQ(
        via, (Lines{"      play \"w1_via.wav\"", "      play \"w1_a.wav\"",
                    "      play \"w1_b.wav\"", "      play \"w1_c.wav\"", "      play \"w1_1.wav\"",
                    "      play \"w1_a.wav\"", "      play \"w1_dep.wav\""}));
    EXPECT_EQ(l[36], "    endif");
}

TEST(Clearance, GreyedPushbackAndDepartureChat) {
    // The boxes treat the greyed state 2 differently: pushback needs exactly 1, so 2 means no
    // pushback, while the chat is on for 1 and for 2. With the chat on there is one more line,
    // chx=0.
    const struct {
        int push, chat;
        Lines tail;
    } cases[] = {
        {2, 2, {"navtyp=0     ; No Pushback", "gosub startup", "chaton=1", "chx=0", ""}},
        {0, 1, {"navtyp=0     ; No Pushback", "gosub startup", "chaton=1", "chx=0", ""}},
        {1, 0, {"navtyp=-1    ; Pushback", "gosub startup", "chaton=-1", ""}},
    };
    for (const auto& c : cases) {
        simexport::Clearance_Input in = Heathrow();
        in.Chk_Push = c.push;
        in.Chk_ChDEP = c.chat;
        simexport::Adv_Script out(true);
        simexport::Write_Clearance(in, out);
        const Lines& l = out.lines();
        // Compared from the end, because the tails differ in length and the lines before them are
        // the same for all cases.
        EXPECT_EQ(Lines(l.end() - static_cast<long>(c.tail.size()), l.end()), c.tail) << c.push;
    }
}

// With the box checked, navq2 repeats the first frequency, 113.55. Switched off, the line must
// still be written, as 0, so that the lines after it keep their places.
TEST(Clearance, Nav2OffWritesZero) {
    simexport::Clearance_Input in = Heathrow();
    in.Chk_Nav2 = 0;
    simexport::Adv_Script out(true);
    simexport::Write_Clearance(in, out);
    EXPECT_EQ(out.lines()[4], "navq2=0");
}

// Where the "via" lines stand: under via-1 in the clearance, under via-2 in the read-back.
struct Via_Lines {
    int clearance = 0, readback = 0; // scroll lines
    Lines spoken0;                   // the read-back's procedure sounds
};

// Both branches scroll the "via" line with the same text and indent, so its position before or
// after the "elseif rmess=2" line decides which count goes up.
Via_Lines Vias(const simexport::Clearance_Input& in) {
    simexport::Adv_Script out(true);
    simexport::Write_Clearance(in, out);
    const Lines& l = out.lines();
    const auto readback = std::find(l.begin(), l.end(), "  elseif rmess=2 then");
    Via_Lines v;
    for (auto it = l.begin(); it != l.end(); ++it) {
        // rfind with position 0 tests the beginning of the line only, which makes it a "starts
        // with".
        if (it->rfind("      scroll \"via ", 0) == 0) ++(it < readback ? v.clearance : v.readback);
        // Collects all w0 sounds of the branch at this indent, not just the procedure's: the list
        // begins with "cleared to" and the airport's letters.
        if (it > readback && it->rfind("    play \"w0_", 0) == 0) v.spoken0.push_back(*it);
    }
    return v;
}

TEST(Clearance, NoDepartureProcedureNoViaLines) {
    // Three ways to have no procedure: no leg at all, a leg with another letter in the level
    // column, and a line that ends before that column. The last must read as unmarked and not
    // fail.
    for (const std::string& leg : {std::string(), Clr_Leg("WIL2D", "H"), std::string("WIL2D")}) {
        simexport::Clearance_Input in = Heathrow();
        in.Dep_End_Leg = leg;
        const Via_Lines v = Vias(in);
        EXPECT_EQ(v.clearance, 0) << leg;
        EXPECT_EQ(v.readback, 0) << leg;
        EXPECT_EQ(v.spoken0.size(), 6u) << leg; // clred, to and the four letters
    }
}

// The two branches look at different sources: the clearance at Dep_End_Leg alone, the read-back
// also at First_SID. Here the leg has a blank instead of the "D", so the controller names no
// procedure and the pilot's read-back names DVR1F.
TEST(Clearance, ReadBackNamesTheSidListsProcedureWhenOnlyItIsMarked) {
    simexport::Clearance_Input in = Heathrow();
    in.Dep_End_Leg = Clr_Leg("WIL2D", " ");
    in.First_SID = Clr_Leg("DVR1F  ", "D");
    simexport::Adv_Script out(true);
    simexport::Write_Clearance(in, out);
    const Lines& l = out.lines();
    const auto readback = std::find(l.begin(), l.end(), "  elseif rmess=2 then");
    // Stops the test here if the branch is missing, since the checks below read on from this
    // position.
    ASSERT_NE(readback, l.end());
    // No via in the controller's clearance.
    EXPECT_EQ(std::find(l.begin(), readback, "      play \"w1_via\""), readback);
    const Lines expected = {
        "  elseif rmess=2 then",
        "    if scrollit then",
        "      gosub scrollair",
        "      scroll \"- cleared to LONDON HEATHROW \",",
        "      scroll \"via DVR1F Departure - \",",
        "    endif",
        "    gosub sayair0",
        "    play \"w0_clred\"",
        "    play \"w0_to\"",
        "    play \"w0_e\"",
        "    play \"w0_g\"",
        "    play \"w0_l\"",
        "    play \"w0_l\"",
        "    WAIT PLAY",
        "    play \"w0_via\"",
        "    play \"w0_d\"",
        "    play \"w0_v\"",
        "    play \"w0_r\"",
        "    play \"w0_1\"",
        "    play \"w0_f\"",
        "    play \"w0_dep\"",
        "    WAIT PLAY",
        "    gosub clearance2",
    };
    EXPECT_EQ(Lines(readback, readback + static_cast<long>(expected.size())), expected);
}

// When both are marked, Dep_End_Leg goes before First_SID: the read-back spells W, I, L, 2, D and
// nothing of DVR1F.
TEST(Clearance, BothMarkedTheReadBackNamesTheClearedProcedure) {
    simexport::Clearance_Input in = Heathrow();
    in.First_SID = Clr_Leg("DVR1F", "D");
    const Via_Lines v = Vias(in);
    EXPECT_EQ(v.clearance, 1);
    EXPECT_EQ(v.readback, 1);
    EXPECT_EQ(v.spoken0, (Lines{"    play \"w0_clred\"", "    play \"w0_to\"", "    play \"w0_e\"",
                                "    play \"w0_g\"", "    play \"w0_l\"", "    play \"w0_l\"",
                                "    play \"w0_via\"", "    play \"w0_w\"", "    play \"w0_i\"",
                                "    play \"w0_l\"", "    play \"w0_2\"", "    play \"w0_d\"",
                                "    play \"w0_dep\""}));
}

// Blanks at the end of the seven columns are cut, but one inside the name is kept and treated as a
// character, which gives the sound name "w1_ " between B and 1.
TEST(Clearance, ABlankInsideTheProcedureIsSpoken) {
    simexport::Clearance_Input in = Heathrow();
    in.Dep_End_Leg = Clr_Leg("AB 1   ", "D");
    simexport::Adv_Script out(true);
    simexport::Write_Clearance(in, out);
    const Lines& l = out.lines();
    EXPECT_EQ(l[18], "      scroll \"via AB 1 Departure - \",");
    EXPECT_EQ(Lines(l.begin() + 30, l.begin() + 36),
              (Lines{"      play \"w1_via\"", "      play \"w1_a\"", "      play \"w1_b\"",
                     "      play \"w1_ \"", "      play \"w1_1\"", "      play \"w1_dep\""}));
}

// The window's side: the leg of the departure-procedure mark and the SID list's first line.
class ClearanceWindowTest : public FsTest {
protected:
    // Two plan lines are set up: index 0 without a mark in its level column and index 1 with the
    // "D". The apron and ground boxes are empty, so the tower becomes the first station.
    void SetUp() override {
        FsTest::SetUp();
        Registry({});
        Start();
        m().rte_ofs = 50;
        w().Lbl_DESAPT.Caption(Clr_Airport("EGLL", "LONDON HEATHROW"));
        w().LstFPL.AddItem(Clr_Leg("APT", " "));
        w().LstFPL.AddItem(Clr_Leg("WIL2D", "D"));
        w().Txt_FreqSApn.Text("");
        w().Txt_FreqSGrd.Text("");
        w().Txt_FreqSTwr.Text("118.72");
    }
    // Runs the window's own method, so the input is gathered from its boxes, lists and marks and
    // not from a prepared structure.
    Lines Written() {
        simexport::Adv_Script out(true);
        w().Adv_Clearance(out);
        return out.lines();
    }
    static bool Has(const Lines& l, const std::string& line) {
        return std::find(l.begin(), l.end(), line) != l.end();
    }
};

TEST_F(ClearanceWindowTest, TheMarkedLegNamesTheProcedure) {
    const std::string via = "      scroll \"via WIL2D Departure - \",";
    // Index 1 is the leg with the "D". Index 0 is a leg without it, and -1, 2 and 99 lie outside
    // the two lines; all of these must give no "via" and no failure.
    const struct {
        int mark;
        bool via;
    } cases[] = {{1, true}, {0, false}, {-1, false}, {2, false}, {99, false}};
    for (const auto& c : cases) {
        m().FPL_Marks[simexport::kMarkDepEnd] = c.mark;
        const Lines l = Written();
        EXPECT_EQ(Has(l, via), c.via) << c.mark;
        EXPECT_EQ(m().Com_Next, "3");
        // The typed 118.72 arrives as 118.725. Since ATC_FREQ changes its argument, the box has to
        // be read into a copy, which the last check confirms.
        EXPECT_EQ(m().Com_F, "118.725");
    }
    // The box keeps what was typed.
    EXPECT_EQ(w().Txt_FreqSTwr.Text(), "118.72");
}

// The mark points to the leg without a "D", so the procedure can come from the SID list alone.
// Both entries there carry the "D", and the first one, BPK7G, must be taken.
TEST_F(ClearanceWindowTest, TheSidListsFirstLineIsViaTwo) {
    m().FPL_Marks[simexport::kMarkDepEnd] = 0;
    w().LstSID.AddItem(Clr_Leg("BPK7G", "D"));
    w().LstSID.AddItem(Clr_Leg("XXX", "D"));
    const Lines l = Written();
    EXPECT_TRUE(Has(l, "      scroll \"via BPK7G Departure - \","));
    // The list's procedure belongs to the read-back: the controller's voice w1 must not say "via",
    // while the pilot's w0 does.
    EXPECT_FALSE(Has(l, "      play \"w1_via\""));
    EXPECT_TRUE(Has(l, "    play \"w0_via\""));
}

} // namespace
} // namespace fs_test

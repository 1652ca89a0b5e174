// The adventure's radio: ATC_FREQ, the FIR controller's frequency drawn or asked in FrmATC
// (Atc_Gen through the window), and the contact block of Adv_Com after a FIR change and after an
// approach hand-over. Expected lines are written out by hand; the draws come from a fixed list.
#include "tests/simexport/fs_fixture.h"

#include <deque>

#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/frame/atc_com.h"
#include "simexport/adventure/frame/runway_text.h"

namespace fs_test {
namespace {

using Lines = std::vector<std::string>;

// Draws the numbers in turn; a draw past the end fails the test.
simexport::Adv_Draw Numbers(std::vector<double> numbers) {
    // The list is held by a shared pointer, so copies of the returned function take from one queue
    // and no number is drawn twice.
    auto left = std::make_shared<std::deque<double>>(numbers.begin(), numbers.end());
    return [left]() -> double {
        if (left->empty()) {
            // The failure is recorded without ending the test, so a value must still be returned
            // to the caller.
            ADD_FAILURE() << "one draw too many";
            return 0;
        }
        const double r = left->front();
        left->pop_front();
        return r;
    };
}

TEST(AtcFreq, ChannelEndings) {
    // Two decimals ending in 2 or 7 are completed with a 5, as 121.52 to 121.525; other short
    // numbers are filled with zeros, as 118.1 to 118.100. A leading blank and text after the
    // number are ignored, and a text without a number gives 000.000.
    const struct {
        const char *typed, *freq;
    } cases[] = {{"121.52", "121.525"},  {"121.5", "121.500"},   {"121.525", "121.525"},
                 {"118.17", "118.175"},  {"", "000.000"},        {"118.12", "118.125"},
                 {"118.1", "118.100"},   {"abc", "000.000"},     {"127.32 MHz", "127.325"},
                 {"121.575", "121.575"}, {" 135.97", "135.975"}, {"119.725", "119.725"}};
    for (const auto& c : cases) {
        // ATC_FREQ writes its result back into its argument, so it needs a string that can be
        // changed; the copy leaves the table's literal alone for the messages.
        std::string t = c.typed;
        EXPECT_EQ(simexport::ATC_FREQ(t), c.freq) << c.typed;
        EXPECT_EQ(t, c.freq) << "the caller's text holds the result: " << c.typed;
    }
}

// The heading is the number's: a runway written "2E1" is runway 02, heading 20, never 200.
TEST(AtcFreq, RunwayNumberHeadingAndPosition) {
    // The position is 1 for L, 2 for C and 3 for R, and 0 for anything else, a small l included.
    // In "L27" the letter comes first, so it is no position, and the number can't be read and
    // gives 00.
    const struct {
        const char *box, *rwy, *lcr;
        double heading;
    } cases[] = {{"09L", "09", "1", 90},  {"27", "27", "0", 270},  {"35R", "35", "3", 350},
                 {"18C", "18", "2", 180}, {"27l", "27", "0", 270}, {"", "00", "0", 0},
                 {"R", "00", "3", 0},     {"L27", "00", "0", 0},   {"2E1", "02", "0", 20},
                 {"1D2", "01", "0", 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(simexport::Rwy_Number(c.box), c.rwy) << c.box;
        EXPECT_EQ(simexport::Rwy_Lcr(c.box), c.lcr) << c.box;
        // The heading is ten times the runway number, so "35R" gives 350. For "2E1" the number
        // ends at the E: 2 gives 20, whereas an exponent would make it 20 and the heading 200.
        EXPECT_EQ(simexport::Rwy_Heading(c.box), c.heading) << c.box;
    }
}

// A draw r gives 123 + Int(260 * r) / 20, steps of 0.05 from 123.000 to 135.950. For 0.7 that is
// 123 + 182/20 = 132.100. A result equal to the frequency passed in is thrown away and drawn
// again.
TEST(AtcFreq, FirDrawNeverRepeatsTheFrequencyInUse) {
    // 0.5 gives 123 + 130/20 = 129.500, which is in use: the second draw counts.
    EXPECT_EQ(simexport::FIR_Draw("129.500", Numbers({0.5, 0.5, 0.7})), "132.100");
    // With no frequency in use there is nothing to repeat, so one draw is enough; a second would
    // fail the test because the list is used up.
    EXPECT_EQ(simexport::FIR_Draw("", Numbers({0.0})), "123.000");
    // 0.0 gives 123.000, the frequency in use, so the next number is taken: 0.99999 gives 259
    // steps, the top channel.
    EXPECT_EQ(simexport::FIR_Draw("123.000", Numbers({0.0, 0.99999})), "135.950");
}

// The block after a FIR change, FS2000/2, as the Part lists it.
const Lines kFirChange = {
    "",
    "; ----------------------------",
    ";     COM-Radar/Approach",
    "; ----------------------------",
    "comnext=0",
    "comf=127.325",
    "gosub groundinit",
    "; -------------------",
    "while inrange(com_freq, comf-0.02, comf+0.02) != 1",
    "  gosub contact",
    "endwhile",
    "comwset=3-comwset",
    "sayit=comwset",
    "gosub groundinit",
    "rmess=3",
    "while kmess>0",
    "  If tstatus And kmess > 1 Then",
    "    wait 2",
    "    kmess = 1",
    "  endif",
    "  if kmess=1 then",
    "    lalt=int((plane_alt+50)/100)",
    "    if scrollit then",
    "      scroll \"EGTT\",",
    "      on comnext gosub cot0,cot1,cot2,cot3,cot4",
    "      gosub scrollair",
    "      scroll \" with you at \",",
    "      gosub scrolllalt",
    "      scroll \" ...\"",
    "    endif ",
    "    play \"w0_e\"",
    "    play \"w0_g\"",
    "    play \"w0_t\"",
    "    play \"w0_t\"",
    "    on comnext gosub com0,com1,com2,com3,com4",
    "    WAIT PLAY",
    "    gosub sayair0",
    "    play \"w0_withy\"",
    "    play \"w0_at\"",
    "    gosub sayaltbk",
    "    wait 5",
    "    kmess=0",
    "  endif",
    "  gosub withyou",
    "endwhile",
    "if scrollit then",
    "  gosub scrollhello",
    "  gosub scrollair",
    "  scroll \"EGTT\",",
    "  on comnext gosub cot0,cot1,cot2,cot3,cot4",
    "endif ",
    "if sayit=1 then",
    "  gosub sayhello1",
    "  gosub sayair1",
    "  play \"w1_e\"",
    "  play \"w1_g\"",
    "  play \"w1_t\"",
    "  play \"w1_t\"",
    "  on comnext gosub com10,com11,com12,com13,com14",
    "  WAIT PLAY",
    "endif ",
    "if sayit=2 then",
    "  gosub sayhello2",
    "  gosub sayair2",
    "  play \"w2_e\"",
    "  play \"w2_g\"",
    "  play \"w2_t\"",
    "  play \"w2_t\"",
    "  on comnext gosub com20,com21,com22,com23,com24",
    "  WAIT PLAY",
    "endif ",
    "navtyp=3       ; Rout",
    "chcomfa=120.500",
    "",
};

// The block after the hand-over to the approach of EIDW, FS98: runway 28L, "Add Alternate".
const Lines kApproach98 = {
    "",
    "; ----------------------------",
    ";     COM-Radar/Approach",
    "; ----------------------------",
    "comnext=2",
    "comf=121.100",
    "rwy=28",
    "lcr=1",
    "gosub groundinit",
    "; -------------------",
    "while inrange(com_freq, comf-0.02, comf+0.02) != 1",
    "  gosub contact",
    "endwhile",
    "comwset=3-comwset",
    "sayit=comwset",
    "gosub groundinit",
    "rmess=3",
    "while kmess>0",
    "  If tstatus And kmess > 1 Then",
    "    wait 2",
    "    kmess = 1",
    "  endif",
    "  if kmess=1 then",
    "    lalt=int((plane_alt+50)/100)",
    "    if scrollit then",
    "      scroll \"EIDW\",",
    "      on comnext gosub cot0,cot1,cot2,cot3,cot4",
    "      gosub scrollair",
    "      scroll \" with you at \",",
    "      gosub scrolllalt",
    "      scroll \" ...\"",
    "    endif ",
    "    play \"w0_e.wav\"",
    "    play \"w0_i.wav\"",
    "    play \"w0_d.wav\"",
    "    play \"w0_w.wav\"",
    "    on comnext gosub com0,com1,com2,com3,com4",
    "    gosub sayair0",
    "    play \"w0_withy.wav\"",
    "    play \"w0_at.wav\"",
    "    gosub sayaltbk",
    "    wait 5",
    "    kmess=0",
    "  endif",
    "  gosub withyou",
    "endwhile",
    "if scrollit then",
    "  gosub scrollhello",
    "  gosub scrollair",
    "  scroll \"EIDW\",",
    "  on comnext gosub cot0,cot1,cot2,cot3,cot4",
    "endif ",
    "if sayit=1 then",
    "  gosub sayhello1",
    "  gosub sayair1",
    "  play \"w1_e.wav\"",
    "  play \"w1_i.wav\"",
    "  play \"w1_d.wav\"",
    "  play \"w1_w.wav\"",
    "  on comnext gosub com10,com11,com12,com13,com14",
    "endif ",
    "if sayit=2 then",
    "  gosub sayhello2",
    "  gosub sayair2",
    "  play \"w2_e.wav\"",
    "  play \"w2_i.wav\"",
    "  play \"w2_d.wav\"",
    "  play \"w2_w.wav\"",
    "  on comnext gosub com20,com21,com22,com23,com24",
    "endif ",
    "navtyp=4       ; Approach",
    "",
    "; *********************************************",
    "checkl=6",
    "scroll \"Press Ctrl+I for APPROACH checklist..\"",
    "  WAIT 5",
    "; *********************************************",
    "",
    "gosub chinit",
    "altnstatus=1",
    "chcomfa=122.950",
    "",
};

TEST(AdvCom, AfterAFirChange) {
    // The runway and the alternate flag are set although this is a FIR change: the expected block
    // has no rwy, lcr or altnstatus line, so both must be ignored here.
    simexport::Adv_Com_Input in{"0", "127.325", "EGTT", "28L", true};
    simexport::Adv_Script out(true);
    // The one draw is for the chatter frequency: 118 + Int(100 * r) / 20, here 118 + 50/20 =
    // 120.500. A list of one number also shows that nothing else in the block draws.
    simexport::Write_Adv_Com(in, Numbers({0.5}), out);
    EXPECT_EQ(out.lines(), kFirChange);
}

TEST(AdvCom, AfterAnApproachHandOverForFS98) {
    // "28L" must come out as rwy=28 and lcr=1. With the script set to FS98 the sound names carry
    // ".wav" and the WAIT PLAY lines are left out.
    simexport::Adv_Com_Input in{"2", "121.100", "EIDW", "28L", true};
    simexport::Adv_Script out(false);
    // 0.99999 gives 99 steps of 0.05, so the chatter is on 122.950, the highest channel the draw
    // can give.
    simexport::Write_Adv_Com(in, Numbers({0.99999}), out);
    EXPECT_EQ(out.lines(), kApproach98);
    // Without "Add Alternate" the one line goes; the chatter draw's lowest channel.
    in.Add_Alternate = false;
    // A new script object is needed because `out` still holds the lines of the first run.
    simexport::Adv_Script plain(false);
    simexport::Write_Adv_Com(in, Numbers({0.0}), plain);
    Lines expected = kApproach98;
    // The block ends with altnstatus, chcomfa and an empty line, so the third from the end is the
    // one to go. After the erase chcomfa is still second from the end, which the next line relies
    // on.
    expected.erase(expected.end() - 3);
    expected[expected.size() - 2] = "chcomfa=118.000";
    EXPECT_EQ(plain.lines(), expected);
}

// The station code is tested in two ways: as a number for the runway lines and as text for the
// checklist. "2 " passes the first test and fails the second, so the block has the runway but ends
// with the Rout line.
TEST(AdvCom, OnlyTheTextTwoIsAnApproach) {
    // "2" read as a number gives the runway lines; only the text "2" gives the checklist.
    simexport::Adv_Com_Input in{"2 ", "121.100", "EIDW", "27", false};
    simexport::Adv_Script out(true);
    simexport::Write_Adv_Com(in, Numbers({0.5}), out);
    const Lines& l = out.lines();
    EXPECT_EQ(l[6], "rwy=27");
    EXPECT_EQ(l[7], "lcr=0");
    EXPECT_EQ(l[l.size() - 3], "navtyp=3       ; Rout");
}

// Atc_Gen and Adv_Com on the window: the panel's boxes and the program's random sequence.
class AtcGenTest : public FsTest {
protected:
    // The offset 50 must agree with Leg below: record column 115 is then column 165 of the line,
    // index 164 in the string.
    void SetUp() override {
        FsTest::SetUp();
        Registry({});
        Start();
        m().rte_ofs = 50;
    }
    // A leg line with the FIR code at record columns 115-118.
    std::string Leg(const std::string& fir) const {
        // The line is long enough for the code at index 164, and replacing the same number of
        // characters keeps the columns after it in place.
        std::string l(200, ' ');
        l.replace(164, fir.size(), fir);
        return l;
    }
    simexport::FrmATC& atc() { return p().atc(); }
};

TEST_F(AtcGenTest, AutoAtcNeverGivesTwoChangesInARowOneFrequency) {
    w().Chk_Atc.Value(ui::vbChecked);
    // The four numbers serve both calls: the first takes 0.5 for 129.500, the second rejects that
    // value twice and takes 0.7 for 132.100. Both calls must draw from this same list.
    p().random.Replace(Numbers({0.5, 0.5, 0.5, 0.7}));
    m().Com_F = "118.100";
    // Starts with another station's code, so the "0" expected below must come from Atc_Gen.
    m().Com_Next = "3";
    int x = 0;
    w().Atc_Gen(x, Leg("EGTT"));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(m().Com_Next, "0");
    EXPECT_EQ(m().Com_F, "129.500");
    EXPECT_EQ(m().Atc_Unit, "EGTT");
    // Set back to 0, so that the 1 below can come from the second call alone.
    x = 0;
    // The generator repeats 129.500 twice: the third draw is taken.
    w().Atc_Gen(x, Leg("EISN"));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(m().Com_F, "132.100");
    EXPECT_EQ(m().Atc_Unit, "EISN");
    // With the box checked the frequency is drawn without asking: no message and no dialog may
    // appear.
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_FALSE(atc().Visible());
}

TEST_F(AtcGenTest, WithoutAutoAtcTheDialogAsks) {
    w().Chk_Atc.Value(ui::vbUnchecked);
    // The empty list makes any draw fail the test, which proves that the frequency comes from the
    // dialog alone.
    p().random.Replace(Numbers({}));
    atc().Txt_ATC.Text("135.000"); // what the last question left
    std::string caption, shown;
    // The answer is queued before Atc_Gen is called, since it has to run while the dialog is open
    // inside that call. Caption and text are copied before the typing, so they show what the user
    // meets first.
    host.queue_modal([&](ui::Form&) {
        caption = atc().Caption();
        shown = atc().Txt_ATC.Text();
        atc().Txt_ATC.user_edit("127.32");
        atc().Cmd_AtcOK.user_click();
    });
    int x = 0;
    w().Atc_Gen(x, Leg("EGTT"));
    EXPECT_EQ(caption, "Set ATC-Frequency of FIR : EGTT");
    EXPECT_EQ(shown, "");
    // The typed 127.32 ends in 2 and gets its channel ending 5. The dialog's own box is filled
    // with a zero instead, as checked below.
    EXPECT_EQ(m().Com_F, "127.325");
    EXPECT_EQ(m().Com_Next, "0");
    EXPECT_EQ(m().Atc_Unit, "EGTT");
    EXPECT_EQ(x, 1);
    // The dialog keeps its own text; it is hidden, not unloaded, for the next FIR.
    EXPECT_EQ(atc().Txt_ATC.Text(), "127.320");
    EXPECT_TRUE(atc().Loaded());
    EXPECT_FALSE(atc().Visible());
    // The contact block names the frequency as typed, on its channel.
    p().random.Replace(Numbers({0.5}));
    simexport::Adv_Script out(true);
    // Adv_Com has no station arguments: it uses the Com_Next, Com_F and Atc_Unit that Atc_Gen left
    // in m(), so it must run after it.
    w().Adv_Com(out);
    EXPECT_EQ(out.lines()[4], "comnext=0");
    EXPECT_EQ(out.lines()[5], "comf=127.325");
    EXPECT_EQ(out.lines()[out.lines().size() - 3], "navtyp=3       ; Rout");
}

// The line ends long before the FIR code's column. The code then reads as empty, but the frequency
// is still drawn and x still goes to 1.
TEST_F(AtcGenTest, AShortLegLineGivesAnEmptyFirCode) {
    w().Chk_Atc.Value(ui::vbChecked);
    p().random.Replace(Numbers({0.0}));
    int x = 0;
    w().Atc_Gen(x, "APT ");
    EXPECT_EQ(m().Atc_Unit, "");
    EXPECT_EQ(m().Com_F, "123.000");
    EXPECT_EQ(x, 1);
}

TEST_F(AtcGenTest, AdvComTakesTheRunwayBoxOfThePartBeingWritten) {
    // The two boxes differ in number and in position letter, so a runway taken from the wrong box
    // shows in both lines.
    w().Txt_DRWY.Text("28L");
    w().Txt_ARWY.Text("06R");
    m().Com_Next = "2";
    m().Com_F = "121.100";
    m().Atc_Unit = "EIDW";
    // Alt_Choice 3 takes the runway from Txt_ARWY, while 0 and 2 take it from Txt_DRWY. The
    // altnstatus line depends on the check box alone, whichever runway is used.
    const struct {
        int alt_choice, add_alternate;
        const char *rwy, *lcr;
        bool altnstatus;
    } cases[] = {{2, 1, "rwy=28", "lcr=1", true},
                 {0, 0, "rwy=28", "lcr=1", false},
                 {3, 1, "rwy=06", "lcr=3", true},
                 {3, 0, "rwy=06", "lcr=3", false}};
    for (const auto& c : cases) {
        m().Alt_Choice = c.alt_choice;
        w().Chk_Alternate.Value(c.add_alternate);
        // Each pass writes one block and uses up one number, so the list has to be set anew inside
        // the loop.
        p().random.Replace(Numbers({0.5}));
        simexport::Adv_Script out(true);
        w().Adv_Com(out);
        const Lines& l = out.lines();
        // Guards the fixed indexes below, from the front and from the end: on a shorter script
        // they would read outside the list.
        ASSERT_GT(l.size(), 10u);
        EXPECT_EQ(l[4], "comnext=2");
        EXPECT_EQ(l[5], "comf=121.100");
        EXPECT_EQ(l[6], c.rwy) << c.alt_choice;
        EXPECT_EQ(l[7], c.lcr) << c.alt_choice;
        // Without the alternate the third line from the end is "gosub chinit", so comparing both
        // sides as true or false covers the two cases in one check.
        EXPECT_EQ(l[l.size() - 3] == "altnstatus=1", c.altnstatus) << c.alt_choice;
        EXPECT_EQ(l[l.size() - 2], "chcomfa=120.500");
    }
}

} // namespace
} // namespace fs_test

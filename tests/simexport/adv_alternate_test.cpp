// The adventure's diversion to the alternate and the alternate's landing, welcome and missed
// approach: the same sections as at the destination with the alternate's values. Expected
// lines written out by hand.
#include <gtest/gtest.h>

#include "simexport/adventure/arrival/alternate.h"
#include "simexport/adventure/arrival/arrival.h"
#include "simexport/adventure/arrival/landing.h"
#include "simexport/adventure/arrival/missed_approach.h"
#include "simexport/adventure/arrival/welcome.h"
#include "tests/simexport/arrival_fixture.h"

namespace arrival_test {
namespace {

using simexport::Arrival_Airport;
using simexport::MDL_FS;

// Main route 0-6 (runway 4, approach start 2, last line 6), the alternate 7-11: a waypoint,
// the approach start, the final fix, the runway, a go-around leg.
Lines Both_Legs() {
    // The tests address these legs by position, counting from 0: the indexes in Des() and Alt(),
    // the expected #LEG numbers, and legs[9] and legs[11] below. A leg added or taken out in the
    // middle shifts them all. Leg 6 repeats the ident of leg 2, which is why the destination's
    // missed approach is expected to write #LEG 5 but no #LEG 6.
    return {Leg().track("DEP").ident("EGLL"),
            Leg().ident("WPT1"),
            Leg().ident("IAF01"),
            Leg().track("N28").ident("FF28").freq("113.40").course("275").altitude("02500"),
            Leg().track("N28").ident("RW28").course("278"),
            Leg().ident("MA1").rec(124, "040"),
            Leg().ident("IAF01"),
            Leg().ident("ALT1"),
            Leg().ident("CGN"),
            Leg()
                .track("I07L")
                .ident("FF07L")
                .freq("110.70")
                .position("04900000000250000-0010")
                .course("072")
                .altitude("03000")
                .aid("115.35"),
            Leg().track("I07L").ident("RW07L").course("001"), // the elevation, no heading
            Leg().ident("MA2").rec(124, "050")};
}

// The indexes point into Both_Legs(). The four frequencies differ from those in Alt(), so a line
// written with the wrong airport's value fails its comparison.
Arrival_Airport Des() {
    Arrival_Airport a;
    a.record = Airport("EGLL", "LONDON HEATHROW");
    a.name = "LONDON HEATHROW";
    a.appr_start = 2;
    a.faf = 3;
    a.landing = 4;
    a.missed_end = 6;
    a.twr = "118.70";
    a.apn = "121.90";
    a.grd = "121.70";
    a.app = "119.20";
    return a;
}

// An apn of "0" means no frequency, so after landing the next contact falls to grd. The missed
// approach takes its heading from rwy, where 07L gives 70. The runway leg carries 001 instead, so
// a heading read from the wrong place shows at once.
Arrival_Airport Alt() {
    Arrival_Airport a;
    a.alternate = true;
    a.record = Airport("LFPG", "PARIS CDG");
    a.name = "PARIS CDG";
    a.appr_start = 8;
    a.faf = 9;
    a.landing = 10;
    a.missed_end = 11;
    a.twr = "119.25";
    a.apn = "0";
    a.grd = "121.80";
    a.app = "125.82";
    a.rwy = "07L";
    return a;
}

// The whole section is compared, so a moved or dropped line fails too. LFPG is played as one sound
// per letter in each of the voices w1, w2 and w0. In the script rmess becomes 1 after the
// clearance and 3 after the reply, and 3 is what ends the while loop.
TEST(AdvAlternate, ClearanceToTheAlternate) {
    Stand_Ins s(true, Both_Legs());
    s.calls.alternate_record = Airport("LFPG", "PARIS CDG");
    simexport::Write_Alternate_Clearance(s.calls, s.out);
    const Lines expected = {
        "alternate:",
        "final=0",
        "navtyp=3",
        "gosub groundinit",
        "while rmess<3",
        "  if fmess then",
        "    if scrollit then",
        "      gosub scrollair",
        "      scroll \" - Proceed to LFPG\"",
        "    endif",
        "    if sayit=1 then",
        "      gosub sayair1",
        "      play \"w1_prcto\"",
        "      play \"w1_l\"",
        "      play \"w1_f\"",
        "      play \"w1_p\"",
        "      play \"w1_g\"",
        "      WAIT PLAY",
        "    endif",
        "    if sayit=2 then",
        "      gosub sayair2",
        "      play \"w2_prcto\"",
        "      play \"w2_l\"",
        "      play \"w2_f\"",
        "      play \"w2_p\"",
        "      play \"w2_g\"",
        "      WAIT PLAY",
        "    endif",
        "    fmess=0",
        "    rmess=1",
        "    gosub readback",
        "    wait 3,keypress",
        "  elseif rmess=2 then",
        "    if scrollit then",
        "      scroll \" - Proceeding to LFPG \",",
        "      gosub scrollair",
        "      scroll",
        "    endif",
        "    play \"w0_prctb\"",
        "    play \"w0_l\"",
        "    play \"w0_f\"",
        "    play \"w0_p\"",
        "    play \"w0_g\"",
        "      WAIT PLAY",
        "    gosub sayair0",
        "    rmess=3",
        "    wait 3,keypress",
        "  else",
        "    gosub tuning",
        "  endif",
        "endwhile",
        "",
    };
    EXPECT_EQ(s.lines(), expected);
}

// The false given to Stand_Ins selects FS98: sound names end in .wav and WAIT PLAY is not written.
// A three-letter code is still played as four places, so EGL gives e, g, l and then the sound for
// a blank, while the scrolled text shows EGL without it.
TEST(AdvAlternate, ClearanceForFs98AndACodeWithABlank) {
    Stand_Ins s(false, Both_Legs());
    s.calls.alternate_record = Airport("EGL", "SOMEWHERE");
    simexport::Write_Alternate_Clearance(s.calls, s.out);
    const Lines& l = s.lines();
    // Slice() starts with the first line named and stops before the second, so the endif is not
    // among the expected lines.
    EXPECT_EQ(
        Slice(l, "      play \"w1_prcto.wav\"", "    endif"),
        (Lines{"      play \"w1_prcto.wav\"", "      play \"w1_e.wav\"", "      play \"w1_g.wav\"",
               "      play \"w1_l.wav\"", "      play \"w1_ .wav\""}));
    EXPECT_TRUE(Has(l, "      scroll \" - Proceed to EGL\""));
    EXPECT_TRUE(Has(l, "      scroll \" - Proceeding to EGL \","));
    EXPECT_TRUE(Has(l, "    play \"w0_ .wav\""));
    EXPECT_FALSE(Has(l, "      WAIT PLAY"));
}

TEST(AdvAlternate, RouteStopsAtTheApproachStart) {
    Stand_Ins s(true, Both_Legs());
    // This flag on leg 8, the alternate's approach start, ends the route once that leg is written.
    // The call allows legs after 6 up to 9, and without the flag leg 9 would follow.
    s.fin[8] = 1;
    MDL_FS m;
    m.Atc_Unit = "EGLL";
    simexport::Write_Alternate_Route(s.calls, 6, 9, m);
    EXPECT_EQ(s.lines(), (Lines{"#FIN 0", "#LEG 7", "#LEG 8"}));
    // A blank unit, so the alternate's first region is a controller change.
    EXPECT_EQ(m.Atc_Unit, "    ");
    // The same call with no flag set runs through to its upper limit, which proves that the flag
    // and not the limit stopped the first run.
    Stand_Ins none(true, Both_Legs());
    simexport::Write_Alternate_Route(none.calls, 6, 9, m);
    EXPECT_EQ(none.lines(), (Lines{"#FIN 0", "#LEG 7", "#LEG 8", "#LEG 9"}));
}

// One landing is written per crossing runway. crwy takes the digits only, 07 from 07L, and the
// lines of crossdes follow clcr. With an empty cross the whole block is left out, its heading
// included.
TEST(AdvAlternate, LandingAtTheAlternate) {
    const Lines lib = {"; crossing library"};
    const struct {
        std::string cross;
        Lines crossing;
    } cases[] = {
        {"07L",
         {"; -------------------", ";    [CROSS - ALT]", "; -------------------", "crwy=07",
          "clcr=1", "; crossing library"}},
        {"25",
         {"; -------------------", ";    [CROSS - ALT]", "; -------------------", "crwy=25",
          "clcr=0", "; crossing library"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Arrival_Airport a = Alt();
        a.cross = c.cross;
        a.crossdes = &lib;
        MDL_FS m;
        m.Appr_Kind = 11;
        // A course held from an earlier section, deliberately unlike the alternate's. The final
        // fix's course 072 has to replace it both in the script and in the model, written as 72
        // without the leading zero.
        m.Obs_H1 = "278";
        Stand_Ins s(true, Both_Legs());
        simexport::Write_Landing(a, s.calls, m, s.out);
        const Lines& l = s.lines();
        EXPECT_EQ(
            Lines(l.begin(), l.begin() + 9),
            (Lines{"; ---------------------", ";      [LANDING - ALT]", "; ---------------------",
                   "#NAV 110.70|115.35", "obsh1=72", "o=72", "j=0", "final=2", "gosub wpinit"}))
            << c.cross;
        EXPECT_EQ(m.Obs_H1, "72");
        EXPECT_TRUE(Has(l, "      comf=ATC[119.25]"));
        // The position of the final fix, 04900000000250000-0010, is cut by width: 049 and 00000
        // make 049.00000, then 0002 and 50000 make 0002.50000. The leading zeros stay, and the
        // last five characters do not appear in the radial.
        EXPECT_TRUE(Has(l, "      h=radial(049.00000,0002.50000)"));
        EXPECT_EQ(Slice(l, "if final=8 then", "; *********************************************"),
                  (Lines{"if final=8 then", "  goto misapa", "endif", ""}));
        // Slice() without an end line runs to the end of the script, so this also proves that
        // nothing follows the crossing block, or the blank line when there is none.
        Lines tail = {"navtyp=7",        "gosub touchdown", "", "", "if crosscond=1 then",
                      "  goto welcomea", "endif",           ""};
        tail.insert(tail.end(), c.crossing.begin(), c.crossing.end());
        EXPECT_EQ(Slice(l, "navtyp=7"), tail) << c.cross;
    }
}

// With the fix at the runway (10) or unset (-1) there is no fix to tune or aim at: #NAV and obsh1
// are left out and the course is the held 278. With a real fix whose position is blank, the tuning
// and its course 72 remain, and clralt=30 comes from its altitude 03000 in hundreds.
TEST(AdvAlternate, FinalFixAtTheRunwayUnsetOrWithoutPosition) {
    const struct {
        int faf;
        bool blank_position;
        Lines head;
    } cases[] = {
        {10, false, {"o=278", "j=0", "final=2"}},
        {-1, false, {"o=278", "j=0", "final=2"}},
        {9, true, {"#NAV 110.70|115.35", "obsh1=72", "clralt=30", "o=72", "j=0", "final=2"}},
    };
    for (const auto& c : cases) {
        Lines legs = Both_Legs();
        // The 22 blanks cover the whole position, latitude, longitude and the closing -0010, while
        // the fix keeps its frequency, course and altitude.
        if (c.blank_position) legs[9] = Put(legs[9], 100, std::string(22, ' '));
        Arrival_Airport a = Alt();
        a.faf = c.faf;
        MDL_FS m;
        m.Appr_Kind = 5;
        m.Obs_H1 = "278";
        Stand_Ins s(true, legs);
        simexport::Write_Landing(a, s.calls, m, s.out);
        const Lines& l = s.lines();
        // The first three lines are the section's heading, the same in each case, so the
        // comparison starts after them.
        EXPECT_EQ(Lines(l.begin() + 3, l.begin() + 3 + static_cast<long>(c.head.size())), c.head)
            << c.faf;
        // A radial needs a position to aim at, and none of the three cases supplies one.
        for (const std::string& line : l) EXPECT_EQ(line.find("radial"), std::string::npos);
    }
}

// apn is preferred and gives comnext=6. If it is "0", grd is used with comnext=7. If both are "0"
// the label welcomea: must still be written, because the landing section jumps to it, but no
// contact follows.
TEST(AdvAlternate, ComAfterLandingAtTheAlternate) {
    const struct {
        std::string apn, grd;
        Lines lines;
    } cases[] = {
        {"0",
         "121.80",
         {"", "welcomea:", "", "; --------------------", ";      COM-GRD - ALT",
          "; --------------------", "comnext=7", "comf=ATC[121.80]", "gosub comset", ""}},
        {"121.60",
         "121.80",
         {"", "welcomea:", "", "; --------------------", ";      COM-APR - ALT",
          "; --------------------", "comnext=6", "comf=ATC[121.60]", "gosub comset", ""}},
        {"0", "0", {"", "welcomea:", "", ""}},
    };
    for (const auto& c : cases) {
        Arrival_Airport a = Alt();
        a.apn = c.apn;
        a.grd = c.grd;
        MDL_FS m;
        Stand_Ins s(true, Both_Legs());
        simexport::Write_Landed_Com(a, s.calls, m, s.out);
        EXPECT_EQ(s.lines(), c.lines) << c.apn << "/" << c.grd;
    }
}

TEST(AdvAlternate, MissedApproachAtTheAlternate) {
    // The go-around flies the runway box's heading, not the runway leg's record columns 100-102.
    const struct {
        std::string rwy, altitude, last_ident;
        int landing;
        Lines head, legs;
    } cases[] = {
        {"07L",
         "050",
         "MA2",
         10,
         {"misapa:", "", "navq1=110.70", "obsh1=70", "adfq=0", "h=70", "o=70", "ahdg=70",
          "clralt=50"},
         {"#FIN 0", "#LEG 11"}},
        // No runway number keeps the held course; no altitude after the runway: the transition.
        {"",
         "000",
         "MA2",
         10,
         {"misapa:", "", "navq1=112.00", "obsh1=0", "adfq=0", "clralt=060"},
         {"#FIN 0", "#LEG 11"}},
        // The last line is the approach start again.
        {"07L",
         "050",
         "CGN",
         10,
         {"misapa:", "", "navq1=110.70", "obsh1=70", "adfq=0", "h=70", "o=70", "ahdg=70",
          "clralt=50"},
         {"#FIN 0"}},
    };
    for (const auto& c : cases) {
        Lines legs = Both_Legs();
        // Overwrites the altitude and the ident of the last leg. The two blanks pad the
        // three-letter ident to five places, so nothing of the old one remains. CGN equals the
        // ident of leg 8, the approach start, and a last leg that repeats it is not written again.
        legs[11] = Put(Put(legs[11], 174, c.altitude), 8, c.last_ident + "  ");
        MDL_FS m;
        m.Obs_H1 = "0";
        m.Nav_Q1 = "112.00";
        m.Adf_Q = "0";
        m.Trans_Alt = "060";
        Stand_Ins s(true, legs);
        Arrival_Airport a = Alt();
        a.rwy = c.rwy;
        simexport::Write_Missed_Approach(a, s.calls, m, s.out);
        const Lines& l = s.lines();
        EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(c.head.size())), c.head)
            << c.rwy << c.last_ident;
        EXPECT_TRUE(Has(l, "comf=ATC[125.82]"));
        EXPECT_EQ(Slice(l, "#FIN 0"), c.legs) << c.last_ident;
    }
}

// The "<" in via is written as <INNER> in the text and played as its own sound, so B<2 becomes b,
// inner, 2. The gate is likewise played character by character, a, 1, 2. The blank Atc_Unit has to
// end as the alternate's code.
TEST(AdvAlternate, WelcomeAtTheAlternateWithAnInnerRouteToAGate) {
    Arrival_Airport a = Alt();
    a.via = "B<2";
    a.to = "A12";
    a.gate = true;
    MDL_FS m;
    m.Atc_Unit = "    ";
    Stand_Ins s(true, Both_Legs());
    simexport::Write_Welcome(a, m, s.out);
    const Lines& l = s.lines();
    EXPECT_EQ(m.Atc_Unit, "LFPG");
    EXPECT_TRUE(
        Has(l, "      scroll \"Welcome to PARIS CDG Airport - Taxi to Gate A12 via B<INNER>2 \""));
    EXPECT_TRUE(Has(l, "      scroll \" - Taxiing to Gate A12 via B<INNER>2 \""));
    EXPECT_EQ(Slice(l, "      play \"w1_welct\"", "    endif"),
              (Lines{"      play \"w1_welct\"", "      WAIT PLAY", "      play \"w1_l\"",
                     "      play \"w1_f\"", "      play \"w1_p\"", "      play \"w1_g\"",
                     "      play \"w1_aptxi\"", "      play \"w1_gate\"", "      WAIT PLAY",
                     "      play \"w1_a\"", "      play \"w1_1\"", "      play \"w1_2\"",
                     "      WAIT PLAY", "      play \"w1_via\"", "      play \"w1_b\"",
                     "      play \"w1_inner\"", "      play \"w1_2\"", "      WAIT PLAY"}));
    // The heading and every literal line are the destination's.
    EXPECT_TRUE(Has(l, ";     [WELCOME]"));
    EXPECT_TRUE(Has(l, "while xmess       ; never ending!"));
    EXPECT_TRUE(Has(l, "; !!! end manually !!! ----------------------"));
}

// Alt() is passed in both cases. What decides whether an alternate is in use is the record in
// s.calls, which stays as Stand_Ins left it unless with_alternate is set. The flag on leg 8 ends
// the alternate's route at its approach start.
Lines Arrival(bool with_alternate, bool fs2k, MDL_FS& m) {
    Stand_Ins s(fs2k, Both_Legs());
    if (with_alternate) s.calls.alternate_record = Airport("LFPG", "PARIS CDG");
    s.fin[8] = 1;
    simexport::Write_Arrival(Des(), Alt(), s.calls, m, s.out);
    return s.lines();
}

// The model as it stands before the arrival. Alt_Choice 2 and Appr_Kind 1 must survive a flight
// without an alternate and become 3 and 11 with one, so the two tests below can tell whether the
// alternate's part ran.
MDL_FS Arrival_Held() {
    MDL_FS m;
    m.Appr_Kind = 1;
    m.Alt_Choice = 2;
    m.Obs_H1 = "123";
    m.Nav_Q1 = "112.00";
    m.Adf_Q = "0";
    m.Trans_Alt = "060";
    return m;
}

TEST(AdvAlternate, NoAlternateInUseWritesNoneOfItsLines) {
    MDL_FS m = Arrival_Held();
    const Lines l = Arrival(false, true, m);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(Lines(l.end() - 3, l.end()), (Lines{"#LEG 5", "goto final", ""}));
    // These labels and jumps belong to the alternate's sections. One left behind would be a jump
    // without its label, or a label nothing reaches.
    for (const char* line : {"alternate:", "welcomea:", "misapa:", "goto finala", "  goto misapa"})
        EXPECT_FALSE(Has(l, line)) << line;
    EXPECT_EQ(m.Alt_Choice, 2);
    EXPECT_EQ(m.Appr_Kind, 1);
}

TEST(AdvAlternate, ArrivalSectionsInTheFlightsOrder) {
    MDL_FS m = Arrival_Held();
    const Lines l = Arrival(true, true, m);
    // The section heads, labels, legs and jumps in the order written.
    Lines order;
    // Keeps only the skeleton: section headings, recognised by their indent before the bracket,
    // lines starting with #, labels, and jumps with no indent or two blanks. A comment that ends
    // in a colon is not taken for a label.
    for (const std::string& s : l)
        if (s.rfind(";      [", 0) == 0 || s.rfind(";     [", 0) == 0 ||
            s.rfind(";    [", 0) == 0 || s.rfind("#", 0) == 0 ||
            (!s.empty() && s.back() == ':' && s[0] != ';') || s.rfind("goto", 0) == 0 ||
            s.rfind("  goto", 0) == 0)
            order.push_back(s);
    // The alternate's part starts after the destination's missed approach has jumped back. With an
    // alternate in use that jump is indented, "  goto final", whereas without one it is the plain
    // last command. The destination's #NAV has blanks after the bar because leg 3 was built
    // without an aid.
    EXPECT_EQ(order, (Lines{";      [LANDING]",
                            "#NAV 113.40|      ",
                            "  goto misap",
                            "  goto welcome",
                            "welcome:",
                            ";     [WELCOME]",
                            "misap:",
                            "#FIN 0",
                            "#LEG 5",
                            "  goto final",
                            "alternate:",
                            "#FIN 0",
                            "#LEG 7",
                            "#LEG 8",
                            ";      [LANDING - ALT]",
                            "#NAV 110.70|115.35",
                            "  goto misapa",
                            "  goto welcomea",
                            "welcomea:",
                            ";     [WELCOME]",
                            "misapa:",
                            "#FIN 0",
                            "#LEG 11",
                            "goto finala"}));
    EXPECT_EQ(Lines(l.end() - 2, l.end()), (Lines{"goto finala", ""}));
    EXPECT_EQ(m.Alt_Choice, 3);
    EXPECT_EQ(m.Appr_Kind, 11);
    // The model is shared by all sections, so it ends with what the last ones left: the unit of
    // the alternate's welcome and the app frequency of its missed approach.
    EXPECT_EQ(m.Atc_Unit, "LFPG");
    EXPECT_EQ(m.Com_Next, "5");
    EXPECT_EQ(m.Com_F, "ATC[125.82]");
    // The alternate's welcome names the alternate.
    EXPECT_TRUE(Has(l, "      scroll \"Welcome to PARIS CDG Airport - Taxi to Stand  \""));
}

} // namespace
} // namespace arrival_test

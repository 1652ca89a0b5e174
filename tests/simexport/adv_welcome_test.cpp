// The adventure's arrival after landing and its missed approach: the welcome and taxi texts,
// the three spoken sequences, the climb-out values, the go-around legs and the ending. Expected
// lines written out by hand.
#include <gtest/gtest.h>

#include "simexport/adventure/arrival/missed_approach.h"
#include "simexport/adventure/arrival/welcome.h"
#include "tests/simexport/arrival_fixture.h"

namespace arrival_test {
namespace {

using simexport::Arrival_Airport;
using simexport::MDL_FS;

// Builds an arrival whose route, target and gate flag vary by test while the rest stays fixed. The
// leg numbers count from 0 into the list of Missed_Legs: 2 is IAF01, 3 is FF28, 4 is RW28 and 6 is
// IAF01 again, so a change to that list has to be matched here.
Arrival_Airport Destination(const std::string& via, const std::string& to, bool gate) {
    Arrival_Airport a;
    a.record = Airport("EGLL", "LONDON HEATHROW");
    a.name = "LONDON HEATHROW";
    a.appr_start = 2;
    a.faf = 3;
    a.landing = 4;
    a.missed_end = 6;
    a.app = "119.20";
    // The missed-approach tests expect 280 from this box: the side letter is dropped and 28
    // becomes 280 degrees. FF28 carries the course 275, so the two sources can be told apart.
    a.rwy = "28R";
    a.via = via;
    a.to = to;
    a.gate = gate;
    return a;
}

// Each call starts with fresh output and a fresh model, so nothing carries over between cases. It
// also checks that the writer leaves the airport's ICAO code in Atc_Unit, which is the code the
// spoken welcome spells letter by letter.
Lines Welcome(const Arrival_Airport& a, bool fs2k = true) {
    Stand_Ins s(fs2k);
    MDL_FS m;
    simexport::Write_Welcome(a, m, s.out);
    EXPECT_EQ(m.Atc_Unit, "EGLL");
    return s.lines();
}

// The route "B<2" shows both uses of the marker: "<INNER>" in the scrolled text and the sound
// "inner" between "b" and "2" in the spoken one. The w1_ and w2_ sequences open with the welcome
// and the spelled airport code, while the w0_ answer starts straight at the taxi word.
TEST(AdvWelcome, GateRouteWithAnInnerMarker) {
    // The expected loop is driven by flags. The call clears fmess and sets rmess to 1, the pilot's
    // answer runs at rmess 2 and sets 3, and the parking brake moves xmess from 1 to 2, so the
    // goodbye is given once while the loop, still seeing a value other than zero, goes on.
    const Lines expected = {
        "; -------------------",
        ";     [WELCOME]",
        "; -------------------",
        "xmess=1",
        "gosub groundinit",
        "",
        "; *********************************************",
        "checkl=9",
        "scroll \"Press Ctrl+I for PARKING checklist..\"",
        "   wait 5",
        "; *********************************************",
        "",
        "while xmess       ; never ending!",
        "  if fmess=1 then",
        "    if scrollit then",
        "       gosub scrollair",
        "      scroll \"Welcome to LONDON HEATHROW Airport - Taxi to Gate A12 via B<INNER>2 \"",
        "    endif",
        "    play \"w5_hash\"",
        "    WAIT PLAY",
        "    if sayit=1 then",
        "      play \"w1_welct\"",
        "      WAIT PLAY",
        "      play \"w1_e\"",
        "      play \"w1_g\"",
        "      play \"w1_l\"",
        "      play \"w1_l\"",
        "      play \"w1_aptxi\"",
        "      play \"w1_gate\"",
        "      WAIT PLAY",
        "      play \"w1_a\"",
        "      play \"w1_1\"",
        "      play \"w1_2\"",
        "      WAIT PLAY",
        "      play \"w1_via\"",
        "      play \"w1_b\"",
        "      play \"w1_inner\"",
        "      play \"w1_2\"",
        "      WAIT PLAY",
        "    endif",
        "    if sayit=2 then",
        "      play \"w2_welct\"",
        "      WAIT PLAY",
        "      play \"w2_e\"",
        "      play \"w2_g\"",
        "      play \"w2_l\"",
        "      play \"w2_l\"",
        "      play \"w2_aptxi\"",
        "      play \"w2_gate\"",
        "      WAIT PLAY",
        "      play \"w2_a\"",
        "      play \"w2_1\"",
        "      play \"w2_2\"",
        "      WAIT PLAY",
        "      play \"w2_via\"",
        "      play \"w2_b\"",
        "      play \"w2_inner\"",
        "      play \"w2_2\"",
        "      WAIT PLAY",
        "    endif",
        "    fmess=0",
        "    rmess=1",
        "    gosub readback",
        "    wait 7,keypress",
        "  elseif rmess=2 then",
        "    if scrollit then",
        "      scroll \" - Taxiing to Gate A12 via B<INNER>2 \"",
        "       gosub scrollair",
        "      scroll",
        "    endif",
        "      play \"w0_aptxi\"",
        "      play \"w0_gate\"",
        "      WAIT PLAY",
        "      play \"w0_a\"",
        "      play \"w0_1\"",
        "      play \"w0_2\"",
        "      WAIT PLAY",
        "      play \"w0_via\"",
        "      play \"w0_b\"",
        "      play \"w0_inner\"",
        "      play \"w0_2\"",
        "      WAIT PLAY",
        "    gosub sayair0",
        "    rmess=3",
        "  endif",
        "  if parking_brakes and xmess=1 then",
        "    xmess=2",
        "    scroll \"  --  This concludes your ATC-controlled Flight - Good bye ! \"",
        "    WAIT PLAY",
        "    if sayit=1 then",
        "      play \"w1_endav\"",
        "      WAIT PLAY",
        "    else",
        "      play \"w2_endav\"",
        "      WAIT PLAY",
        "    endif",
        "    wait 8",
        "    scroll \"  >>> Choose other adventures or terminate this task with Ctrl+Q Key ...\"",
        ";    end",
        "  endif",
        "endwhile",
        "",
        "; -------------------------------------------",
        "; !!! end manually !!! ----------------------",
        "; -------------------------------------------",
        "",
        "",
    };
    EXPECT_EQ(Welcome(Destination("B<2", "A12", true)), expected);
}

// An empty route drops the whole " via " part, but an empty target keeps the blank after "Stand"
// or "Gate". These functions return the bare text; the blank before the closing quotation mark in
// the scroll lines of the script is added by the writer.
TEST(AdvWelcome, TextsOfTheTaxiInstruction) {
    const struct {
        std::string via, to;
        bool gate;
        std::string welcome, taxi;
    } cases[] = {
        // Only the first marker is spelled out in the texts.
        {"A<B>C", "5", false,
         "Welcome to LONDON HEATHROW Airport - Taxi to Stand 5 via A<INNER>B>C",
         " - Taxiing to Stand 5 via A<INNER>B>C"},
        {"A>B", "5", true, "Welcome to LONDON HEATHROW Airport - Taxi to Gate 5 via A<OUTER>B",
         " - Taxiing to Gate 5 via A<OUTER>B"},
        // No target: two blanks before " via ".
        {"B", "", false, "Welcome to LONDON HEATHROW Airport - Taxi to Stand  via B",
         " - Taxiing to Stand  via B"},
        {"", "A12", true, "Welcome to LONDON HEATHROW Airport - Taxi to Gate A12",
         " - Taxiing to Gate A12"},
        {"", "", false, "Welcome to LONDON HEATHROW Airport - Taxi to Stand ",
         " - Taxiing to Stand "},
    };
    // Both texts are checked from one airport, since they must agree on marker, target and route
    // and differ in their opening words.
    for (const auto& c : cases) {
        const Arrival_Airport a = Destination(c.via, c.to, c.gate);
        EXPECT_EQ(simexport::Welcome_Text(a), c.welcome) << c.via << "/" << c.to;
        EXPECT_EQ(simexport::Taxi_Text(a), c.taxi) << c.via << "/" << c.to;
    }
}

// In the first row the name stands behind the 160 columns and one blank, padded to 29 characters.
// In the second a name is put at column 21, over part of the slot's figures, and "<" takes the
// place of the blank after column 160; the name then comes from the record.
TEST(AdvWelcome, AirportNames) {
    std::string row = Put(std::string(160, ' '), 1, "EINN 202.2 001987 00.35 120");
    EXPECT_EQ(simexport::Alternate_Row_Name(row + " SHANNON" + std::string(22, ' ')), "SHANNON");
    // A record taken whole into the row keeps its own name.
    EXPECT_EQ(simexport::Alternate_Row_Name(Put(row, 21, "SHANNON INTL") + "<"), "SHANNON INTL");
    // A row that ends before either name position has to give an empty name.
    EXPECT_EQ(simexport::Alternate_Row_Name("EINN"), "");
    EXPECT_EQ(simexport::Record_Name(Airport("EIDW", "DUBLIN")), "DUBLIN");
}

// The prefix picks the speaker and, with it, the form of the sequence: the results below have the
// welcome and the spelled EGLL for w2_ but not for w0_, although the same code is passed in both
// times.
Lines Voice(const Arrival_Airport& a, const std::string& voice, bool fs2k = true) {
    Stand_Ins s(fs2k);
    simexport::Welcome_Voice(a, "EGLL", voice, s.out);
    return s.lines();
}

// Letters become lower-case sound names, and a WAIT PLAY closes each group: taxi word with stand,
// then target, then route. The target "1 2" therefore gives the sounds 1 and 2 alone, whereas the
// blank in "A<B C>" gives "w0_ ".
TEST(AdvWelcome, SpokenSequencesSkipBlanksOfTheTargetOnly) {
    // Both markers are spoken; a blank of the route is a sound of its own.
    EXPECT_EQ(Voice(Destination("A<B C>", "1 2", false), "w0_"),
              (Lines{"      play \"w0_aptxi\"", "      play \"w0_ramp\"", "      WAIT PLAY",
                     "      play \"w0_1\"", "      play \"w0_2\"", "      WAIT PLAY",
                     "      play \"w0_via\"", "      play \"w0_a\"", "      play \"w0_inner\"",
                     "      play \"w0_b\"", "      play \"w0_ \"", "      play \"w0_c\"",
                     "      play \"w0_outer\"", "      WAIT PLAY"}));
    // Without target and route only the taxi word and the stand; FS98 without WAIT.
    EXPECT_EQ(
        Voice(Destination("", "", false), "w2_", false),
        (Lines{"      play \"w2_welct.wav\"", "      play \"w2_e.wav\"", "      play \"w2_g.wav\"",
               "      play \"w2_l.wav\"", "      play \"w2_l.wav\"", "      play \"w2_aptxi.wav\"",
               "      play \"w2_ramp.wav\""}));
}

TEST(AdvWelcome, Fs98HasNoWaitLines) {
    const Lines l = Welcome(Destination("B<2", "A12", true), false);
    // The search is case-sensitive on purpose of the result: the lower-case "wait 5" and "wait
    // 7,keypress" lines are timed pauses that do not count as WAIT lines.
    for (const std::string& s : l) EXPECT_EQ(s.find("WAIT"), std::string::npos) << s;
    EXPECT_TRUE(Has(l, "    play \"w5_hash.wav\""));
    EXPECT_TRUE(Has(l, "      play \"w1_endav.wav\""));
}

// The plan of the landing tests: departure, waypoint, approach start, final fix, runway,
// a missed-approach leg and the approach start again.
Lines Missed_Legs() {
    // The tests change these legs by index: 3 for the frequency, 5 for the level and restriction,
    // 6 for the last identifier. Keep the order, and keep IAF01 at both 2 and 6, because the
    // go-around leaves out its last leg when that is the approach start.
    return {Leg().track("DEP").ident("EGLL"), Leg().ident("WPT1"), Leg().ident("IAF01"),
            Leg().track("N28").ident("FF28").freq("113.40").course("275"),
            // Neither leg-line columns 130-132 (record 80-82, the waypoint key) nor record
            // columns 100-102, which on an airport line hold its elevation, carry a heading.
            Leg().track("N28").ident("RW28").course("001").at(130, "999"),
            Leg().ident("MA1").rec(124, "040"), Leg().ident("IAF01")};
}

// The values held before the missed approach differ from those the plan gives, so a test can see
// whether each was replaced or kept: 110.30 against 113.40, 275 against 280, 20 against 40. The
// transition altitude 060 is the fallback for the cleared altitude.
MDL_FS Missed_Held() {
    MDL_FS m;
    m.Obs_H1 = "275";
    m.Nav_Q1 = "110.30";
    m.Adf_Q = "0";
    m.Clr_Alt = "20";
    m.Trans_Alt = "060";
    return m;
}

// The model is passed by reference because the writer both reads the held values and stores new
// ones, which the tests look at afterwards. The legs are a copy, so a caller may change its own
// list for each case.
Lines Missed(const Arrival_Airport& a, MDL_FS& m, Lines legs = Missed_Legs(), bool fs2k = true) {
    Stand_Ins s(fs2k, std::move(legs));
    simexport::Write_Missed_Approach(a, s.calls, m, s.out);
    return s.lines();
}

// Traces every value to its source: NAV1 from leg 3, the heading from the runway box and the
// cleared altitude from leg 5, whose "040" is written as 40. The transition altitude keeps its
// leading zero and stays 060.
TEST(AdvMissed, DestinationMissedApproachWhole) {
    MDL_FS m = Missed_Held();
    Lines expected = {"misap:", "",      "navq1=113.40", "obsh1=280", "adfq=0",
                      "h=280",  "o=280", "ahdg=280",     "clralt=40"};
    expected.insert(expected.end(), Climb_Out_2k().begin(), Climb_Out_2k().end());
    for (const char* l :
         {"; ----------------------", ";   Back to Approach", "; ----------------------",
          "comnext=5", "comf=ATC[119.20]", "gosub comset", "", "navtyp=4", "transalt=060", "",
          // The approach start that ends the list is flown by the approach.
          "#FIN 0", "#LEG 5"})
        expected.push_back(l);
    EXPECT_EQ(Missed(Destination("", "", false), m), expected);
    // The model must end with the same values as the lines just written, otherwise script and held
    // state would drift apart.
    EXPECT_EQ(m.Obs_H1, "280");
    EXPECT_EQ(m.Nav_Q1, "113.40");
    EXPECT_EQ(m.Clr_Alt, "40");
    EXPECT_EQ(m.Com_Next, "5");
    EXPECT_EQ(m.Com_F, "ATC[119.20]");
}

// The go-around is cleared to the missed approach's own level (the leg list's, columns 21-23 of
// its first line), never below the altitude of an "at or above" turn there; a line without a
// level keeps its restriction, and one without either the transition altitude.
TEST(AdvMissed, TheGoAroundIsClearedToItsOwnLevelNeverBelowAnAtOrAboveTurn) {
    const struct Case {
        std::string level, mark, restriction, clralt;
    } cases[] = {
        {"030", "+", "010", "30"},  {"030", "+", "050", "50"}, {"030", " ", "030", "30"},
        {"040", " ", "   ", "40"},  {"000", " ", "040", "40"}, {"000", "+", "010", "10"},
        {"000", " ", "000", "060"},
    };
    // With "030" and a "+" turn the higher value wins: 010 gives 30 and 050 gives 50. At level
    // "000" the restriction stands alone, so "+" with 010 gives 10, and when both are zero the
    // result is 060.
    for (const Case& c : cases) {
        Lines legs = Missed_Legs();
        // Index 5 is the first leg after the runway at 4. The mark sits in record column 123,
        // directly in front of the three digits of the restriction.
        legs[5] = Leg().ident("MA1").at(21, c.level).rec(123, c.mark).rec(124, c.restriction).row;
        MDL_FS m = Missed_Held();
        const Lines l = Missed(Destination("", "", false), m, legs);
        EXPECT_TRUE(Has(l, "clralt=" + c.clralt)) << c.level << c.mark << c.restriction;
        EXPECT_EQ(m.Clr_Alt, c.clralt) << c.level << c.mark << c.restriction;
    }
}

// The exact sound names are pinned: on FS98 the w0_ go-around sound carries ".wav" twice and the
// w2_ one once. A change to how the ending is added shows up here.
TEST(AdvMissed, Fs98KeepsTheDoubledSoundEnding) {
    MDL_FS m = Missed_Held();
    const Lines l = Missed(Destination("", "", false), m, Missed_Legs(), false);
    EXPECT_TRUE(Has(l, "      play \"w0_ga.wav.wav\""));
    EXPECT_TRUE(Has(l, "        play \"w2_ga.wav\""));
    EXPECT_FALSE(Has(l, "WAIT PLAY"));
    EXPECT_FALSE(Has(l, "        WAIT PLAY"));
}

// The runway box comes first ("09" gives 90), then the held course, and a held "0" leaves out the
// h, o and ahdg lines. A frequency of 200.00 already counts as ADF, while 113.40 reaches NAV1 only
// when the runway box gives a heading.
TEST(AdvMissed, HeadingAndFrequencyOfTheLegBeforeTheRunway) {
    // The heading is the runway box's; the runway leg's elevation "001" is never taken for one.
    const struct {
        std::string rwy, freq, held_obs;
        Lines lines; // from "navq1=" to "clralt="
    } cases[] = {
        {"28R",
         "113.40",
         "275",
         {"navq1=113.40", "obsh1=280", "adfq=0", "h=280", "o=280", "ahdg=280"}},
        {"09", "113.40", "275", {"navq1=113.40", "obsh1=90", "adfq=0", "h=90", "o=90", "ahdg=90"}},
        // A blank frequency changes neither.
        {"28R",
         "      ",
         "275",
         {"navq1=110.30", "obsh1=280", "adfq=0", "h=280", "o=280", "ahdg=280"}},
        // An ADF frequency always goes to the ADF.
        {"",
         "350.00",
         "275",
         {"navq1=110.30", "obsh1=275", "adfq=350.00", "h=275", "o=275", "ahdg=275"}},
        {"28R",
         "200.00",
         "275",
         {"navq1=110.30", "obsh1=280", "adfq=200.00", "h=280", "o=280", "ahdg=280"}},
        // Below 200 only with a heading.
        {"",
         "113.40",
         "275",
         {"navq1=110.30", "obsh1=275", "adfq=0", "h=275", "o=275", "ahdg=275"}},
        // No heading and none held: no heading lines.
        {"", "113.40", "0", {"navq1=110.30", "obsh1=0", "adfq=0"}},
    };
    for (const auto& c : cases) {
        Lines legs = Missed_Legs();
        // The frequency field is six characters wide from column 14, so six blanks wipe the 113.40
        // set by Missed_Legs.
        legs[3] = Put(legs[3], 14, c.freq);
        MDL_FS m = Missed_Held();
        m.Obs_H1 = c.held_obs;
        Arrival_Airport a = Destination("", "", false);
        a.rwy = c.rwy;
        const Lines l = Missed(a, m, legs);
        // The slice starts at the frequency the model holds after the call, so it also ties the
        // model to the written line. It stops before clralt=40, which leg 5 gives in every case.
        Lines got = Slice(l, "navq1=" + m.Nav_Q1, "clralt=40");
        EXPECT_EQ(got, c.lines) << c.rwy << "/" << c.freq;
    }
}

TEST(AdvMissed, AltitudeOfTheLegAfterTheRunway) {
    for (const auto& [field, clr] : std::vector<std::pair<std::string, std::string>>{
             {"040", "40"}, {"000", "060"}, {"   ", "060"}, {"125", "125"}}) {
        Lines legs = Missed_Legs();
        // Leg-line columns run 50 ahead of record columns, so 174 is record column 124, the
        // restriction. Zero and blank both count as none and give 060, while "125" has no leading
        // zero to lose.
        legs[5] = Put(legs[5], 174, field);
        MDL_FS m = Missed_Held();
        const Lines l = Missed(Destination("", "", false), m, legs);
        EXPECT_TRUE(Has(l, "clralt=" + clr)) << field;
        EXPECT_EQ(m.Clr_Alt, clr) << field;
    }
}

// Legs are written from the one after the runway up to missed_end: landing 4 and end 6 give 5 and
// 6, or just 5 when leg 6 is IAF01, the approach start. With the runway as last leg, or an end of
// -1, no leg follows.
TEST(AdvMissed, GoAroundLegs) {
    const struct {
        int landing, missed_end;
        std::string last_ident;
        Lines legs;
    } cases[] = {
        {4, 6, "IAF01", {"#FIN 0", "#LEG 5"}},
        {4, 6, "MA2", {"#FIN 0", "#LEG 5", "#LEG 6"}},
        // The runway leg is the last leg.
        {6, 6, "RW28", {"#FIN 0"}},
        {4, -1, "IAF01", {"#FIN 0"}},
    };
    for (const auto& c : cases) {
        Lines legs = Missed_Legs();
        // The five blanks clear what is left of the old identifier; without them "MA2" written
        // over "IAF01" would leave "01" behind it.
        legs[6] = Put(legs[6], 8, c.last_ident + "     ");
        Arrival_Airport a = Destination("", "", false);
        a.landing = c.landing;
        a.missed_end = c.missed_end;
        MDL_FS m = Missed_Held();
        const Lines l = Missed(a, m, legs);
        EXPECT_EQ(Slice(l, "#FIN 0"), c.legs) << c.landing << "/" << c.last_ident;
    }
}

// Without an alternate the script jumps straight back to the approach and the alternate slot stays
// at 2. With one, altnstatus lets the first missed approach return to "final" and the next one run
// on into the alternate part.
TEST(AdvMissed, EndingWithoutAndWithAnAlternate) {
    Stand_Ins none(true, Missed_Legs());
    MDL_FS m = Missed_Held();
    m.Alt_Choice = 2;
    m.Appr_Kind = 1;
    simexport::Write_Missed_Ending(none.calls, -1, m, none.out);
    EXPECT_EQ(none.lines(), (Lines{"goto final", ""}));
    EXPECT_EQ(m.Alt_Choice, 2);

    Lines legs = Missed_Legs();
    // The added line becomes index 7, the landing leg passed below. Its track "I07L" is what gives
    // approach kind 11.
    legs.push_back(Leg().track("I07L").ident("RW07L"));
    Stand_Ins alt(true, legs);
    alt.calls.alternate_record = Airport("LFPG", "PARIS CDG");
    simexport::Write_Missed_Ending(alt.calls, 7, m, alt.out);
    EXPECT_EQ(alt.lines(),
              (Lines{"if altnstatus<2 then", "  altnstatus=2", "  goto final", "endif", "",
                     "; *************************************", ";          A L T E R N A T E !",
                     "; *************************************", ""}));
    // The model is shared by all calls in this test, so the slot moves from 2 to 3 here and the
    // kind from 1 to 11.
    EXPECT_EQ(m.Alt_Choice, 3);
    EXPECT_EQ(m.Appr_Kind, 11);
    // An alternate runway leg of no known kind, or none.
    for (int landing : {6, -1}) {
        // Leg 6 has no track set, and -1 names no leg at all. Either way the kind must be 0 and
        // the 11 of the call before must not linger.
        simexport::Write_Missed_Ending(alt.calls, landing, m, alt.out);
        EXPECT_EQ(m.Appr_Kind, 0) << landing;
    }
}

} // namespace
} // namespace arrival_test

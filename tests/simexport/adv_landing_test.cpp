// The adventure's final approach and landing at the destination, and the COM change after
// landing: expected lines written out by hand.
#include <gtest/gtest.h>

#include "simexport/adventure/arrival/landing.h"
#include "tests/simexport/arrival_fixture.h"

namespace arrival_test {
namespace {

using simexport::Arrival_Airport;
using simexport::MDL_FS;

// Departure, a waypoint, the approach start, the final fix, the runway, a missed-approach leg
// and the approach start once more.
Lines Plan_Legs() {
    // The seven legs have indices 0 to 6, and the marks set in `Destination` point into them:
    // approach start 2, final fix 3, runway 4, end of the missed approach 6. Inserting or moving a
    // leg means changing those marks as well.
    return {Leg().track("DEP").ident("EGLL"),
            Leg().ident("WPT1"),
            Leg().ident("IAF01"),
            Leg()
                .track("N28")
                .ident("FF28")
                .freq("113.40")
                .position("05128500-0002780000020")
                .course("275")
                .altitude("02500")
                .aid("110.30"),
            Leg().track("N28").ident("RW28").course("278"),
            Leg().ident("MA1").rec(124, "040"),
            Leg().ident("IAF01")};
}

Arrival_Airport Destination() {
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

// State as it stands before the landing is written. Course 123 and altitude 50 differ from the 275
// and 20 that the final fix yields, so a test can tell a kept value from a replaced one.
MDL_FS Held(int appr_kind = 1) {
    MDL_FS m;
    m.Appr_Kind = appr_kind;
    m.Obs_H1 = "123";
    m.Clr_Alt = "50";
    m.Trans_Alt = "060";
    m.Com_Next = "2";
    m.Com_F = "119.200";
    return m;
}

// `m` comes by reference because `Write_Landing` changes it and the tests read it afterwards. The
// legs come by value, so each case can alter its own set.
Lines Landing(const Arrival_Airport& a, MDL_FS& m, bool fs2k = true, Lines legs = Plan_Legs()) {
    Stand_Ins s(fs2k, std::move(legs));
    simexport::Write_Landing(a, s.calls, m, s.out);
    return s.lines();
}

// Opening of the landing loop up to its `Else`, for a test that has to show which line follows
// directly.
const Lines kLoop = {
    "gosub wpinit",        "fmess=1",     "while final<6", "  gosub radio",
    "  If On_ground Then", "    final=6", "  Else",
};

TEST(AdvLanding, NonPrecisionApproachWithAPositionedFinalFixAndACrossing) {
    Arrival_Airport a = Destination();
    a.cross = "09L";
    const Lines lib = {"; crossing library", "crossdes:"};
    a.crossdes = &lib;
    MDL_FS m = Held();
    // The final fix supplies the values: its two frequencies form the #NAV line, and its course
    // 275 is used rather than the runway leg's 278. Its position has no decimal points: 05128500
    // is written as 051.28500 and -00027800 as -000.27800. The crossing runway "09L" is split into
    // crwy=09 and clcr=1, and the library lines come last.
    const Lines expected = {
        "; ---------------------",
        ";      [LANDING]",
        "; ---------------------",
        "#NAV 113.40|110.30",
        "obsh1=275",
        "clralt=20",
        "o=275",
        "j=1",
        "final=2",
        "gosub wpinit",
        "fmess=1",
        "while final<6",
        "  gosub radio",
        "  If On_ground Then",
        "    final=6",
        "  Else",
        "    if j>-1 then",
        "      h=radial(051.28500,-000.27800)",
        "    endif",
        "    If final=3 Then",
        "      j=0",
        "      comnext=3",
        "      comf=ATC[118.70]",
        "      gosub comset",
        ";       *********************************************",
        "        checkl=7",
        "        scroll \"Press Ctrl+I for FINAL checklist..\"",
        "        wait 5",
        ";       *********************************************",
        "      final=4",
        "      navtyp=5",
        "      rmess=0",
        "      kmess=2",
        "      fmess=2",
        "    endif",
        "  endif",
        "  gosub finchek",
        "  gosub finout",
        "  if chaton then",
        "    on navtyp gosub cht0, cht0, cht2, cht3, cht4, cht5, cht6, cht7",
        "  endif",
        "endwhile",
        "",
        "if final=8 then",
        "  goto misap",
        "endif",
        "",
        "; *********************************************",
        "checkl=8",
        "scroll \"Press Ctrl+I for AFTER LANDING checklist..\"",
        "   wait 5",
        "; *********************************************",
        "",
        "play \"w5_bye; \"",
        "WAIT PLAY",
        "navtyp=7",
        "gosub touchdown",
        "    ",
        "",
        "if crosscond=1 then",
        "  goto welcome",
        "endif",
        "",
        "; -------------------",
        ";    [CROSSDES]",
        "; -------------------",
        "crwy=09",
        "clcr=1",
        "; crossing library",
        "crossdes:",
    };
    EXPECT_EQ(Landing(a, m), expected);
    // Course and cleared altitude are not only written as lines; the held state has to end up with
    // the same values.
    EXPECT_EQ(m.Obs_H1, "275");
    EXPECT_EQ(m.Clr_Alt, "20");
    // The tower's frequency in the loop is not the held COM value.
    EXPECT_EQ(m.Com_Next, "2");
    EXPECT_EQ(m.Com_F, "119.200");
}

TEST(AdvLanding, FinalFixAtTheRunwayOrUnsetKeepsTheHeldCourse) {
    // Index 4 makes the final fix the runway leg itself and -1 means no final fix. In both cases
    // the #NAV, obsh1 and clralt lines are absent and `o` takes the held 123.
    for (int faf : {4, -1}) {
        Arrival_Airport a = Destination();
        a.faf = faf;
        MDL_FS m = Held();
        const Lines l = Landing(a, m);
        Lines expected = {"; ---------------------",
                          ";      [LANDING]",
                          "; ---------------------",
                          "o=123",
                          "j=0",
                          "final=2"};
        // The tower hand-off must follow the loop's opening at once, which shows that no radial
        // block was written between them.
        expected.insert(expected.end(), kLoop.begin(), kLoop.end());
        expected.push_back("    If final=3 Then");
        EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(expected.size())), expected)
            << faf;
        EXPECT_EQ(m.Obs_H1, "123") << faf;
        EXPECT_EQ(m.Clr_Alt, "50") << faf;
    }
}

TEST(AdvLanding, ApproachKindLines) {
    // Kinds 11 and 12 leave out the clralt line and start with j=0; kind 10 writes it and starts
    // with j=1. Kind 0 starts at j=-1 and final=3, so the script's `If final=3` branch runs on the
    // first airborne pass.
    const struct {
        int kind;
        std::string position; // of the final fix
        Lines head;           // after the section head
        bool radial;
    } cases[] = {
        // ILS kinds I and L: no cleared altitude even with one at the fix.
        {11,
         "05128500-0002780000020",
         {"#NAV 113.40|110.30", "obsh1=275", "o=275", "j=0", "final=2"},
         true},
        {12,
         "05128500-0002780000020",
         {"#NAV 113.40|110.30", "obsh1=275", "o=275", "j=0", "final=2"},
         true},
        {10,
         "05128500-0002780000020",
         {"#NAV 113.40|110.30", "obsh1=275", "clralt=20", "o=275", "j=1", "final=2"},
         true},
        // A final fix without a position: no radial guidance.
        {5, "", {"#NAV 113.40|110.30", "obsh1=275", "clralt=20", "o=275", "j=0", "final=2"}, false},
        // A kind outside the list: the loop starts at the tower hand-off.
        {0,
         "05128500-0002780000020",
         {"#NAV 113.40|110.30", "obsh1=275", "clralt=20", "o=275", "j=-1", "final=3"},
         true},
    };
    for (const auto& c : cases) {
        Lines legs = Plan_Legs();
        // Position columns start at 100 and are 22 wide; filling them with blanks takes the
        // position away and leaves the leg's other fields alone.
        legs[3] = Put(legs[3], 100, c.position.empty() ? std::string(22, ' ') : c.position);
        MDL_FS m = Held(c.kind);
        const Lines l = Landing(Destination(), m, true, legs);
        // The first three lines are the section head, the same for each kind, so the comparison
        // starts behind them.
        EXPECT_EQ(Lines(l.begin() + 3, l.begin() + 3 + static_cast<long>(c.head.size())), c.head)
            << c.kind;
        EXPECT_EQ(Has(l, "      h=radial(051.28500,-000.27800)"), c.radial) << c.kind;
        // The radial block depends on the fix having a position, not on the start value of `j`:
        // kind 0 still gets it, though j=-1 keeps its condition false at first.
        EXPECT_EQ(Has(l, "    if j>-1 then"), c.radial) << c.kind;
    }
}

TEST(AdvLanding, ClearedAltitudeFromFourDigitsOfTheField) {
    // The altitude is cut down to whole thousands of feet and held in hundreds: 02500 gives 20,
    // 12345 gives 120, and 00800 gives 0.
    const struct {
        std::string field, clr_alt;
        bool line;
    } cases[] = {{"02500", "20", true},
                 {"00800", "0", false},
                 {"03500", "30", true},
                 {"     ", "0", false},
                 {"12345", "120", true}};
    for (const auto& c : cases) {
        Lines legs = Plan_Legs();
        legs[3] = Put(legs[3], 174, c.field);
        MDL_FS m = Held();
        const Lines l = Landing(Destination(), m, true, legs);
        EXPECT_EQ(m.Clr_Alt, c.clr_alt) << c.field;
        // A result of 0 writes no clralt line, yet the held value is still replaced: it goes from
        // "50" to "0".
        EXPECT_EQ(Has(l, "clralt=" + c.clr_alt), c.line) << c.field;
    }
}

TEST(AdvLanding, CrossingAfterLanding) {
    const Lines lib = {"; lib"};
    // The runway number is padded to two digits, so "9C" gives crwy=09. The suffix sets clcr: L is
    // 1, C is 2, none is 0.
    const struct {
        std::string cross;
        Lines tail; // after "  goto welcome", "endif", ""
    } cases[] = {
        {"09L",
         {"; -------------------", ";    [CROSSDES]", "; -------------------", "crwy=09", "clcr=1",
          "; lib"}},
        {"9C",
         {"; -------------------", ";    [CROSSDES]", "; -------------------", "crwy=09", "clcr=2",
          "; lib"}},
        {"27",
         {"; -------------------", ";    [CROSSDES]", "; -------------------", "crwy=27", "clcr=0",
          "; lib"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Arrival_Airport a = Destination();
        a.cross = c.cross;
        // The library is set in all four cases, so the empty crossing shows that the runway alone
        // decides whether the section is written.
        a.crossdes = &lib;
        MDL_FS m = Held();
        Lines expected = {"if crosscond=1 then", "  goto welcome", "endif", ""};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Slice(Landing(a, m), "if crosscond=1 then"), expected) << c.cross;
    }
}

TEST(AdvLanding, Fs98HasNoWaitAndEndsTheSoundNamesInWav) {
    MDL_FS m = Held();
    const Lines l = Landing(Destination(), m, false);
    // The FS98 ending is put after the complete sound name, including its semicolon and blank. The
    // slice stops before its end line.
    EXPECT_EQ(Slice(l, "play \"w5_bye; .wav\"", "if crosscond=1 then"),
              (Lines{"play \"w5_bye; .wav\"", "navtyp=7", "gosub touchdown", "    ", ""}));
    EXPECT_FALSE(Has(l, "WAIT PLAY"));
}

TEST(AdvLanding, ComAfterLanding) {
    // The apron frequency is tried first and the ground frequency second; both "0" and an empty
    // text count as none. With neither, only the label and blank lines are written and the held
    // COM values stay. Otherwise the state keeps the whole text "ATC[121.90]", not just the
    // number.
    const struct {
        std::string apn, grd;
        Lines lines;
        std::string com_next, com_f;
    } cases[] = {
        {"121.90",
         "121.70",
         {"", "welcome:", "", "; --------------------", ";      COM-APR", "; --------------------",
          "comnext=6", "comf=ATC[121.90]", "gosub comset", ""},
         "6",
         "ATC[121.90]"},
        {"0",
         "121.70",
         {"", "welcome:", "", "; --------------------", ";      COM-GRD", "; --------------------",
          "comnext=7", "comf=ATC[121.70]", "gosub comset", ""},
         "7",
         "ATC[121.70]"},
        {"",
         "121.70",
         {"", "welcome:", "", "; --------------------", ";      COM-GRD", "; --------------------",
          "comnext=7", "comf=ATC[121.70]", "gosub comset", ""},
         "7",
         "ATC[121.70]"},
        {"0", "0", {"", "welcome:", "", ""}, "2", "119.200"},
    };
    for (const auto& c : cases) {
        Arrival_Airport a = Destination();
        a.apn = c.apn;
        a.grd = c.grd;
        MDL_FS m = Held();
        Stand_Ins s(true, Plan_Legs());
        // Called directly, without the landing before it. The `welcome:` label it writes is the
        // target of the landing's `goto welcome`, so it must appear even when no frequency is
        // known.
        simexport::Write_Landed_Com(a, s.calls, m, s.out);
        EXPECT_EQ(s.lines(), c.lines) << c.apn << "/" << c.grd;
        EXPECT_EQ(m.Com_Next, c.com_next);
        EXPECT_EQ(m.Com_F, c.com_f);
    }
}

TEST(AdvLanding, RunwayLegsAtTheListsEndOrUnsetMarksGiveNoCrash) {
    // The legs end at index 6, so 6 is the last leg, 7 lies one past the end and -1 is unset. The
    // final fix mark follows one below, which also tries -2.
    for (int landing : {6, 7, -1}) {
        Arrival_Airport a = Destination();
        a.faf = landing - 1;
        a.landing = landing;
        MDL_FS m = Held();
        const Lines l = Landing(a, m);
        // Only the missed-approach jump is checked, as a sign that the landing was written through
        // to its part after the loop.
        EXPECT_TRUE(Has(l, "  goto misap")) << landing;
    }
}

} // namespace
} // namespace arrival_test

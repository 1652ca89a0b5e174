// The adventure script's frame, line by line: the name, the head, the declarations, the first
// and running values, the library copy with its markers and the flight subroutines. Expected
// lines are written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/segment/calc_row_fields.h"
#include "simexport/adventure/frame/adv_random.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/frame/library_copy.h"
#include "simexport/adventure/frame/script_frame.h"

namespace {

using simexport::Adv_Plan;
using simexport::Adv_Script;
using Lines = std::vector<std::string>;

// A text put at 1-based column `col` of a row of blanks `width` long.
std::string At(std::string row, int col, const std::string& text) {
    // Columns count from 1, so `col - 1` is the string index. The row is widened first because
    // `replace` throws when its start lies past the end.
    if (row.size() < static_cast<std::size_t>(col - 1) + text.size())
        row.resize(static_cast<std::size_t>(col - 1) + text.size(), ' ');
    // As many characters go out as come in, so later columns keep their place: "ZURICH" at column
    // 21 overwrites indices 20 to 25 only.
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

// An airport record: ICAO 1-4, name 21-48, transition altitude 130-134, frequency 144-149.
std::string Frame_Airport(const std::string& icao, const std::string& name, const std::string& ta,
                          const std::string& freq) {
    // Texts are not cut to their field: one that is too long runs into the columns behind it, and
    // an empty one leaves the field blank.
    std::string r = At(std::string(160, ' '), 1, icao);
    r = At(r, 21, name);
    r = At(r, 130, ta);
    return At(r, 144, freq);
}

// Flight header: code from column 1, number from 7, name from 68. The 90 columns leave 23 for the
// name; a longer one widens the row.
std::string Header(const std::string& code, const std::string& number, const std::string& name) {
    return At(At(At(std::string(90, ' '), 1, code), 7, number), 68, name);
}

// Base flight, returned by value so that a test can change single fields without affecting another
// test.
Adv_Plan Plan() {
    Adv_Plan p;
    p.FLIGHT = Header("SWR", "0123", "SWISS");
    p.ACFT = "A320";
    p.FLEET = "HB-IJA";
    p.DEPAPT = Frame_Airport("LSZH", "ZURICH", "05000", "      ");
    p.DESAPT = Frame_Airport("EGLL", "LONDON HEATHROW", "06000", "      ");
    p.Cruise_FL = "350";
    return p;
}

// The number counts as a value: "0123" gives 123, while blanks or a letter among the digits
// ("12A4") give 0. A leading blank in the code is dropped and "/" becomes "_", so "A/B" with
// "0007" ends as A_B_7.
TEST(AdvFrame, NameFromTheFlightHeader) {
    const struct {
        std::string code, number, name;
    } cases[] = {{"SWR", "0123", "SWR_123"}, {"SWR", "0000", "SWR_0"}, {"TVA", "12A4", "TVA_0"},
                 {" LH", "0400", "LH_400"},  {"A/B", "0007", "A_B_7"}, {"SWR", "    ", "SWR_0"}};
    for (const auto& c : cases)
        EXPECT_EQ(simexport::Adv_Name_Of(Header(c.code, c.number, "")), c.name) << c.code;
}

TEST(AdvFrame, HeadForBothTargets) {
    Adv_Plan p = Plan();
    Adv_Script fs2k(true);
    simexport::Write_Head(p, "SWR_123", fs2k);
    const Lines expected2k = {
        "TITLE \"SWR_123 - LSZH to EGLL\"",
        "description \"ATC-Controlled Flight from ZURICH\"",
        "description \" to LONDON HEATHROW\"",
        "description \" - Cruise Alt : FL350 - Aircraft : A320 / REG. : HB-IJA\"",
        "description \" -- generated with XVK_FS2003 V 1.0.0 by the Travenor flight planning "
        "suite\"",
        "",
        ""};
    EXPECT_EQ(fs2k.lines(), expected2k);

    // The alternate adds one description line, and only the ICAO code of its record shows there,
    // not the name.
    p.Alt_Choice = 1;
    p.ALTAPT = Frame_Airport("LFPG", "PARIS CDG", "", "");
    Adv_Script fs98(false);
    simexport::Write_Head(p, "SWR_123", fs98);
    // Inserting at index 3 moves the cruise line to 4 and the generator line to 5, which is why
    // element 5 is then replaced by the FS98 wording with its closing " & ".
    Lines expected98 = expected2k;
    expected98.insert(expected98.begin() + 3, "description \" Alternate: LFPG\"");
    expected98[5] = "description \" -- generated with XVK_FS2003 V 1.0.0 by the Travenor flight "
                    "planning suite & \"";
    EXPECT_EQ(fs98.lines(), expected98);
}

TEST(AdvFrame, DeclarationBlock) {
    Adv_Script out(true);
    simexport::Write_Declarations(out);
    const Lines& l = out.lines();
    // A wrong count has to stop the test here, since the checks below read by index. The 104 lines
    // are three of section head, 100 declarations and a closing blank.
    ASSERT_EQ(l.size(), 104u);
    EXPECT_EQ(l[0], "; ======");
    EXPECT_EQ(l[1], "; [INIT]");
    EXPECT_EQ(l[2], "; ======");
    EXPECT_EQ(l[3], "DECLARE clralt       ; cleared Altitude (FL)");
    EXPECT_EQ(l[14], "DECLARE comnext      ; neuer Comtyp   ; 0=Center 1=Dep 2=App 3=Tower 4=AFIS");
    // Blanks at the end of a remark belong to the expected line; trimming them breaks this check
    // and several below.
    EXPECT_EQ(l[18], "DECLARE crwy         ; Cross RWY ");
    EXPECT_EQ(l[29], "DECLARE rep          ; Flag Repeat      ");
    EXPECT_EQ(l[39], "DECLARE obsh1        ; Obs1 -   ");
    EXPECT_EQ(l[42], "DECLARE adfq         ; ADF  -   ");
    EXPECT_EQ(l[57], "DECLARE rc           ; Course Readback       ");
    EXPECT_EQ(l[102], "DECLARE acfttype     ; XVK Aircraft Type (LSMH)");
    EXPECT_EQ(l[103], "");
    // "DECLARE " takes 8 characters and the name is padded to 13, which puts the semicolon at
    // index 21. The size is asserted first because reading that index needs 22 characters.
    for (std::size_t i = 3; i < 103; ++i) {
        ASSERT_GE(l[i].size(), 22u) << i;
        EXPECT_EQ(l[i].substr(0, 8), "DECLARE ") << i;
        EXPECT_EQ(l[i][21], ';') << l[i];
    }
}

TEST(AdvFrame, FirstValues) {
    Adv_Plan p = Plan();
    p.Chk_E = 2; // a greyed box
    p.Chk_scroll = 1;
    p.Chk_chatMain = 0;
    p.Chk_Alert = 1;
    Adv_Script out(true);
    simexport::Write_First_Values(p, 0, 1, out);
    // The order counts as well as the values: `scrollit` copies `scrollmode` and so has to come
    // after its assignment. The failure flag passed in is written unchanged, here 1 and in the
    // second call -1.
    const Lines expected = {"acfttype=0",
                            "crualt=35000",
                            "checkl=-1",
                            "failflag=1",
                            "tstatus=2",
                            "scrollmode=1",
                            "scrollit=scrollmode",
                            "chaton=0",
                            "alert=1",
                            "",
                            "; ----------------------------------",
                            "gosub init"};
    EXPECT_EQ(out.lines(), expected);
    // The level is in hundreds of feet and is written as a plain number: "350" gives 35000, "090"
    // gives 9000 without the leading zero.
    p.Cruise_FL = "090";
    Adv_Script low(true);
    simexport::Write_First_Values(p, 1, -1, low);
    EXPECT_EQ(low.lines()[1], "crualt=9000");
    EXPECT_EQ(low.lines()[3], "failflag=-1");
}

TEST(AdvFrame, FailureChoiceAndTheRandomizedOne) {
    // `ADD_FAILURE` records the failure and carries on, so it can be used in a lambda that returns
    // a double; `FAIL` works only in functions returning void.
    auto never = []() -> double {
        ADD_FAILURE() << "a choice that needs no draw drew one";
        return 0;
    };
    for (int index : {-1, 0, 1, 2}) EXPECT_EQ(simexport::Fail_Flag(index, never), index);
    // The draws sit on both sides of each limit: below 0.25 gives flag 1, from 0.25 to just under
    // 0.5 gives 2, and the upper half gives 0.
    const struct {
        double r;
        int flag;
    } draws[] = {{0.0, 1}, {0.2499, 1}, {0.25, 2}, {0.4999, 2}, {0.5, 0}, {0.9999, 0}};
    for (const auto& d : draws)
        EXPECT_EQ(simexport::Fail_Flag(3, [&] { return d.r; }), d.flag) << d.r;
}

// Nothing seeds the sequence (no clock, no start count): every start draws the numbers of the
// generator's own first state, the first three written out here, and a hundred more in [0, 1).
TEST(AdvFrame, RandomSequenceIsTheSameAtEveryStart) {
    simexport::Adv_Random a;
    // Dividing a 32-bit number by 2^32 is exact in a double, so equality needs no tolerance. The
    // first draw comes to about 0.8147.
    for (double first : {3499211612.0, 581869302.0, 3890346734.0})
        EXPECT_EQ(a.Rnd(), first / 4294967296.0);
    for (int i = 0; i < 100; ++i) {
        const double r = a.Rnd();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

// The departure clearance: the transition altitude, but never above the level the first leg is
// flown at, so the climb-out is never cleared down (KBOS 18000 ft, the SID at 150).
TEST(AdvFrame, TheDepartureIsClearedNoHigherThanItsFirstLeg) {
    // Altitudes are in feet, levels in hundreds: 18000 ft is 180, so a first leg at 250 leaves the
    // clearance at 180 and one at 150 lowers it to 150. Without a leg level the transition
    // altitude stands, without a transition altitude the leg level, and without both the cruise
    // level 350. A missing transition altitude is reported as "50", not "050".
    const struct Case {
        std::string ta, first_level, clr, trans;
    } cases[] = {
        {"18000", "150", "150", "180"}, {"18000", "180", "180", "180"},
        {"18000", "250", "180", "180"}, {"18000", "   ", "180", "180"},
        {"05000", "030", "030", "050"}, {"     ", "030", "030", "50"},
        {"     ", "   ", "350", "50"},
    };
    for (const Case& c : cases) {
        Adv_Plan p = Plan();
        p.DEPAPT = Frame_Airport("KBOS", "BOSTON LOGAN", c.ta, "      ");
        p.Cruise_FL = "350";
        // All but the level stays blank in this row, so the result cannot come from another of its
        // columns.
        std::string first(204, ' ');
        shared::calc::put(first, shared::calc::Level, c.first_level);
        p.First_Leg = first;
        const simexport::Adv_Running r = simexport::Running_Values(p);
        EXPECT_EQ(r.Clr_Alt, c.clr) << c.ta << " " << c.first_level;
        EXPECT_EQ(r.Trans_Alt, c.trans) << c.ta << " " << c.first_level;
    }
}

TEST(AdvFrame, RunningValues) {
    struct Case {
        const char* what;
        std::string ta, cruise, course, srwy, apt_freq, sid;
        bool has_sid;
        std::string clr, trans, obs, nav, adf;
    };
    // `course`: the departure record's columns 100-102, its longest runway, which the first leg
    // line (the departure airport line) repeats at its record columns 100-102: no course.
    // A first departure point: its own frequency at 194, the row's frequency at 14.
    auto sid = [](const std::string& rec, const std::string& row) {
        return At(At(std::string(200, ' '), 194, rec), 14, row);
    };
    // The course is the runway's two leading digits with a 0 added: "22R" gives 220, but "L27" and
    // an empty runway give "0". A point's "  385 " goes to the ADF value with its blanks kept,
    // while 114.20 goes to NAV; whatever is not found is "0".
    const std::vector<Case> cases = {
        {"TA 5000", "05000", "350", "101", "27", "113.55", "", false, "050", "050", "270", "113.55",
         "0"},
        {"runway 22R", "05000", "350", "101", "22R", "      ", "", false, "050", "050", "220", "0",
         "0"},
        {"TA 6000", " 6000", "090", "   ", "09L", "      ", "", false, "060", "060", "090", "0",
         "0"},
        {"no TA, cruise 090", "     ", "090", "   ", "", "      ", "", false, "090", "50", "0", "0",
         "0"},
        {"runway letter first", "     ", "350", "101", "L27", "      ", "", false, "350", "50", "0",
         "0", "0"},
        {"NDB of the first point", "05000", "350", "   ", "", "      ", sid("  385 ", "      "),
         true, "050", "050", "0", "0", "  385 "},
        {"row frequency", "05000", "350", "   ", "", "      ", sid("      ", "114.20"), true, "050",
         "050", "0", "114.20", "0"},
        {"SID list empty", "05000", "350", "   ", "", "      ", "", false, "050", "050", "0", "0",
         "0"},
    };
    for (const Case& c : cases) {
        Adv_Plan p = Plan();
        p.DEPAPT = Frame_Airport("LSZH", "ZURICH", c.ta, c.apt_freq);
        p.Cruise_FL = c.cruise;
        // The 101 put here must not turn up as a course: the first case expects 270 from runway
        // 27, and "L27" expects "0" although 101 is present.
        p.DEPAPT = At(p.DEPAPT, 100, c.course);
        p.SRWY = c.srwy;
        p.First_SID = c.sid;
        p.Has_SID = c.has_sid;
        const simexport::Adv_Running r = simexport::Running_Values(p);
        EXPECT_EQ(r.Atc_Unit, "LSZH") << c.what;
        EXPECT_EQ(r.Clr_Alt, c.clr) << c.what;
        EXPECT_EQ(r.Trans_Alt, c.trans) << c.what;
        EXPECT_EQ(r.Obs_H1, c.obs) << c.what;
        EXPECT_EQ(r.Nav_Q1, c.nav) << c.what;
        EXPECT_EQ(r.Nav_Q2, c.nav) << c.what;
        EXPECT_EQ(r.Adf_Q, c.adf) << c.what;
    }
}

// The class letter is at column 43, behind 42 filler characters. L and S give 0, M and H give 1,
// and text after the letter has no effect.
TEST(AdvFrame, AircraftSizeClass) {
    const std::string head(42, 'x');
    EXPECT_EQ(simexport::Acft_Type_Of(head + "L"), 0);
    EXPECT_EQ(simexport::Acft_Type_Of(head + "S rest"), 0);
    EXPECT_EQ(simexport::Acft_Type_Of(head + "M"), 1);
    EXPECT_EQ(simexport::Acft_Type_Of(head + "H"), 1);
    EXPECT_EQ(simexport::Acft_Type_Of(head), 0); // shorter than 43: as "L"
}

Lines Copy(const Lines& lib, const std::string& via, const std::string& to, bool in_force,
           bool fs2k = true) {
    Adv_Script out(fs2k);
    simexport::Copy_Markers(lib, {via, to, in_force}, out);
    return out.lines();
}

TEST(AdvLibrary, MarkersInForce) {
    // Both markers on one line: the scroll line only.
    EXPECT_EQ(Copy({"x $VIA @1VIA"}, "A1", "B", true), Lines{"      scroll \" via A1 to B \","});
    // The marker line is replaced whole, so its own indentation is lost. An empty second text also
    // leaves out the " to " part.
    EXPECT_EQ(Copy({"  $VIA"}, "A 1", "", true), Lines{"      scroll \" via A 1 \","});
    // The digit in the marker selects the voice, here the prefix w1_. Letters are played one by
    // one in lower case and "<" as "inner".
    const Lines inner = {"      play \"w1_via\"", "      play \"w1_a\"", "      play \"w1_inner\"",
                         "      WAIT PLAY"};
    EXPECT_EQ(Copy({"@1VIA"}, "A<", "", true), inner);
    EXPECT_EQ(Copy({"$VIA"}, "A<", "", true), Lines{"      scroll \" via A<INNER> \","});
    // With both marks present only "<" is spelled out and the earlier ">" stays as it is; a lone
    // ">" becomes <OUTER>.
    EXPECT_EQ(Copy({"$VIA"}, "B>C<", "", true), Lines{"      scroll \" via B>C<INNER> \","});
    EXPECT_EQ(Copy({"$VIA"}, "B>", "", true), Lines{"      scroll \" via B<OUTER> \","});
    // The blank is skipped in the sounds; "<" in the to text has no sound of its own.
    const Lines voice2 = {"      play \"w2_via\"", "      play \"w2_a\"",  "      play \"w2_1\"",
                          "      WAIT PLAY",       "      play \"w2_to\"", "      play \"w2_b\"",
                          "      play \"w2_<\"",   "      WAIT PLAY"};
    EXPECT_EQ(Copy({"@2VIA"}, "A 1", "B <", true), voice2);
    // Indentation is compared too: in voice 0 "via" and the spelled characters stand four blanks
    // in, while "outer" and "to" stand six.
    const Lines voice0 = {"    play \"w0_via\"", "    play \"w0_k\"",    "      play \"w0_outer\"",
                          "      WAIT PLAY",     "      play \"w0_to\"", "    play \"w0_2\"",
                          "      WAIT PLAY"};
    EXPECT_EQ(Copy({"@0VIA"}, "K>", "2", true), voice0);
    const Lines fs98 = {"      play \"w1_via.wav\"", "      play \"w1_a.wav\"",
                        "      play \"w1_to.wav\"", "      play \"w1_b.wav\""};
    EXPECT_EQ(Copy({"@1VIA"}, "A", "B", true, false), fs98);
    // A marker needs its "$", or "@" and a digit; a bare "VIA" is ordinary text and is copied
    // while the markers are in force.
    EXPECT_EQ(Copy({"keep via", "VIA lower"}, "A", "", true), (Lines{"keep via", "VIA lower"}));
}

// When the markers are not in force the match is wider: capital "VIA" anywhere drops the line,
// even in "NOVIA here", while "taxi via A" stays. `Copy_Plain` passes on all six lines.
TEST(AdvLibrary, MarkersNotInForceDropEveryVIALine) {
    const Lines lib = {"start", "$VIA", "taxi via A", "@1VIA", "NOVIA here", "end"};
    EXPECT_EQ(Copy(lib, "A", "B", false), (Lines{"start", "taxi via A", "end"}));
    Adv_Script plain(true);
    simexport::Copy_Plain(lib, plain);
    EXPECT_EQ(plain.lines(), lib);
}

TEST(AdvFrame, TailWithAndWithoutAFlightNumber) {
    Adv_Script out(true);
    simexport::Write_Tail(Header("SWR", "0123", "SWISS   "), out);
    Lines expected = {"",
                      "; ----------------------------------",
                      ";            SUB FLIGHT",
                      "; ----------------------------------",
                      "",
                      "scrollair:",
                      "  scroll \"SWISS 123 \",",
                      "return",
                      ""};
    // Voices 0 to 2 get one subroutine each, speaking 0123 as 1, 2, 3. With eight lines per voice
    // the tail has 9 + 3 * 8 + 2 = 35 lines.
    for (int v = 0; v < 3; ++v) {
        const std::string n = std::to_string(v);
        for (std::string l :
             {"sayair" + n + ":", "  play \"w" + n + "__swr\"", "  play \"w" + n + "_1\"",
              "  play \"w" + n + "_2\"", "  play \"w" + n + "_3\"", std::string("  WAIT PLAY"),
              std::string("return"), std::string("")})
            expected.push_back(l);
    }
    expected.push_back("; end");
    expected.push_back("");
    EXPECT_EQ(out.lines(), expected);

    Adv_Script zero(false);
    // Number 0000 counts as no number: the name is shown alone and only the airline's sound is
    // played. FS98 also has no WAIT PLAY, which leaves four lines per voice.
    simexport::Write_Tail(Header("SWR", "0000", "SWISS"), zero);
    const Lines& z = zero.lines();
    EXPECT_EQ(z[6], "  scroll \"SWISS\",");
    const Lines sayair0 = {"sayair0:", "  play \"w0__swr.wav\"", "return", ""};
    EXPECT_EQ(Lines(z.begin() + 9, z.begin() + 13), sayair0);
    EXPECT_EQ(z.size(), 9u + 3 * 4 + 2);
}

} // namespace

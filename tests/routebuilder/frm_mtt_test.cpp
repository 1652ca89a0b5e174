// Frm_MTT: presets, wind-source rules, OK and Cancel in both modes, and the options stage as
// the autorouter shows it.
#include "mtt_fixture.h"

#include "routebuilder/tracks/mtt_options.h"
#include "routebuilder/tracks/mtt_presets.h"
#include "shared/text/columns.h"

namespace routebuilder_test {
namespace {

// A preset line in the file's columns: name 1-23, filter 24, each part 20 columns from 26.
std::string Preset(const std::string& name, char filter, const std::string& p1,
                   const std::string& p2, const std::string& p3) {
    // The name is padded or cut to 23 columns, so the filter lands in column 24 and the first part
    // in column 26. A full part has four fields of 5 columns: "350  290  440  1000 " is maximum
    // level, minimum level, speed and distance.
    std::string l = name;
    l.resize(23, ' ');
    return l + filter + ' ' + p1 + p2 + p3;
}
const std::string kNarrow =
    Preset("NARROW", ' ', "350  290  440  1000 ", "370  310  450  2000 ", "390  330  450");
const std::string kHigh =
    Preset("WIDE", 'H', "350  310  470  2000 ", "370  330  480  3000 ", "390  350  485");
const std::string kLow =
    Preset("PROP", 'L', "250  170  270  0300 ", "270  190  275  0600 ", "270  190  275");

class MttDialog : public MttTest {
protected:
    void Presets(const std::string& data) { Write(root_ / "CONFIG" / "MTT.CFG", data); }
    std::vector<std::string> Boxes() {
        std::vector<std::string> r;
        for (int i = 0; i < 3; ++i) {
            r.push_back(m().Txt_MaxFL(i).Text());
            r.push_back(m().Txt_MinFL(i).Text());
            r.push_back(m().Txt_SPD(i).Text());
            r.push_back(m().Txt_DIST(i).Text());
        }
        return r;
    }
    // The great-circle path of a route `nm` long on the equator with one item a 500 NM step.
    void Path(double nm) {
        s().gc_ref_dist = nm;
        t().Lst_GCSel.Clear();
        std::string first(42, ' ');
        shared::Put_Cols(first, 1, 22, Mtt_Block(0, 0));
        t().Lst_GCSel.AddItem(first);
        // The last step is cut to the route's end. For 1200 NM the items lie at 0, 500, 1000 and
        // 1200, as the loop still runs for 1500 < 1700; for 1000 NM it stops after 1000, so no leg
        // of zero length arises.
        for (double at = 500; at < nm + 500; at += 500) {
            std::string l(50, ' ');
            shared::Put_Cols(l, 1, 22, Mtt_Block(0, std::min(at, nm) / kNmPerDegree));
            t().Lst_GCSel.AddItem(l);
        }
    }
    // Shows the options stage; `act` plays the user's part while the dialog is up.
    bool Options(std::function<void()> act) {
        // This closure runs when the dialog is shown modally. If act leaves the dialog open, as
        // after a refused OK, it is cancelled here so that MTT_Options can return.
        host().queue_modal([this, act](ui::Form& f) {
            EXPECT_EQ(&f, &m());
            act();
            if (f.Visible()) m().Cmd_Cancel.Value(true);
        });
        return routebuilder::MTT_Options(prg(), m());
    }
};

TEST_F(MttDialog, APresetFillsTheProfileAndTheAirwayLevelFilter) {
    // The four presets are divided by CRLF, LF and CR, and the last has no line end, so one load
    // covers each kind of ending.
    Presets(kNarrow + "\r\n" + kHigh + "\n" + kLow + "\r" + "SHORT                  H 330  2");
    // Set before loading, as a mark: the presets bring no third distance, and 777 must still be
    // there after each choice.
    m().Txt_DIST(2).Text("777");
    m().Load();
    EXPECT_TRUE(m().Cbo_ACFTType.Enabled());
    EXPECT_EQ(Rows(m().Cbo_ACFTType),
              (std::vector<std::string>{kNarrow, kHigh, kLow, "SHORT                  H 330  2"}));
    EXPECT_EQ(m().Cbo_ACFTType.ListIndex(), 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"350", "290", "440", "1000", "370", "310", "450",
                                                 "2000", "390", "330", "450", "777"}));
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbChecked);
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbChecked);

    // H ticks the high airways and clears the low ones, L does the reverse, and the blank filter
    // of the first preset left both ticked.
    m().Cbo_ACFTType.ListIndex(1);
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbChecked);
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbUnchecked);
    m().Cbo_ACFTType.ListIndex(2);
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbUnchecked);
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbChecked);
    EXPECT_EQ(m().Txt_SPD(2).Text(), "275");

    // A short line leaves the later boxes empty; the third distance is never filled.
    m().Cbo_ACFTType.ListIndex(3);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"330", "2", "", "", "", "", "", "", "", "", "", "777"}));
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbUnchecked);
}

TEST_F(MttDialog, AMissingOrEmptyPresetFileLeavesTheListDisabled) {
    // The pass without a file comes first, before this test has written one. Each pass makes and
    // starts a new program, so the list cannot hold entries from the pass before.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        Make();
        prg().start();
        if (empty) Presets("");
        m().Load();
        EXPECT_FALSE(m().Cbo_ACFTType.Enabled());
        EXPECT_EQ(m().Cbo_ACFTType.ListCount(), 0);
        EXPECT_EQ(m().Txt_MaxFL(0).Text(), "");
    }
}

TEST_F(MttDialog, LoadTakesTheNewestWindFileAndTheTimeOfDay) {
    // No upper-wind file: the manual database, both wind boxes clear.
    m().Load();
    EXPECT_EQ(s().mtt_uwx, "MANUAL.UWB");
    EXPECT_EQ(m().Chk_UWX.Value(), ui::vbUnchecked);
    EXPECT_EQ(m().Chk_Zero.Value(), ui::vbUnchecked);
    EXPECT_FALSE(m().Chk_MTT.Enabled());
    m().Unload();

    // The name with the latest date and hour is taken: 18U comes after 00U on the same day.
    // MANUAL.UWB is written as well, but stays out of the list and is no longer the choice.
    Uniform("20261215.00U", 5, 0, 0);
    Uniform("20261215.18U", 5, 0, 0);
    Uniform("MANUAL.UWB", 5, 0, 0);
    m().Load();
    EXPECT_EQ(Rows(m().File1), (std::vector<std::string>{"20261215.00U", "20261215.18U"}));
    EXPECT_EQ(s().mtt_uwx, "20261215.18U");
    EXPECT_EQ(m().Chk_UWX.Value(), ui::vbChecked);
    EXPECT_EQ(m().Txt_DepTime.Text().size(), 5u);
    EXPECT_EQ(m().Txt_DepTime.Text()[2], '.');
    EXPECT_EQ(m().Lbl_Date.Caption().size(), 10u);

    // Any text in the departure time: leaving it only shows today's date again.
    m().Lbl_Date.Caption("");
    m().Txt_DepTime.Text("\x80\xff garbage");
    m().Txt_DepTime_LostFocus();
    EXPECT_EQ(m().Lbl_Date.Caption().size(), 10u);
}

TEST_F(MttDialog, TheWindSourceRules) {
    Uniform("20261215.00U", 5, 0, 0);
    // A path of exactly 2000 NM is long enough for "Proceed MTT", one of 1999.9 is not. The same
    // steps run on both sides of that limit, with a new program for each.
    for (const double gc : {1999.9, 2000.0}) {
        SCOPED_TRACE(gc);
        const int proceed = gc >= 2000 ? ui::vbChecked : ui::vbUnchecked;
        Make();
        prg().start();
        s().gc_ref_dist = gc;
        m().Load();

        // No file chosen: "Use actual UWX Data" cannot be cleared.
        m().Chk_UWX.Value(ui::vbUnchecked);
        EXPECT_EQ(m().Chk_UWX.Value(), ui::vbChecked);

        // A file chosen becomes the source: both boxes clear.
        m().File1.ListIndex(0);
        EXPECT_EQ(m().Chk_UWX.Value(), ui::vbUnchecked);
        EXPECT_EQ(m().Chk_Zero.Value(), ui::vbUnchecked);
        EXPECT_EQ(m().Chk_MTT.Value(), proceed);
        EXPECT_EQ(m().Chk_MTT.Enabled(), gc >= 2000);

        m().Chk_UWX.Value(ui::vbChecked);
        EXPECT_EQ(m().Chk_MTT.Value(), proceed);
        EXPECT_EQ(m().Chk_MTT.Enabled(), gc >= 2000);

        // Zero wind disables the other two and keeps their ticks; clearing it ticks UWX.
        m().Chk_Zero.Value(ui::vbChecked);
        EXPECT_FALSE(m().Chk_UWX.Enabled());
        EXPECT_FALSE(m().Chk_MTT.Enabled());
        EXPECT_EQ(m().Chk_UWX.Value(), ui::vbChecked);
        EXPECT_EQ(m().Chk_MTT.Value(), proceed);
        // UWX is set to clear while zero wind is still on, and zero wind is taken off after that.
        // UWX must end up ticked all the same, while "Proceed MTT" is enabled again on the long
        // route alone.
        m().Chk_UWX.Value(ui::vbUnchecked);
        m().Chk_Zero.Value(ui::vbUnchecked);
        EXPECT_TRUE(m().Chk_UWX.Enabled());
        EXPECT_EQ(m().Chk_UWX.Value(), ui::vbChecked);
        EXPECT_EQ(m().Chk_MTT.Value(), proceed);
        EXPECT_EQ(m().Chk_MTT.Enabled(), gc >= 2000);
    }
}

TEST_F(MttDialog, OkSetsTheLevelAndWithoutProceedMttTheLegsOfThePath) {
    Presets(kNarrow + "\r\n");
    m().Load();
    // With zero wind each leg keeps its ground length, which gives the plain numbers 500, 500 and
    // 200 below.
    m().Chk_Zero.Value(ui::vbChecked);
    s().mtt_tas = 123;

    // No path, or one already evaluated: only the level.
    t().Lst_GCSel.Clear();
    m().Txt_MaxFL(0).Text("349.5");
    m().Cmd_OK.Value(true);
    EXPECT_EQ(s().mtt_fl, 350);
    EXPECT_EQ(s().mtt_tas, 123);
    Path(1500);
    std::string first = t().Lst_GCSel.List(0);
    // Text in columns 32 to 36 of the first item marks the path as evaluated. OK then takes the
    // new level 330 but must leave the rows and the speed alone.
    shared::Put_Cols(first, 32, 36, "01234");
    t().Lst_GCSel.List(0, first);
    const auto before = Rows(t().Lst_GCSel);
    m().Txt_MaxFL(0).Text("330");
    m().Cmd_OK.Value(true);
    EXPECT_EQ(s().mtt_fl, 330);
    EXPECT_EQ(s().mtt_tas, 123);
    EXPECT_EQ(Rows(t().Lst_GCSel), before);

    // Not evaluated, "Proceed MTT" clear: every leg but the first item's.
    Path(1200);
    // Part 1 ends at 1000 NM, so 1200 NM reaches part 2 and its speed 450 counts. The items at
    // 500, 1000 and 1200 get legs of 500, 500 and 200; the first item has no leg and stays blank.
    m().Cmd_OK.Value(true);
    EXPECT_EQ(s().mtt_tas, 450); // the route reaches part 2
    const auto rows = Rows(t().Lst_GCSel);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(shared::Cols(rows[0], 32, 36), "     ");
    EXPECT_EQ(shared::Cols(rows[1], 32, 36), "00500");
    EXPECT_EQ(shared::Cols(rows[2], 32, 36), "00500");
    EXPECT_EQ(shared::Cols(rows[3], 32, 36), "00200");
    EXPECT_FALSE(m().Visible());

    Path(900); // within part 1
    m().Cmd_OK.Value(true);
    EXPECT_EQ(s().mtt_tas, 440);
}

TEST_F(MttDialog, OkRefusesAProfileWithoutSpeedWhereTheRouteFlies) {
    struct Case {
        double gc;
        const char* speeds[3];
        int refused_part; // 0: accepted
    };
    // The distances entered below add up: part 1 ends at 1000 NM and part 2 at 1000 + 2000 = 3000.
    // At exactly these lengths the next part is not needed, half a mile more needs its speed. Zero
    // and text both count as no speed.
    for (const Case& c : {Case{500, {"0", "450", "450"}, 1}, Case{500, {"abc", "", ""}, 1},
                          Case{1000, {"440", "", ""}, 0}, Case{1000.5, {"440", "0", "450"}, 2},
                          Case{3000, {"440", "450", ""}, 0}, Case{3000.5, {"440", "450", ""}, 3},
                          Case{5000, {"440", "450", "450"}, 0}}) {
        SCOPED_TRACE(c.gc);
        Path(c.gc);
        host().clear_boxes();
        s().mtt_fl = 0;
        const bool kept = Options([&] {
            m().Txt_MaxFL(0).Text("350");
            m().Txt_DIST(0).Text("1000");
            m().Txt_DIST(1).Text("2000");
            for (int i = 0; i < 3; ++i) m().Txt_SPD(i).Text(c.speeds[i]);
            m().Chk_Zero.Value(ui::vbChecked);
            m().Cmd_OK.Value(true);
            EXPECT_EQ(m().Visible(), c.refused_part != 0);
        });
        if (c.refused_part == 0) {
            EXPECT_TRUE(kept);
            EXPECT_TRUE(host().boxes().empty());
            EXPECT_EQ(s().mtt_fl, 350);
            continue;
        }
        EXPECT_FALSE(kept); // the test cancelled the dialog that stayed open
        ASSERT_EQ(host().boxes().size(), 1u);
        EXPECT_NE(host().boxes()[0].text.find("Part " + std::to_string(c.refused_part)),
                  std::string::npos);
        // A refusal comes before the legs are written, so columns 32 to 36 of the second item are
        // still blank.
        EXPECT_EQ(shared::Cols(t().Lst_GCSel.List(1), 32, 36), "     ");
    }
}

TEST_F(MttDialog, TheOptionsStageAndTheResultButtons) {
    Presets(kNarrow + "\r\n");
    for (const double gc : {1999.9, 2000.0}) {
        SCOPED_TRACE(gc);
        Path(gc);
        bool ok = Options([&] {
            // Both lengths show as 2000, since the label is rounded; the rule for "Proceed MTT"
            // uses the unrounded value, and 1999.9 stays too short.
            EXPECT_EQ(m().Lbl_GCD.Caption(), "2000");
            EXPECT_EQ(m().Lbl_STATUS.Caption(), "Select MTT - Options .. ");
            EXPECT_EQ(m().Cmd_OK.Caption(), "&O K");
            EXPECT_EQ(m().Cmd_Cancel.Caption(), "&Cancel");
            EXPECT_TRUE(m().Cmd_Cancel.Visible());
            EXPECT_FALSE(m().Cmd_RestGC.Visible());
            EXPECT_EQ(m().Chk_MTT.Value(), gc < 2000 ? ui::vbUnchecked : ui::vbChecked);
            EXPECT_EQ(m().Chk_MTT.Enabled(), gc >= 2000);
            m().Cmd_Cancel.Value(true);
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(m().Lbl_STATUS.Caption(), "");
    }

    // Zero wind keeps "Proceed MTT" disabled on a long route; OK leads on to the result.
    m().Chk_Zero.Value(ui::vbChecked);
    m().Lbl_ESAD.Caption("old");
    EXPECT_TRUE(Options([&] {
        EXPECT_EQ(m().Lbl_ESAD.Caption(), "");
        EXPECT_FALSE(m().Chk_MTT.Enabled());
        m().Cmd_OK.Value(true);
    }));
    // The same two buttons serve both stages: after an accepted OK they are relabelled, and a
    // click on them now answers for the result.
    EXPECT_EQ(m().Cmd_OK.Caption(), "&YES");
    EXPECT_EQ(m().Cmd_Cancel.Caption(), "&NO");

    // Result mode: YES keeps, NO sets the keep value to 0, Reset GDT runs and hides.
    s().mtt_stop = -1;
    // The value starts at -1 so that the two answers can be told apart: YES leaves it alone, NO
    // sets it to 0.
    m().Cmd_OK.Value(true);
    EXPECT_EQ(s().mtt_stop, -1);
    m().Cmd_Cancel.Value(true);
    EXPECT_EQ(s().mtt_stop, 0);
    int resets = 0;
    m().Reset_GDT = [&] { ++resets; };
    m().Show();
    m().Cmd_RestGC.Value(true);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(m().Visible());
}

TEST(MttPresets, LinesAndColumnsOfAnyBytes) {
    using routebuilder::tracks::preset_lines;
    using routebuilder::tracks::preset_of;
    EXPECT_TRUE(preset_lines("").empty());
    // CRLF is one line end, and so is a lone CR or LF. The blank line in the middle is kept, and
    // the LF at the end adds no further line.
    EXPECT_EQ(preset_lines("a\r\n\r\nb\rc\n"), (std::vector<std::string>{"a", "", "b", "c"}));
    const auto p = preset_of(kNarrow);
    EXPECT_EQ(p.filter, ' ');
    EXPECT_EQ(p.max_fl[2], "390");
    EXPECT_EQ(p.dist[1], "2000");
    // The literals are split because F and 0 are hex digits and would be read into the escape
    // before them. Column 25 is skipped even with a byte other than a blank in it, and bytes above
    // 127 pass through unchanged.
    const auto odd = preset_of(std::string(23, '\xe9') + "H\x80" + "F\xff" + "0");
    EXPECT_EQ(odd.filter, 'H');
    EXPECT_EQ(odd.max_fl[0], "F\xff"
                             "0");
    EXPECT_EQ(odd.speed[0], "");
    // The added text follows the last speed directly; the speed field ends after its own columns,
    // so 485 comes back without an x.
    const auto long_line = preset_of(kHigh + std::string(200, 'x'));
    EXPECT_EQ(long_line.speed[2], "485");
}

} // namespace
} // namespace routebuilder_test

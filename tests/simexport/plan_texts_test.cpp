// The simulator plan's title and description, the departure position and the boxes' handlers.
#include "tests/simexport/plan_fixture.h"

namespace fs_test {
namespace {

// Drives the plan window through its controls and checks the texts it derives from them. Label
// captions and boxes 1 to 6 feed the title and box 0, the full description, while the position
// list with its runway and position boxes feeds box 5. Tests rebuild these by calling
// Make_PLN_Desc, by moving the focus away, by choosing a list entry or by loading a plan. PlanTest
// supplies the window and the loading helpers.
class TextsTest : public PlanTest {
protected:
    void Boxes_Of_The_Example() {
        w().Lbl_DEPAPT.Caption("EDDF   FRA          FRANKFURT MAIN");
        w().Lbl_DESAPT.Caption("KJFK   JFK          NEW YORK KENNEDY");
        w().Lbl_ACFT.Caption("B747-400");
        // Entry i - 1 goes into box i, so "XY123" lands in box 1 and the empty remark in box 6.
        // Box 0 is left out because it receives the result.
        const char* boxes[] = {"XY123", "ALPHA to BRAVO", "0930", "350", "at GATE A 12", ""};
        for (int i = 1; i <= 6; ++i) w().Txt_PLN_Desc(i).Text(boxes[i - 1]);
    }
    // Focus into `box`, then away to the list: the box's lost-focus handler runs.
    void Leave(ui::Control& box) {
        box.SetFocus();
        // The focus needs somewhere else to go, otherwise the box would never lose it.
        w().LstFPL.SetFocus();
    }
};

TEST_F(TextsTest, TitleAndDescriptionOfTheExample) {
    Boxes_Of_The_Example();
    w().Make_PLN_Desc();
    EXPECT_EQ(w().Txt_PLN_Title.Text(), "XY123 - EDDF to KJFK");
    // The parts are boxes 1 to 4, the aircraft caption, then box 5. The empty box 6 adds neither a
    // separator nor "REM.".
    EXPECT_EQ(w().Txt_PLN_Desc(0).Text(), "XY123 - ALPHA to BRAVO - Departure Time 0930 - "
                                          "Flightlevel 350 - B747-400 - at GATE A 12");
    // A remark goes last; an emptied box leaves its separators.
    w().Txt_PLN_Desc(6).Text("HEAVY");
    w().Txt_PLN_Desc(2).Text("");
    // Leaving box 6 rebuilds from all the boxes, so the emptied box 2 shows up as well.
    Leave(w().Txt_PLN_Desc(6));
    EXPECT_EQ(w().Txt_PLN_Desc(0).Text(), "XY123 -  - Departure Time 0930 - Flightlevel 350 - "
                                          "B747-400 - at GATE A 12 - REM. HEAVY");
}

TEST_F(TextsTest, AirportLabelsGiveAtMostFourCharacters) {
    Boxes_Of_The_Example();
    w().Lbl_DEPAPT.Caption("AB");
    w().Lbl_DESAPT.Caption("");
    w().Make_PLN_Desc();
    // A caption shorter than four characters is taken whole, and an empty one leaves the title
    // ending in "to " with its blank.
    EXPECT_EQ(w().Txt_PLN_Title.Text(), "XY123 - AB to ");
}

TEST_F(TextsTest, DeparturePosition) {
    Boxes_Of_The_Example();
    w().Txt_SRWY.Text("");
    // Going through 1 makes the selection of 0 a real change, whatever entry was chosen before.
    w().Cbo_Pos.ListIndex(1);
    w().Cbo_Pos.ListIndex(0);
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at Runway ");
    w().Txt_SRWY.Text("07L");
    w().Cbo_Pos.user_choose(1);
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at PARKING");
    w().Txt_Pos.Text("B 7");
    w().Cbo_Pos.user_choose(2);
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at GATE B 7");
    // Choosing a position rewrites box 0 along with box 5, without any box being left.
    EXPECT_EQ(w().Txt_PLN_Desc(0).Text(), "XY123 - ALPHA to BRAVO - Departure Time 0930 - "
                                          "Flightlevel 350 - B747-400 - at GATE B 7");
    w().Cbo_Pos.user_choose(0);
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at Runway 07L");
}

TEST_F(TextsTest, PositionBoxIsNormalisedWhenLeft) {
    // A leading letter is upper-cased and split by one blank from its number, which loses leading
    // zeros and whatever follows its digits: "b 07" becomes "B 7". Text that starts with no letter
    // stays as typed, so " 5" gives two blanks after GATE.
    const struct {
        const char* typed;
        const char* box;
        const char* pos; // box 5 afterwards; "-" for unchanged
    } cases[] = {
        {"a12", "A 12", "at GATE A 12"},
        {"b 07", "B 7", "at GATE B 7"},
        {"C12D", "C 12", "at GATE C 12"},
        // No exponent: the letter ends the number.
        {"C12D5", "C 12", "at GATE C 12"},
        {"d1e3", "D 1", "at GATE D 1"},
        {"ab", "AB", "-"},
        {" 5", " 5", "at GATE  5"},
        {"12", "12", "at GATE 12"},
        {"", "", "at GATE"},
    };
    // Entry 2 is the gate, which every rewritten box 5 below names.
    w().Cbo_Pos.ListIndex(2);
    for (const auto& c : cases) {
        // The marker shows whether leaving rewrote box 5: "ab" is upper-cased in its own box, yet
        // the marker survives.
        w().Txt_PLN_Desc(5).Text("-");
        w().Txt_Pos.Text(c.typed);
        Leave(w().Txt_Pos);
        EXPECT_EQ(w().Txt_Pos.Text(), c.box) << c.typed;
        EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), c.pos) << c.typed;
    }
}

TEST_F(TextsTest, EnterMovesTheFocusAlongTheBoxes) {
    // The chain ends on this button, so it is enabled before the walk starts.
    w().Cmd_FS2K_Pref.Enabled(true);
    w().Txt_Pos.SetFocus();
    w().user_key_down(13);
    EXPECT_TRUE(w().Txt_PLN_Desc(1).has_focus());
    for (int i = 2; i <= 6; ++i) {
        w().user_key_down(13);
        EXPECT_TRUE(w().Txt_PLN_Desc(i).has_focus()) << i;
    }
    w().user_key_down(13);
    EXPECT_TRUE(w().Cmd_FS2K_Pref.has_focus());
    // Other keys stay where they are.
    w().Txt_PLN_Desc(3).SetFocus();
    w().user_key_down(ui::vbKeyLeft);
    EXPECT_TRUE(w().Txt_PLN_Desc(3).has_focus());
}

TEST_F(TextsTest, LockedBoxesAndLeavingBoxZeroRebuildsNothing) {
    EXPECT_TRUE(w().Txt_PLN_Desc(0).Locked());
    EXPECT_TRUE(w().Txt_PLN_Title.Locked());
    Boxes_Of_The_Example();
    // Locked or not, the box accepts text set from code, which gives a marker that a rebuild would
    // overwrite.
    w().Txt_PLN_Desc(0).Text("kept");
    Leave(w().Txt_PLN_Desc(0));
    EXPECT_EQ(w().Txt_PLN_Desc(0).Text(), "kept");
    Leave(w().Txt_PLN_Desc(3));
    EXPECT_NE(w().Txt_PLN_Desc(0).Text(), "kept");
}

TEST_F(TextsTest, LoadFillsTheBoxesAndBuildsTheTexts) {
    // The runway entry is chosen before the load, so box 5 is filled from the loaded runway.
    w().Cbo_Pos.ListIndex(0);
    Open(Release(Main_Rows(), Alt_Rows()));
    EXPECT_EQ(w().Txt_PLN_Desc(1).Text(), "TVA52");
    EXPECT_EQ(w().Txt_PLN_Title.Text(), "TVA52 - KBOS to EIDW");
    EXPECT_EQ(w().Txt_PLN_Desc(2).Text(), "BOSTON LOGAN to DUBLIN");
    EXPECT_EQ(w().Txt_PLN_Desc(3).Text(), "22.30");
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at Runway 22R");
    EXPECT_EQ(w().Txt_PLN_Desc(0).Text(), "TVA52 - BOSTON LOGAN to DUBLIN - Departure Time 22.30 "
                                          "- Flightlevel 330 - A320-DEM-TVA - at Runway 22R");
    // After a load the blank before the position number stands even without one.
    w().Txt_Pos.Text("");
    w().Cbo_Pos.ListIndex(1);
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at PARKING");
    Open(Release(Main_Rows(), Alt_Rows()));
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at PARKING ");
    EXPECT_EQ(w().Txt_Sel_Flightplan.Text(), "");
}

// A route that names no departure runway (TVA 0061 from Keflavik): the runway the pilot types
// after the load is the one the description names, as the box shows it; a parking position
// chosen stays.
TEST_F(TextsTest, TheDescriptionFollowsTheRunwayTypedAfterTheLoad) {
    w().Cbo_Pos.ListIndex(0);
    std::vector<std::string> rows = Main_Rows();
    // Blanking both the mark and the number leaves the runway box empty after the load.
    calc::put(rows[0], calc::RunwayMark, "  ");
    calc::put(rows[0], calc::Runway, "   ");
    Open(Release(rows, Alt_Rows()));
    ASSERT_EQ(w().Txt_SRWY.Text(), "");
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at Runway ");
    // Typed into the adventure panel's box, which the pilot then leaves.
    ASSERT_TRUE(w().Txt_SRWY.on_lost_focus);
    w().Txt_SRWY.Text("1");
    w().Txt_SRWY.on_lost_focus();
    EXPECT_EQ(w().Txt_SRWY.Text(), "01");
    // Box 5 takes the padded "01", not the typed "1", so the box is normalised before the text is
    // built.
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at Runway 01");
    EXPECT_EQ(w().Txt_PLN_Desc(0).Text(), "TVA52 - BOSTON LOGAN to DUBLIN - Departure Time 22.30 "
                                          "- Flightlevel 330 - A320-DEM-TVA - at Runway 01");
    w().Txt_Pos.Text("A 12");
    w().Cbo_Pos.ListIndex(2);
    // With the gate chosen, a new runway must not replace the position in box 5.
    w().Txt_SRWY.Text("19");
    w().Txt_SRWY.on_lost_focus();
    EXPECT_EQ(w().Txt_PLN_Desc(5).Text(), "at GATE A 12");
}

} // namespace
} // namespace fs_test

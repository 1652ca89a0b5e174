// The property sheet: its pages, the boxes filled from the options, and the options switched
// through their menu commands on OK only.
#include <functional>
#include <string>
#include <vector>

#include "plotter/app/property_sheet.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

// Each test drives the real sheet inside a running frame and then compares menu check marks, which
// stand for the options. Menu commands are given by number; box numbers belong to their page, so
// 105 on page 4 and 105 on page 5 are different boxes.
class PropertySheetTest : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    bool Checked(int command) { return frame().MenuItem(command)->Checked(); }
    // Opens the sheet, lets `drive` work on it, then closes it with OK or Cancel.
    void RunSheet(const std::function<void(plotter::PropertySheet&)>& drive, bool ok) {
        // The handler is queued first because the command below opens the sheet, and the handler
        // then plays the user. It captures by reference, so it has to run before RunSheet returns.
        // Whatever `drive` reads is the state before OK or Cancel is clicked.
        host.queue_modal([&](ui::Form& form) {
            // The cast is unchecked: the next modal form to open has to be the property sheet.
            auto& sheet = static_cast<plotter::PropertySheet&>(form);
            drive(sheet);
            (ok ? sheet.OK : sheet.Cancel).user_click();
        });
        w().Command(51757);
    }
    // Every option's check mark, in the sheet's order.
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        // Pages count from 1. Boxes with command 0, or whose command has no menu item, are left
        // out, so an index here is not a box number; two results compare only as whole lists.
        for (int n = 1; n <= plotter::kPropPageCount; ++n)
            for (const plotter::PropBox& box : plotter::PropPageTable(n).boxes)
                if (box.command != 0 && frame().MenuItem(box.command))
                    marks.push_back(Checked(box.command));
        return marks;
    }
    static void Flip(plotter::PropertySheet& sheet, int page, int control) {
        sheet.Tabs.user_choose(page);
        sheet.Page(page).Box(control)->user_click();
    }
};

TEST_F(PropertySheetTest, TheSheetShowsSixPagesOfBoxesAsTheOptionsAre) {
    Start();
    std::vector<std::string> tabs;
    // The presets are the opposite of what is expected, so the two special checks fail if the
    // handler never runs.
    bool fixes_symbols = false, special_enabled = true, special_checked = true;
    std::string caption;
    RunSheet(
        [&](plotter::PropertySheet& sheet) {
            caption = sheet.Caption();
            for (int i = 1; i <= sheet.Tabs.TabCount(); ++i)
                tabs.push_back(sheet.Tabs.tab(i).caption);
            fixes_symbols = sheet.Page(1).Box(111)->Value() == ui::vbChecked;
            sheet.Tabs.user_choose(6);
            // Cleared only here, inside the handler; from then on a single enabled or non-blank
            // box among 202 to 209 is enough to set a flag for good.
            special_enabled = special_checked = false;
            for (int control = 202; control <= 209; ++control) {
                special_enabled |= sheet.Page(6).Box(control)->Enabled();
                special_checked |= sheet.Page(6).Box(control)->Value() != ui::vbUnchecked;
            }
            EXPECT_TRUE(sheet.Page(6).Box(144)->Enabled());
            EXPECT_EQ(sheet.Page(6).Box(144)->Caption(), "Airport 7000+");
        },
        true);
    EXPECT_EQ(caption, "PROPERTIES");
    EXPECT_EQ(tabs, (std::vector<std::string>{" FIXES ", " ROUTES ", " LINES ", " MISC ",
                                              "TERMINATOR", "DAFIF"}));
    // The menu is read after OK, which is fair because no box was clicked and the option is still
    // what the box showed.
    EXPECT_EQ(fixes_symbols, Checked(51755));
    EXPECT_FALSE(special_enabled);
    EXPECT_FALSE(special_checked);
}

TEST_F(PropertySheetTest, OkWithoutChangesOnlyRepaints) {
    Start();
    // Painting clears what the start left invalid, so an invalid window at the end can only come
    // from the sheet.
    ui::paint_invalidated(frame());
    ASSERT_FALSE(w().invalidated());
    const std::vector<bool> before = Marks();
    RunSheet([](plotter::PropertySheet& sheet) { sheet.Tabs.user_choose(4); }, true);
    EXPECT_EQ(Marks(), before);
    EXPECT_TRUE(w().invalidated());
}

TEST_F(PropertySheetTest, ABoxChangedAndChangedBackSwitchesNothing) {
    Start();
    const std::vector<bool> before = Marks();
    RunSheet(
        [](plotter::PropertySheet& sheet) {
            // The clicks on the two boxes are interleaved, so each box has to keep its changed
            // state while another page is in front.
            Flip(sheet, 1, 111);
            Flip(sheet, 3, 102);
            Flip(sheet, 1, 111);
            Flip(sheet, 3, 102);
        },
        true);
    EXPECT_EQ(Marks(), before);
}

TEST_F(PropertySheetTest, CancelSwitchesNothingAndOkSwitchesEachChangedBox) {
    Start();
    const bool terrain = Checked(51736), km = Checked(51733), symbols = Checked(51755);
    RunSheet(
        [](plotter::PropertySheet& sheet) {
            Flip(sheet, 3, 102);
            Flip(sheet, 4, 101);
        },
        false);
    EXPECT_EQ(Checked(51736), terrain);
    EXPECT_EQ(Checked(51733), km);
    // The sheet opens afresh with one click per box. Had the cancelled clicks been kept, these
    // would switch the options back and the checks below would fail.
    RunSheet(
        [](plotter::PropertySheet& sheet) {
            Flip(sheet, 1, 111);
            Flip(sheet, 3, 102);
            Flip(sheet, 4, 101);
        },
        true);
    EXPECT_NE(Checked(51755), symbols);
    EXPECT_NE(Checked(51736), terrain);
    EXPECT_NE(Checked(51733), km);
    EXPECT_EQ(w().Options.terrain != 0, Checked(51736));
}

TEST_F(PropertySheetTest, AllRoutesOnTurnsOnTheGroupsThatWereOff) {
    Start();
    w().Command(51688);
    w().Command(51737);
    // At least one group has to be off here, or All On could pass with nothing to do.
    ASSERT_FALSE(Checked(51688));
    const bool distances = Checked(51741), bearings = Checked(51758);
    RunSheet(
        [](plotter::PropertySheet& sheet) {
            sheet.Tabs.user_choose(2);
            auto& page = static_cast<plotter::Prop_Page_2&>(sheet.Page(2));
            // All Off and All On are clicked in the same sitting. Box 103 shows that All Off acts
            // on the boxes at once, while the menu follows only the state they have at OK.
            page.AllOff.user_click();
            EXPECT_EQ(page.Box(103)->Value(), ui::vbUnchecked);
            page.AllOn.user_click();
        },
        true);
    for (int command : {51688, 51689, 51735, 51690, 51700, 51691, 51737, 51738})
        EXPECT_TRUE(Checked(command)) << command;
    // Distances and bearings are not among the eight groups, so both buttons have to leave them as
    // they were.
    EXPECT_EQ(Checked(51741), distances);
    EXPECT_EQ(Checked(51758), bearings);
    RunSheet(
        [](plotter::PropertySheet& sheet) {
            sheet.Tabs.user_choose(2);
            static_cast<plotter::Prop_Page_2&>(sheet.Page(2)).AllOff.user_click();
        },
        true);
    for (int command : {51688, 51689, 51735, 51690, 51700, 51691, 51737, 51738})
        EXPECT_FALSE(Checked(command)) << command;
}

TEST_F(PropertySheetTest, AutoRedrawAndTheBoxesAroundItAllApply) {
    Start();
    // A single click only reverses a box, so the option has to start off for it to end on.
    ASSERT_FALSE(Checked(51717));
    RunSheet(
        [](plotter::PropertySheet& sheet) {
            Flip(sheet, 4, 106);
            Flip(sheet, 4, 105);
            Flip(sheet, 5, 105);
        },
        true);
    EXPECT_TRUE(Checked(51717));
    EXPECT_TRUE(Checked(51761));
    // Video - use color switched off through its command: the drawing colour follows.
    EXPECT_FALSE(Checked(51706));
    EXPECT_FALSE(w().drawing_color);
}

TEST_F(PropertySheetTest, SetStartTimeRunsAtOnceAndItsBoxFollows) {
    Start();
    ASSERT_TRUE(Checked(51760));
    struct Case {
        const char* typed;
        bool ok;
        bool current_time;
    };
    // The rows share one running program and their order matters: the option starts on and goes
    // off, on, off, on, off, on. Each row thus reverses the one before, and a row that did nothing
    // would fail.
    const Case cases[] = {
        {"08Z 29/09/99", true, false},
        {"NOW", true, true},
        // Cancel keeps what the button did.
        {"08Z 29/09/99", false, false},
        {"NOW", false, true},
        // Exactly NOW: a blank behind it clears the option, leading blanks and case do not.
        {"NOW ", true, false},
        {"  now", true, true},
    };
    for (const Case& c : cases) {
        // Neither a checked nor an unchecked value, so a handler that never ran is noticed.
        int box = -1;
        // The answer has to wait in the queue before the sheet opens, because the Set Start button
        // asks for it while the sheet is still up.
        host.queue_input(std::string(c.typed));
        RunSheet(
            [&](plotter::PropertySheet& sheet) {
                sheet.Tabs.user_choose(5);
                static_cast<plotter::Prop_Page_5&>(sheet.Page(5)).SetStart.user_click();
                // Read before the sheet closes: the box follows the button at once, not at OK.
                box = sheet.Page(5).Box(108)->Value();
            },
            c.ok);
        EXPECT_EQ(box, c.current_time ? ui::vbChecked : ui::vbUnchecked) << c.typed;
        EXPECT_EQ(Checked(51760), c.current_time) << c.typed;
    }
}

} // namespace
} // namespace ortelia_test

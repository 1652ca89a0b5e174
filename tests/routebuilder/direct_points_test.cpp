// The direct-point search of the enroute section and what ADD and DEL do with its points.
#include "hand_build_fixture.h"

#include "shared/navdb/field.h"
#include "shared/text/trim.h"

namespace routebuilder_test {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;
using Strings = std::vector<std::string>;

// Types idents into the enroute search, presses Enter and follows the points found through the
// candidate list LstNEW into the route list with ADD, and out of it with DEL. The search fills
// Lst_Nav and places the focus according to the number of hits; ADD and DEL then stamp section and
// cruise table into the fixed columns of each row and copy the rows to LstRTD. The tests need a
// section to work on, so most begin with Enroute("P1"), which leaves one point in the route list.
class DirectPoints : public HandBuild {
protected:
    void Area(const std::string& code) {
        for (int i = 0; i < w().Cbo_AREA.ListCount(); ++i)
            if (w().Cbo_AREA.List(i).compare(0, code.size(), code) == 0) {
                // Only the start of the row is compared, and the first match wins. An unknown code
                // is reported as a failure, but the test runs on with the area it had.
                w().Cbo_AREA.ListIndex(i);
                return;
            }
        ADD_FAILURE() << code << " not an area";
    }
    // Types the text into the search and presses Enter, as the user does.
    void Search(const std::string& text) {
        w().TxtNAV.SetFocus();
        w().TxtNAV.Text("");
        for (char c : text) {
            // The window sees each key first and returns the character to enter, or 0 to drop it.
            // That is how "+a-b" can end up as a search for AB.
            const int typed = w().user_key_press(static_cast<unsigned char>(c));
            if (typed) w().TxtNAV.Text(w().TxtNAV.Text() + static_cast<char>(typed));
        }
        w().user_key_down(ui::vbKeyReturn);
    }
    std::string Focus() const {
        const ui::Control* c = prg_->frm_rout().ActiveControl();
        // No active control gives an empty name, so a lost focus shows as a failed comparison
        // instead of a null access.
        return c ? c->Name() : std::string();
    }
};

TEST_F(DirectPoints, TheSearchFindsByIdentInTheChosenArea) {
    Enroute("P1");
    struct Case {
        const char* text;
        const char* area;
        Strings found; // ident:area, in the order of the index (ident, then area)
        const char* focus;
        const char* box;
    };
    const char* kNotInArea = "Waypoint not found in Area!\r\rSearch all Areas !";
    const char* kNotAtAll = "No such Waypoint available in Data Base!   ";
    for (const Case& c : {
             Case{"ab", "ALL", {"AB:EUR"}, "cmdADD", nullptr},
             Case{" p1 ", "EUR", {"P1:EUR"}, "cmdADD", nullptr},
             Case{"DUP", "ALL", {"DUP:CAN", "DUP:EUR"}, "Lst_Nav", nullptr},
             Case{"dup", "CAN", {"DUP:CAN"}, "cmdADD", nullptr},
             Case{"P1XYZ9", "ALL", {}, "TxtNAV", kNotAtAll},
             Case{"zz", "EUR", {}, "TxtNAV", kNotInArea},
             Case{"zz", "ALL", {}, "TxtNAV", kNotAtAll},
             Case{"+a-b", "ALL", {"AB:EUR"}, "cmdADD", nullptr},
         }) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.area);
        host().clear_boxes();
        Area(c.area);
        Search(c.text);
        // Each hit becomes ident:area, with the ident trimmed of its padding, so two DUP rows can
        // be told apart and their order checked.
        Strings found;
        for (const std::string& row : Rows(w().Lst_Nav))
            found.push_back(std::string(shared::Trim(navdb::get(row, RouteRecord::Ident))) + ":" +
                            navdb::get(row, RouteRecord::Area));
        EXPECT_EQ(found, c.found);
        // One hit moves the focus to cmdADD, so a further Enter could add it; several move it to
        // the list for a choice; none leaves it in the search box.
        EXPECT_EQ(Focus(), c.focus);
        EXPECT_EQ(w().TxtNAV.Text(), "");
        EXPECT_EQ(w().LstMAP.ListCount(), 1) << "the search's Enter adds nothing";
        if (c.box) {
            ASSERT_EQ(host().boxes().size(), 1u);
            EXPECT_EQ(host().boxes()[0].text, c.box);
            EXPECT_EQ(host().boxes()[0].style, ui::vbOKOnly);
            // Without a hit there is no candidate to look at, so the checks below are skipped.
            continue;
        }
        EXPECT_TRUE(host().boxes().empty());
        // The first found point is the one candidate, as a direct point.
        ASSERT_EQ(w().Lst_Nav.ListIndex(), 0);
        ASSERT_EQ(t().LstNEW.ListCount(), 1);
        const std::string candidate = t().LstNEW.List(0);
        std::string expected = w().Lst_Nav.List(0);
        // The candidate is the found row with three changes: the 29 characters from index 20 to 48
        // are blanked, the first five become "DCT  ", and index 94 becomes W. The lengths stay
        // equal, so no later column moves.
        expected.replace(20, 29, std::string(29, ' '));
        expected.replace(0, 5, "DCT  ");
        expected[94] = 'W';
        EXPECT_EQ(candidate, expected);
        EXPECT_EQ(s().nav_pick, 1);
        EXPECT_TRUE(w().cmdADD.Enabled());
        EXPECT_EQ(w().Txt_Stat.Text(), "Waypoint to add ..");
    }
}

TEST_F(DirectPoints, ATypedSearchTextIsShownPaddedToFiveUntilItIsEmptied) {
    Enroute("P1");
    w().TxtNAV.Text("ab");
    Strings shown;
    // Hooked up after the text is set, so that only the changes made by the search itself are
    // recorded: first the padding to five, then the emptying.
    w().TxtNAV.on_change = [&] { shown.push_back(w().TxtNAV.Text()); };
    w().TxtNAV.SetFocus();
    w().user_key_down(ui::vbKeyReturn);
    EXPECT_EQ(shown, (Strings{"ab   ", ""}));
    EXPECT_EQ(Idents(w().Lst_Nav), Strings{"AB"}) << "searched as AB and three blanks";
}

TEST_F(DirectPoints, AddedDirectPointsGoOnFromTheNewPointWithTheFocusOnTheSearch) {
    Enroute("P1");
    // The list is refilled so that the index is known to mean EU, whatever it held before.
    w().Cbo_CRSMode.Clear();
    w().Cbo_CRSMode.AddItem("EU");
    w().Cbo_CRSMode.AddItem("NA");
    w().Cbo_CRSMode.ListIndex(0);
    Search("P3");
    w().cmdADD.Value(true);
    EXPECT_EQ(Idents(w().LstMAP), (Strings{"P1", "P3"}));
    EXPECT_EQ(Idents(t().LstRTD), (Strings{"P1", "P3"}));
    // The section stamp for enroute is the character 3; the departure rows in the delete test
    // carry 1.
    EXPECT_EQ(navdb::at(w().LstMAP.List(1), RouteRecord::Section.first), '3');
    EXPECT_EQ(s().insert_index, 1);
    EXPECT_EQ(Focus(), "TxtNAV");
    EXPECT_EQ(w().Txt_Stat.Text(), "Select Enroute Waypoints");
    EXPECT_EQ(s().route_saved, 0);
    // The trunc stem of the point, and the airways through it.
    EXPECT_EQ(s().file_stem, "??XAP3");
    EXPECT_EQ(w().cboAWY.ListCount(), 2); // UA1, UB2
    EXPECT_EQ(w().Lst_Nav.ListCount(), 0);

    // An airway leg takes the focus back to the airway selector.
    ASSERT_TRUE(Airway("UA1"));
    // The fifth entry of the list ends the leg at P5. P4 lies on the way from P3, so a single ADD
    // brings in two points.
    w().cboTO.ListIndex(4);
    w().cmdADD.Value(true);
    EXPECT_EQ(Idents(w().LstMAP), (Strings{"P1", "P3", "P4", "P5"}));
    EXPECT_EQ(Focus(), "cboAWY");
}

TEST_F(DirectPoints, DeleteHandsTheRestToAddWhichStampsThemAgain) {
    Enroute("P1");
    w().Cbo_CRSMode.Clear();
    w().Cbo_CRSMode.AddItem("EU");
    w().Cbo_CRSMode.AddItem("NA");
    w().Cbo_CRSMode.ListIndex(0);
    // Three points of the departure section, one a "DIR" point.
    w().LstMAP.Clear();
    for (const char* id : {"P1", "P2", "P3"}) {
        std::string r = Nav(id);
        // Marks the rows as departure points, so that the 3 found after the delete can only come
        // from a new stamp.
        r[95] = '1';
        w().LstMAP.AddItem(r);
    }
    std::string dir = w().LstMAP.List(2);
    dir.replace(0, 5, "DIR  ");
    w().LstMAP.List(2, dir);
    // Nothing selected: nothing happens.
    w().cmdDEL.Value(true);
    EXPECT_EQ(w().LstMAP.ListCount(), 3);

    // Switched from EU to NA before the delete, so a cruise table stamped anew can be told from an
    // old one.
    w().Cbo_CRSMode.ListIndex(1);
    w().LstMAP.Selected(1, true);
    s().proc_pick = 1;
    w().cmdDEL.Value(true);
    EXPECT_EQ(Idents(w().LstMAP), (Strings{"P1", "P3"}));
    // The stored section must match the shown list row for row, stamps included, not just by
    // ident.
    EXPECT_EQ(Rows(t().LstRTD), Rows(w().LstMAP));
    for (const std::string& r : Rows(w().LstMAP)) EXPECT_EQ(r[95], '3');
    // P3, the DIR point, gets the mode chosen now, while P1 at the start of the route keeps a
    // blank cruise table.
    EXPECT_EQ(navdb::get(w().LstMAP.List(1), RouteRecord::CruiseTable), "NA");
    EXPECT_TRUE(navdb::blank(w().LstMAP.List(0), RouteRecord::CruiseTable));
    EXPECT_EQ(s().proc_pick, 0);
    // The last point is the new one: its airways are listed.
    EXPECT_EQ(s().file_stem, "??XAP3");
}

TEST_F(DirectPoints, AddTellsWhatComesNextInEachSection) {
    struct Case {
        std::uint8_t section;
        const char* status;
    };
    for (const Case& c : {Case{routebuilder::kSectionDeparture, "Select first Route-Waypoint"},
                          Case{routebuilder::kSectionArrival, "Select last Route-Waypoint"},
                          Case{routebuilder::kSectionEnroute, "Select Enroute Waypoints"}}) {
        // The section is set directly and the lists are not emptied between the rounds, so only
        // the section decides the text.
        s().route_section = c.section;
        t().LstNEW.AddItem(Nav("P2"));
        w().cmdADD.Value(true);
        EXPECT_EQ(w().Txt_Stat.Text(), c.status) << int(c.section);
    }
}

} // namespace
} // namespace routebuilder_test

// Set_Section in the departure and arrival sections.
#include "router_fixture.h"

#include "routebuilder/core/sections.h"

namespace routebuilder_test {
namespace {

// A program on the small fixture database, started and with its departure and destination already
// set. A test fills the work window's lists or the state, calls Section, then reads what
// Set_Section left in the window and in the state.
class Sections : public RouterTest {
protected:
    // The database must be in place before Start, which reads it into the airport list; the first
    // two rows of that list become departure and destination. Whole rows go into the text boxes,
    // not just the codes, because Set_Section also needs their position columns.
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kFixtureNavdata);
        Start();
        alfa_ = apt().cboAPT.List(0);
        brav_ = apt().cboAPT.List(1);
        w().Txt_APT1.Text(alfa_);
        w().Txt_APT2.Text(brav_);
    }
    void Section(std::uint8_t section) {
        s().route_section = section;
        routebuilder::Set_Section(prg());
    }
    // A blank row of 130 columns with the ident from column 7 and the position in columns 49 to
    // 70. A 22-character position keeps the row's width; its digits are decimal degrees, so
    // 0501... is 50.1.
    static std::string Point(const std::string& ident, const std::string& position) {
        std::string r(130, ' ');
        r.replace(7, ident.size(), ident);
        r.replace(49, position.size(), position);
        return r;
    }
    std::string alfa_, brav_;
};

// ALPHA comes first and gives the map centre (50.2, 10.2); AAA comes last and is where the drawing
// ends (50.1, 10.1).
TEST_F(Sections, DepartureShowsItsPointsAndTheAirportsDepartures) {
    const std::string a = Point("ALPHA", "05020000001020000-0020");
    const std::string b = Point("AAA", "05010000001010000-0020");
    t().LstSID.AddItem(a);
    t().LstSID.AddItem(b);
    // An old row shows that the map list is replaced, not added to.
    w().LstMAP.AddItem("stale");
    // Values the section has to reset; a scale of 4 is beyond the limit and falls back to 1.
    s().route_complete = 1;
    s().track_flags = 2;
    s().map_scale = 4;
    Section(routebuilder::kSectionDeparture);
    EXPECT_EQ(Rows(w().LstMAP), (std::vector<std::string>{a, b}));
    EXPECT_EQ(s().proc_airport, "ALFA");
    EXPECT_EQ(s().map_centre, "05020000001020000-0020");
    EXPECT_EQ(s().map_scale, 1);
    EXPECT_EQ(s().line_from, 0);
    EXPECT_EQ(s().draw_colour, 12);
    EXPECT_EQ(s().route_complete, 0);
    EXPECT_EQ(s().track_flags, 0);
    EXPECT_EQ(w().Lbl_DefEnd.Caption(), "To >");
    EXPECT_EQ(w().Lbl_DEF1.Caption(), "SID:");
    EXPECT_EQ(w().cbo_DEF1.ListCount(), 2);
    EXPECT_FALSE(w().cmdADD.Enabled());
    EXPECT_TRUE(w().Cmd_TRCGET.Enabled());
    EXPECT_TRUE(w().CmdSelapt.Enabled());
    // The redraw leaves the pen at the section's last point, west of the centre.
    EXPECT_DOUBLE_EQ(s().map_lat, 50.1);
    EXPECT_DOUBLE_EQ(s().map_lon, 10.1);
    EXPECT_LT(s().pen_x, static_cast<float>(w().picMAP.canvas().ScaleWidth() / 2));
}

// Scale 3 stays as it is, while 4 and 9 go back to 1 and not to 3.
TEST_F(Sections, ScaleClampsBackToOneOnlyBeyondThree) {
    for (const auto& [before, after] : {std::pair{3, 3}, std::pair{4, 1}, std::pair{9, 1}}) {
        for (std::uint8_t section :
             {routebuilder::kSectionDeparture, routebuilder::kSectionArrival}) {
            // Set again for each section, since the call before may already have brought it back
            // to 1.
            s().map_scale = before;
            Section(section);
            EXPECT_EQ(s().map_scale, after) << before << " in section " << int(section);
        }
    }
}

// The centre is the position in the destination's own row, although the arrival list has a point
// that could have given one.
TEST_F(Sections, ArrivalCentresOnTheDestination) {
    const std::string f = Point("FINAL", "05105000001105000-0020");
    t().LstARD.AddItem(f);
    Section(routebuilder::kSectionArrival);
    EXPECT_EQ(Rows(w().LstMAP), std::vector<std::string>{f});
    EXPECT_EQ(s().proc_airport, "BRAV");
    EXPECT_EQ(s().map_centre, brav_.substr(49, 22));
    EXPECT_EQ(s().line_from, 1);
    EXPECT_EQ(w().Lbl_DefEnd.Caption(), "From :");
    EXPECT_EQ(w().Lbl_DEF1.Caption(), "STAR:");
    EXPECT_EQ(w().cbo_DEF2.ListCount(), 2);
}

// The departure airport is set but does not step in for the missing first point. The old centre is
// filled beforehand so that the empty one must come from the call.
TEST_F(Sections, EmptyDepartureGivesAnEmptyCentre) {
    s().map_centre = "x";
    Section(routebuilder::kSectionDeparture);
    EXPECT_EQ(s().map_centre, "");
    EXPECT_EQ(w().LstMAP.ListCount(), 0);
}

// In alternate mode the second box offers go-arounds in place of its usual entries, and the first
// box is closed.
TEST_F(Sections, TheAlternatesDepartureListsGoArounds) {
    w().Txt_APT1.Text(brav_);
    s().edit_mode = routebuilder::kEditAlternate;
    Section(routebuilder::kSectionDeparture);
    EXPECT_EQ(w().Lbl_DEF2.Caption(), "GA :");
    ASSERT_EQ(w().cbo_DEF2.ListCount(), 1);
    EXPECT_EQ(w().cbo_DEF2.List(0).substr(0, 5), "GA:  ");
    EXPECT_FALSE(w().cbo_DEF1.Enabled());
}

// The caption is the base, the mode's text and, when there is a status, " - " and the status.
// Modes 0 and 7 have no text of their own and give plain "EDIT ROUTE".
TEST_F(Sections, CaptionTellsTheModeAndTheStatus) {
    s().caption_base = "BASE - ";
    struct Case {
        std::uint8_t mode;
        const char* status;
        const char* caption;
    };
    for (const Case& c :
         {Case{1, "", "BASE - EDIT MAIN ROUTE"},
          Case{2, "ALT.D", "BASE - EDIT ALTERNATE ROUTE - ALT.D"},
          Case{3, "", "BASE - EDIT TRUNC ROUTE"}, Case{0, "X", "BASE - EDIT ROUTE - X"},
          Case{7, "", "BASE - EDIT ROUTE"}}) {
        s().edit_mode = c.mode;
        s().status_text = c.status;
        Section(routebuilder::kSectionNone);
        EXPECT_EQ(w().Caption(), c.caption);
    }
}

// Without a section the map list keeps its rows, but the candidates, the search results and the
// picked result are still cleared.
TEST_F(Sections, NoSectionLeavesListsAndCandidatesClearsTheSearch) {
    w().LstMAP.AddItem("kept");
    t().LstNEW.AddItem("candidate");
    w().Lst_Nav.AddItem("found");
    s().nav_pick = 1;
    Section(routebuilder::kSectionNone);
    EXPECT_EQ(Rows(w().LstMAP), std::vector<std::string>{"kept"});
    EXPECT_EQ(t().LstNEW.ListCount(), 0);
    EXPECT_EQ(w().Lst_Nav.ListCount(), 0);
    EXPECT_EQ(s().nav_pick, 0);
}

} // namespace
} // namespace routebuilder_test

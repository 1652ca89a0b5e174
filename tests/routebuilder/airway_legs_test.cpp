// The airway selector of the enroute section: the airway's points, the stretch between the
// current point and the end point, the offer to complete the route, the exit point with the
// one-way rules, and the user airways.
#include "hand_build_fixture.h"

namespace routebuilder_test {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* kOneWay = "ONE WAY Traffic Airway for selected Direction !   ";

class AirwayLegs : public HandBuild {};

TEST_F(AirwayLegs, TheAirwayListsItsPointsAndTheStretchToTheEndPoint) {
    Enroute("P2", "P4");
    EXPECT_EQ(Idents(w().LstMAP), Strings{"P2"});
    host().queue_answer(ui::vbNo);
    ASSERT_TRUE(Airway("UA1"));
    EXPECT_EQ(Idents(w().cboTO), (Strings{"P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(Idents(t().LstNEW), Idents(w().cboTO));
    EXPECT_EQ(Idents(t().Lst_DAT), (Strings{"P2", "P3", "P4"}));
    EXPECT_EQ(s().awy_from, 1);
    EXPECT_EQ(s().awy_end, 3);
    // Candidates carry no name block.
    for (const std::string& row : Rows(w().cboTO))
        EXPECT_EQ(row.substr(20, 29), std::string(29, ' '));
    EXPECT_TRUE(w().cboTO.Enabled());
    EXPECT_FALSE(w().cmdADD.Enabled());
    EXPECT_GE(s().map_scale, 4);
    // Answered No: nothing added.
    EXPECT_EQ(Box_Texts(), Strings{"AUTO COMPLETE ROUTING..|Complete Routing to P4    ?"});
    EXPECT_EQ(Idents(w().LstMAP), Strings{"P2"});
}

TEST_F(AirwayLegs, CompletionAddsTheLegsToTheEndPointInTheDirectionFlown) {
    struct Case {
        const char* from;
        const char* end;
        Strings route;
    };
    for (const Case& c :
         {Case{"P2", "P4", {"P2", "P3", "P4"}}, Case{"P4", "P1", {"P4", "P3", "P2", "P1"}}}) {
        SCOPED_TRACE(c.from + std::string(" to ") + c.end);
        host().clear_boxes();
        Enroute(c.from, c.end);
        host().queue_answer(ui::vbYes);
        ASSERT_TRUE(Airway("UA1"));
        EXPECT_EQ(Idents(w().LstMAP), c.route);
        EXPECT_EQ(Idents(t().LstRTD), c.route);
        // The added legs carry the enroute section's code.
        for (int i = 1; i < w().LstMAP.ListCount(); ++i) EXPECT_EQ(w().LstMAP.List(i)[95], '3');
        EXPECT_EQ(w().Txt_Stat.Text(), "Select Enroute Waypoints");
        EXPECT_EQ(host().boxes().size(), 1u);
    }
}

TEST_F(AirwayLegs, NoOfferWhenTheRouteIsCompleteOrTheCurrentPointIsNotOnTheAirway) {
    // The route complete: the legs are offered for a choice instead.
    Enroute("P2", "P4");
    s().route_complete = 1;
    ASSERT_TRUE(Airway("UA1"));
    EXPECT_TRUE(host().boxes().empty());
    EXPECT_EQ(w().Txt_Stat.Text(), "Select Airway LEG to add..");

    // The end point is on the airway, the current point's ident is not: completing would add
    // the legs beyond the end point.
    Enroute("Q1", "P4");
    w().cboAWY.Clear();
    std::string descriptor = Records("awy.dat", shared::navdb::AirwayRecord::Length)
                                 .at(Airway_Record("UA1", "P1") - 1)
                                 .substr(20, 25);
    w().cboAWY.AddItem(descriptor);
    w().cboAWY.ListIndex(0);
    EXPECT_EQ(s().awy_from, -1);
    EXPECT_EQ(s().awy_end, 3);
    EXPECT_EQ(Idents(t().Lst_DAT), (Strings{"P4", "P5"}));
    EXPECT_TRUE(host().boxes().empty());
    EXPECT_EQ(Idents(w().LstMAP), Strings{"Q1"});
    EXPECT_EQ(w().Txt_Stat.Text(), "Select Airway LEG to add..");
}

TEST_F(AirwayLegs, OneWayPointsAgainstTheDirectionStopTheOffer) {
    const int p3 = Airway_Record("UA1", "P3");
    struct Case {
        const char* from;
        const char* end;
        char letter;
        bool offered;
    };
    // Forwards no point but the first may carry "B", backwards none but the last "F".
    for (const Case& c :
         {Case{"P2", "P4", 'B', false}, Case{"P3", "P5", 'B', true}, Case{"P4", "P2", 'F', false},
          Case{"P3", "P1", 'F', true}, Case{"P2", "P4", 'F', true}}) {
        SCOPED_TRACE(c.from + std::string(" to ") + c.end + " " + c.letter);
        Patch_Airway(p3, 91, c.letter);
        host().clear_boxes();
        Enroute(c.from, c.end);
        host().queue_answer(ui::vbNo);
        ASSERT_TRUE(Airway("UA1"));
        EXPECT_EQ(host().boxes().size(), c.offered ? 1u : 0u);
    }
}

TEST_F(AirwayLegs, TheExitPointGivesTheLegsUpToItBothWays) {
    Enroute("P3");
    ASSERT_TRUE(Airway("UA1"));
    struct Case {
        int chosen;
        Strings legs;
    };
    for (const Case& c :
         {Case{4, {"P4", "P5"}}, Case{0, {"P2", "P1"}}, Case{2, {}}, Case{3, {"P4"}}}) {
        SCOPED_TRACE(c.chosen);
        w().cboTO.ListIndex(c.chosen);
        EXPECT_EQ(Idents(t().LstNEW), c.legs);
        EXPECT_TRUE(w().cmdADD.Enabled());
        EXPECT_EQ(w().Txt_Stat.Text(), "Add Airway LEG ..");
    }
    EXPECT_TRUE(host().boxes().empty());
    // The focus on the exit selector puts it on the current point: no legs.
    w().cboTO.ListIndex(0);
    w().cboTO.SetFocus();
    EXPECT_EQ(w().cboTO.ListIndex(), 2);
    EXPECT_TRUE(t().LstNEW.ListCount() == 0);
    // Enter adds the chosen legs.
    w().cboTO.ListIndex(4);
    int enter = ui::vbKeyReturn;
    w().cboTO.on_key_down(enter, 0);
    EXPECT_EQ(Idents(w().LstMAP), (Strings{"P3", "P4", "P5"}));
}

TEST_F(AirwayLegs, OneWayPointsShortenTheLegsToThePointBefore) {
    struct Case {
        const char* patched;
        char letter;
        int chosen;
        Strings legs;
        int selected;
    };
    // From P3: "B" on P5 forwards, "F" on P1 backwards.
    for (const Case& c : {Case{"P5", 'B', 4, {"P4"}, 3}, Case{"P1", 'F', 0, {"P2"}, 1},
                          Case{"P4", 'B', 4, {}, 2}, Case{"P5", 'F', 4, {"P4", "P5"}, 4}}) {
        SCOPED_TRACE(c.patched + std::string(" ") + c.letter);
        Patch_Airway(Airway_Record("UA1", "P1"), 91, ' ');
        Patch_Airway(Airway_Record("UA1", "P4"), 91, ' ');
        Patch_Airway(Airway_Record("UA1", "P5"), 91, ' ');
        Patch_Airway(Airway_Record("UA1", c.patched), 91, c.letter);
        host().clear_boxes();
        Enroute("P3");
        ASSERT_TRUE(Airway("UA1"));
        w().cboTO.ListIndex(c.chosen);
        EXPECT_EQ(Idents(t().LstNEW), c.legs);
        EXPECT_EQ(w().cboTO.ListIndex(), c.selected);
        const bool restricted = c.selected != c.chosen;
        EXPECT_EQ(Box_Texts(),
                  restricted ? Strings{"XVK ROUTER|" + std::string(kOneWay)} : Strings{});
    }
}

TEST_F(AirwayLegs, ADirectSegmentFoundAtItsEndRecordIsReadFromItsStart) {
    const auto all = Records("awy.dat", shared::navdb::AirwayRecord::Length);
    const int end = Airway_Record("DCT", "Q3");
    const std::string descriptor = all.at(end - 1).substr(20, 25);
    ASSERT_EQ(all.at(end - 1)[84], 'E');
    Write_Airway_Index("awy.ind", {{descriptor, end}});
    Enroute("P5");
    w().cboAWY.Clear();
    w().cboAWY.AddItem(descriptor);
    w().cboAWY.ListIndex(0);
    EXPECT_EQ(Idents(w().cboTO), (Strings{"P5", "Q3"}));
    // Its end point is the one leg.
    w().cboTO.ListIndex(1);
    EXPECT_EQ(Idents(t().LstNEW), Strings{"Q3"});

    // The end record as the file's first record: read from there, never before it.
    std::vector<std::string> moved{all.at(end - 1)};
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i) != end - 1) moved.push_back(all[i]);
    Write_Airways("awy.dat", moved);
    Write_Airway_Index("awy.ind", {{descriptor, 1}});
    w().cboAWY.ListIndex(-1);
    w().cboAWY.ListIndex(0);
    EXPECT_EQ(Idents(w().cboTO), Strings{"Q3"});
}

TEST_F(AirwayLegs, TheUserAirwaysOnlyWithBothOfTheirFiles) {
    // A user airway ZZ1 made of UA1's records under its own descriptor.
    auto all = Records("awy.dat", shared::navdb::AirwayRecord::Length);
    std::vector<std::string> user;
    std::string descriptor;
    for (std::string r : all)
        if (r.compare(0, 3, "UA1") == 0) {
            r.replace(0, 3, "ZZ1");
            r.replace(20, 3, "ZZ1");
            r.replace(34, 1, "Z"); // the run's key differs from UA1's
            descriptor = r.substr(20, 25);
            user.push_back(r);
        }
    Enroute("P2");
    const auto choose = [&] {
        w().cboAWY.Clear();
        w().cboAWY.AddItem(descriptor);
        w().cboAWY.ListIndex(0);
        return Idents(w().cboTO);
    };
    Write_Airway_Index("uawy.ind", {{descriptor, 1}});
    EXPECT_EQ(choose(), Strings{}) << "uawy.ind without UAWY.DAT finds nothing";
    EXPECT_FALSE(w().cmdADD.Enabled());
    Write_Airways("UAWY.DAT", user);
    EXPECT_EQ(choose(), (Strings{"P1", "P2", "P3", "P4", "P5"}));
    fs::remove(root_ / "NAVDB" / "uawy.ind");
    EXPECT_EQ(choose(), Strings{});
}

} // namespace
} // namespace routebuilder_test

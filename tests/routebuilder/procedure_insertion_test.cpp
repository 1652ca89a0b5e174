// Procedure picks, the add action and the procedure chain it carries on, on the fixture
// airport ECHO (see tests/fixtures/routebuilder/navdata/README.md).
#include "router_fixture.h"

#include "routebuilder/core/mdl_rout.h"
#include "shared/navdb/field.h"
#include "shared/navdb/route_record.h"
#include "shared/text/trim.h"

namespace routebuilder_test {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;
using Strings = std::vector<std::string>;

// Each line as its ident and section code: "BETA:1".
Strings Legs(const ui::ListControl& l) {
    Strings r;
    for (const std::string& line : Rows(l))
        r.push_back(std::string(shared::Trim(navdb::get(line, RouteRecord::Ident))) + ":" +
                    navdb::at(line, RouteRecord::Section.first));
    return r;
}

// Each listed name as its procedure name (with the go-around's approach).
Strings Names(const ui::ListControl& l) {
    Strings r;
    for (const std::string& name : Rows(l))
        r.push_back(std::string(shared::Trim(navdb::get(name, {1, 12}))));
    return r;
}

class ProcedureInsertion : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kFixtureNavdata);
        Start();
        for (int i = 0; i < apt().cboAPT.ListCount(); ++i)
            if (apt().cboAPT.List(i).rfind("ECHO", 0) == 0) echo_ = apt().cboAPT.List(i);
        ASSERT_FALSE(echo_.empty());
        w().Txt_APT1.Text(echo_);
        w().Txt_APT2.Text(echo_);
        s().airports_set = 3;
    }
    routebuilder::Rout_Handlers& h() { return prg().rout_handlers; }
    // Chooses the selector's entry of that name, as the user does.
    void Choose(ui::ComboBox& c, const std::string& name) {
        const Strings names = Names(c);
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name << " not offered by " << c.Name();
        c.user_choose(static_cast<int>(at - names.begin()));
    }
    void Add() { h().cmdADD_Click(); }
    std::string echo_;
};

TEST_F(ProcedureInsertion, DepartureProcedureOffersTheTransitionsBeginningAtItsLastFix) {
    h().Opt_SID_Click();
    EXPECT_EQ(Names(w().cbo_DEF2), (Strings{"TRB1", "TRG1", "TRB2"}));
    Choose(w().cbo_DEF1, "OUT1");
    EXPECT_EQ(Legs(t().LstNEW), (Strings{"*Proc: ", "ALPHA: ", "BETA: "}));
    EXPECT_EQ(w().Txt_Stat.Text(), "Add SID");
    EXPECT_TRUE(w().cmdADD.Enabled());
    Add();
    EXPECT_EQ(Legs(t().LstSID), (Strings{"*Proc:1", "ALPHA:1", "BETA:1"}));
    // In listing order, only those beginning at BETA; the selector keeps its state.
    EXPECT_EQ(Names(w().cbo_DEF2), (Strings{"TRB1", "TRB2"}));
    EXPECT_EQ(w().cbo_DEF2.ListIndex(), -1);
    EXPECT_TRUE(w().cbo_DEF2.Enabled());
    EXPECT_EQ(t().LstNEW.ListCount(), 0);
    EXPECT_EQ(w().Txt_Stat.Text(), "Select first Route-Waypoint");
    EXPECT_EQ(s().route_saved, 0);
    EXPECT_EQ(s().insert_index, 2); // the new point, BETA, is the current point

    // A transition goes in after the current point; the chain stays as it was.
    Choose(w().cbo_DEF2, "TRB1");
    EXPECT_EQ(w().Txt_Stat.Text(), "Add Transition");
    Add();
    EXPECT_EQ(Legs(t().LstSID), (Strings{"*Proc:1", "ALPHA:1", "BETA:1", "BETA:1", "GAMMA:1"}));
    EXPECT_EQ(Names(w().cbo_DEF2), (Strings{"TRB1", "TRB2"}));
}

TEST_F(ProcedureInsertion, DepartureEndingWhereNothingBeginsEmptiesTheSecondSelector) {
    h().Opt_SID_Click();
    Choose(w().cbo_DEF1, "OUT2");
    Add();
    EXPECT_EQ(Legs(t().LstSID), (Strings{"ALPHA:1", "DELTA:1"}));
    EXPECT_EQ(w().cbo_DEF2.ListCount(), 0); // no placeholder
}

TEST_F(ProcedureInsertion, DepartureSectionWithoutProceduresReadsAddTransition) {
    w().Txt_APT1.Text(apt().cboAPT.List(2)); // CHAR
    ASSERT_EQ(w().Txt_APT1.Text().substr(0, 4), "CHAR");
    t().LstSID.AddItem(std::string(100, ' '));
    h().Opt_SID_Click();
    // Both placeholders are chosen by the listing: nothing is a candidate.
    EXPECT_EQ(w().Txt_Stat.Text(), "Add Transition");
    EXPECT_EQ(s().proc_pick, 2);
    EXPECT_EQ(t().LstNEW.ListCount(), 0);
    EXPECT_FALSE(w().cmdADD.Enabled());
    EXPECT_EQ(w().LstMAP.ListCount(), 1);
}

// The arrival route, then an approach from the second selector.
struct ArrivalCase {
    const char* star;
    const char* approach;
    Strings section;
    Strings offered_after;
};

TEST_F(ProcedureInsertion, ApproachBringsItsGoAround) {
    const std::vector<ArrivalCase> cases = {
        // A go-around of one leg: appended, nothing more, wherever it ends.
        {"ARR5", "A1", {"DELTA:2", "FINAL:2", "FINAL:4", "ECHO:4", "BBB:5"}, {"A1", "A2", "A3"}},
        // Several legs back to a fix of the section.
        {"ARR5",
         "A2",
         {"DELTA:2", "FINAL:2", "FINAL:4", "ECHO:4", "*Proc:5", "ECHO:5"},
         {"A1", "A2", "A3"}},
        // Several legs to a new fix with three offers: everything is offered again.
        {"ARR5",
         "A3",
         {"DELTA:2", "FINAL:2", "FINAL:4", "ECHO:4", "*Proc:5", "BBB:5"},
         {"A1", "GA:  /A1", "A2", "GA:  /A2", "A3", "GA:  /A3", "A4", "GA:  /A4"}},
        // To a new fix with the only offer: that approach is flown again.
        {"ARR6",
         "A4",
         {"DELTA:2", "AAA:2", "AAA:4", "ECHO:4", "*Proc:5", "BBB:5", "AAA:5", "ECHO:5"},
         {}},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(std::string(c.star) + " " + c.approach);
        t().LstARD.Clear();
        h().Opt_ARD_Click();
        Choose(w().cbo_DEF1, c.star);
        EXPECT_EQ(w().Txt_Stat.Text(), "Add STAR");
        Add();
        Choose(w().cbo_DEF2, c.approach);
        EXPECT_EQ(w().Txt_Stat.Text(), "Add ARRIVAL/GA");
        Add();
        EXPECT_EQ(Legs(t().LstARD), c.section);
        EXPECT_EQ(Legs(w().LstMAP), c.section);
        EXPECT_EQ(Names(w().cbo_DEF2), c.offered_after);
        EXPECT_EQ(w().Txt_Stat.Text(), "Select last Route-Waypoint");
    }
}

TEST_F(ProcedureInsertion, GoAroundLegsCarryTheirMarks) {
    h().Opt_ARD_Click();
    Choose(w().cbo_DEF1, "ARR5");
    Add();
    Choose(w().cbo_DEF2, "A2");
    Add();
    const Strings section = Rows(t().LstARD);
    ASSERT_EQ(section.size(), 6u);
    // The turn without a fix, and the airport with the point kind "G".
    EXPECT_EQ(navdb::get(section[4], RouteRecord::Ident), "*Proc");
    EXPECT_TRUE(navdb::blank(section[4], RouteRecord::Position));
    EXPECT_TRUE(navdb::blank(section[4], RouteRecord::Name));
    EXPECT_EQ(navdb::at(section[4], RouteRecord::Turn.first), 'L');
    EXPECT_EQ(navdb::at(section[4], RouteRecord::Kind.first), ' ');
    EXPECT_EQ(navdb::at(section[5], RouteRecord::AirportLeg.first), 'G');
    EXPECT_EQ(navdb::at(section[5], RouteRecord::Kind.first), 'G');
    // The approach's own airport leg keeps the record's point kind.
    EXPECT_EQ(navdb::at(section[3], RouteRecord::AirportLeg.first), 'G');
    EXPECT_EQ(navdb::at(section[3], RouteRecord::Kind.first), ' ');
}

TEST_F(ProcedureInsertion, ApproachWhileAGoAroundIsHeldAppendsOnlyItsLegs) {
    h().Opt_ARD_Click();
    Choose(w().cbo_DEF1, "ARR6");
    Add();
    Choose(w().cbo_DEF2, "A4");
    Add();
    ASSERT_EQ(w().cbo_DEF2.ListCount(), 0);
    h().Cmd_DEF_All_Click();
    EXPECT_EQ(Names(w().cbo_DEF2).size(), 8u);
    Choose(w().cbo_DEF2, "A1");
    Add();
    EXPECT_EQ(Legs(t().LstARD), (Strings{"DELTA:2", "AAA:2", "AAA:4", "ECHO:4", "*Proc:5", "BBB:5",
                                         "AAA:5", "ECHO:5", "FINAL:4", "ECHO:4"}));
    EXPECT_EQ(Names(w().cbo_DEF2).size(), 8u);
}

// Stamps and the insertion point of the add action, with candidates put in by hand.
std::string Proc_Point(const std::string& way, const std::string& ident,
                       const std::string& pos = "", char role = ' ', char attribute = ' ') {
    std::string r(190, ' ');
    r.replace(0, way.size(), way);
    r.replace(7, ident.size(), ident);
    r.replace(49, pos.size(), pos);
    r[RouteRecord::Role.first - 1] = role;
    r[RouteRecord::Attribute.first - 1] = attribute;
    return r;
}

TEST_F(ProcedureInsertion, AddInsertsAfterTheSelectedPointWithoutDoublingTheJoin) {
    s().route_section = routebuilder::kSectionEnroute;
    const std::string pos = "05000000001000000-0020";
    for (const char* id : {"A", "B", "C"}) w().LstMAP.AddItem(Proc_Point("UL9", id, pos));
    w().LstMAP.Selected(0, true);
    for (const char* id : {"X", "B"}) t().LstNEW.AddItem(Proc_Point("DCT", id, pos));
    Add();
    EXPECT_EQ(Legs(w().LstMAP), (Strings{"A: ", "X:3", "B:3", "C: "}));
    EXPECT_EQ(Rows(t().LstRTD), Rows(w().LstMAP));
    EXPECT_EQ(s().insert_index, 2);
    EXPECT_EQ(w().Txt_Stat.Text(), "Select Enroute Waypoints");

    // Without a selection the candidates go at the end.
    for (int i = 0; i < w().LstMAP.ListCount(); ++i) w().LstMAP.Selected(i, false);
    t().LstNEW.AddItem(Proc_Point("DCT", "C", pos));
    Add();
    EXPECT_EQ(Legs(w().LstMAP), (Strings{"A: ", "X:3", "B:3", "C: ", "C:3"}));
}

TEST_F(ProcedureInsertion, AddStampsArrivalCodesAirportElevationsAndBlankIdents) {
    s().route_section = routebuilder::kSectionArrival;
    std::string airport = Proc_Point("APT  ", "ECHO", "05050000001050000-0020", 'A');
    airport.replace(123, 5, "00100");
    t().LstNEW.AddItem(Proc_Point("A1", "F1", "05050000001050000-0020", 'F', 'A'));
    t().LstNEW.AddItem(Proc_Point("G1", "F2", "05050000001050000-0020", 'F', ' '));
    t().LstNEW.AddItem(Proc_Point("A1", "", ""));
    t().LstNEW.AddItem(airport);
    Add();
    EXPECT_EQ(Legs(t().LstARD), (Strings{"F1:4", "F2:5", "*Proc:2", "ECHO:2"}));
    EXPECT_EQ(navdb::get(t().LstARD.List(3), RouteRecord::Elevation), "00100");
    // The route list keeps the blank ident; the section stores "*Proc".
    EXPECT_TRUE(navdb::blank(w().LstMAP.List(2), RouteRecord::Ident));

    // The enroute section takes no elevation.
    s().route_section = routebuilder::kSectionEnroute;
    w().LstMAP.Clear();
    t().LstNEW.AddItem(airport);
    Add();
    EXPECT_TRUE(navdb::blank(t().LstRTD.List(0), RouteRecord::Elevation));
}

TEST_F(ProcedureInsertion, AddChecksTheRouteAndMarksItChanged) {
    s().route_section = routebuilder::kSectionDeparture;
    s().route_saved = -1;
    s().track_flags = 2;
    t().LstRTD.AddItem(Proc_Point("DCT", "B"));
    t().LstARD.AddItem(Proc_Point("STAR1", "C"));
    t().LstARD.AddItem(Proc_Point("APT", "ECHO"));
    t().LstARD.AddItem(Proc_Point("G1", "D"));
    t().LstNEW.AddItem(Proc_Point("SID1", "B", "05000000001000000-0020"));
    Add();
    EXPECT_EQ(s().route_bits, 7);
    EXPECT_EQ(s().route_complete, 1);
    EXPECT_EQ(s().route_saved, 0);
    EXPECT_EQ(s().track_flags, 0);
}

TEST_F(ProcedureInsertion, ClickOnAPointWithoutPositionChangesNothing) {
    s().route_section = routebuilder::kSectionDeparture;
    w().LstMAP.AddItem(Proc_Point("SID1", "*Proc"));
    w().LstMAP.AddItem(Proc_Point("SID1", "B", "05000000001000000-0020"));
    s().insert_index = -1;
    s().map_centre = "kept";
    t().LstNEW.AddItem("pending");
    w().LstMAP.user_select(0, true);
    EXPECT_EQ(s().insert_index, -1);
    EXPECT_EQ(s().map_centre, "kept");
    EXPECT_EQ(t().LstNEW.ListCount(), 1);
    // With a point that has one, the first such point is the current point.
    w().LstMAP.user_select(1, true);
    EXPECT_EQ(s().insert_index, 1);
    EXPECT_EQ(s().map_centre, "05000000001000000-0020");
    EXPECT_EQ(t().LstNEW.ListCount(), 0);
}

TEST_F(ProcedureInsertion, EveryRecordOfTheChosenProcedureIsACandidateInFileOrder) {
    std::string alfa;
    for (const std::string& row : Rows(apt().cboAPT))
        if (row.rfind("ALFA", 0) == 0) alfa = row;
    w().Txt_APT1.Text(alfa);
    h().Opt_SID_Click();
    // DEP1A in two runs of the file; its first leg has no fix.
    Choose(w().cbo_DEF1, "DEP1A");
    EXPECT_EQ(Legs(t().LstNEW), (Strings{"*Proc: ", "ALPHA: ", "AAA: ", "ALPHA: "}));
    for (const std::string& line : Rows(t().LstNEW))
        EXPECT_TRUE(navdb::blank(line, RouteRecord::Name));
}

TEST_F(ProcedureInsertion, ASidReplacesTheDeparturePointsAStarGoesInAtTheSelectedPoint) {
    t().LstSID.AddItem(Proc_Point("APT", "ECHO", "05030000001030000-0020"));
    h().Opt_SID_Click();
    ASSERT_EQ(w().LstMAP.ListCount(), 1);
    Choose(w().cbo_DEF1, "OUT2");
    EXPECT_EQ(w().LstMAP.ListCount(), 0);
    int enter = ui::vbKeyReturn;
    w().cbo_DEF1.on_key_down(enter, 0); // Enter adds
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(Legs(t().LstSID), (Strings{"ALPHA:1", "DELTA:1"}));

    // The destination's points stay; the STAR goes in after the selected one.
    t().LstARD.AddItem(Proc_Point("APT", "ECHO", "05030000001030000-0020"));
    t().LstARD.AddItem(Proc_Point("G1", "BBB", "05110000001110000-0020"));
    h().Opt_ARD_Click();
    w().LstMAP.Selected(1, false);
    w().LstMAP.Selected(0, true);
    Choose(w().cbo_DEF1, "ARR5");
    EXPECT_EQ(w().LstMAP.ListCount(), 2);
    Add();
    EXPECT_EQ(Legs(t().LstARD), (Strings{"ECHO: ", "DELTA:2", "FINAL:2", "BBB: "}));
}

TEST_F(ProcedureInsertion, TheFirstPickSetsTheScaleLaterPicksAndAnUnsetChoiceKeepIt) {
    h().Opt_SID_Click();
    Choose(w().cbo_DEF1, "OUT1");
    EXPECT_EQ(s().map_scale, 2);
    const Strings candidates = Rows(t().LstNEW);
    // The section choice's own index -1 leaves candidates and map alone.
    s().map_scale = 6;
    w().cbo_DEF1.ListIndex(-1);
    w().cbo_DEF2.ListIndex(-1);
    EXPECT_EQ(Rows(t().LstNEW), candidates);
    EXPECT_EQ(s().map_scale, 6);
    Choose(w().cbo_DEF2, "TRB1");
    EXPECT_EQ(s().map_scale, 6) << "a second pick keeps the user's zoom";
    // A new section choice: the first pick sets the scale again.
    h().Opt_SID_Click();
    Choose(w().cbo_DEF2, "TRG1");
    EXPECT_EQ(s().map_scale, 4);
    h().Opt_ARD_Click();
    Choose(w().cbo_DEF2, "A1");
    EXPECT_EQ(s().map_scale, 1);
}

TEST_F(ProcedureInsertion, AllAfterASidOffersEveryTransitionAgain) {
    h().Opt_SID_Click();
    Choose(w().cbo_DEF1, "OUT1");
    Add();
    ASSERT_EQ(Names(w().cbo_DEF2), (Strings{"TRB1", "TRB2"}));
    w().Cmd_DEF_All.Value(true);
    EXPECT_EQ(Names(w().cbo_DEF2), (Strings{"TRB1", "TRG1", "TRB2"}));
    EXPECT_TRUE(w().cbo_DEF2.Enabled());
    EXPECT_EQ(w().cbo_DEF2.ListIndex(), -1);
}

TEST_F(ProcedureInsertion, AUsersClickOnTheChosenSectionRebuildsIt) {
    t().LstSID.AddItem(Proc_Point("APT", "ECHO", "05030000001030000-0020"));
    w().Opt_SID.Value(true);
    ASSERT_EQ(w().LstMAP.ListCount(), 1);
    w().LstMAP.AddItem("stale");
    // Clicked without the press the option stays chosen and nothing runs.
    w().Opt_SID.user_click();
    EXPECT_EQ(w().LstMAP.ListCount(), 2);
    // The press sets it off first: the click chooses the section again.
    w().Opt_SID.user_mouse_down(1, 0, 100, 100);
    EXPECT_FALSE(w().Opt_SID.Value());
    w().Opt_SID.user_click();
    EXPECT_TRUE(w().Opt_SID.Value());
    EXPECT_EQ(Legs(w().LstMAP), Strings{"ECHO: "});
    // Enter on the option does the same.
    w().LstMAP.AddItem("stale");
    int enter = ui::vbKeyReturn;
    w().Opt_SID.on_key_down(enter, 0);
    EXPECT_EQ(w().LstMAP.ListCount(), 1);
}

} // namespace
} // namespace routebuilder_test

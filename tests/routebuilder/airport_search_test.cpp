// The airport picker's three searches, its match list and its two heights, an airport held in
// both airport files, short records, and the A&PT button's airport points.
#include "router_fixture.h"

#include "routebuilder/core/frm_rapt.h"

namespace routebuilder_test {
namespace {

// Tests the picker's searches by ICAO code, IATA code and name, and how a chosen airport reaches
// the route. The fixture writes only the navigation data, so that a test can add its own user
// airport file before it calls Start. Some tests show the picker and work its boxes directly;
// others open it from the main window with a queued modal step. Expected rows are taken from the
// data file itself and compared with the picker's combined list.
class AirportSearch : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kFixtureNavdata);
    }
    // Reads the record straight from the file, so the expectation does not depend on the picker's
    // list. The file is opened in binary, so the carriage return stays on the line and is cut off
    // here. An unknown code gives an empty string, on which the replace calls in User_Airports
    // would throw.
    std::string Apt_Record(const std::string& icao) {
        std::ifstream in(root_ / "NAVDB" / "apt.dat", std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (line.substr(0, 4) == icao) return line.substr(0, line.find('\r'));
        return {};
    }
    // The user's airport file: ALFA again under another name, and a record whose only
    // distinctive text is a FIR code far behind its name.
    void User_Airports() {
        std::string alfa = Apt_Record("ALFA");
        // Each replacement is as long as the text it covers (15 characters here, 13 and 4 below),
        // so the later columns of the record keep their places.
        alfa.replace(20, 15, "ALFA USER STRIP");
        std::string plain = Apt_Record("CHAR");
        plain.replace(0, 4, "PLAI");
        plain.replace(20, 13, "PLAIN  GROUND");
        plain.replace(114, 4, "ZQZQ");
        Write(root_ / "NAVDB" / "uapt.dat", alfa + "\r\n" + plain + "\r\n");
    }
    // Types a name and Enter into the picker's name box.
    void Name_Search(const std::string& name) {
        apt().txtAPTName.user_edit(name);
        // The key goes to the form and not to the box, so the name box must hold the focus for
        // Enter to mean a name search.
        apt().txtAPTName.SetFocus();
        apt().user_key_down(ui::vbKeyReturn);
    }
    int Index_Of(const std::string& record) {
        const auto rows = Rows(apt().cboAPT);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (rows[i] == record) return i;
        // Not -1, which is ListIndex with nothing selected: a record missing from the list can
        // then never pass as an expected empty selection.
        return -2;
    }
};

TEST_F(AirportSearch, TheIcaoCodeSelectsOnItsFourthLetterAndTheIataOnItsThird) {
    Start();
    apt().Show();
    for (const char* partial : {"a", "al", "alf"}) {
        apt().txtICAO.user_edit(partial);
        EXPECT_EQ(apt().cboAPT.ListIndex(), -1) << partial;
        EXPECT_EQ(apt().txtICAO.Text(), partial);
    }
    apt().txtICAO.user_edit("alfa");
    EXPECT_EQ(apt().cboAPT.ListIndex(), Index_Of(Apt_Record("ALFA")));
    EXPECT_EQ(apt().txtICAO.Text(), "");
    EXPECT_EQ(apt().ActiveControl(), &apt().Cmd_OK);
    // A fifth letter typed afterwards starts a new search of one letter.
    apt().txtICAO.user_edit("b");
    // One letter neither searches nor drops the earlier selection; ALFA stays chosen.
    EXPECT_EQ(apt().cboAPT.ListIndex(), Index_Of(Apt_Record("ALFA")));
    apt().TxtIATA.user_edit("br");
    EXPECT_EQ(apt().cboAPT.ListIndex(), Index_Of(Apt_Record("ALFA")));
    apt().TxtIATA.user_edit("brv");
    EXPECT_EQ(apt().cboAPT.ListIndex(), Index_Of(Apt_Record("BRAV")));
    EXPECT_EQ(apt().TxtIATA.Text(), "");
    apt().TxtIATA.user_edit("QQQ");
    // A complete code without a match does clear the selection, unlike a partial one, and the
    // focus stays in the box for another try.
    EXPECT_EQ(apt().cboAPT.ListIndex(), -1);
    EXPECT_EQ(apt().ActiveControl(), &apt().TxtIATA);
}

TEST_F(AirportSearch, AnAirportInBothFilesIsFoundInTheNavigationDataAndClickedInTheUsers) {
    User_Airports();
    Start();
    apt().Show();
    // The user's records stand before the navigation data, so row 0 is the user's ALFA and the
    // other ALFA has a higher index.
    const std::string user = Rows(apt().cboAPT)[0];
    ASSERT_EQ(user.substr(0, 4), "ALFA");
    const int navdata = Index_Of(Apt_Record("ALFA"));
    ASSERT_GT(navdata, 0);
    apt().txtICAO.user_edit("ALFA");
    EXPECT_EQ(apt().cboAPT.ListIndex(), navdata);
    apt().TxtIATA.user_edit("ALF");
    EXPECT_EQ(apt().cboAPT.ListIndex(), navdata);
    // The name search lists both; a click on either takes the user's.
    Name_Search("alfa");
    EXPECT_EQ(Rows(apt().Lst_APT), (std::vector<std::string>{user, Apt_Record("ALFA")}));
    EXPECT_EQ(apt().Height(), routebuilder::kRaptExtended);
    // With two matches nothing is selected yet; the typed name stays and the focus moves to the
    // match list until one is clicked.
    EXPECT_EQ(apt().cboAPT.ListIndex(), -1);
    EXPECT_EQ(apt().ActiveControl(), &apt().Lst_APT);
    EXPECT_EQ(apt().txtAPTName.Text(), "alfa");
    // Row 1 of the match list is the navigation data's record, yet the selection becomes index 0,
    // the user's.
    apt().Lst_APT.user_choose(1);
    EXPECT_EQ(apt().cboAPT.ListIndex(), 0);
    EXPECT_EQ(apt().txtAPTName.Text(), "");
    EXPECT_EQ(apt().Height(), routebuilder::kRaptCompact);
    EXPECT_EQ(apt().ActiveControl(), &apt().Cmd_OK);
}

TEST_F(AirportSearch, TheNameSearchFindsAKeyInAnyLaterColumn) {
    User_Airports();
    Start();
    apt().Show();
    // The key is typed in small letters and stands in column 114 of the record. A single match is
    // selected at once, without the extended height.
    Name_Search("zqzq");
    EXPECT_EQ(apt().Lst_APT.ListCount(), 1);
    EXPECT_EQ(apt().cboAPT.List(apt().cboAPT.ListIndex()).substr(0, 4), "PLAI");
    EXPECT_EQ(apt().txtAPTName.Text(), "");
    EXPECT_EQ(apt().Height(), routebuilder::kRaptCompact);
    EXPECT_EQ(apt().ActiveControl(), &apt().Cmd_OK);
    // No match: nothing selected, the box emptied and focused.
    Name_Search("NOWHERE");
    EXPECT_EQ(apt().Lst_APT.ListCount(), 0);
    EXPECT_EQ(apt().cboAPT.ListIndex(), -1);
    EXPECT_EQ(apt().txtAPTName.Text(), "");
    EXPECT_EQ(apt().ActiveControl(), &apt().txtAPTName);
    // Enter in an empty box searches nothing.
    apt().Lst_APT.AddItem("kept");
    Name_Search("");
    EXPECT_EQ(Rows(apt().Lst_APT), std::vector<std::string>{"kept"});
}

TEST_F(AirportSearch, SeveralMatchesLeaveNothingChosenAndOkClosesThePicker) {
    Start();
    host().queue_modal([this](ui::Form&) {
        Name_Search("FIELD");
        EXPECT_EQ(apt().Lst_APT.ListCount(), 2); // BRAVO FIELD and ECHO FIELD
        EXPECT_EQ(apt().Height(), routebuilder::kRaptExtended);
        apt().Cmd_OK.user_click();
    });
    w().CmdARD.user_click();
    EXPECT_FALSE(apt().Visible());
    EXPECT_EQ(w().Txt_APT2.Text(), "");
    EXPECT_EQ(s().airports_set, 0);
    EXPECT_EQ(s().work_line, "");
    // Leaving the match list brings the picker back to its small height.
    apt().Show();
    Name_Search("FIELD");
    // Moving the focus to another box is what makes the picker leave the list.
    apt().txtICAO.SetFocus();
    EXPECT_EQ(apt().Height(), routebuilder::kRaptCompact);
}

TEST_F(AirportSearch, TheDestinationOverwriteAsksAndOkReplacesIt) {
    Start();
    // The code is captured by value because the step runs later, when the click opens the picker.
    auto pick = [this](const char* icao) {
        host().queue_modal([this, icao](ui::Form&) {
            apt().txtICAO.user_edit(icao);
            apt().Cmd_OK.user_click();
        });
        w().CmdARD.user_click();
    };
    pick("BRAV");
    t().LstARD.AddItem("leg");
    host().queue_answer(ui::vbCancel);
    pick("CHAR");
    // One box after two picks: the first destination was taken without a question.
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].text,
              "  Overwrite actual Destination and clear STAR,ARRIVAL and GA ?    ");
    EXPECT_EQ(w().Txt_APT2.Text().substr(0, 4), "BRAV");
    EXPECT_EQ(t().LstARD.ListCount(), 1);
    host().queue_answer(ui::vbOK);
    pick("CHAR");
    EXPECT_EQ(w().Txt_APT2.Text().substr(0, 4), "CHAR");
    EXPECT_EQ(t().LstARD.ListCount(), 0);
    // Choosing a destination leaves none of the three section buttons ticked.
    for (ui::OptionButton* o : {&w().Opt_SID, &w().Opt_ARD, &w().Opt_RTD}) EXPECT_FALSE(o->Value());
}

TEST_F(AirportSearch, ShortRecordsAreListedAndSearchedWithoutFailure) {
    // The first record is shorter than a code, and the others end long before the columns of a
    // position. In both of these the IATA code starts at column 7. As the user's file is listed
    // first, they take rows 0, 1 and 2, the indexes expected below.
    Write(root_ / "NAVDB" / "uapt.dat",
          "AB\r\nSHRT   SHT SHORT\r\nNOPO   NPO NO POSITION AT ALL\r\n");
    Start();
    ASSERT_TRUE(w().Visible());
    apt().Show();
    EXPECT_EQ(Rows(apt().cboAPT)[0], "AB");
    apt().txtICAO.user_edit("SHRT");
    EXPECT_EQ(apt().cboAPT.ListIndex(), 1);
    apt().TxtIATA.user_edit("NPO");
    EXPECT_EQ(apt().cboAPT.ListIndex(), 2);
    Name_Search("SHORT");
    EXPECT_EQ(apt().cboAPT.ListIndex(), 1);
    apt().Hide();
    // Taken as a route point en route, the short record gives a point without a position.
    w().Opt_RTD.Value(true);
    host().queue_modal([this](ui::Form&) {
        apt().txtICAO.user_edit("NOPO");
        apt().Cmd_OK.user_click();
    });
    w().CmdSelapt.user_click();
    ASSERT_EQ(w().LstMAP.ListCount(), 1);
    // A route point has its kind in front and its ident from column 7.
    EXPECT_EQ(w().LstMAP.List(0).substr(0, 12), "APT    NOPO ");
}

TEST_F(AirportSearch, AptInTheDepartureSectionTakesTheDepartureWithoutThePicker) {
    Start();
    // Before a departure is chosen nothing is added.
    s().route_section = routebuilder::kSectionDeparture;
    // No modal step is queued here: in this section the button must not need the picker.
    w().CmdSelapt.user_click();
    EXPECT_EQ(w().LstMAP.ListCount(), 0);
    EXPECT_EQ(t().LstSID.ListCount(), 0);
    // Still -1 as nothing was added; once a point joins the route below, it is 0.
    EXPECT_EQ(s().route_saved, -1);

    host().queue_modal([this](ui::Form&) {
        apt().txtICAO.user_edit("ALFA");
        apt().Cmd_OK.user_click();
    });
    w().CmdSID.user_click();
    w().Opt_SID.Value(true);
    // Choosing the departure has just used the picker, so its events are dropped and the loop
    // below sees only those of the A&PT click.
    host().clear_events();
    w().CmdSelapt.user_click();
    for (const std::string& e : host().events())
        EXPECT_EQ(e.find("Frm_RAPT"), std::string::npos) << e;
    ASSERT_GE(w().LstMAP.ListCount(), 1);
    const std::string point = w().LstMAP.List(w().LstMAP.ListCount() - 1);
    EXPECT_EQ(point.substr(0, 12), "APT    ALFA ");
    // Columns 12 to 48 are blank, so the name is not carried over. Columns 49 to 70 are copied
    // from the departure's text, and column 93 reads 'W' where that text has 'G'.
    EXPECT_EQ(point.substr(12, 37), std::string(37, ' '));
    EXPECT_EQ(point[93], 'W');
    EXPECT_EQ(point.substr(49, 22), w().Txt_APT1.Text().substr(49, 22));
    EXPECT_EQ(s().pick_target, routebuilder::kPickPoint);
    EXPECT_EQ(s().nav_pick, 1);
    EXPECT_EQ(Rows(t().LstSID).back().substr(0, 12), "APT    ALFA ");
    EXPECT_EQ(s().route_saved, 0);
}

TEST_F(AirportSearch, AptEnRouteWithNothingChosenAddsNothing) {
    Start();
    w().Opt_RTD.Value(true);
    host().queue_modal([this](ui::Form&) {
        EXPECT_EQ(apt().Caption(), "SELECT AIRPORTS");
        apt().Cmd_OK.user_click();
    });
    w().CmdSelapt.user_click();
    EXPECT_EQ(w().LstMAP.ListCount(), 0);
    EXPECT_EQ(t().LstNEW.ListCount(), 0);
    EXPECT_EQ(t().LstRTD.ListCount(), 0);
    EXPECT_EQ(s().work_line, "");
    // Chosen, the airport joins the enroute section as it is in the list ("G" not written).
    host().queue_modal([this](ui::Form&) {
        apt().txtICAO.user_edit("CHAR");
        apt().Cmd_OK.user_click();
    });
    w().CmdSelapt.user_click();
    ASSERT_EQ(t().LstRTD.ListCount(), 1);
    EXPECT_EQ(t().LstRTD.List(0).substr(0, 12), "APT    CHAR ");
    EXPECT_EQ(t().LstRTD.List(0)[93], 'W');
    // Column 95 holds the section's code, '3' for enroute.
    EXPECT_EQ(t().LstRTD.List(0)[95], '3');
}

} // namespace
} // namespace routebuilder_test

// The airport buttons with the picker: the ICAO search, OK and the overwrite questions.
#include "router_fixture.h"

namespace routebuilder_test {
namespace {

// Drives the airport picker through the main window's departure and destination buttons and checks
// what comes back: the airport texts, the leg lists, the section and the message boxes. The
// fixture puts the navigation data in place before the program starts. Each pick runs as a queued
// step inside the picker, so a test sets up its answers and lists first, picks, and then reads the
// main window's state.
class AirportPicker : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kFixtureNavdata);
        Start();
    }
    // DEPARTURE or DESTINATION with `typed` in the ICAO box and OK.
    void Pick(ui::CommandButton& button, const std::string& typed) {
        // Queued before the click, because the click opens the picker and the step has to be
        // waiting to type the code and press OK.
        host().queue_modal([this, typed](ui::Form&) {
            apt().txtICAO.user_edit(typed);
            apt().Cmd_OK.user_click();
        });
        button.user_click();
    }
    // Gives the first listed record with this code, or an empty string. A caller that indexes
    // column 93 needs a code that is in the fixture's data.
    std::string Record(const std::string& icao) {
        for (const std::string& r : Rows(apt().cboAPT))
            if (r.substr(0, 4) == icao) return r;
        return {};
    }
};

TEST_F(AirportPicker, TheIcaoSearchAndOkSetTheRoutesAirports) {
    t().LstSID.AddItem("old departure leg");
    t().LstARD.AddItem("old arrival leg");
    w().Opt_SID.Value(true);
    Pick(w().CmdSID, "alfa");
    EXPECT_EQ(apt().Caption(), "SELECT DEPARTURE AIRPORT");
    std::string alfa = Record("ALFA");
    // Choosing the airport puts 'G' in column 93; the rest of the text must equal the listed
    // record.
    alfa[93] = 'G';
    EXPECT_EQ(w().Txt_APT1.Text(), alfa);
    EXPECT_EQ(apt().txtICAO.Text(), "");
    EXPECT_EQ(t().LstSID.ListCount(), 0);
    // The departure clears only its own list. The arrival leg stays until the destination is
    // picked below.
    EXPECT_EQ(t().LstARD.ListCount(), 1);
    EXPECT_EQ(s().airports_set, 1);
    EXPECT_EQ(s().route_section, routebuilder::kSectionDeparture);
    EXPECT_FALSE(w().Opt_SID.Value());
    EXPECT_FALSE(apt().Visible());

    Pick(w().CmdARD, "BRAV");
    EXPECT_EQ(apt().Caption(), "SELECT DESTINATION AIRPORT");
    EXPECT_EQ(w().Txt_APT2.Text().substr(0, 4), "BRAV");
    EXPECT_EQ(w().Txt_APT2.Text()[93], 'G');
    EXPECT_EQ(t().LstARD.ListCount(), 0);
    // The departure alone gave 1; with the destination added the value is 3.
    EXPECT_EQ(s().airports_set, 3);
    EXPECT_EQ(s().route_section, routebuilder::kSectionArrival);
    EXPECT_TRUE(host().boxes().empty());
}

TEST_F(AirportPicker, AnOverwriteAnsweredCancelKeepsTheAirportAndItsSection) {
    Pick(w().CmdSID, "ALFA");
    const std::string first = w().Txt_APT1.Text();
    t().LstSID.AddItem("leg");
    // Set away from the departure section, so a cancelled pick that still switched sections would
    // show.
    s().route_section = routebuilder::kSectionEnroute;
    host().queue_answer(ui::vbCancel);
    Pick(w().CmdSID, "CHAR");
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].text, "  Overwrite actual Departure and clear SID ?    ");
    EXPECT_EQ(host().boxes()[0].title, "OVERWRITE ..");
    EXPECT_EQ(host().boxes()[0].style, ui::vbOKCancel | ui::vbQuestion);
    EXPECT_EQ(w().Txt_APT1.Text(), first);
    EXPECT_EQ(t().LstSID.ListCount(), 1);
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);
    // Answered OK it replaces both.
    host().queue_answer(ui::vbOK);
    Pick(w().CmdSID, "CHAR");
    EXPECT_EQ(w().Txt_APT1.Text().substr(0, 4), "CHAR");
    EXPECT_EQ(t().LstSID.ListCount(), 0);
}

TEST_F(AirportPicker, NoMatchClosesWithNothingChosen) {
    Pick(w().CmdARD, "XXXX");
    EXPECT_EQ(w().Txt_APT2.Text(), "");
    EXPECT_EQ(s().airports_set, 0);
    EXPECT_EQ(apt().cboAPT.ListIndex(), -1);
    // Fewer than four letters search nothing; the last match of a code wins.
    apt().cboAPT.AddItem(Record("ALFA"));
    Pick(w().CmdSID, "ALF");
    EXPECT_EQ(w().Txt_APT1.Text(), "");
    Pick(w().CmdSID, "ALFA");
    EXPECT_EQ(apt().cboAPT.ListIndex(), apt().cboAPT.ListCount() - 1);
}

TEST_F(AirportPicker, AlternateModeAsksForDestinationAndAlternate) {
    s().edit_mode = routebuilder::kEditAlternate;
    // In this mode the departure button asks for the destination and the destination button for
    // the alternate.
    Pick(w().CmdSID, "BRAV");
    EXPECT_EQ(apt().Caption(), "SELECT DESTINATION AIRPORT");
    Pick(w().CmdARD, "CHAR");
    EXPECT_EQ(apt().Caption(), "SELECT ALTERNATE AIRPORT");
}

} // namespace
} // namespace routebuilder_test

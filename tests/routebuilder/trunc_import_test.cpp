// TR&C: outbound and inbound trunc routes taken into the route being edited, and damaged files
// that leave it as it was.
#include "route_files_fixture.h"

#include "platform/text/lines.h"

namespace routebuilder_test {
namespace {

// Each import runs through the button's handler: a test writes a trunc file made of the opened
// route's own records, queues it as the dialog's answer, clicks and compares the section lists.
// The three saved lists hold the rows from before any import, so expected results can be written
// as R(i).
class TruncImport : public RouteFilesTest {
protected:
    void SetUp() override {
        RouteFilesTest::SetUp();
        Open("KBOSEIDW.001");
        sid_ = Rows(t().LstSID);
        rtd_ = Rows(t().LstRTD);
        ard_ = Rows(t().LstARD);
        // R(5) is the highest index used, hence six rows. With an empty departure or destination
        // list, the checks that a section is kept would prove nothing.
        ASSERT_GE(rtd_.size(), 6u);
        ASSERT_FALSE(sid_.empty());
        ASSERT_FALSE(ard_.empty());
    }
    void File(const std::string& name, const std::vector<std::string>& lines) {
        Write(root_ / "Flplan" / "Trunc" / name, platform::text::join_crlf(lines));
    }
    // The section chosen as the user chooses it, by its option.
    void Section(int section) {
        // Setting the option has to move route_section by itself. If the ASSERT fails it returns
        // from this helper only, and the caller carries on.
        ui::OptionButton& o = section == routebuilder::kSectionDeparture ? w().Opt_SID
                              : section == routebuilder::kSectionArrival ? w().Opt_ARD
                                                                         : w().Opt_RTD;
        o.Value(true);
        ASSERT_EQ(s().route_section, section);
    }
    void Import(int section, const std::string& name) {
        Section(section);
        // Cleared first so that Boxes() reports this import alone; the answer is queued before the
        // click because the handler asks for the file while it runs.
        host().clear_events();
        host().queue_file(Suite("Flplan\\Trunc\\" + name));
        h().Cmd_TRC_IOGET_Click();
    }
    std::string R(std::size_t i) const { return rtd_[i]; }
    std::vector<std::string> sid_, rtd_, ard_;
};

TEST_F(TruncImport, OutboundReplacesTheEnrouteLegsAndInboundAppends) {
    // After the header and the airport line come three counted sections: "1" with R(5) for the
    // departure, "2" with R(0) and R(1) for the enroute legs, "0" for the destination. That zero
    // is why LstARD still equals ard_ below.
    File("O@KBOS_CYBGR.001",
         {"!C200303!ATRAVENOR DEMO", w().Txt_APT1.Text(), "1", R(5), "2", R(0), R(1), "0"});
    Import(routebuilder::kSectionDeparture, "O@KBOS_CYBGR.001");
    const ui::FileDialogRequest& d = host().file_dialogs().back();
    EXPECT_EQ(d.title, "Open In-/Outbound Trunc Route ..");
    EXPECT_EQ(d.filter, "Truncroutes (?@*.*)|O@KBOS_*.*");
    EXPECT_EQ(d.init_dir, Suite("Flplan\\Trunc"));
    EXPECT_EQ(Rows(t().LstSID), std::vector<std::string>{R(5)});
    EXPECT_EQ(Rows(t().LstRTD), (std::vector<std::string>{R(0), R(1)}));
    EXPECT_EQ(Rows(w().LstMAP), (std::vector<std::string>{R(0), R(1)}));
    EXPECT_EQ(Rows(t().LstARD), ard_);
    EXPECT_TRUE(w().Opt_RTD.Value());
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);

    // Inbound: its legs behind the route's, its destination records for the route's; a
    // departure count of 0 keeps the departure section.
    File("I@EIDW_EGBEL.001",
         {"!C200303!ATRAVENOR DEMO", w().Txt_APT2.Text(), "0", "2", R(2), R(3), "1", R(4)});
    // Works on what the outbound import left, so R(0) and R(1) stay in front of R(2) and R(3), and
    // the departure is still R(5).
    Import(routebuilder::kSectionArrival, "I@EIDW_EGBEL.001");
    EXPECT_EQ(host().file_dialogs().back().filter, "Truncroutes (?@*.*)|i@EIDW_*.*");
    EXPECT_EQ(Rows(t().LstSID), std::vector<std::string>{R(5)});
    EXPECT_EQ(Rows(t().LstRTD), (std::vector<std::string>{R(0), R(1), R(2), R(3)}));
    EXPECT_EQ(Rows(t().LstARD), std::vector<std::string>{R(4)});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TruncImport, OnlyTheAirportSectionsImportAndCancelChangesNothing) {
    Section(routebuilder::kSectionEnroute);
    // No answer is queued: in the enroute section the handler must return before it asks for a
    // file, so the count stays.
    const auto dialogs = host().file_dialogs().size();
    h().Cmd_TRC_IOGET_Click();
    EXPECT_EQ(host().file_dialogs().size(), dialogs);
    Section(routebuilder::kSectionDeparture);
    const auto before = Editor();
    host().queue_file(std::nullopt);
    h().Cmd_TRC_IOGET_Click();
    EXPECT_EQ(host().file_dialogs().size(), dialogs + 1);
    EXPECT_EQ(w().Txt_Stat.Text(), "Select OUTBOUND Truncroute");
    EXPECT_EQ(Editor(), before);
    // No departure chosen: the stem is "O@_", which no outbound name matches.
    w().Txt_APT1.Text("");
    host().queue_file(std::nullopt);
    h().Cmd_TRC_IOGET_Click();
    EXPECT_EQ(host().file_dialogs().back().filter, "Truncroutes (?@*.*)|O@_*.*");
}

TEST_F(TruncImport, ADamagedFileSaysSoAndLeavesTheRouteAsItWas) {
    const std::string head = "!C200303!ATRAVENOR DEMO", apt = w().Txt_APT1.Text();
    const struct {
        const char* what;
        // The departure case promises 9 records with four lines left, the enroute case 3 with two.
        // In the last case the first group is complete and the second lacks its record, so a good
        // first group must not be applied alone.
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", {}},
        {"no type line", {head}},
        {"ends before the departure count", {head, apt}},
        {"departure count beyond the file", {head, apt, "9", R(0), "1", R(1), "0"}},
        {"ends inside the enroute section", {head, apt, "1", R(0), "3", R(1), R(2)}},
        {"no destination count", {head, apt, "1", R(0), "1", R(1)}},
        {"a second group cut short", {head, apt, "0", "1", R(1), "0", "1"}},
    };
    const auto before = Editor();
    for (const auto& c : cases) {
        File("O@KBOS_BAD.001", c.lines);
        Import(routebuilder::kSectionDeparture, "O@KBOS_BAD.001");
        EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX FILE OPEN ERROR ..|Critical|OK|"
                                                    "Inbound/Outbound Truncrout Data invalid or "
                                                    "probably old version !    -> OK (default)"})
            << c.what;
        EXPECT_EQ(Editor(), before) << c.what;
        EXPECT_EQ(Rows(t().LstSID), sid_) << c.what;
        EXPECT_EQ(Rows(t().LstRTD), rtd_) << c.what;
    }
    // A file that is not there.
    Import(routebuilder::kSectionDeparture, "O@KBOS_NONE.001");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Editor(), before);
}

TEST_F(TruncImport, EveryGroupOfAFileAppendsItsLegsOnce) {
    // The route's own legs lead once, then each group's; empty groups add nothing, however
    // many there are.
    std::vector<std::string> lines{
        "!C200303!ATRAVENOR DEMO", w().Txt_APT2.Text(), "0", "1", R(2), "0"};
    // Three zero counts make one empty group, so 192 lines lie between the group with R(2) and the
    // one with R(3).
    for (int i = 0; i < 64; ++i) lines.insert(lines.end(), {"0", "0", "0"});
    lines.insert(lines.end(), {"0", "1", R(3), "0"});
    File("I@EIDW_EGBEL.001", lines);
    Import(routebuilder::kSectionArrival, "I@EIDW_EGBEL.001");
    std::vector<std::string> want = rtd_;
    want.push_back(R(2));
    want.push_back(R(3));
    EXPECT_EQ(Rows(t().LstRTD), want);
    EXPECT_EQ(Rows(t().LstARD), ard_);
    // Outbound: the groups' legs one after the other, the route's dropped.
    lines[1] = w().Txt_APT1.Text();
    File("O@KBOS_EGBEL.001", lines);
    Import(routebuilder::kSectionDeparture, "O@KBOS_EGBEL.001");
    // Before this import the list held rtd_, R(2) and R(3). The old legs have to be dropped once,
    // ahead of the first group; dropping them at each group would lose R(2).
    EXPECT_EQ(Rows(t().LstRTD), (std::vector<std::string>{R(2), R(3)}));
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace routebuilder_test

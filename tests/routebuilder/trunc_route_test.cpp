// Trunc route files saved and opened through the trunc menus.
#include "route_files_fixture.h"

#include "routebuilder/core/route_file.h"
#include "routebuilder/core/sections.h"
#include "routebuilder/core/trunc_io.h"
#include "shared/enc/line_transforms.h"

namespace routebuilder_test {
namespace {

// New trunc routes are put together from the records of an opened route, saved and opened through
// the menu handlers with queued dialog answers, then checked both as stored bytes and as editor
// state. The saved departure and enroute rows serve as input and as expected result.
class TruncRoutes : public RouteFilesTest {
protected:
    void SetUp() override {
        RouteFilesTest::SetUp();
        Open("KBOSEIDW.001");
        dep_ = w().Txt_APT1.Text();
        sid_ = Rows(t().LstSID);
        rtd_ = Rows(t().LstRTD);
        // The enroute section starts on BOS, where the departure ends; the trunc routes below
        // are cut from the points after it.
        ASSERT_EQ(rtd_.front().substr(7, 5), sid_.back().substr(7, 5));
        // From here rtd_[0] is the second enroute point of the opened route, and rtd_[3], the last
        // one New() adds, is YQM.
        rtd_.erase(rtd_.begin());
    }
    // A new trunc route of the kind holding the departure and the first four enroute points,
    // edited in the enroute section.
    void New(int kind) {
        if (kind == 0) h().mnu_RTRNew_Click();
        if (kind == 1) h().mnu_RTROut_Click();
        if (kind == 2) h().mnu_RTRIn_Click();
        // The departure is filled in after the menu click, because starting a new trunc route
        // empties the lists; rows added earlier would be lost.
        if (kind == 1) w().Txt_APT1.Text(dep_);
        if (kind == 1)
            for (const auto& r : sid_) t().LstSID.AddItem(r);
        for (int i = 0; i < 4; ++i) t().LstRTD.AddItem(rtd_[static_cast<std::size_t>(i)]);
        s().route_section = routebuilder::kSectionEnroute;
        routebuilder::Set_Section(prg());
    }
    void Open_Trunc(const std::string& name) {
        host().queue_file(Suite("Flplan\\Trunc\\" + name));
        h().mnu_RTROpen_Click();
    }
    std::string dep_;
    std::vector<std::string> sid_, rtd_;
};

std::string Trunc_Text(const std::vector<std::string>& lines) {
    return platform::text::join_crlf(lines);
}

TEST_F(TruncRoutes, AnOutboundRouteIsSavedAndOpenedAgain) {
    New(1);
    EXPECT_EQ(w().Caption(), s().caption_base + "EDIT TRUNC ROUTE - UNKNOWN");
    EXPECT_TRUE(w().CmdSID.Enabled());
    EXPECT_FALSE(w().CmdARD.Enabled());
    EXPECT_TRUE(w().mnu_RTRSave.Enabled());
    EXPECT_FALSE(w().mnu_Rsave.Enabled());
    // Set to a known value so that the check after the save can tell whether the trunc save
    // touched it.
    s().route_saved = 0;
    host().clear_events();
    host().queue_file(Suite("Flplan\\Trunc\\O@KBOS_CYYQM.001"));
    h().Cmd_RSave_Click();
    const ui::FileDialogRequest& d = host().file_dialogs().back();
    // The last point YQM: a three-letter ident with two blanks.
    EXPECT_EQ(d.file_name, "O@KBOS_CYYQM.001");
    EXPECT_EQ(d.title, "Save Trunc Route ..");
    EXPECT_EQ(d.filter, "Truncroutes (*.*)|O@KBOS_CYYQ*.*");
    EXPECT_EQ(d.init_dir, Suite("Flplan\\Trunc"));
    EXPECT_EQ(s().route_saved, 0) << "a trunc route leaves the route's state";
    ASSERT_EQ(Boxes().size(), 1u);
    // rfind with position 0 is a starts-with test; the distance figure that follows is left open.
    EXPECT_EQ(Boxes()[0].rfind("BOX SAVE ROUTE..|Information|OK|TRUNC-ROUTE SAVED : Enroute "
                               "Distance=",
                               0),
              0u)
        << Boxes()[0];
    // The counts are literals, so this also fixes the departure at three records. Twelve lines
    // result: header, airport, "3" and its records, "4" and its records, and "0" for the arrival
    // an outbound route lacks.
    std::vector<std::string> expect{"!C200303!ATRAVENOR DEMO", dep_, "3"};
    for (const auto& r : sid_) expect.push_back(r);
    expect.push_back("4");
    for (int i = 0; i < 4; ++i) expect.push_back(rtd_[static_cast<std::size_t>(i)]);
    expect.push_back("0");
    EXPECT_EQ(Bytes("Flplan/Trunc/O@KBOS_CYYQM.001"), Trunc_Text(expect));

    // Opened again: the kind from the name, the empty arrival gets the last enroute point.
    h().mnu_Rnew_Click();
    // The editor has just been reset, so the lists and captions checked below come from the file.
    host().clear_events();
    Open_Trunc("O@KBOS_CYYQM.001");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(s().edit_mode, routebuilder::kEditTrunc);
    EXPECT_EQ(w().Txt_APT1.Text(), dep_);
    EXPECT_EQ(w().Txt_APT2.Text(), "");
    EXPECT_TRUE(w().CmdSID.Enabled());
    EXPECT_FALSE(w().CmdARD.Enabled());
    EXPECT_EQ(w().Opt_SID.Caption(), "SID");
    EXPECT_EQ(w().Opt_ARD.Caption(), "TO");
    EXPECT_EQ(Rows(t().LstSID), sid_);
    ASSERT_EQ(t().LstRTD.ListCount(), 4);
    // The file stores an arrival count of 0; this row is a copy, and the same point also remains
    // the fourth enroute row.
    EXPECT_EQ(Rows(t().LstARD), std::vector<std::string>{rtd_[3]});
    EXPECT_TRUE(w().mnu_RTRSave.Enabled());
    EXPECT_FALSE(w().mnu_Rsave.Enabled());
    EXPECT_FALSE(w().mnu_RALTSave.Enabled());
    EXPECT_FALSE(w().mnu_ROTS_Gen.Enabled());
    EXPECT_EQ(s().route_saved, -1);
    EXPECT_EQ(s().airports_set, 3);
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);
    EXPECT_EQ(w().Caption(), s().caption_base + "EDIT TRUNC ROUTE - O@KBOS_CYYQM.001");
    EXPECT_EQ(w().LstMAP.ListIndex(), 3);
}

TEST_F(TruncRoutes, ABetweenPointsFileHoldsOneSectionAndOpensWithBothEndsCopied) {
    New(0);
    EXPECT_FALSE(w().CmdSID.Enabled());
    EXPECT_EQ(w().Opt_SID.Caption(), "&FROM");
    // Has to be set before the save, which then writes encoded lines.
    s().data_encoded = -1;
    host().queue_file(Suite("Flplan\\Trunc\\T@K6ENE_CYYQM.001"));
    ASSERT_TRUE(routebuilder::RTR_Save(prg()));
    EXPECT_EQ(host().file_dialogs().back().file_name, "T@K6ENE_CYYQM.001");
    const std::string stored = Bytes("Flplan/Trunc/T@K6ENE_CYYQM.001");
    std::vector<std::string> expect{"!C200303!ATRAVENOR DEMO", "TRC", "4"};
    for (int i = 0; i < 4; ++i) expect.push_back(rtd_[static_cast<std::size_t>(i)]);
    std::vector<std::string> encoded;
    // Every line is encoded on its own, header and count included, and the line ends are joined on
    // afterwards in plain form.
    for (const auto& l : expect) encoded.push_back(shared::ENCOUT(l, 0, -1));
    EXPECT_EQ(stored, Trunc_Text(encoded));
    h().mnu_RALTNew_Click();
    Open_Trunc("T@K6ENE_CYYQM.001");
    EXPECT_EQ(w().Txt_APT1.Text(), "");
    EXPECT_EQ(w().Txt_APT2.Text(), "");
    EXPECT_FALSE(w().CmdSID.Enabled());
    EXPECT_FALSE(w().CmdARD.Enabled());
    EXPECT_EQ(Rows(t().LstSID), std::vector<std::string>{rtd_[0]});
    EXPECT_EQ(Rows(t().LstARD), std::vector<std::string>{rtd_[3]});
    EXPECT_EQ(t().LstRTD.ListCount(), 4);
}

TEST_F(TruncRoutes, AFileWithoutHeaderOpensAfterTheCycleWarning) {
    // Without a header the airport line comes first. Then "0" means no departure records, "3"
    // covers the next three lines with the empty one among them, and "1" covers "arr". If the
    // empty line were not counted, the "1" would be read as a point.
    Write(root_ / "Flplan/Trunc/I@EIDW_EGBEL.001",
          Trunc_Text({"EIDW airport", "0", "3", rtd_[0], "", rtd_[1], "1", "arr"}));
    Open_Trunc("I@EIDW_EGBEL.001");
    // The events were not cleared before opening, so this also shows that the warning is the only
    // message since the start.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "BOX CYCLE ERROR|Critical|OK|The cycle date of this Trunc-Route is "
                           "outdated!   \\rCheck the tracks or rebuild please!    -> OK "
                           "(default)"}));
    EXPECT_EQ(w().Txt_APT2.Text(), "EIDW airport");
    EXPECT_TRUE(w().CmdARD.Enabled());
    EXPECT_FALSE(w().CmdSID.Enabled());
    EXPECT_EQ(w().Opt_ARD.Caption(), "STAR");
    // The empty line counted but not taken; the empty departure gets the first enroute point.
    EXPECT_EQ(Rows(t().LstRTD), (std::vector<std::string>{rtd_[0], rtd_[1]}));
    EXPECT_EQ(Rows(t().LstSID), std::vector<std::string>{rtd_[0]});
    EXPECT_EQ(Rows(t().LstARD), std::vector<std::string>{"arr"});
}

TEST_F(TruncRoutes, ADamagedFileOrACancelLeavesTheEditorAsItWas) {
    const auto before = Editor();
    // A point record with a NUL, and one with bytes put in before its position.
    std::string nul = rtd_[0], shifted = rtd_[0];
    nul[30] = '\0';
    // The four extra characters go in behind the ident at offsets 7 to 11, so the ident still
    // reads correctly while everything from offset 20 on sits four places too far right.
    shifted.insert(20, "X7#&");
    // In the second case a good record precedes the bad one, so filling the lists while reading
    // would leave a row behind. The fourth promises three records and holds one, the fifth stops
    // before its arrival count, and the last file is empty.
    const std::string cases[] = {
        Trunc_Text({"!C200303!AOWN", "TRC", "1", nul}),
        Trunc_Text({"!C200303!AOWN", "TRC", "2", rtd_[1], shifted}),
        Trunc_Text({"", "TRC", "1", "x"}),
        Trunc_Text({"!C200303!AOWN", "TRC", "3", "x"}),
        Trunc_Text({"!C200303!AOWN", "EIDW", "0", "1", "x"}),
        "",
    };
    for (const std::string& data : cases) {
        Write(root_ / "Flplan/Trunc/O@BAD.001", data);
        host().clear_events();
        Open_Trunc("O@BAD.001");
        EXPECT_EQ(Boxes(), (std::vector<std::string>{
                               "BOX FILE OPEN ERROR|Critical|OK|Can not open this File! "
                               "(Possibly to old Version?)   \\r\\r   File : O@BAD.001    -> OK "
                               "(default)"}))
            << data;
        EXPECT_EQ(Editor(), before) << data;
        // The switch to trunc editing must wait until the whole file has been accepted.
        EXPECT_EQ(s().edit_mode, routebuilder::kEditMain);
    }
    // An empty answer stands for Cancel; the title and filter are still recorded because the
    // dialog was shown.
    host().queue_file(std::nullopt);
    h().mnu_RTROpen_Click();
    EXPECT_EQ(host().file_dialogs().back().filter, "Truncroutes (?@*.*)|?@*.*");
    EXPECT_EQ(host().file_dialogs().back().title, "Open Trunc Route ..");
    EXPECT_EQ(Editor(), before);
}

} // namespace
} // namespace routebuilder_test

// The trunc selector: the trunc files that go on from an enroute point, the point at which to
// leave the chosen one, its legs into the route with Enter; damaged files and names made from
// records that would widen the listing; the three kinds of new trunc route.
#include "route_files_fixture.h"

#include <algorithm>

#include "platform/text/lines.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_names.h"

namespace routebuilder_test {
namespace {

const std::string kHead = "!C200303!ATRAVENOR DEMO";
// A NAT trunc file's 40-character track header.
const std::string kNatHead = "WNAT_A  0101      EGBELCYYQX0101012003  ";

class TruncSelector : public RouteFilesTest {
protected:
    void SetUp() override {
        RouteFilesTest::SetUp();
        Open("KBOSEIDW.001");
        rtd_ = Rows(t().LstRTD);
        ASSERT_GE(rtd_.size(), 14u);
        w().Opt_RTD.Value(true);
        Click_Point(static_cast<int>(rtd_.size()) - 1); // BEL
    }
    void File(const std::string& name, const std::vector<std::string>& lines) {
        Write(root_ / "Flplan" / "Trunc" / name, platform::text::join_crlf(lines));
    }
    // The point made current as its click does, the trunc files of "??" + its region and ident
    // listed.
    void Click_Point(int i) {
        for (int k = 0; k < w().LstMAP.ListCount(); ++k) w().LstMAP.Selected(k, k == i);
        List_From("??" + routebuilder::trunc_point_name(w().LstMAP.List(i)));
    }
    void List_From(const std::string& stem) {
        s().file_stem = stem;
        h().RTRload();
    }
    void Choose(const std::string& name) {
        const auto files = Rows(w().Cbo_TRC_SEL);
        const auto it = std::find(files.begin(), files.end(), name);
        ASSERT_NE(it, files.end()) << name;
        host().clear_events();
        w().Cbo_TRC_SEL.ListIndex(static_cast<int>(it - files.begin()));
    }
    // Between BEL and the points of the demo route before it, walked backwards.
    void Between_Files() {
        File("T@EGBEL_CYYQX.001", {kHead, "TRC", "4", R(13), R(12), R(11), R(5)});
        File("N!EGBEL_CYYJT.WNAT_A", {kNatHead, "3", "310", "330", "350", "3", R(13), R(10), R(4)});
        // Neither begins at BEL.
        File("O@EIDW_EGBEL.001", {kHead, "x", "0", "1", R(13), "0"});
        File("T@EGDOGAL_EGBEL.001", {kHead, "TRC", "2", R(11), R(13)});
    }
    std::string R(std::size_t i) const { return rtd_[i]; }
    std::string Cut(const std::string& r) const { return r.substr(0, 160); }
    std::vector<std::string> rtd_;
};

TEST_F(TruncSelector, TheStemListsThePiecesBeginningAtThePoint) {
    Between_Files();
    List_From("??EGBEL");
    EXPECT_EQ(Rows(w().Cbo_TRC_SEL),
              (std::vector<std::string>{"N!EGBEL_CYYJT.WNAT_A", "T@EGBEL_CYYQX.001"}));
    EXPECT_TRUE(w().Cbo_TRC_TO.Enabled());
    EXPECT_TRUE(w().Cmd_TRCGET.Enabled());
    EXPECT_GT(w().Pic_TRUNK.z_order(), w().Pic_DIR.z_order());
    EXPECT_EQ(w().Txt_Stat.Text(), "Select Truncroute ..");
    EXPECT_EQ(s().route_section, routebuilder::kSectionEnroute);
    EXPECT_EQ(w().Cbo_TRC_SEL.ListIndex(), -1); // nothing chosen yet

    // T&RC and Search Trunc Files bring the selector back to the front.
    w().Pic_DIR.ZOrder(0);
    w().Cmd_TRCGET.user_click();
    EXPECT_GT(w().Pic_TRUNK.z_order(), w().Pic_DIR.z_order());
    w().Pic_DIR.ZOrder(0);
    w().mnu_RTRSearch.user_click();
    EXPECT_GT(w().Pic_TRUNK.z_order(), w().Pic_DIR.z_order());

    // At a point where nothing begins: the direct selector in front, T&RC and Search do nothing.
    Click_Point(0);
    EXPECT_EQ(w().Cbo_TRC_SEL.ListCount(), 0);
    EXPECT_FALSE(w().Cbo_TRC_TO.Enabled());
    EXPECT_FALSE(w().Cmd_TRCGET.Enabled());
    EXPECT_GT(w().Pic_DIR.z_order(), w().Pic_TRUNK.z_order());
    h().Cmd_TRCGET_Click();
    h().mnu_RTRSearch_Click();
    EXPECT_GT(w().Pic_DIR.z_order(), w().Pic_TRUNK.z_order());
}

TEST_F(TruncSelector, TheChosenPointEndsTheLegsAndTheFirstTakesTheWholePiece) {
    Between_Files();
    List_From("??EGBEL");
    s().map_scale = 1;
    Choose("T@EGBEL_CYYQX.001");
    const std::vector<std::string> all{R(13), R(12), R(11), R(5)};
    EXPECT_EQ(Rows(w().Cbo_TRC_TO), all);
    EXPECT_EQ(w().Cbo_TRC_TO.ListIndex(), 3);
    EXPECT_EQ(Rows(t().LstNEW), all);
    EXPECT_EQ(w().Txt_Stat.Text(), "Select Truncroute-LEG to add");
    EXPECT_TRUE(w().Cbo_TRC_TO.has_focus());
    EXPECT_TRUE(w().cmdADD.Enabled());
    EXPECT_EQ(s().map_scale, 4);
    EXPECT_TRUE(s().nat_trunc_name.empty());
    EXPECT_TRUE(Boxes().empty());

    w().Cbo_TRC_TO.ListIndex(1);
    EXPECT_EQ(Rows(t().LstNEW), (std::vector<std::string>{R(13), R(12)}));
    EXPECT_EQ(w().Txt_Stat.Text(), "Add Truncroute-LEG");
    w().Cbo_TRC_TO.ListIndex(0);
    EXPECT_EQ(Rows(t().LstNEW), all);

    // A larger scale stays.
    s().map_scale = 9;
    w().Cbo_TRC_TO.ListIndex(2);
    EXPECT_EQ(s().map_scale, 9);
}

TEST_F(TruncSelector, ANatTruncFileSkipsItsLevelsAndAttachesItsName) {
    Between_Files();
    List_From("??EGBEL");
    Choose("N!EGBEL_CYYJT.WNAT_A");
    EXPECT_EQ(Rows(w().Cbo_TRC_TO), (std::vector<std::string>{R(13), R(10), R(4)}));
    EXPECT_EQ(s().nat_trunc_name, "N!EGBEL_CYYJT.WNAT_A");
    // Choosing a trunc route between points keeps it; a trunc menu empties it.
    Choose("T@EGBEL_CYYQX.001");
    EXPECT_EQ(s().nat_trunc_name, "N!EGBEL_CYYJT.WNAT_A");
    h().mnu_RTRNew_Click();
    EXPECT_TRUE(s().nat_trunc_name.empty());
}

TEST_F(TruncSelector, LongRecordsAreCutAndEncodedFilesRead) {
    const std::string long_rec = R(12) + std::string(60, 'X');
    ASSERT_GT(long_rec.size(), 160u);
    const routebuilder::TruncFile f{kHead, "TRC", {}, {R(13), "", long_rec}, {}};
    Write(root_ / "Flplan" / "Trunc" / "T@EGBEL_EGDOGAL.001",
          routebuilder::trunc_file_text(routebuilder::TruncKind::Between, f, true));
    File("T@EGBEL_EGTOLMA.001", {kHead, "TRC", "3", R(13), "", long_rec});
    List_From("??EGBEL");
    for (const char* name : {"T@EGBEL_EGDOGAL.001", "T@EGBEL_EGTOLMA.001"}) {
        SCOPED_TRACE(name);
        Choose(name);
        // The empty line is no point.
        EXPECT_EQ(Rows(w().Cbo_TRC_TO), (std::vector<std::string>{R(13), Cut(long_rec)}));
        EXPECT_EQ(Rows(t().LstNEW), (std::vector<std::string>{R(13), Cut(long_rec)}));
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(TruncSelector, AFileEndingBeforeItsCountsSaysSoAndTheSelectorStaysUsable) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"N!EGBEL_A.WNAT_A", {kNatHead, "3", "310", "330"}},
        {"N!EGBEL_B.WNAT_A", {kNatHead, "1", "310", "4", R(13), R(12)}},
        {"N!EGBEL_C.WNAT_A", {}},
        {"T@EGBEL_D.001", {kHead, "TRC", "5", R(13)}},
        {"T@EGBEL_E.001", {kHead}},
        {"T@EGBEL_F.001", {kHead, R(13), "2", R(12)}}, // departure section cut short
        {"T@EGBEL_G.001", {"", "TRC", "1", R(13)}},    // an empty first line
    };
    for (const auto& c : cases) File(c.name, c.lines);
    File("T@EGBEL_Z.001", {kHead, "TRC", "2", R(13), R(12)});
    List_From("??EGBEL");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.name);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX FILE OPEN ERROR ..|Critical|OK|"
                                                    "Inbound/Outbound Truncrout Data invalid or "
                                                    "probably old version !    -> OK (default)"});
        EXPECT_EQ(w().Cbo_TRC_TO.ListCount(), 0);
        EXPECT_EQ(t().LstNEW.ListCount(), 0);
        EXPECT_FALSE(w().cmdADD.Enabled());
        EXPECT_TRUE(s().nat_trunc_name.empty());
        EXPECT_EQ(w().Cbo_TRC_SEL.ListCount(), 8);
    }
    // A file gone since it was listed.
    fs::remove(root_ / "Flplan" / "Trunc" / "T@EGBEL_D.001");
    w().Cbo_TRC_SEL.ListIndex(-1);
    Choose("T@EGBEL_D.001");
    EXPECT_EQ(Boxes().size(), 1u);
    // The good one is still there to choose.
    Choose("T@EGBEL_Z.001");
    EXPECT_EQ(Rows(t().LstNEW), (std::vector<std::string>{R(13), R(12)}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TruncSelector, CountsThatAreNoNumbersOrNegativeHoldNothing) {
    File("T@EGBEL_A.001", {kHead, "TRC", "two", R(13)});
    File("T@EGBEL_B.001", {kHead, "TRC", "-3", R(13)});
    // Without the "!C" header the first line is the type line.
    File("T@EGBEL_C.001", {"TRC", "1", R(13)});
    List_From("??EGBEL");
    for (const char* name : {"T@EGBEL_A.001", "T@EGBEL_B.001"}) {
        Choose(name);
        EXPECT_EQ(w().Cbo_TRC_TO.ListCount(), 0) << name;
        EXPECT_TRUE(Boxes().empty()) << name;
    }
    Choose("T@EGBEL_C.001");
    EXPECT_EQ(Rows(w().Cbo_TRC_TO), std::vector<std::string>{R(13)});
}

TEST_F(TruncSelector, NamesFromRecordsThatWidenOrLeaveTheFolderListNothing) {
    Between_Files();
    for (const char* ident : {"B*L  ", "B?L  ", "*    ", "B\\L  ", "B/L  ", "B;*  "}) {
        SCOPED_TRACE(ident);
        std::string rec = R(13);
        rec.replace(7, 5, ident);
        rec.replace(71, 2, "EG");
        w().LstMAP.List(13, rec);
        Click_Point(13);
        EXPECT_EQ(w().Cbo_TRC_SEL.ListCount(), 0);
        EXPECT_FALSE(w().Cmd_TRCGET.Enabled());
        EXPECT_GT(w().Pic_DIR.z_order(), w().Pic_TRUNK.z_order());
    }
    // The leading "??" alone stays a pattern.
    List_From("??EGBEL");
    EXPECT_EQ(w().Cbo_TRC_SEL.ListCount(), 2);
}

TEST_F(TruncSelector, EnterChoosesTheFileThenAddsTheLegs) {
    File("T@EGBEL_CYYQX.001", {kHead, "TRC", "3", R(13), R(12), R(11)});
    List_From("??EGBEL");
    w().Cbo_TRC_SEL.ListIndex(0);
    // Enter runs the choice again for the chosen file and moves on to "> TO:".
    w().Cbo_TRC_TO.Clear();
    w().Cbo_TRC_SEL.SetFocus();
    w().user_key_down(ui::vbKeyReturn, 0);
    EXPECT_EQ(w().Cbo_TRC_TO.ListCount(), 3);
    EXPECT_TRUE(w().Cbo_TRC_TO.has_focus());

    w().Cbo_TRC_TO.ListIndex(1);
    w().user_key_down(ui::vbKeyReturn, 0);
    // Inserted behind the current point BEL: its own record, then the next one.
    std::vector<std::string> want(rtd_.begin(), rtd_.end());
    want.push_back(R(13));
    want.push_back(R(12));
    const auto map = Rows(w().LstMAP);
    ASSERT_EQ(map.size(), want.size());
    EXPECT_EQ(map.back().substr(0, 90), R(12).substr(0, 90));
    EXPECT_EQ(t().LstRTD.ListCount(), static_cast<int>(want.size()));
    EXPECT_EQ(t().LstNEW.ListCount(), 0);
}

TEST_F(TruncSelector, TheThreeKindsOfNewTruncRoute) {
    const struct {
        void (routebuilder::Rout_Handlers::*menu)();
        bool sid, ard;
        const char *from, *to;
    } kinds[] = {
        {&routebuilder::Rout_Handlers::mnu_RTRNew_Click, false, false, "&FROM", "TO"},
        {&routebuilder::Rout_Handlers::mnu_RTROut_Click, true, false, "SID", "TO"},
        {&routebuilder::Rout_Handlers::mnu_RTRIn_Click, false, true, "&FROM", "STAR"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.from + std::string(k.to));
        s().nat_trunc_name = "N!EGBEL_CYYJT.WNAT_A";
        w().mnu_ROTS_Gen.Enabled(true);
        (h().*k.menu)();
        EXPECT_EQ(w().CmdSID.Enabled(), k.sid);
        EXPECT_EQ(w().CmdARD.Enabled(), k.ard);
        EXPECT_EQ(w().Opt_SID.Caption(), k.from);
        EXPECT_EQ(w().Opt_ARD.Caption(), k.to);
        EXPECT_EQ(w().Caption(), s().caption_base + "EDIT TRUNC ROUTE - UNKNOWN");
        EXPECT_EQ(s().edit_mode, routebuilder::kEditTrunc);
        EXPECT_TRUE(s().nat_trunc_name.empty());
        EXPECT_FALSE(w().mnu_ROTS_Gen.Enabled());
        EXPECT_EQ(t().LstRTD.ListCount() + t().LstSID.ListCount() + w().LstMAP.ListCount(), 0);
    }
}

} // namespace
} // namespace routebuilder_test

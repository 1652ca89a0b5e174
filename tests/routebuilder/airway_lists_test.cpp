// Get_AWY: the airways and directs through the current point, and the level boxes.
#include "router_fixture.h"

#include "platform/request/index_handler.h"
#include "routebuilder/core/airway_lists.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"
#include "shared/navdb/user_records.h"

namespace routebuilder_test {
namespace {

namespace navdb = shared::navdb;

// Checks which airways and directs are listed for the current route point, from small record files
// built here. Write_Rti writes a data file and then builds its index from that same file, once for
// the navigation data and once for the user's. The fixture does both before Start and adds one
// route line whose key matches the records. Listed then sets the three boxes, calls Get_AWY and
// returns the rows, which the tests compare with descriptors made by Desc. The last test uses the
// demo data and the window's own controls instead.
const std::string kKey = "XA E TESTP";
// As long as kKey and equal in its first five characters, so a lookup must compare the whole key
// to keep the two points apart.
const std::string kOther = "XA E OTHER";

// Builds a descriptor of exactly 25 columns with the name in the first five. The fixed width
// matters because Rti puts the level right behind it.
std::string Desc(const std::string& name, const std::string& to) {
    std::string d = name;
    d.resize(5, ' ');
    d += name == "DCT /" ? "EUR   : TESTP-" : "/EUR   : AAA  -";
    if (name == "DCT /") d.erase(5, 1);
    d += to;
    d.resize(25, ' ');
    return d;
}

// An RTI line: key, descriptor, level, one-way letter, kind.
std::string Rti(const std::string& key, const std::string& desc, char level, char kind) {
    // The key fills columns 0 to 9 and the descriptor 10 to 34; the level is column 35, the
    // one-way letter 36, left blank here, and the kind 37.
    return key + desc + level + ' ' + kind;
}

// Writes an RTI file and its airway-point index.
void Write_Rti(const fs::path& root, const char* rti_name, const char* index_name,
               const std::vector<std::string>& lines) {
    // The data file must be complete before it is opened again, since the index keys are read from
    // its records. A failed ASSERT leaves only this helper, not the test that called it.
    navdb::RecordWriter w(navdb::RtiRecord::Width, false);
    for (const auto& l : lines) w.add(l);
    ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(root / "NAVDB" / rti_name)));
    platform::fs::Installation inst(root);
    platform::request::IndexHandler h(inst);
    navdb::RecordFile rti;
    ASSERT_TRUE(rti.open(root / "NAVDB" / rti_name, navdb::RtiRecord::Length, false));
    // Named relative to the handler's installation, whereas the data file is opened by its full
    // path.
    navdb::open_empty_index(h, 0, std::string("NAVDB\\") + index_name);
    navdb::insert_rti_keys(h, 0, rti);
    h.close(0);
}

class AirwayLists : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        fs::create_directories(root_ / "NAVDB");
        // The lines are deliberately not in name order (U3 before A1), so a sorted result shows
        // that the index sets the order. The levels cover high, low and 'B', which is listed with
        // either box.
        Write_Rti(root_, "RTI.dat", "awpt.ind",
                  {Rti(kOther, Desc("A1", "ZZZ"), 'H', 'I'), Rti(kKey, Desc("U3", "BBB"), 'B', 'I'),
                   Rti(kKey, Desc("A1", "BBB"), 'H', 'I'), Rti(kKey, Desc("B2", "BBB"), 'L', 'I'),
                   Rti(kKey, Desc("DCT /", "CCC"), 'B', 'D'),
                   Rti(kKey, Desc("DCT /", "DDD"), 'L', 'D')});
        // The user's data through the user segment record and the shared index loops.
        auto seg = navdb::user_segment_template();
        seg.set(navdb::AirwayRecord::Key, kKey);
        seg.set(navdb::AirwayRecord::Descriptor, Desc("DCT /", "EEE"));
        seg.set(navdb::AirwayRecord::Level, "B");
        Write_Rti(root_, "URTI.DAT", "uawpt.ind",
                  {navdb::rti_of(seg).text(), Rti(kKey, Desc("UX1", "BBB"), 'H', 'I')});
        Start();
        point_ = std::string(130, ' ');
        // The key stands in columns 71 to 80 of a route line; everything else can stay blank for
        // the lookup.
        point_.replace(71, 10, kKey);
        w().LstMAP.AddItem(point_);
        // With -1 no line is selected, and the list's only line is the current point.
        s().insert_index = -1;
    }
    std::vector<std::string> Listed(int high, int low, int directs) {
        w().Chk_HIGH.Value(high);
        w().Chk_LOW.Value(low);
        w().Chk_DCT.Value(directs);
        routebuilder::Get_AWY(prg());
        return Rows(w().cboAWY);
    }
    std::string point_;
};

TEST_F(AirwayLists, LevelsAndDirectsInIndexOrder) {
    const std::string a1 = Desc("A1", "BBB"), b2 = Desc("B2", "BBB"), u3 = Desc("U3", "BBB"),
                      ux1 = Desc("UX1", "BBB"), dc = Desc("DCT /", "CCC"),
                      dd = Desc("DCT /", "DDD"), de = Desc("DCT /", "EEE");
    struct Case {
        int high, low, directs;
        std::vector<std::string> rows;
    };
    // The directs box groups and does not filter. Ticked, airways of both files come first and
    // directs last: A1, U3, UX1, then CCC and EEE. Unticked, the directs remain but stand in index
    // order within each file: A1, CCC, U3, then the user's EEE and UX1. High alone drops the 'L'
    // records B2 and DDD; low alone drops the 'H' records A1 and UX1.
    for (const Case& c :
         {Case{1, 0, 1, {a1, u3, ux1, dc, de}}, Case{1, 1, 1, {a1, b2, u3, ux1, dc, dd, de}},
          Case{1, 0, 0, {a1, dc, u3, de, ux1}}, Case{0, 1, 0, {b2, dc, dd, u3, de}}}) {
        SCOPED_TRACE(testing::Message() << c.high << c.low << c.directs);
        EXPECT_EQ(Listed(c.high, c.low, c.directs), c.rows);
    }
    EXPECT_EQ(s().awpt_key, kKey);
    EXPECT_FALSE(w().cboTO.Enabled());
}

TEST_F(AirwayLists, TheCurrentPointAndAnEmptyLine) {
    // A selected line is the current point.
    std::string other = point_;
    other.replace(71, 10, kOther);
    w().LstMAP.AddItem(point_);
    // Row 0 now has the other key and row 1 the usual one, so the single ZZZ airway shows that the
    // selected line counts and not the last.
    w().LstMAP.List(0, other);
    s().insert_index = 0;
    EXPECT_EQ(Listed(1, 0, 1), std::vector<std::string>{Desc("A1", "ZZZ")});
    // An empty route list takes the departure's last point.
    w().LstMAP.Clear();
    t().LstSID.AddItem(other);
    t().LstSID.AddItem(point_);
    // All seven records of kKey, four airways and three directs; the SID list's first line would
    // have given one.
    EXPECT_EQ(Listed(1, 1, 1).size(), 7u);
    // Nothing to start from: nothing changes.
    t().LstSID.Clear();
    w().cboTO.AddItem("kept");
    // The seven rows are left from the call before, and the marker in cboTO survives: without a
    // point neither box is cleared.
    EXPECT_EQ(Listed(1, 1, 1).size(), 7u);
    EXPECT_EQ(w().cboTO.ListCount(), 1);
}

TEST_F(AirwayLists, TheUserPassNeedsUawptIndAndRtiDat) {
    // The user's index stays behind, but without its records the user's rows drop out and the
    // navigation data's are still listed.
    fs::remove(root_ / "NAVDB" / "URTI.DAT");
    EXPECT_EQ(Listed(1, 0, 1), (std::vector<std::string>{Desc("A1", "BBB"), Desc("U3", "BBB"),
                                                         Desc("DCT /", "CCC")}));
    fs::remove(root_ / "NAVDB" / "RTI.dat");
    // Both data files are gone by now; the list is emptied and no message appears.
    EXPECT_TRUE(Listed(1, 1, 1).empty());
    EXPECT_TRUE(host().boxes().empty());
}

TEST_F(AirwayLists, HighAndLowKeepOneTickedAndF4TogglesDirects) {
    w().Chk_HIGH.Value(ui::vbChecked);
    w().Chk_LOW.Value(ui::vbUnchecked);
    // The click unticks the only ticked level, so the other one is ticked in its place.
    w().Chk_HIGH.user_click();
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbUnchecked);
    EXPECT_EQ(w().Chk_LOW.Value(), ui::vbChecked);
    // The five are B2, U3 and the directs CCC, DDD and EEE, those with level 'L' or 'B'. The click
    // listed them without a call from the test.
    EXPECT_EQ(w().cboAWY.ListCount(), 5); // listed again with "Low" only
    w().Chk_LOW.user_click();
    EXPECT_EQ(w().Chk_HIGH.Value(), ui::vbChecked);
    w().Chk_DCT.Value(ui::vbChecked);
    w().user_key_down(ui::vbKeyF4);
    EXPECT_EQ(w().Chk_DCT.Value(), ui::vbUnchecked);
    w().user_key_down(ui::vbKeyF4);
    EXPECT_EQ(w().Chk_DCT.Value(), ui::vbChecked);
}

// The demo's BOS: its airways in index order, V1 with "Low".
TEST_F(RouterTest, DemoPointBosListsItsAirways) {
    Make_Navdb(root_, kDemoNavdata);
    Start();
    std::string nav;
    ASSERT_TRUE(platform::fs::read_file(root_ / "NAVDB" / "nav.dat", nav));
    std::string bos;
    // The records are 162 bytes apart, of which the first 160 are kept. The ident starts at column
    // 7 and is compared with its padding, so a longer ident beginning with BOS does not match.
    for (std::size_t i = 0; i + 162 <= nav.size(); i += 162)
        if (nav.substr(i + 7, 5) == "BOS  ") bos = nav.substr(i, 160);
    ASSERT_FALSE(bos.empty());
    // The ident and name are blanked, so the airways have to be found from the columns behind
    // them.
    bos.replace(0, 49, std::string(49, ' '));
    t().LstSID.AddItem(bos);
    w().Txt_APT1.Text(apt().cboAPT.List(0));
    s().route_section = routebuilder::kSectionEnroute;
    // Ticking the enroute button takes the departure's last point into the route and the enroute
    // list and fills the airway box, without a direct call to Get_AWY.
    w().Opt_RTD.Value(true);
    EXPECT_EQ(Rows(w().LstMAP), std::vector<std::string>{bos});
    EXPECT_EQ(Rows(t().LstRTD), std::vector<std::string>{bos});
    std::vector<std::string> names;
    for (const auto& r : Rows(w().cboAWY)) names.push_back(r.substr(0, 5));
    EXPECT_EQ(names, (std::vector<std::string>{"J575 ", "J581 ", "N113 "}));
    w().Chk_LOW.user_click();
    names.clear();
    for (const auto& r : Rows(w().cboAWY)) names.push_back(r.substr(0, 5));
    EXPECT_EQ(names, (std::vector<std::string>{"J575 ", "J581 ", "N113 ", "V1   "}));
}

} // namespace
} // namespace routebuilder_test

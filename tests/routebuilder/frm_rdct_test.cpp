// The user-data editor through the test host: load, creating and changing waypoints and
// airports, the deletes, the search, assembling, saving and deleting direct segments, DONE.
#include "rdct_fixture.h"

#include "shared/navdb/keys.h"

namespace routebuilder_test {
namespace {

namespace files = shared::navdb::files;

using FrmRdct = RdctTest;

// Cuts fixed-length records, line ends included: 162 is a waypoint line of 160 characters with CR
// LF, 192 a segment point of 190 with the same. A tail shorter than length is dropped, so a count
// speaks of whole records. The length must not be zero, as the loop advances by it.
std::vector<std::string> Records_Of(const std::string& data, std::size_t length) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + length <= data.size(); i += length)
        out.push_back(data.substr(i, length));
    return out;
}

TEST_F(FrmRdct, LoadsInWaypointModeWithTheCruiseTables) {
    Open();
    EXPECT_EQ(d().Caption(), "CREATE USER INTERSECTIONS and DIRECTS");
    EXPECT_TRUE(d().Opt_WPT.Value());
    EXPECT_EQ(d().Lbl_ID.Caption(), "ID :");
    EXPECT_FALSE(d().Txt_IATA.Visible());
    EXPECT_EQ(Rows(d().Lst_LAT), (std::vector<std::string>{"N", "S"}));
    EXPECT_EQ(d().Lst_VAR.ListIndex(), 0);
    EXPECT_EQ(Rows(d().Cbo_CRSMode), (std::vector<std::string>{"AM", "EU"}));
    EXPECT_EQ(d().Cbo_CRSMode.ListIndex(), 0);
    EXPECT_TRUE(d().Cmd_Create.Enabled());
    EXPECT_FALSE(d().Cmd_DELDBAPT.Enabled());
    EXPECT_FALSE(d().Cbo_WPTLIST.Enabled());
    EXPECT_TRUE(d().Opt_Altrange(1).Value());
    EXPECT_TRUE(Exists("NAVDB/UAWY.DAT")); // made empty when missing
    d().Opt_APT.user_click();
    EXPECT_EQ(d().Lbl_ID.Caption(), "ICAO :");
    EXPECT_TRUE(d().Txt_ELEV.Visible());
}

TEST_F(FrmRdct, BoxesNormaliseAsTheyLoseTheFocus) {
    Open();
    d().Opt_APT.user_click();
    Type(d().Txt_IATA, "abcd");
    Type(d().Txt_ID, " eddfx ");
    Type(d().Txt_LatDeg, "95");
    Type(d().Txt_Latmin, "61");
    Type(d().Txt_LonDeg, "ten");
    Type(d().Txt_VARMIN, "17.6");
    Type(d().Txt_CC, "x");
    EXPECT_EQ(d().Txt_IATA.Text(), "ABC");
    EXPECT_EQ(d().Txt_ID.Text(), "EDDF");
    // Numbers out of range are not treated alike: 95 degrees is pulled back to the limit of 90,
    // while 61 minutes falls to zero, as does the word in the longitude box.
    EXPECT_EQ(d().Txt_LatDeg.Text(), "90");
    EXPECT_EQ(d().Txt_Latmin.Text(), "00.00");
    EXPECT_EQ(d().Txt_LonDeg.Text(), "000");
    EXPECT_EQ(d().Txt_VARMIN.Text(), "18");
    // Airport mode also wants the FIR, area, elevation and name.
    EXPECT_FALSE(d().Cmd_Create.Enabled());
}

TEST_F(FrmRdct, CreateWritesTheWaypointAndItsIndexes) {
    Open();
    Fields("usr1", "50", "30", "10", "15");
    Type(d().Txt_VARDEG, "12");
    Type(d().Txt_VARMIN, "18");
    d().Cmd_Create.user_click();
    const std::string rec = Read("NAVDB/UNAV.DAT").substr(0, 160);
    EXPECT_EQ(rec.substr(0, 12), "XA W   USR1 ");
    // Sign and digits without a decimal point: 50 degrees 30 minutes is 50.5, stored as 05050000
    // in hundred-thousandths; 10 degrees 15 minutes is 10.25, stored as 001025000; the variation
    // of 12 degrees 18 minutes is 12.3, stored in tenths as -0123, where the minus goes with row 0
    // of Lst_VAR.
    EXPECT_EQ(rec.substr(49, 22), "05050000001025000-0123");
    EXPECT_EQ(rec.substr(155, 4), "2612");
    EXPECT_EQ(d().Cbo_WPTLIST.ListCount(), 1);
    EXPECT_TRUE(d().Cbo_WPTLIST.Enabled());
    EXPECT_EQ(d().TxtNAV.Text(), "USR1");
    EXPECT_EQ(d().Lbl_Stat.Caption(), "");
    // Shown back from the list.
    d().Cbo_WPTLIST.user_choose(0);
    EXPECT_EQ(d().Txt_ID.Text(), "USR1");
    EXPECT_EQ(d().txt_APTName.Text(), "USR1");
    EXPECT_EQ(d().Txt_VARDEG.Text(), "012");
    EXPECT_EQ(d().Txt_VARMIN.Text(), "18.0");
    EXPECT_EQ(d().Lst_VAR.ListIndex(), 0);
    EXPECT_TRUE(d().Cmd_DELDBWPT.Enabled());
    EXPECT_TRUE(Exists("NAVDB/uwpt.ind"));
}

TEST_F(FrmRdct, CreateWithIncompleteFieldsWritesNothing) {
    Open();
    Type(d().Txt_ID, "USR1");
    d().Cmd_Create.user_click();
    EXPECT_FALSE(Exists("NAVDB/UNAV.DAT"));
    EXPECT_EQ(d().Cbo_WPTLIST.ListCount(), 0);
}

TEST_F(FrmRdct, ChangingTheSelectedWaypointAsksFirst) {
    Open();
    Create_Waypoint("USR1");
    Create_Waypoint("USR1", "51"); // not selected: a second record of that ident
    ASSERT_EQ(d().Cbo_WPTLIST.ListCount(), 2);
    // Choosing a row is what turns Create from adding into changing: without a selection the
    // second USR1 above was appended, with one the chosen record is replaced.
    d().Cbo_WPTLIST.user_choose(0);
    Type(d().Txt_LatDeg, "52");
    host_->queue_answer(ui::vbCancel);
    d().Cmd_Create.user_click();
    ASSERT_EQ(host_->boxes().size(), 1u);
    EXPECT_EQ(host_->boxes()[0].title, "CHANGES in DATA RECORDS");
    EXPECT_EQ(host_->boxes()[0].text, "Changes in Waypoint data affect Segment data also!   \r"
                                      "Check your Segment data!\r\rRelease Changes ?");
    // Character 49 is the sign, so the degrees of latitude start at 50. After Cancel the first
    // record on disk still reads 50, although 52 was typed on the form.
    EXPECT_EQ(Records_Of(Read("NAVDB/UNAV.DAT"), 162)[0].substr(50, 2), "50");
    EXPECT_EQ(d().Lbl_Stat.Caption(), "");
    host_->queue_answer(ui::vbOK);
    d().Cmd_Create.user_click();
    const auto recs = Records_Of(Read("NAVDB/UNAV.DAT"), 162);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].substr(50, 2), "52");
    EXPECT_EQ(recs[1].substr(50, 2), "51");
    EXPECT_EQ(d().Cbo_WPTLIST.ListIndex(), -1); // the lists are loaded anew
}

TEST_F(FrmRdct, AirportsAreAddedOrReplacedWithoutAQuestion) {
    Open();
    d().Opt_APT.user_click();
    // Name and elevation set nothing when they lose the focus: they come first.
    const auto airport = [&](const std::string& icao, const std::string& elev) {
        Type(d().txt_APTName, "user field");
        Type(d().Txt_ELEV, elev);
        Type(d().Txt_TRANS, "5000");
        Fields(icao, "50", "00", "10", "00");
        d().Cmd_Create.user_click();
    };
    airport("XUSR", "120");
    airport("XUSS", "130");
    d().cbo_APT.user_choose(0);
    EXPECT_EQ(d().Txt_ELEV.Text(), "00120");
    EXPECT_EQ(d().Txt_ID.Text(), "XUSR");
    Type(d().Txt_ELEV, "140");
    Type(d().Txt_CC, "XA");
    d().Cmd_Create.user_click();
    EXPECT_TRUE(host_->boxes().empty());
    const std::string apt = Read("NAVDB/UAPT.DAT");
    // Two records, not three: with XUSR selected the new data takes the place of the old in the
    // same position, and XUSS still follows at 162.
    ASSERT_EQ(apt.size(), 2u * 162);
    EXPECT_EQ(apt.substr(0, 4), "XUSR");
    EXPECT_EQ(apt.substr(123, 5), "00140");
    EXPECT_EQ(apt.substr(162, 4), "XUSS");
    // Deleting the last one deletes the file.
    d().cbo_APT.user_choose(0);
    d().Cmd_DELDBAPT.user_click();
    EXPECT_EQ(Read("NAVDB/UAPT.DAT").substr(0, 4), "XUSS");
    d().cbo_APT.user_choose(0);
    d().Cmd_DELDBAPT.user_click();
    EXPECT_FALSE(Exists("NAVDB/UAPT.DAT"));
    EXPECT_FALSE(d().cbo_APT.Enabled());
    EXPECT_FALSE(d().Cmd_DELDBAPT.Enabled());
}

TEST_F(FrmRdct, DeletesWithNothingSelectedDoNothing) {
    Open();
    Create_Waypoint("USR1");
    Create_Waypoint("USR2");
    const std::string before = Read("NAVDB/UNAV.DAT");
    // The buttons are enabled by hand so that the clicks reach the handlers with nothing selected.
    // Two waypoints are made first so that the rule keeping the last one, tested below, cannot be
    // what stops the deletion.
    d().Cmd_DELDBWPT.Enabled(true);
    d().Cmd_DELDBWPT.user_click();
    d().Cmd_DELDBAPT.Enabled(true);
    d().Cmd_DELDBAPT.user_click();
    EXPECT_EQ(Read("NAVDB/UNAV.DAT"), before);
    EXPECT_TRUE(host_->boxes().empty());
}

TEST_F(FrmRdct, TheSearchKeepsToFiveLettersAndToTheIdentsLength) {
    Open();
    Type(d().TxtNAV, "ALPHAX");
    // Six letters are only cut to five by the first Return; the list stays empty, and a second
    // Return does the search with the shortened text.
    d().user_key_down(ui::vbKeyReturn);
    EXPECT_EQ(d().TxtNAV.Text(), "ALPHA");
    EXPECT_EQ(d().Lst_Nav.ListCount(), 0);
    d().user_key_down(ui::vbKeyReturn);
    ASSERT_EQ(d().Lst_Nav.ListCount(), 1);
    EXPECT_EQ(d().Lst_Nav.List(0).substr(7, 5), "ALPHA");
    EXPECT_EQ(d().Lst_Nav.List(0).size(), 160u);
    EXPECT_TRUE(d().Cmd_ADD.Enabled());
    EXPECT_EQ(d().TxtNAV.Text(), "");
    // "AA" finds no "AAA".
    Type(d().TxtNAV, "aa");
    d().user_key_down(ui::vbKeyReturn);
    EXPECT_EQ(d().Lst_Nav.ListCount(), 0);
    ASSERT_EQ(host_->boxes().size(), 1u);
    EXPECT_EQ(host_->boxes()[0].text, "No such Waypoint available in Data Base!   ");
    // The text is padded to the five characters of the ident field, so it has a blank in third
    // place and misses AAA. After a miss it stays in the box; after the hit above the box was
    // emptied.
    EXPECT_EQ(d().TxtNAV.Text(), "aa   ");
}

TEST_F(FrmRdct, UserWaypointsStandInForTheCyclesOfTheirIdent) {
    Open();
    // The cycle's data has an ALPHA too, as the search test above finds. Two rows instead of three
    // show that user records replace the cycle's for an ident rather than join them, and the U at
    // 81 marks them as user records.
    Create_Waypoint("ALPHA", "55");
    Create_Waypoint("ALPHA", "56");
    Type(d().TxtNAV, "ALPHA");
    d().user_key_down(ui::vbKeyReturn);
    ASSERT_EQ(d().Lst_Nav.ListCount(), 2);
    EXPECT_EQ(d().Lst_Nav.List(0).substr(81, 3), "U F");
    EXPECT_FALSE(d().Cmd_ADD.Enabled()); // two to choose from
    d().Lst_Nav.user_choose(1);
    EXPECT_TRUE(d().Cmd_ADD.Enabled());
}

TEST_F(FrmRdct, SegmentsAreAssembledSavedAndRefusedTwice) {
    Open();
    Create_Waypoint("USR1");
    d().Opt_Altrange(0).user_click();
    d().Cbo_CRSMode.user_choose(1);
    Add_Point("ALPHA");
    EXPECT_FALSE(d().Cmd_SAVESEG.Enabled()); // one point cannot be saved
    EXPECT_FALSE(d().Cmd_DELSEG.Enabled());
    EXPECT_TRUE(d().Cmd_CLRSEG.Enabled());
    Add_Point("USR1");
    Add_Point("BETA");
    // The descriptor names only the two ends, each padded to five, after a head of 14 characters,
    // which makes 25 in all; USR1 in the middle does not show.
    EXPECT_EQ(d().Txt_SEG.Text(), "DCT / EUR   : ALPHA-BETA ");
    EXPECT_EQ(d().Txt_SEGAREA.Text(), "EUR");
    EXPECT_EQ(d().Lst_SEG.ListIndex(), 2);
    EXPECT_TRUE(d().Cmd_SAVESEG.Enabled());
    d().Cmd_SAVESEG.user_click();
    const auto pts = Records_Of(Read("NAVDB/UAWY.DAT"), 192);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0].substr(20, 25), "DCT / EUR   : ALPHA-BETA ");
    EXPECT_EQ(pts[0].substr(89, 4), "H EU");
    // Position 81 tells a user waypoint by its U, and 84 carries an E on the closing point while
    // the middle one stays blank.
    EXPECT_EQ(pts[1].substr(81, 1), "U");
    EXPECT_EQ(pts[2].substr(84, 1), "E");
    EXPECT_EQ(pts[1].substr(84, 1), " ");
    EXPECT_EQ(pts[2].substr(155, 4), "2612");
    EXPECT_EQ(Rows(d().Cbo_AWYLIST), (std::vector<std::string>{"DCT / EUR   : ALPHA-BETA "}));
    EXPECT_EQ(d().Lst_SEG.ListCount(), 3); // kept after saving

    // Other middle points, same ends: refused.
    Save_Segment({"ALPHA", "GAMMA", "BETA"});
    ASSERT_EQ(host_->boxes().size(), 1u);
    EXPECT_EQ(host_->boxes()[0].title, "SAVE ERROR..");
    EXPECT_EQ(host_->boxes()[0].text, "Identical Segment found in User Data    \rUnable to save !");
    EXPECT_EQ(Records_Of(Read("NAVDB/UAWY.DAT"), 192).size(), 3u);
    // Reversed: another descriptor.
    Save_Segment({"BETA", "USR1", "ALPHA"});
    EXPECT_EQ(Records_Of(Read("NAVDB/UAWY.DAT"), 192).size(), 6u);
    EXPECT_EQ(d().Cbo_AWYLIST.ListCount(), 2);
    // URTI.DAT holds one 40-byte record per segment point, so two segments of three points make
    // six.
    EXPECT_EQ(Records_Of(Read("NAVDB/URTI.DAT"), 40).size(), 6u);
}

TEST_F(FrmRdct, RemoveTakesTheSelectedPoint) {
    Open();
    Add_Point("ALPHA");
    Add_Point("GAMMA");
    Add_Point("BETA");
    d().Lst_SEG.user_choose(1);
    d().Cmd_DELSEG.user_click();
    ASSERT_EQ(d().Lst_SEG.ListCount(), 2);
    EXPECT_EQ(d().Lst_SEG.List(1).substr(7, 4), "BETA");
    d().Cmd_CLRSEG.user_click();
    EXPECT_EQ(d().Lst_SEG.ListCount(), 0);
    EXPECT_EQ(d().Txt_SEG.Text(), "");
    EXPECT_FALSE(d().Cmd_CLRSEG.Enabled());
}

TEST_F(FrmRdct, AWaypointOfASavedSegmentCannotBeDeleted) {
    Open();
    // USRD belongs to no segment and serves the case at the end. USRB matters most: the descriptor
    // names only the ends, so a check against it would let the middle point be deleted.
    for (auto id : {"USRA", "USRB", "USRC", "USRD"}) Create_Waypoint(id);
    Save_Segment({"USRA", "USRB", "USRC"});
    for (int i = 0; i < 3; ++i) { // first, middle and last point
        host_->clear_boxes();
        d().Cbo_WPTLIST.user_choose(i);
        d().Cmd_DELDBWPT.user_click();
        ASSERT_EQ(host_->boxes().size(), 1u) << i;
        EXPECT_EQ(host_->boxes()[0].title, "DELETE DB ERROR");
    }
    EXPECT_EQ(d().Cbo_WPTLIST.ListCount(), 4);
    // A waypoint of no segment goes.
    host_->clear_boxes();
    d().Cbo_WPTLIST.user_choose(3);
    d().Cmd_DELDBWPT.user_click();
    EXPECT_TRUE(host_->boxes().empty());
    EXPECT_EQ(d().Cbo_WPTLIST.ListCount(), 3);
}

TEST_F(FrmRdct, TheKeyOfAWaypointIsMatchedWhole) {
    Open();
    // The two USRA share the ident but not the country code. The one of XB is made first, so it is
    // row 0 and that of XA row 1.
    Fields("USRA", "50", "00", "10", "00", "XB");
    d().Cmd_Create.user_click();
    Create_Waypoint("USRA");
    Create_Waypoint("USRB");
    Save_Segment({"USRA", "USRB"}); // the first USRA found is that of XA
    // The segment refers to its point by country code and ident together. Matching by ident alone
    // would refuse to delete either USRA, though that of XB is in no segment.
    ASSERT_EQ(Read("NAVDB/URTI.DAT").substr(0, 10), "XA E USRA ");
    d().Cbo_WPTLIST.user_choose(1);
    d().Cmd_DELDBWPT.user_click();
    EXPECT_EQ(Box_Titles(), std::vector<std::string>{"DELETE DB ERROR"});
    host_->clear_boxes();
    d().Cbo_WPTLIST.user_choose(0); // USRA of XB
    d().Cmd_DELDBWPT.user_click();
    EXPECT_TRUE(host_->boxes().empty());
    EXPECT_EQ(d().Cbo_WPTLIST.ListCount(), 2);
}

TEST_F(FrmRdct, TheLastWaypointIsKept) {
    Open();
    Create_Waypoint("USR1");
    d().Cbo_WPTLIST.user_choose(0);
    // Unlike the last airport, whose deletion removes UAPT.DAT, the last waypoint stays: the list
    // keeps its row and the file its one record of 162 bytes.
    d().Cmd_DELDBWPT.user_click();
    EXPECT_EQ(d().Cbo_WPTLIST.ListCount(), 1);
    EXPECT_EQ(Read("NAVDB/UNAV.DAT").size(), 162u);
}

TEST_F(FrmRdct, DeletingSegmentsDownToNone) {
    Open();
    Save_Segment({"ALPHA", "BETA"});
    Save_Segment({"GAMMA", "DELTA"});
    d().Cbo_AWYLIST.user_choose(0);
    EXPECT_TRUE(d().Cmd_DELDBSEG.Enabled());
    d().Cmd_DELDBSEG.user_click();
    EXPECT_TRUE(Exists("NAVDB/UAWY.tmp"));
    EXPECT_EQ(Rows(d().Cbo_AWYLIST), (std::vector<std::string>{"DCT / EUR   : GAMMA-DELTA"}));
    EXPECT_EQ(Records_Of(Read("NAVDB/URTI.DAT"), 40).size(), 2u);
    // After a cycle change the indexes are gone: the last deletion passes over them.
    fs::remove(root_ / "NAVDB" / "uawy.ind");
    fs::remove(root_ / "NAVDB" / "uawpt.ind");
    d().Cbo_AWYLIST.user_choose(0);
    d().Cmd_DELDBSEG.user_click();
    EXPECT_EQ(d().Cbo_AWYLIST.ListCount(), 0);
    EXPECT_FALSE(d().Cbo_AWYLIST.Enabled());
    // The two files end differently: UAWY.DAT is there again with no records, as after loading
    // without one, while URTI.DAT is gone.
    EXPECT_EQ(Read("NAVDB/UAWY.DAT"), ""); // made again, empty
    EXPECT_FALSE(Exists("NAVDB/URTI.DAT"));
    EXPECT_TRUE(host_->boxes().empty());
}

TEST_F(FrmRdct, DoneRebuildsTheIndexesWhenTicked) {
    Open();
    Create_Waypoint("USR1");
    Save_Segment({"ALPHA", "BETA"});
    // Creating a waypoint writes indexes too, as uwpt.ind after a Create shows, so all five are
    // removed first; those found at the end then come from DONE.
    for (auto ind : {"unav.ind", "uwpt.ind", "umap.ind", "uawy.ind", "uawpt.ind"})
        fs::remove(root_ / "NAVDB" / ind);
    d().Chk_ind.user_click();
    d().Cmd_DONEDCT.user_click();
    EXPECT_FALSE(d().Loaded());
    for (auto ind : {"unav.ind", "uwpt.ind", "umap.ind", "uawy.ind", "uawpt.ind"})
        EXPECT_TRUE(Exists(std::string("NAVDB/") + ind)) << ind;
}

TEST_F(FrmRdct, AFailedWriteIsTold) {
    Open();
    // A directory with an entry in it takes the file's name. It cannot be opened for writing, nor
    // removed as an empty one could, so the write fails whatever the user's rights. It is made
    // after Open so that loading does not meet it.
    fs::create_directories(root_ / "NAVDB" / "UNAV.DAT" / "x");
    Create_Waypoint("USR1");
    ASSERT_EQ(host_->boxes().size(), 1u);
    EXPECT_EQ(host_->boxes()[0].title, "SAVE ERROR..");
    EXPECT_TRUE(fs::is_directory(root_ / "NAVDB" / "UNAV.DAT"));
}

TEST_F(FrmRdct, AUserFileOfOtherLinesIsNeitherShownNorWrittenOver) {
    Open();
    Create_Waypoint("USR1");
    Save_Segment({"ALPHA", "BETA"});
    const std::string waypoint = Read("NAVDB/UNAV.DAT").substr(0, 160);
    const std::string segment = Read("NAVDB/UAWY.DAT").substr(0, 190);
    ASSERT_EQ(waypoint.size(), 160u);
    ASSERT_EQ(segment.size(), 190u);
    d().Unload();
    std::string junk;
    // Repeatable junk: 7919 is odd, so any 256 bytes in a row take every value from 0 to 255 once,
    // control characters included. It starts 13, 252, 235. The product stays below 238 million,
    // well within int.
    for (int i = 0; i < 30000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    std::string no_position = waypoint;
    // Eight characters for eight: the latitude field is spoilt but the line keeps its 160, so only
    // a look at the content can reject it.
    no_position.replace(49, 8, "NORTH   ");
    const struct {
        const char* what;
        const char* file;
        std::string bytes;
        // Lines count from 1 and the first bad one is named: junk fails at once, whereas a good
        // record before the bad one gives 2.
        int line;
    } cases[] = {
        {"random waypoints", "UNAV.DAT", junk, 1},
        {"a waypoint cut short", "UNAV.DAT", waypoint + "\r\n" + waypoint.substr(0, 100) + "\r\n",
         2},
        {"a waypoint without position", "UNAV.DAT", waypoint + "\r\n" + no_position + "\r\n", 2},
        {"random segments", "UAWY.DAT", junk, 1},
        {"a segment point of a waypoint's width", "UAWY.DAT", segment + "\r\n" + waypoint + "\r\n",
         2},
        {"random airports", "UAPT.DAT", junk, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string rel = std::string("NAVDB/") + c.file;
        // These bytes are put back at the end of the round, so that a bad waypoint file does not
        // carry over into the segment cases.
        const std::string saved = Read(rel);
        Write(root_ / "NAVDB" / c.file, c.bytes);
        Open();
        const std::string said = std::string("File : ") + c.file + " can not be read (line " +
                                 std::to_string(c.line) + ") : it is left as it is ..  ";
        ASSERT_EQ(host_->boxes().size(), 1u);
        EXPECT_EQ(host_->boxes()[0].text, said);
        EXPECT_EQ(host_->boxes()[0].title, "FILE ERROR ..");
        const ui::ComboBox& list = std::string(c.file) == "UNAV.DAT"   ? d().Cbo_WPTLIST
                                   : std::string(c.file) == "UAWY.DAT" ? d().Cbo_AWYLIST
                                                                       : d().cbo_APT;
        EXPECT_EQ(list.ListCount(), 0);
        EXPECT_FALSE(list.Enabled());
        // Neither a new record nor DONE with the indexes ticked writes over it.
        if (std::string(c.file) == "UNAV.DAT") Create_Waypoint("USR2");
        if (std::string(c.file) == "UAWY.DAT") Save_Segment({"ALPHA", "USR1"});
        d().Chk_ind.user_click();
        d().Cmd_DONEDCT.user_click();
        EXPECT_EQ(Read(rel), c.bytes);
        EXPECT_EQ(host_->boxes().back().text, said);
        Write(root_ / "NAVDB" / c.file, saved);
    }
}

class FrmRdctEncoded : public RdctTest {
protected:
    void SetUp() override {
        encoded_ = true;
        RdctTest::SetUp();
    }
};

TEST_F(FrmRdctEncoded, UserFilesFollowTheCyclesState) {
    Open();
    Create_Waypoint("USR1");
    Save_Segment({"ALPHA", "USR1"});
    // Plain records start with a country letter, below 128, so a first byte of 128 or more shows
    // that the file was encoded. The cast is needed as char may be signed and would then compare
    // as negative.
    EXPECT_GE(static_cast<unsigned char>(Read("NAVDB/UNAV.DAT")[0]), 128);
    EXPECT_GE(static_cast<unsigned char>(Read("NAVDB/UAWY.DAT")[0]), 128);
    EXPECT_EQ(Read("NAVDB/URTI.DAT").substr(0, 9), "XA E ALPH"); // never encoded
    d().Unload();
    d().Load();
    ASSERT_EQ(d().Cbo_WPTLIST.ListCount(), 1);
    EXPECT_EQ(d().Cbo_WPTLIST.List(0).substr(7, 4), "USR1");
    EXPECT_EQ(Rows(d().Cbo_AWYLIST), (std::vector<std::string>{"DCT / EUR   : ALPHA-USR1 "}));
}

} // namespace
} // namespace routebuilder_test

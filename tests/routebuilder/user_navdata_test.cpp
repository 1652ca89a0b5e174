// The user's navigation records column by column, the position text both ways, the box rules
// and the user files and indexes as the readers of the database find them.
#include "router_fixture.h"

#include "platform/request/index_handler.h"
#include "routebuilder/tracks/user_navdata.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"

#include <sstream>

namespace routebuilder_test {
namespace {

namespace un = routebuilder::usernav;
namespace files = shared::navdb::files;

// A record of `width` blanks with the texts at their 1-based columns.
std::string At(int width, std::initializer_list<std::pair<int, std::string>> parts) {
    // Columns count from 1 as in the record layouts, so column c lands at index c - 1: {4, "W"}
    // sets r[3]. A text must end within `width`; one running past the end would lengthen the
    // record and spoil the comparison.
    std::string r(static_cast<std::size_t>(width), ' ');
    for (const auto& [col, text] : parts)
        r.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return r;
}

// The base record the tests vary. Name, IATA code, runway, elevation and transition stay at their
// defaults. The position has 22 characters: latitude in 8 (0 50.50000), longitude in 9 (0
// 010.25000) and variation in 5 (-012.3), which fills columns 50 to 71.
un::UserPoint Point() {
    un::UserPoint p;
    p.id = "USR1";
    p.country = "XA";
    p.area = "EUR";
    p.fir = "XAAA";
    p.uir = "XAAB";
    p.position = "05050000001025000-0123";
    p.fir_chars = "ABCDEF";
    p.stamp = "2612";
    return p;
}

TEST(UserRecords, WaypointWithAndWithoutName) {
    un::UserPoint p = Point();
    // With no name set, the ident takes the name's place at column 21 as well as its own at column
    // 8.
    const std::string without = un::User_Waypoint(p).text();
    EXPECT_EQ(without, At(160, {{1, "XA"},
                                {4, "W"},
                                {8, "USR1"},
                                {21, "USR1"},
                                {50, "05050000001025000-0123"},
                                {72, "XA E USR1"},
                                {82, "U F"},
                                {94, "W"},
                                {112, "EURXAAAXAAB"},
                                {150, "ABCDEF2612"}}));
    // The name has 28 columns, 21 to 48, and is cut there. Column 49 must stay blank and the size
    // 160, or the position at column 50 and all after it would shift.
    p.name = "A NAME THAT IS FAR LONGER THAN ITS COLUMNS";
    const std::string with = un::User_Waypoint(p).text();
    EXPECT_EQ(with.substr(20, 28), "A NAME THAT IS FAR LONGER TH");
    EXPECT_EQ(with.substr(48, 1), " ");
    EXPECT_EQ(with.size(), 160u);
}

TEST(UserRecords, ShortAreaAndFirAreNotWritten) {
    un::UserPoint p = Point();
    // The area needs three letters, the FIR and UIR four each. A shorter text is left out whole,
    // not padded, so columns 112 to 122 (3 + 4 + 4) stay blank.
    p.area = "EU";
    p.fir = "XAA";
    p.uir = "";
    const std::string r = un::User_Waypoint(p).text();
    EXPECT_EQ(r.substr(111, 11), std::string(11, ' '));
}

TEST(UserRecords, AirportWithElevationAndTransition) {
    un::UserPoint p = Point();
    p.id = "XUSR";
    p.iata = "USR";
    p.name = "USER FIELD";
    p.runway = "085";
    // Elevation and transition are padded with zeros to five characters each, with a blank between
    // them: 1234 and 5000 give "01234 05000" from column 124.
    p.elevation = "1234";
    p.transition = "5000";
    EXPECT_EQ(un::User_Airport(p).text(), At(160, {{1, "XUSR"},
                                                   {8, "USR"},
                                                   {21, "USER FIELD"},
                                                   {50, "05050000001025000-0123"},
                                                   {72, "XA"},
                                                   {75, "A"},
                                                   {95, "A"},
                                                   {100, "085"},
                                                   {108, "XUSREURXAAAXAAB"},
                                                   {124, "01234 05000"},
                                                   {150, "ABCDEF2612"}}));
    // A minus sign takes the first of the five places, so -10 becomes "-0010". An empty transition
    // leaves its five columns blank, not zero.
    p.elevation = "-10";
    p.transition = "";
    const std::string below = un::User_Airport(p).text();
    EXPECT_EQ(below.substr(123, 11), "-0010      ");
}

TEST(UserRecords, SegmentPointsCarryLevelTableStampAndTheEndMark) {
    // The source is a navigation record of 160 columns. The position, the ident and the area with
    // FIR and UIR come over at the same columns, while the country at column 1 and the name at
    // column 21 give way to the DCT texts.
    const std::string nav = At(160, {{1, "XA"},
                                     {8, "ALPHA 123.45"},
                                     {21, "NAME"},
                                     {50, "05020000001020000-0020XA E ALPHA"},
                                     {82, "Z"},
                                     {108, "....EURXAAAXAAB"},
                                     {150, "FIRCHR0301"}});
    // The segment point has 190 columns. The level character goes to column 90, and the stamp
    // replaces only columns 156 to 159 (0301 becomes 2612) behind the copied FIR characters.
    // Column 85, the blank in "ZDE C", is the place of the end mark, which is not set here.
    const std::string pt = un::Segment_Point(nav, 'H', "EU", "2612").text();
    EXPECT_EQ(pt, At(190, {{1, "DCT"},
                           {8, "ALPHA 123.45"},
                           {21, "DCT  /"},
                           {50, "05020000001020000-0020XA E ALPHA"},
                           {82, "ZDE C"},
                           {90, "H"},
                           {92, "EUWR"},
                           {108, "....EURXAAAXAAB"},
                           {150, "FIRCHR2612"}}));
    // The description joins the first and last idents. Each has a field of five characters, which
    // ALPHA fills exactly.
    EXPECT_EQ(un::Seg_Desc({pt, pt}), "DCT / EUR   : ALPHA-ALPHA");
}

TEST(UserRecords, PositionTextBothWays) {
    un::PositionFields f;
    f.lat_deg = "50";
    f.lat_min = "30.00";
    f.north = false;
    f.lon_deg = "010";
    f.lon_min = "15.00";
    f.east = false;
    f.var_deg = "012";
    f.var_min = "18";
    f.var_east = true;
    // Degrees and minutes become decimal degrees without a point: 50 and 30.00 give 5050000, 010
    // and 15.00 give 01025000, 012 and 18 give 0123 in tenths. South and west carry a minus, but
    // for the variation it is east that does.
    const std::string block = un::Position_Block(f);
    EXPECT_EQ(block, "-5050000-01025000-0123");
    const un::PositionFields back = un::Position_Fields(block);
    EXPECT_EQ(back.lat_deg, "50");
    EXPECT_EQ(back.lat_min, "30.00");
    EXPECT_FALSE(back.north);
    EXPECT_EQ(back.lon_deg, "010");
    EXPECT_EQ(back.lon_min, "15.00");
    EXPECT_FALSE(back.east);
    EXPECT_EQ(back.var_deg, "012");
    // The way back always writes one decimal for the variation minutes, so "18" returns as "18.0";
    // the texts need not be equal, only the values.
    EXPECT_EQ(back.var_min, "18.0");
    EXPECT_TRUE(back.var_east);
    // 12 degrees 5 minutes is 12.083 degrees and is stored as 0120: the variation is cut to
    // tenths, not rounded. The leading 0 is the sign of a westerly variation.
    f.var_min = "5";
    f.var_east = false;
    EXPECT_EQ(un::Position_Block(f).substr(17), "00120");
}

TEST(UserRecords, MinutesOfSixtyCarryIntoTheDegrees) {
    un::PositionFields f;
    f.lat_deg = "50";
    // 59.996 is below 60 and so accepted, but rounding to two decimals then makes it 60.00. The
    // block must therefore carry: 50 degrees 60.00 becomes 51.00000, and 179 degrees 60.00 becomes
    // 180.00000.
    f.lat_min = un::Norm_Minutes("59.996", "00.00");
    EXPECT_EQ(f.lat_min, "60.00");
    f.lon_deg = "179";
    f.lon_min = "60.00";
    f.var_deg = "000";
    f.var_min = "0";
    EXPECT_EQ(un::Position_Block(f), "05100000018000000-0000");
    // Values past the pole or the date line are held at the limit: 90 degrees 30 minutes becomes
    // 90 and 180 degrees 10 minutes becomes 180, which the position reader still accepts.
    f.lat_deg = "90";
    f.lat_min = "30.00";
    f.lon_deg = "180";
    f.lon_min = "10.00";
    const std::string block = un::Position_Block(f);
    EXPECT_EQ(block, "09000000018000000-0000");
    EXPECT_TRUE(shared::navdb::position_readable(block));
}

TEST(UserRecords, BoxRules) {
    struct Case {
        std::string got, want;
    };
    // The last argument of the degree and minute rules is the text given when the input is no
    // number, and its form sets the width and decimals of the result. Too many degrees are held at
    // the limit, whereas minutes of 60 or more fall back to that text. A minus sign is dropped in
    // both. Codes lose their outer blanks, names keep them.
    const Case cases[] = {
        {un::Norm_Code(" abcd ", 3), "ABC"},   // a four-letter IATA code keeps three
        {un::Norm_Code("  xaaab", 4), "XAAA"}, // FIR
        {un::Norm_Code("e", 2), "E"},          // country code
        {un::Norm_Name("  user field  "), "  USER FIELD  "},
        {un::Norm_Name(std::string(40, 'n')), std::string(28, 'N')},
        {un::Norm_Degrees("95", 90, "00"), "90"},       // latitude over 90
        {un::Norm_Degrees("-12.5", 180, "000"), "012"}, // halves to even
        {un::Norm_Degrees("13.5", 180, "000"), "014"},
        {un::Norm_Degrees("north", 90, "00"), "00"}, // no number
        {un::Norm_Minutes("60", "00.00"), "00.00"},  // 60 or more
        {un::Norm_Minutes("-12.345", "00.00"), "12.35"},
        {un::Norm_Minutes("x", "00.00"), "00.00"},
        {un::Norm_Minutes("18.6", "0"), "19"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(un::Creation_Stamp(2026, 3), "2603");
}

// Gives each test a navigation database of its own under root_, plain unless a derived fixture
// asks for an encoded one.
class UserFiles : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        // encoded_ is read here, so a derived fixture has to set it before it calls this SetUp.
        Make_Navdb(root_, kFixtureNavdata, encoded_);
    }
    platform::fs::Installation inst() const { return platform::fs::Installation(root_); }
    std::string Bytes(const std::string& rel) const {
        // Binary mode keeps the CR LF pairs, which the size checks count. A file that cannot be
        // opened also gives an empty string, so existence is asked separately where it matters.
        std::ifstream in(root_ / rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Waypoint(const std::string& id, const std::string& area = "EUR") {
        un::UserPoint p = Point();
        p.id = id;
        p.area = area;
        return un::User_Waypoint(p).text();
    }
    bool encoded_ = false;
};

TEST_F(UserFiles, WaypointIndexesHoldTheirKeys) {
    platform::request::IndexHandler h(inst());
    ASSERT_TRUE(un::WPT_Index(inst(), h, {Waypoint("USR1"), Waypoint("USR2", "CAN")}));
    // Each line is the record of 160 characters plus CR LF.
    EXPECT_EQ(Bytes("NAVDB/UNAV.DAT").size(), 2u * 162);
    h.open(0, files::UserWptInd);
    EXPECT_EQ(h.size(0), 2u);
    // The key of this index is the ident in five characters, then CA from the area CAN, the
    // country XA and the E of column 75. Record numbers start at 1, so USR2 gives 2.
    std::string key = shared::navdb::lookup_form("USR2 CAXAE", 50);
    std::int32_t recno = 0;
    EXPECT_EQ(h.lookup(0, key, recno), 0);
    EXPECT_EQ(recno, 2);
    h.close(0);
    h.open(0, files::UserNavInd);
    // Set back before each lookup, so that a number left by the one before cannot pass for a hit.
    // This key is columns 72 to 81 of the record.
    recno = 0;
    EXPECT_EQ(h.lookup(0, shared::navdb::lookup_form("XA E USR1 ", 50), recno), 0);
    EXPECT_EQ(recno, 1);
    h.close(0);
    h.open(0, files::UserMapInd);
    recno = 0;
    // The map index puts the whole area, CAN, in front of the key that the navigation index uses.
    EXPECT_EQ(h.lookup(0, shared::navdb::lookup_form("CANXA E USR2 ", 50), recno), 0);
    EXPECT_EQ(recno, 2);
    h.close(0);
}

TEST_F(UserFiles, EmptyListsGiveEmptyFilesAndIndexes) {
    platform::request::IndexHandler h(inst());
    ASSERT_TRUE(un::WPT_Index(inst(), h, {}));
    EXPECT_EQ(Bytes("NAVDB/UNAV.DAT"), "");
    // No records must still leave an index that opens and holds nothing, since readers open these
    // files whether or not the user has points.
    for (auto ind : {files::UserNavInd, files::UserWptInd, files::UserMapInd}) {
        ASSERT_TRUE(inst().file_exists(ind)) << ind;
        h.open(0, ind);
        EXPECT_EQ(h.size(0), 0u);
        h.close(0);
    }
    inst().write_file_atomic(files::UserAwy, "");
    ASSERT_TRUE(un::SEG_Index(inst(), h));
    EXPECT_EQ(Bytes("NAVDB/URTI.DAT"), "");
    EXPECT_TRUE(inst().file_exists(files::UserAwyInd));
    EXPECT_TRUE(inst().file_exists(files::UserAwptInd));
}

TEST_F(UserFiles, SegmentIndexesOneEntryPerRunAndEveryRtiRecordWhole) {
    const std::string a = un::Segment_Point(Waypoint("USR1"), 'L', "EU", "2612").text();
    const std::string b = un::Segment_Point(Waypoint("USR2"), 'L', "EU", "2612").text();
    // The two segments run in opposite directions over the same points. Their descriptions differ,
    // so they stay two runs: records 1 and 2, then records 3 and 4.
    ASSERT_TRUE(un::Append_Segment(inst(), {a, b}, un::Seg_Desc({a, b})));
    ASSERT_TRUE(un::Append_Segment(inst(), {b, a}, un::Seg_Desc({b, a})));
    platform::request::IndexHandler h(inst());
    ASSERT_TRUE(un::SEG_Index(inst(), h));
    h.open(0, files::UserAwyInd);
    EXPECT_EQ(h.size(0), 2u);
    std::int32_t recno = 0;
    // An entry of this index points at the first record of its run, hence 3 for the second
    // segment.
    EXPECT_EQ(h.lookup(0, shared::navdb::lookup_form("DCT / EUR   : USR2 -USR1 ", 50), recno), 0);
    EXPECT_EQ(recno, 3);
    h.close(0);
    const std::string rti = Bytes("NAVDB/URTI.DAT");
    ASSERT_EQ(rti.size(), 4u * 40);
    // A record of 40: the point key in 10, the description in 25, the level character, a blank and
    // D, then CR LF.
    EXPECT_EQ(rti.substr(0, 40), "XA E USR1 DCT / EUR   : USR1 -USR2 L D\r\n");
    h.open(0, files::UserAwptInd);
    EXPECT_EQ(h.size(0), 4u);
    recno = 0;
    // The whole record of 40 characters, line end included, is the key here, so every one of the
    // four points has an entry of its own.
    EXPECT_EQ(h.lookup(0, shared::navdb::insert_form(rti.substr(40, 40)), recno), 0);
    EXPECT_EQ(recno, 2);
    h.close(0);
    // The last point of each segment carries "E"; the others not.
    const std::string awy = Bytes("NAVDB/UAWY.DAT");
    // 190 columns plus CR LF make 192. Index 84 is column 85, where Append_Segment sets the end
    // mark.
    ASSERT_EQ(awy.size(), 4u * 192);
    EXPECT_EQ(awy[84], ' ');
    EXPECT_EQ(awy[192 + 84], 'E');
    // The segment is found as an airway of its first point.
    shared::navdb::RecordFile f;
    ASSERT_TRUE(f.open(inst().resolve(files::UserRti), 40, false));
    // USR1 starts the first segment and ends the second, so two records are found for it.
    EXPECT_EQ(shared::navdb::find_airway_points(h, files::UserAwptInd, "XA E USR1 ", f).size(), 2u);
}

TEST_F(UserFiles, FirRecordCharactersAreCopied) {
    platform::request::IndexHandler h(inst());
    shared::navdb::RecordFile fir;
    ASSERT_TRUE(fir.open(inst().resolve(files::Fir), 162, false));
    std::string first;
    ASSERT_TRUE(fir.read(1, first));
    // The fixture's first FIR record is that of XAAA, and its columns 72 to 77 are what the user's
    // records carry at 150.
    EXPECT_EQ(un::Fir_Chars(h, inst(), "XAAA", ""), first.substr(71, 6));
    EXPECT_EQ(un::Fir_Chars(h, inst(), "XAA", "XAAA"), first.substr(71, 6)); // the UIR then
    // An unknown code, an empty one and a missing index all give six blanks, which keeps the width
    // of the field.
    EXPECT_EQ(un::Fir_Chars(h, inst(), "ZZZZ", ""), "      ");
    EXPECT_EQ(un::Fir_Chars(h, inst(), "", ""), "      ");
    inst().delete_file(files::FirInd);
    EXPECT_EQ(un::Fir_Chars(h, inst(), "XAAA", ""), "      ");
}

class EncodedUserFiles : public UserFiles {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which builds the database from this flag.
        encoded_ = true;
        UserFiles::SetUp();
    }
};

TEST_F(EncodedUserFiles, LinesAreStoredEncodedAndKeysTakenFromThePlainRecords) {
    platform::request::IndexHandler h(inst());
    const std::string w = Waypoint("USR1");
    ASSERT_TRUE(un::WPT_Index(inst(), h, {w}));
    const std::string stored = Bytes("NAVDB/UNAV.DAT");
    // Only the record is encoded; the CR LF stays plain, so lines can still be told apart.
    EXPECT_EQ(stored, shared::ENCD(w, -1) + "\r\n");
    shared::navdb::RecordFile f;
    ASSERT_TRUE(f.open(inst().resolve(files::UserNav), 162, true));
    // The search is made with the plain ident and finds the record, which it could not if the keys
    // came from the encoded line. The file is opened with `true` so that the record comes back
    // decoded.
    const auto hits = shared::navdb::find_waypoints(h, files::UserWptInd, "USR1", f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].record.substr(0, 160), w);
    EXPECT_EQ(un::Read_User_Lines(inst(), files::UserNav, true), std::vector<std::string>{w});
}

TEST_F(UserFiles, MissingCycleFilesCountAsPlain) {
    // With these files gone nothing marks the database as encoded, and user records are written
    // plain. The FIR index is still there, but its records are not, so the characters come back
    // blank.
    for (auto f : {files::Nav, files::Apt, files::Awy, files::Fir}) inst().delete_file(f);
    platform::request::IndexHandler h(inst());
    const std::string w = Waypoint("USR1");
    ASSERT_TRUE(un::WPT_Index(inst(), h, {w}));
    EXPECT_EQ(Bytes("NAVDB/UNAV.DAT"), w + "\r\n");
    ASSERT_TRUE(un::APT_Save(inst(), {w}));
    EXPECT_EQ(un::Fir_Chars(h, inst(), "XAAA", ""), "      ");
}

TEST_F(UserFiles, AFailedWriteIsToldAndReplacesNothing) {
    // A folder standing where the file goes stops the rename, also for root.
    fs::create_directories(root_ / "NAVDB" / "UAPT.DAT");
    // The file inside keeps the folder from being empty and shows afterwards that nothing was
    // removed.
    Write(root_ / "NAVDB" / "UAPT.DAT" / "keep", "x");
    EXPECT_FALSE(un::APT_Save(inst(), {Waypoint("NEW1")}));
    EXPECT_EQ(Bytes("NAVDB/UAPT.DAT/keep"), "x");
    fs::create_directories(root_ / "NAVDB" / "UNAV.DAT" / "keep");
    platform::request::IndexHandler h(inst());
    EXPECT_FALSE(un::WPT_Index(inst(), h, {Waypoint("NEW1")}));
    // The record file is written before the indexes, and its failure ends the work, so no index
    // can point at records that were never stored.
    EXPECT_FALSE(inst().file_exists(files::UserWptInd));
}

TEST_F(UserFiles, RemovingASegmentKeepsTheOthersAsStored) {
    const std::string a = un::Segment_Point(Waypoint("USR1"), 'B', "", "2612").text();
    const std::string b = un::Segment_Point(Waypoint("USR2"), 'B', "", "2612").text();
    ASSERT_TRUE(un::Append_Segment(inst(), {a, b}, un::Seg_Desc({a, b})));
    ASSERT_TRUE(un::Append_Segment(inst(), {b, a}, un::Seg_Desc({b, a})));
    const std::string both = Bytes("NAVDB/UAWY.DAT");
    ASSERT_TRUE(un::Remove_Segment(inst(), un::Seg_Desc({a, b})));
    // The state before the removal stays in the .tmp file. Two records of 192 bytes go, and the
    // rest must match byte for byte, neither rebuilt nor stamped anew.
    EXPECT_EQ(Bytes("NAVDB/UAWY.tmp"), both);
    EXPECT_EQ(Bytes("NAVDB/UAWY.DAT"), both.substr(2 * 192));
}

} // namespace
} // namespace routebuilder_test

// NAT trunc files: the split and ident rules, the names and the header, and the organised-track
// window proceeding the tracks of a set into NAT trunc files on the demo navigation data.
#include "router_fixture.h"

#include <sstream>

#include "routebuilder/core/counted_section.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/tracks/nat_track_file.h"
#include "routebuilder/tracks/nat_trunc.h"
#include "shared/enc/line_transforms.h"
#include "shared/geo/great_circle.h"
#include "shared/navdb/position.h"

namespace routebuilder_test {
namespace {

namespace tr = routebuilder::tracks;

// A single space is the separator, so n spaces give n + 1 words and none is dropped: "A B" with
// two more spaces behind it has three spaces and gives four words, the last two empty. Those empty
// words count later, since an empty level text becomes one empty level and a doubled space in a
// track becomes a waypoint without a name.
TEST(NatTruncRules, SplitRule) {
    using V = std::vector<std::string>;
    EXPECT_EQ(tr::Split_Words("350 310 330"), (V{"350", "310", "330"}));
    EXPECT_EQ(tr::Split_Words("A  B"), (V{"A", "", "B"}));
    EXPECT_EQ(tr::Split_Words(" A"), (V{"", "A"}));
    EXPECT_EQ(tr::Split_Words(""), (V{""}));
    EXPECT_EQ(tr::Split_Words("A B  "), (V{"A", "B", "", ""}));
}

// A name comes back as exactly five characters, cut or filled with blanks, because it is looked up
// in a fixed-width column. Empty text therefore gives five blanks, which differs from the empty
// result that marks a refused position.
TEST(NatTruncRules, IdentsAsLookedUp) {
    EXPECT_EQ(tr::Track_Ident("50/20"), "5020N");
    EXPECT_EQ(tr::Track_Ident("MALOT"), "MALOT");
    EXPECT_EQ(tr::Track_Ident("ABCDEFG"), "ABCDE");
    EXPECT_EQ(tr::Track_Ident("DOG"), "DOG  ");
    EXPECT_EQ(tr::Track_Ident(""), "     ");
}

// Every way a track message writes a position names the point it means: the ident of the
// navigation data for whole degrees, the half-degree point's own ident, or nothing (the track is
// refused) where no ident names the position; never the ident of another point.
TEST(NatTruncRules, PointFormsNameThePointTheyWrite) {
    // An empty ident stands for a refused position. Zero can mean "no half-degree point" in
    // half_lat because no case here lies on the equator.
    struct Case {
        const char* point;
        const char* ident;
        double half_lat, half_lon; // 0: no half-degree point
    };
    // The letter's place carries the hundreds of the longitude: 52N 20W is "5220N", while 52N 120W
    // drops the 1 and moves the letter forward, "52N20". N stands for north and west, E for north
    // and east, S for south and east, W for south and west, and H for minutes on a northern and
    // western latitude. H does not say how many minutes: 5245N13000W gives "52H30" with the
    // latitude 52.75, so the position has to be checked beside the ident.
    const Case cases[] = {
        {"52/20", "5220N", 0, 0},
        {"52/120", "52N20", 0, 0},
        {"5200/20", "5220N", 0, 0},
        {"5230/20", "5220H", 52.5, -20},
        {"5230/120", "52H20", 52.5, -120},
        {"5200N02000W", "5220N", 0, 0},
        {"5200N/02000W", "5220N", 0, 0},
        {"52N020W", "5220N", 0, 0},
        {"52N/020W", "5220N", 0, 0},
        {"5230N02000W", "5220H", 52.5, -20},
        {"5230N/02000W", "5220H", 52.5, -20},
        {"5245N13000W", "52H30", 52.75, -130},
        {"5200N00500E", "5205E", 0, 0},
        {"5200S14500E", "52S45", 0, 0},
        {"5200S04500W", "5245W", 0, 0},
        // No ident names these: refused, not cut to another point's ident.
        {"5230N02030W", "", 0, 0},
        {"5230N/02030W", "", 0, 0},
        {"5230S02000W", "", 0, 0},
        {"5230N00500E", "", 0, 0},
        {"5230N02000X", "", 0, 0},
        {"9130N02000W", "", 0, 0},
        {"5260N02000W", "", 0, 0},
        // The five-character idents are names, looked up as they stand.
        {"5220N", "5220N", 0, 0},
        {"52N20", "52N20", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tr::Track_Ident(c.point), c.ident) << c.point;
        const auto half = tr::Half_Degree_Point(c.point);
        // Stops the test on a mismatch, so below it a half-degree point is there exactly when the
        // case gives one.
        ASSERT_EQ(half.has_value(), c.half_lat != 0) << c.point;
        if (!half) continue;
        EXPECT_DOUBLE_EQ(half->lat, c.half_lat) << c.point;
        EXPECT_DOUBLE_EQ(half->lon, c.half_lon) << c.point;
        EXPECT_EQ(half->ident, c.ident) << c.point;
    }
}

// Builds a blank 160-character point record with just the two fields the file name is made from:
// the ident from column 7 and the region in columns 71 and 72, counted from 0. The region has to
// be two characters long, or the record changes its length.
std::string Trunc_Point(const std::string& region, const std::string& ident) {
    std::string r(160, ' ');
    r.replace(7, ident.size(), ident);
    r.replace(71, 2, region);
    return r;
}

// The name joins region and ident of the first and of the last point, then takes the direction
// letter and the track name from the track file: "NAT_A.W123" ends up as ".WNAT_A", without its
// number. The blanks that fill "FGH  " are dropped.
TEST(NatTruncRules, NamesFromTheFirstAndLastPoint) {
    EXPECT_EQ(
        tr::Nat_Trunc_Name(Trunc_Point("EG", "ABCDE"), Trunc_Point("CY", "FGH  "), "NAT_A.W123"),
        "N!EGABCDE_CYFGH.WNAT_A");
    // Outside text never leaves the folder nor widens a pattern.
    EXPECT_FALSE(
        tr::Nat_Trunc_Name(Trunc_Point("E\\", "ABCDE"), Trunc_Point("CY", "FGH"), "NAT_A.W123"));
    EXPECT_FALSE(
        tr::Nat_Trunc_Name(Trunc_Point("EG", "AB*DE"), Trunc_Point("CY", "FGH"), "NAT_A.W123"));
    EXPECT_FALSE(
        tr::Nat_Trunc_Name(Trunc_Point("EG", "AB?"), Trunc_Point("CY", "FGH"), "NAT_A.W123"));
}

// Counted from 0, the direction letter is in column 6, the day starts at 8, the two times at 18
// and 23 and the date at 28; two blanks bring it to 40. The header test on imported track pages
// cuts its fields at these same columns.
TEST(NatTruncRules, HeaderColumnByColumn) {
    const std::string h =
        tr::Nat_Trunc_Header("NAT_A.W123", "MAY 03", "01.30", "08.00", "2003.05.03");
    EXPECT_EQ(h, "NAT_A.W MAY 03    01.3008.002003.05.03  ");
    EXPECT_EQ(h.size(), 40u);
}

TEST(NatTruncRules, PlainAndEncodedFiles) {
    tr::NatTrunc f{tr::Nat_Trunc_Header("NAT_A.W123", "MAY 03", "01.30", "08.00", "2003.05.03"),
                   {"310", "330"},
                   {Trunc_Point("EG", "5020N")},
                   {""}};
    const std::string plain = tr::Nat_Trunc_Text(f, false);
    EXPECT_EQ(plain[0], 'N');
    // After the header come three sections, each a line with its count and then its rows: levels,
    // points and the last list. An empty last list is still one empty row, hence the "1" followed
    // by a blank line.
    EXPECT_EQ(plain, f.header + "\r\n2\r\n310\r\n330\r\n1\r\n" + f.points[0] + "\r\n1\r\n\r\n");
    const std::string stored = tr::Nat_Trunc_Text(f, true);
    // Plain text begins with the N of the track name, below 128; an encoded line begins with a
    // byte of 128 or more.
    EXPECT_GE(static_cast<unsigned char>(stored[0]), 128);
    // The reader is handed the encoded text without being told so, and must still give back the
    // header and the levels as they were put in.
    routebuilder::FileLines in(stored);
    std::string line;
    ASSERT_TRUE(in.line(line));
    EXPECT_EQ(line, f.header);
    routebuilder::Rows levels;
    ASSERT_TRUE(in.section(levels));
    EXPECT_EQ(levels, f.levels);
}

// A piece's ident is what follows the two region letters after the underscore, up to the dot, so
// "_CYFGH.002" gives "FGH". The first ident of a NAT file is found the same way between "N!" and
// the underscore. Names without an underscore, or too short like "N!C", give an empty text.
TEST(NatTruncRules, PieceIdentsIgnoreTheRegion) {
    EXPECT_EQ(tr::Piece_Ident("O@EIDW_CYABCDE.001"), "ABCDE");
    EXPECT_EQ(tr::Nat_First_Ident("N!CZABCDE_EGFGH.WNAT_A"), "ABCDE");
    EXPECT_EQ(tr::Piece_Ident("N!CZABCDE_EGFGH.WNAT_A"), "FGH");
    EXPECT_EQ(tr::Piece_Ident("I@KBOS_CYFGH.002"), "FGH");
    EXPECT_EQ(tr::Piece_Ident("O@EIDW.001"), "");
    EXPECT_EQ(tr::Nat_First_Ident("N!C"), "");
}

// The organised-track window of a route builder on the demo navigation data, with track
// files written by the test.
class NatTrunc : public RouterTest {
protected:
    // The navigation data and the folders are laid down before the route builder starts. The
    // encoded_ flag is read here, so a derived fixture has to set it before calling this method.
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kDemoNavdata, encoded_);
        for (const char* d : {"OTS", "Trunc", "Flightplans"})
            fs::create_directories(root_ / "Flplan" / d);
        Start();
        ots().Load();
        ots().Show();
    }
    routebuilder::Frm_OTS& ots() { return prg().frm_ots(); }
    // A track file as the import writes it.
    void Track(const std::string& name, const std::string& wpt, const std::string& wls,
               const std::string& els, const std::string& nar = "N123A N456B") {
        // The track's id is the fifth character of the file name, "A" in "NAT_A.W349", so names
        // must keep that shape. The date and the times are fixed, and the expected headers repeat
        // them as "DEC 15" and "01.0008.00".
        tr::TrackFields f{name.substr(4, 1), wpt,          wls,     els,    "NIL", nar,
                          "2026/12/15",      "2026.12.15", "01.00", "08.00"};
        // The lines go by position: header, points, west levels, east levels, a "NIL" and the NAR
        // list.
        Write(root_ / "Flplan" / "OTS" / name,
              platform::text::join_crlf({tr::Track_Header(f, f.id), wpt, wls, els, "NIL", nar}));
    }
    // Refills the list first, since the tests write their track files after the window was shown,
    // and then picks the set by its exact text. A failed assertion in here leaves only this
    // helper; the calling test runs on.
    void Choose_Set(const std::string& set) {
        ots().Lst_OTS_Type.Clear();
        ots().Get_OTS();
        const auto rows = Rows(ots().Lst_OTS_Type);
        const auto at = std::find(rows.begin(), rows.end(), set);
        ASSERT_NE(at, rows.end()) << set;
        ots().Lst_OTS_Type.user_choose(static_cast<int>(at - rows.begin()));
    }
    std::vector<std::string> Trunc_Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_ / "Flplan" / "Trunc"))
            names.push_back(e.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted before tests
        // compare them with a whole list. A file left over or missing then shows up as well.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Lines(const std::string& name) const {
        std::ifstream in(root_ / "Flplan" / "Trunc" / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return platform::text::split_lines(s.str()).lines;
    }
    std::vector<std::string> Box_Texts() {
        std::vector<std::string> t;
        for (const auto& b : host().boxes()) t.push_back(b.text);
        return t;
    }
    // Whether the navigation data is written encoded. The trunc files follow it, as
    // NatTruncEncoded shows.
    bool encoded_ = false;
};

TEST_F(NatTrunc, EveryTrackOfTheSetBecomesAFile) {
    Track("NAT_A.W349", "55/20 55/30 55/40 55/50", "350 310 330", "NIL");
    Track("NAT_B.W349", "56/20 56/30 56/40", "", "360 380");
    Choose_Set("*.W349");
    ASSERT_TRUE(ots().Cmd_ProcTRC.Enabled());
    ots().Cmd_ProcTRC.user_click();
    // The text behind << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(host().boxes().empty()) << Box_Texts().front();
    EXPECT_EQ(Trunc_Files(),
              (std::vector<std::string>{"N!EG5520N_CY5550N.WNAT_A", "N!EG5620N_CY5640N.WNAT_B"}));
    const auto a = Lines("N!EG5520N_CY5550N.WNAT_A");
    // Header, then a count with three levels, a count with four points and a count with two NAR
    // entries: 13 lines.
    ASSERT_EQ(a.size(), 1u + 4 + 5 + 3);
    EXPECT_EQ(a[0], "NAT_A.W DEC 15    01.0008.002026.12.15  ");
    // Levels are stored in rising order, though the track names them as 350 310 330.
    EXPECT_EQ(std::vector<std::string>(a.begin() + 1, a.begin() + 5),
              (std::vector<std::string>{"3", "310", "330", "350"}));
    EXPECT_EQ(a[5], "4");
    EXPECT_EQ(a[6].size(), 160u);
    // A point record opens with the track name filled to seven characters, then the five-character
    // ident. Columns 12 to 48 stay blank, up to the position block that starts at 49.
    EXPECT_EQ(a[6].substr(0, 12), "NAT_A  5520N");
    EXPECT_EQ(a[6].substr(12, 37), std::string(37, ' '));
    EXPECT_EQ(a[6].substr(71, 2), "EG");
    EXPECT_EQ(a[6][94], 'T');
    EXPECT_EQ(a[9].substr(7, 5), "5550N");
    EXPECT_EQ(std::vector<std::string>(a.begin() + 10, a.end()),
              (std::vector<std::string>{"2", "N123A", "N456B"}));
    // The westbound set takes the west levels; an empty text is one empty level.
    const auto b = Lines("N!EG5620N_CY5640N.WNAT_B");
    EXPECT_EQ(b[1], "1");
    EXPECT_EQ(b[2], "");
}

// A track with an unknown point gets one message and no file, while the other tracks of the set go
// on. "NOSUCH" is told as cut to five characters, and the doubled space in NAT_B makes an empty
// word, told as five blanks.
TEST_F(NatTrunc, UnknownPointsAreToldAndTheTrackIsLeftOut) {
    Track("NAT_A.W349", "55/20 NOSUCH 55/40", "310", "NIL");
    Track("NAT_B.W349", "56/20  56/40", "310", "NIL");
    Track("NAT_C.W349", "57/20 57/30", "310", "NIL");
    Choose_Set("*.W349");
    ots().Cmd_ProcTRC.user_click();
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{
                  "Waypoint NOSUC not found in Area!   \r\rRemark: the Trunc Route will not be "
                  "added !  ",
                  "Waypoint       not found in Area!   \r\rRemark: the Trunc Route will not be "
                  "added !  "}));
    // The mask keeps the icon bits of the message style and leaves out the choice of buttons.
    EXPECT_EQ(host().boxes()[0].style & 0xF0, ui::vbCritical);
    EXPECT_EQ(Trunc_Files(), std::vector<std::string>{"N!EG5720N_EG5730N.WNAT_C"});
}

// Today's tracks name half-degree points (5530/20: 55 degrees 30 minutes north, 20 west): each
// is stored at its own position, its variation between the whole-degree points beside it.
TEST_F(NatTrunc, HalfDegreePointsMakeATruncRoute) {
    Track("NAT_A.W351", "5530/20 5630/30 5630/40 5530/50 DORYY", "310", "NIL");
    Choose_Set("*.W351");
    ots().Cmd_ProcTRC.user_click();
    EXPECT_TRUE(host().boxes().empty()) << Box_Texts().front();
    ASSERT_EQ(Trunc_Files(), std::vector<std::string>{"N!EG5520H_CYDORYY.WNAT_A"});
    const auto a = Lines("N!EG5520H_CYDORYY.WNAT_A");
    // Header, a count with one level, a count with five points and a count with two NAR entries,
    // which puts the first point record at index 4.
    ASSERT_EQ(a.size(), 1u + 2 + 6 + 3);
    EXPECT_EQ(a[3], "5");
    struct Point {
        const char* ident;
        double lat, lon;
    };
    const Point points[] = {{"5520H", 55.5, -20},
                            {"5630H", 56.5, -30},
                            {"5640H", 56.5, -40},
                            {"5550H", 55.5, -50},
                            {"DORYY", 52, -53}};
    for (int i = 0; i < 5; ++i) {
        const std::string& r = a[4 + i];
        ASSERT_EQ(r.size(), 160u);
        EXPECT_EQ(r.substr(0, 12), std::string("NAT_A  ") + points[i].ident);
        EXPECT_EQ(r[94], 'T');
        // The 22 characters from column 49 are the position block; latitude, longitude and
        // variation are all read from it.
        const auto at = shared::navdb::read_position(r.substr(49, 22));
        EXPECT_NEAR(at.lat, points[i].lat, 1e-5) << points[i].ident;
        EXPECT_NEAR(at.lon, points[i].lon, 1e-5) << points[i].ident;
    }
    // Between the records of 55N and 56N at 20 west.
    const auto var = [this](const std::string& ident) {
        // The record of a whole-degree point, looked up by its ident, has its position block in
        // the same columns as a trunc file's point record.
        std::string rec = ots().Nat_Record(ident);
        return shared::navdb::read_position(rec.substr(49, 22)).var;
    };
    const auto half = shared::navdb::read_position(a[4].substr(49, 22)).var;
    EXPECT_NEAR(half, (var("5520N") + var("5620N")) / 2, 0.051);
    EXPECT_EQ(a[4].substr(71, 2), "EG");
    // The ident stands in the record a second time, from column 76, and there too it must be the
    // half-degree point's own and not a neighbour's.
    EXPECT_EQ(a[4].substr(76, 5), "5520H");
}

// Great-circle distance in nautical miles between two positions in degrees, west longitudes
// negative as read_position gives them.
double Nm(double lat1, double lon1, double lat2, double lon2) {
    using shared::Deg2Rad;
    return shared::GC_Distance(shared::GC_Point_Of(Deg2Rad(lat1), Deg2Rad(lon1)),
                               shared::GC_Point_Of(Deg2Rad(lat2), Deg2Rad(lon2)));
}

// A track written in the lettered forms, one point split in two words: every point stored
// where its text says, and the track flies no zigzag.
TEST_F(NatTrunc, LetteredPositionsAreStoredWhereTheyAre) {
    // Seven words but six points, because "5330N 04000W" has to be joined into one position.
    Track("NAT_B.W351", "MALOT 5230N02000W 5330N/03000W 5330N 04000W 52N050W LOMSI", "310", "NIL");
    // The longitude 20 degrees 30 minutes has no ident, so this track is refused. The message
    // gives the position in full, not cut to five characters as an unknown name is.
    Track("NAT_C.W351", "MALOT 5230N02030W LOMSI", "310", "NIL");
    Choose_Set("*.W351");
    ots().Cmd_ProcTRC.user_click();
    EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Waypoint 5230N02030W not found in Area!   "
                                                    "\r\rRemark: the Trunc Route will not be "
                                                    "added !  "});
    ASSERT_EQ(Trunc_Files(), std::vector<std::string>{"N!EGMALOT_CYLOMSI.WNAT_B"});
    const auto b = Lines("N!EGMALOT_CYLOMSI.WNAT_B");
    ASSERT_EQ(b.size(), 1u + 2 + 7 + 3);
    EXPECT_EQ(b[3], "6");
    struct Point {
        const char* ident;
        double lat, lon;
    };
    const Point points[] = {{"MALOT", 53, -15},   {"5220H", 52.5, -20}, {"5330H", 53.5, -30},
                            {"5340H", 53.5, -40}, {"5250N", 52, -50},   {"LOMSI", 52.5, -55}};
    // One sum runs over the stored positions, the other over the written ones. A point stored in
    // the wrong place would bend the track and part the two.
    double flown = 0, direct = 0;
    for (int i = 0; i < 6; ++i) {
        const std::string& r = b[4 + i];
        ASSERT_EQ(r.size(), 160u);
        EXPECT_EQ(r.substr(0, 12), std::string("NAT_B  ") + points[i].ident);
        const auto at = shared::navdb::read_position(r.substr(49, 22));
        EXPECT_NEAR(at.lat, points[i].lat, 1e-5) << points[i].ident;
        EXPECT_NEAR(at.lon, points[i].lon, 1e-5) << points[i].ident;
        if (i == 0) continue;
        // The record before this one: points start at index 4, so 3 + i is the previous point, and
        // the first point has no leg.
        const auto from = shared::navdb::read_position(b[3 + i].substr(49, 22));
        flown += Nm(from.lat, from.lon, at.lat, at.lon);
        direct += Nm(points[i - 1].lat, points[i - 1].lon, points[i].lat, points[i].lon);
    }
    // About 1500 NM from MALOT to LOMSI along the written points.
    EXPECT_NEAR(flown, direct, 0.01);
    EXPECT_GT(flown, 1400);
}

// The neighbours are the whole-degree points on the same meridian, 55N and 56N for 5530, and they
// keep the ident form of their longitude: "5620N" at 20 west, "56N30" at 130 west.
TEST(NatTruncRules, HalfDegreePointsAndTheirNeighbours) {
    const auto p = tr::Half_Degree_Point("5530/20");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ident, "5520H");
    EXPECT_EQ(p->south_ident, "5520N");
    EXPECT_EQ(p->north_ident, "5620N");
    const auto far = tr::Half_Degree_Point("5530/130");
    ASSERT_TRUE(far);
    EXPECT_EQ(far->ident, "55H30");
    EXPECT_EQ(far->north_ident, "56N30");
    EXPECT_DOUBLE_EQ(far->lon, -130);
    // Refused in turn: no minutes, zero minutes, 60 minutes, a longitude with a letter, a latitude
    // of three digits and a longitude of four.
    for (const char* other : {"55/20", "5500/20", "5560/20", "5530/2X", "553/20", "5530/1234"})
        EXPECT_FALSE(tr::Half_Degree_Point(other)) << other;
    // With no neighbour records to work from there is no record either, and the result is empty.
    EXPECT_EQ(tr::Half_Degree_Record(*p, "", ""), "");
}

// The menu and the button write the same files but clear away differently. The menu leaves every
// other name alone; the button also removes the NAT files of the set's direction that this run did
// not write. Neither touches the other direction or the "O@" pieces.
TEST_F(NatTrunc, ProceedingReplacesTheDirectionsFilesTheMenuOnlyItsOwn) {
    Write(root_ / "Flplan" / "Trunc" / "N!EG5020N_CY5050N.WNAT_A", "old\r\n");
    Write(root_ / "Flplan" / "Trunc" / "N!CY5050N_EG5020N.ENAT_Z", "east\r\n");
    Write(root_ / "Flplan" / "Trunc" / "O@EIDW_EG5520N.001", "piece\r\n");
    Write(root_ / "Flplan" / "Trunc" / "N!EG5520N_EG5530N.WNAT_A", "same name\r\n");
    Track("NAT_A.W349", "55/20 55/30", "310", "NIL");
    Choose_Set("*.W349");
    ots().mnu_NAT_PROC.user_click();
    // A file of the name the run writes is replaced.
    EXPECT_GT(Lines("N!EG5520N_EG5530N.WNAT_A").size(), 3u);
    EXPECT_EQ(Trunc_Files(),
              (std::vector<std::string>{"N!CY5050N_EG5020N.ENAT_Z", "N!EG5020N_CY5050N.WNAT_A",
                                        "N!EG5520N_EG5530N.WNAT_A", "O@EIDW_EG5520N.001"}));
    // Now the old westbound file goes, because its extension begins with W like the set's
    // direction.
    ots().Cmd_ProcTRC.user_click();
    EXPECT_EQ(Trunc_Files(),
              (std::vector<std::string>{"N!CY5050N_EG5020N.ENAT_Z", "N!EG5520N_EG5530N.WNAT_A",
                                        "O@EIDW_EG5520N.001"}));
}

TEST_F(NatTrunc, ADirectionThatIsNoPlainCharacterCleansNothingUp) {
    // A track file placed by hand with a wild card for its direction: "N!*.**" would take the
    // NAT trunc files of every direction.
    Write(root_ / "Flplan" / "Trunc" / "N!CY5050N_EG5020N.ENAT_Z", "east\r\n");
    Write(root_ / "Flplan" / "Trunc" / "N!EG5020N_CY5050N.WNAT_A", "west\r\n");
    // The asterisk stands where the direction letter belongs. The file system has to allow it in a
    // file name, as Linux does and Windows does not.
    Track("NAT_A.*349", "55/20 55/30", "310", "NIL");
    Choose_Set("*.*349");
    ots().Cmd_ProcTRC.user_click();
    // Both old files are still there, and the track itself has produced none.
    EXPECT_EQ(Trunc_Files(),
              (std::vector<std::string>{"N!CY5050N_EG5020N.ENAT_Z", "N!EG5020N_CY5050N.WNAT_A"}));
    EXPECT_EQ(ots().Cmd_ProcTRC.ToolTipText(),
              "Proceeds OTS Trunc-Routes of Set for use with Router ...");
}

TEST_F(NatTrunc, AFileThatCannotBeWrittenIsToldAndTheOldOnesStay) {
    Write(root_ / "Flplan" / "Trunc" / "N!EG5020N_CY5050N.WNAT_A", "old\r\n");
    // A folder where the file goes stops the rename, also for root.
    fs::create_directories(root_ / "Flplan" / "Trunc" / "N!EG5520N_EG5530N.WNAT_A" / "x");
    Track("NAT_A.W349", "55/20 55/30", "310", "NIL");
    Track("NAT_B.W349", "56/20 56/30", "310", "NIL");
    Choose_Set("*.W349");
    ots().Cmd_ProcTRC.user_click();
    // One message for the one track that failed, naming the track file and not the trunc file.
    // NAT_B is still written.
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].title, "FILE ERROR ..");
    EXPECT_NE(host().boxes()[0].text.find("NAT_A.W349"), std::string::npos);
    // The old westbound file stays because a write failed; after a run without errors the button
    // would have removed it. The middle entry is the blocking folder, which the listing shows like
    // a file.
    EXPECT_EQ(Trunc_Files(),
              (std::vector<std::string>{"N!EG5020N_CY5050N.WNAT_A", "N!EG5520N_EG5530N.WNAT_A",
                                        "N!EG5620N_EG5630N.WNAT_B"}));
}

// The mirror of the westbound case: the west level 310 must not appear, only the two east levels
// under their count.
TEST_F(NatTrunc, EastboundSetsTakeTheEastLevels) {
    Track("NAT_Z.E349", "55/50 55/40", "310", "370 390");
    Choose_Set("*.E349");
    ots().Cmd_ProcTRC.user_click();
    const auto z = Lines("N!CY5550N_CY5540N.ENAT_Z");
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(z.begin() + 1, z.begin() + 4),
              (std::vector<std::string>{"2", "370", "390"}));
}

// Every NAT trunc file of a set carries the set's date by its TMI: an eastbound message read
// on the day it is published (its TMI is tomorrow's), and across a year's end.
TEST_F(NatTrunc, TruncHeadersHoldTheDateOfTheTmi) {
    struct Case {
        const char* page;
        int year, month, day; // read on
        const char* set;
        const char* mon_day;
        const char* from_to;
        const char* date;
    };
    // The set's number is the day of the year: 042 is 31 days of January plus 11, February 11, and
    // 366 exists because 2016 is a leap year. The last two cases read the same page on either side
    // of midnight at the year's end, so the year has to come from the TMI and not from the clock
    // alone.
    const Case cases[] = {
        {"20160210NAT.html", 2016, 2, 10, "*.E042", "FEB 11", "01.0008.00", "2016.02.11"},
        {"20160210NAT.html", 2016, 2, 10, "*.W041", "FEB 10", "11.3019.00", "2016.02.10"},
        {"20161231NAT.html", 2016, 12, 31, "*.E001", "JAN 01", "01.0008.00", "2017.01.01"},
        {"20161231NAT.html", 2017, 1, 1, "*.W366", "DEC 31", "11.3019.00", "2016.12.31"},
    };
    fs::create_directories(root_ / "Weather" / "OTS_IMP");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.set);
        // Earlier cases leave their trunc and track files behind; they are cleared so that the
        // count of files below belongs to this case.
        for (const std::string& f : Trunc_Files()) fs::remove(root_ / "Flplan" / "Trunc" / f);
        for (const auto& e : fs::directory_iterator(root_ / "Flplan" / "OTS")) fs::remove(e);
        // Noon of the reading day, in seconds: 43200 is half a day.
        const std::int64_t t =
            shared::Days_From_Civil(c.year, c.month, c.day) * shared::kSecondsPerDay + 43200;
        // The time is captured by value, since the clock outlives this turn of the loop.
        prg().library().set_clock([t] { return t; });
        std::ifstream in(fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/tracks" / c.page,
                         std::ios::binary);
        std::stringstream page;
        page << in.rdbuf();
        Write(root_ / "Weather" / "OTS_IMP" / c.page, page.str());
        // The steps build on each other: the page must be in the folder before the list is filled,
        // and the import must have written the track files before a set can be chosen.
        ots().Get_IMP();
        const auto files = Rows(ots().File_OTS);
        const auto at = std::find(files.begin(), files.end(), c.page);
        ASSERT_NE(at, files.end());
        ots().File_OTS.user_choose(static_cast<int>(at - files.begin()));
        ots().Cmd_OTS_INP.user_click();
        Choose_Set(c.set);
        ots().Cmd_ProcTRC.user_click();
        EXPECT_TRUE(host().boxes().empty()) << Box_Texts().front();
        const auto truncs = Trunc_Files();
        ASSERT_EQ(truncs.size(), 2u);
        for (const std::string& name : truncs) {
            const auto lines = Lines(name);
            ASSERT_FALSE(lines.empty()) << name;
            const std::string& h = lines[0];
            // The last field ends at column 38; a shorter header would make the cuts below come
            // out short or throw.
            ASSERT_GE(h.size(), 38u) << name;
            EXPECT_EQ(h.substr(8, 6), c.mon_day) << name;
            EXPECT_EQ(h.substr(18, 10), c.from_to) << name;
            EXPECT_EQ(h.substr(28, 10), c.date) << name;
        }
    }
}

class NatTruncEncoded : public NatTrunc {
protected:
    void SetUp() override {
        // Set before the base class runs, because its SetUp writes the navigation data by this
        // flag.
        encoded_ = true;
        NatTrunc::SetUp();
    }
};

TEST_F(NatTruncEncoded, EveryLineIsStoredEncoded) {
    Track("NAT_A.W349", "55/20 55/30", "310", "NIL");
    Choose_Set("*.W349");
    ots().Cmd_ProcTRC.user_click();
    EXPECT_TRUE(host().boxes().empty());
    const auto lines = Lines("N!EG5520N_EG5530N.WNAT_A");
    ASSERT_EQ(lines.size(), 1u + 2 + 3 + 3);
    // An empty line has no first byte to look at, so it is passed over.
    for (const auto& l : lines)
        if (!l.empty()) {
            EXPECT_GE(static_cast<unsigned char>(l[0]), 128) << l;
        }
    // Each line is encoded by itself and can be decoded alone: index 1 is the count of levels,
    // index 4 the first point record.
    EXPECT_EQ(shared::ENCOUT(lines[1], 0, -1), "1");
    EXPECT_EQ(shared::ENCOUT(lines[4], 0, -1).substr(0, 12), "NAT_A  5520N");
}

} // namespace
} // namespace routebuilder_test

// Route sets: the GENERATE ROUTE-SET entry by the airports' areas, the listing of the pieces,
// the joins by ident, the NAR test, the members written and loaded by the main program.
#include "planner_fixture.h"
#include "route_files_fixture.h"

#include "routebuilder/core/route_file.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/tracks/nat_track_file.h"
#include "routebuilder/tracks/nat_trunc.h"
#include "routebuilder/ui/check_ots.h"
#include "shared/geo/great_circle.h"
#include "shared/navdb/position.h"

namespace routebuilder_test {
namespace {

namespace tr = routebuilder::tracks;

// The demo route EIDW-KBOS cut into pieces: the outbound trunc route to 5520N, the track
// 5520N-5550N and the inbound trunc route from 5550N.
class RouteSet : public RouteFilesTest {
protected:
    // Opens the demo route in the main window and keeps copies of its airports and rows, which the
    // helpers below cut into pieces. The copies matter because later steps load or clear the lists
    // they came from.
    void SetUp() override {
        RouteFilesTest::SetUp();
        Open("EIDWKBOS.001");
        apt1_ = w().Txt_APT1.Text();
        apt2_ = w().Txt_APT2.Text();
        sid_ = Rows(t().LstSID);
        rtd_ = Rows(t().LstRTD);
        ard_ = Rows(t().LstARD);
        // The enroute section starts on the departure's last point; the pieces below are cut
        // from the points after it.
        ASSERT_EQ(rtd_.size(), 12u);
        // Characters 7 to 11 of a record are the point's ident. The first enroute row repeats the
        // last departure point and is removed, which leaves 11 rows: 5520N is row 3 and 5550N is
        // row 6.
        ASSERT_EQ(rtd_.front().substr(7, 5), sid_.back().substr(7, 5));
        rtd_.erase(rtd_.begin());
        fs::create_directories(root_ / "Flplan" / "Trunc");
        ots().Load();
    }
    routebuilder::Frm_OTS& ots() { return prg().frm_ots(); }
    // Both ends are included, hence the + 1 on the end iterator: Enroute(0, 3) gives four rows.
    // Neighbouring pieces can thus share their joining point, as Enroute(0, 3) and Enroute(3, 6)
    // share row 3.
    routebuilder::Rows Enroute(std::size_t from, std::size_t to) const {
        return {rtd_.begin() + static_cast<long>(from), rtd_.begin() + static_cast<long>(to) + 1};
    }
    void Piece(const std::string& name, const std::string& text) {
        Write(root_ / "Flplan" / "Trunc" / name, text);
    }
    // An outbound piece holds the departure airport, its procedure and the enroute rows up to the
    // track's entry; the arrival stays empty. The file name carries the airport and the joining
    // point, and the joins are made by these names.
    void Outbound(const std::string& name, routebuilder::Rows enroute, bool encoded = false) {
        routebuilder::TruncFile f{
            routebuilder::trunc_header("200303", "DEMO"), apt1_, sid_, std::move(enroute), {}};
        Piece(name, routebuilder::trunc_file_text(routebuilder::TruncKind::Outbound, f, encoded));
    }
    // The mirror image of the outbound piece: the destination airport, enroute rows from the
    // track's exit and an arrival, with no departure.
    void Inbound(const std::string& name, routebuilder::Rows enroute, routebuilder::Rows arrival) {
        routebuilder::TruncFile f{routebuilder::trunc_header("200303", "DEMO"),
                                  apt2_,
                                  {},
                                  std::move(enroute),
                                  std::move(arrival)};
        Piece(name, routebuilder::trunc_file_text(routebuilder::TruncKind::Inbound, f, false));
    }
    // Writes a track piece from demo rows 3 to 6. The first five letters of the track name, such
    // as "NAT_A", become the airway of its points, and the letter after the dot (W or E) gives the
    // direction that the NAR test depends on.
    void Nat(const std::string& name, const std::string& track, routebuilder::Rows nar,
             bool encoded = false) {
        tr::NatTrunc f;
        f.header = tr::Nat_Trunc_Header(track, "DEC 15", "01.00", "08.00", "2026.12.15");
        // Given in falling order on purpose of the check: the finished members are expected to
        // list 310 before 350.
        f.levels = {"350", "310"};
        for (const auto& r : Enroute(3, 6))
            f.points.push_back(tr::Track_Point(r, track.substr(0, 5), r.substr(7, 5)));
        f.nar = std::move(nar);
        Piece(name, tr::Nat_Trunc_Text(f, encoded));
    }
    // The usual pieces: one outbound, one track, two inbound routes from its exit.
    void Pieces() {
        Outbound("O@EIDW_EG5520N.001", Enroute(0, 3));
        Nat("N!EG5520N_CY5550N.WNAT_A", "NAT_A.W349", {"N113", "N999B"});
        Inbound("I@KBOS_CY5550N.001", Enroute(6, 10), ard_);
        Inbound("I@KBOS_CY5550N.002", Enroute(7, 10), ard_);
    }
    // The menu entry's listing, then PROCEED in the window it shows.
    void Generate(bool nar = false) {
        host().queue_modal([this, nar](ui::Form&) {
            // The tick outlives the window. A later run in the same test that still wants the NAR
            // test must pass false, or this second click would act on a box already ticked.
            if (nar) ots().Chk_NAR.user_click();
            ots().Cmd_RTE.user_click();
        });
        ots().Route_Set_List();
    }
    // Looks for the members on disk and not in the window's list. The names are sorted because a
    // directory is read in no fixed order.
    std::vector<std::string> Members() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_ / "Flplan" / "Flightplans")) {
            const std::string n = e.path().filename().string();
            if (n.rfind("EIDWKBOS.T", 0) == 0) names.push_back(n);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Box_Titles() {
        std::vector<std::string> t;
        for (const auto& b : host().boxes()) t.push_back(b.title);
        return t;
    }
    std::string apt1_, apt2_;
    std::vector<std::string> sid_, rtd_, ard_;
};

// The entry needs one airport in North America (USA, CAN) and the other in Europe (EUR, EEU), in
// either direction. Two airports on one side do not qualify, nor does LAM with EUR.
TEST_F(RouteSet, TheEntryIsOfferedAcrossTheAtlanticOnly) {
    const auto with_area = [](std::string rec, const char* area) {
        rec.replace(111, 3, area);
        return rec;
    };
    struct Case {
        const char *dep, *des;
        bool on;
    };
    const Case cases[] = {{"USA", "EUR", true},  {"EUR", "CAN", true},  {"CAN", "EEU", true},
                          {"USA", "CAN", false}, {"EUR", "EEU", false}, {"LAM", "EUR", false}};
    for (const auto& c : cases) {
        w().Txt_APT1.Text(with_area(apt1_, c.dep));
        w().Txt_APT2.Text(with_area(apt2_, c.des));
        routebuilder::Check_OTS(prg());
        EXPECT_EQ(w().mnu_ROTS_Gen.Enabled(), c.on) << c.dep << "-" << c.des;
    }
    // Cut to 99 characters, the record ends before the area at column 111. The entry must then be
    // off, without reading past the end.
    w().Txt_APT2.Text(apt2_.substr(0, 99));
    routebuilder::Check_OTS(prg());
    EXPECT_FALSE(w().mnu_ROTS_Gen.Enabled());
}

// The two extra pieces belong to the opposite direction, a departure from KBOS and an arrival at
// EIDW, and must not be listed for EIDW-KBOS.
TEST_F(RouteSet, TheListingSortsThePiecesOfThePair) {
    Pieces();
    Piece("O@KBOS_CY5550N.001", "x\r\n");
    Piece("I@EIDW_EG5520N.001", "x\r\n");
    ots().Route_Set_List();
    EXPECT_EQ(Rows(ots().Lst_OUTBD), std::vector<std::string>{"O@EIDW_EG5520N.001"});
    EXPECT_EQ(Rows(ots().Lst_INBD),
              (std::vector<std::string>{"I@KBOS_CY5550N.001", "I@KBOS_CY5550N.002"}));
    EXPECT_EQ(Rows(ots().Lst_OTS_Sel), std::vector<std::string>{"N!EG5520N_CY5550N.WNAT_A"});
    EXPECT_TRUE(ots().Cmd_RTE.Enabled());
    EXPECT_EQ(s().route_name, "EIDWKBOS");
    EXPECT_EQ(host().events().back(), "HIDE Frm_OTS");
}

// The whole path: pieces listed, joined, written as a member, read back as a route file and
// finally loaded by the planner.
TEST_F(RouteSet, AMemberJoinsThePiecesAndLoadsInTheMainProgram) {
    Pieces();
    Generate();
    // The text after << is evaluated only if the check fails, so front() is not called on an empty
    // list of boxes.
    EXPECT_TRUE(host().boxes().empty()) << host().boxes().front().text;
    // Of two fitting inbound routes only the first is used.
    EXPECT_EQ(Rows(ots().Lst_OTS_RTG), std::vector<std::string>{"EIDWKBOS.T01"});
    EXPECT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});
    EXPECT_EQ(w().Caption().rfind(s().caption_base + "EDIT MAIN ROUTE", 0), 0u);
    EXPECT_EQ(s().edit_mode, routebuilder::kEditMain);

    routebuilder::RouteFile f;
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Flightplans/EIDWKBOS.T01"), f));
    const std::string text = t().Txt_FLPRem.Text();
    EXPECT_EQ(f.header, "OTS!C200303 " + text + "N!EG5520N_CY5550N.WNAT_A");
    EXPECT_EQ(f.header.find("!A"), std::string::npos);
    EXPECT_EQ(f.header.find("!V "), std::string::npos);
    EXPECT_EQ(f.apt1, apt1_);
    EXPECT_EQ(f.departure, sid_);
    // Four outbound rows, four track rows and five inbound rows. The joining points 5520N and
    // 5550N each stand twice, once from either piece, and are not merged in the file.
    EXPECT_EQ(f.enroute.size(), 4u + 4 + 5);
    EXPECT_EQ(f.enroute[4].substr(0, 5), "NAT_A");
    EXPECT_EQ(f.arrival.size(), ard_.size());
    const auto lines = platform::text::split_lines(Bytes("Flplan/Flightplans/EIDWKBOS.T01")).lines;
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"2", "310", "350"}));

    Planner planner(root_);
    const Planner::Loaded l = planner.Load("EIDWKBOS.T01");
    EXPECT_GE(l.result, 0);
    EXPECT_EQ(l.levels, (std::vector<std::string>{"310", "350"}));
    EXPECT_EQ(l.dep.substr(0, 4), "EIDW");
    EXPECT_EQ(l.des.substr(0, 4), "KBOS");
}

// A track written in the lettered forms, one point split in two words, proceeded into a NAT
// trunc file and joined into a member: the main program plans it through the written points.
TEST_F(RouteSet, ATrackOfLetteredPositionsIsPlannedWhereItIsWritten) {
    Outbound("O@EIDW_EG5520N.001", Enroute(0, 3));
    Inbound("I@KBOS_CY5550N.001", Enroute(6, 10), ard_);
    fs::create_directories(root_ / "Flplan" / "OTS");
    // Four spellings of a position: degrees and minutes run together, the same at a half degree,
    // the same with a slash, and whole degrees in two words. The last must be taken as one point
    // and not as two.
    const std::string wpt = "5500N02000W 5630N03000W 5630N/04000W 55N 050W";
    tr::TrackFields f{"A",          wpt,          "310 350",    "NIL",   "NIL",
                      "N113 N999B", "2026/12/15", "2026.12.15", "01.00", "08.00"};
    Write(root_ / "Flplan" / "OTS" / "NAT_A.W349",
          platform::text::join_crlf(
              {tr::Track_Header(f, f.id), wpt, "310 350", "NIL", "NIL", "N113 N999B"}));
    // The steps of a user: read the track files, choose the type that fits *.W349 and proceed the
    // tracks. This leaves the trunc file that Generate() needs as its middle piece.
    ots().Get_OTS();
    ASSERT_EQ(Rows(ots().Lst_OTS_Type), std::vector<std::string>{"*.W349"});
    ots().Lst_OTS_Type.user_choose(0);
    ots().Cmd_ProcTRC.user_click();
    ASSERT_TRUE(host().boxes().empty()) << host().boxes().front().text;
    ASSERT_TRUE(fs::exists(root_ / "Flplan" / "Trunc" / "N!EG5520N_CY5550N.WNAT_A"));
    Generate();
    ASSERT_TRUE(host().boxes().empty()) << host().boxes().front().text;
    ASSERT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});

    routebuilder::RouteFile member;
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Flightplans/EIDWKBOS.T01"), member));
    struct Point {
        const char* ident;
        double lat, lon;
    };
    // The expected positions, with west negative. An ident with N stands for a full degree, and
    // one with H for the half degree above it: 5630H is 56.5 north, 30 west.
    const Point track[] = {
        {"5520N", 55, -20}, {"5630H", 56.5, -30}, {"5640H", 56.5, -40}, {"5550N", 55, -50}};
    std::vector<std::string> on_track;
    for (const auto& r : member.enroute)
        if (r.substr(0, 5) == "NAT_A") on_track.push_back(r);
    ASSERT_EQ(on_track.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(on_track[i].substr(7, 5), track[i].ident);
        const auto at = shared::navdb::read_position(on_track[i].substr(49, 22));
        EXPECT_NEAR(at.lat, track[i].lat, 1e-5) << track[i].ident;
        EXPECT_NEAR(at.lon, track[i].lon, 1e-5) << track[i].ident;
    }

    Planner planner(root_);
    const Planner::Loaded l = planner.Load("EIDWKBOS.T01");
    EXPECT_GE(l.result, 0);
    EXPECT_EQ(l.levels, (std::vector<std::string>{"310", "350"}));
    EXPECT_TRUE(planner.host.boxes().empty());
    // The calculation flies the track from its entry point on, each leg as long as the great
    // circle between the written positions (the entry comes from the outbound piece).
    const auto entry = std::find_if(l.calc.begin(), l.calc.end(),
                                    [](const std::string& r) { return r.substr(7, 5) == "5520N"; });
    ASSERT_LE(entry + 4, l.calc.end());
    // Starts at 1 because the entry row comes from the outbound piece and does not carry the
    // track's airway. Each row holds the leg that leads to its point, so it is compared with the
    // distance from the point before.
    for (std::size_t i = 1; i < 4; ++i) {
        const std::string& r = *(entry + static_cast<long>(i));
        EXPECT_EQ(r.substr(0, 12), std::string("NAT_A  ") + track[i].ident);
        using shared::Deg2Rad;
        const double nm = shared::GC_Distance(
            shared::GC_Point_Of(Deg2Rad(track[i - 1].lat), Deg2Rad(track[i - 1].lon)),
            shared::GC_Point_Of(Deg2Rad(track[i].lat), Deg2Rad(track[i].lon)));
        EXPECT_NEAR(std::stod(r.substr(28, 5)), nm, 0.1) << r;
    }
}

// Runs the join several times in one folder and changes only the track file between the runs, so
// each result can be put down to the NAR words and the direction.
TEST_F(RouteSet, TheNarTestInBothDirections) {
    Pieces();
    // Westbound: the inbound's NAR name (its airway N113) against the first five letters of a
    // NAR word.
    Generate(true);
    EXPECT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});
    Nat("N!EG5520N_CY5550N.WNAT_A", "NAT_A.W349", {"N999B"});
    host().clear_boxes();
    Generate(false); // the box stays ticked from the last run
    // The member of the first run is gone as well: a run that joins nothing still clears the old
    // set.
    EXPECT_EQ(Members(), std::vector<std::string>{});
    EXPECT_EQ(Box_Titles(), std::vector<std::string>{"MACHING ERROR!"});
    // Eastbound: the outbound's name, none here, passes only with an empty NAR word.
    Nat("N!EG5520N_CY5550N.WNAT_A", "NAT_A.E349", {"N113"});
    Generate(false);
    EXPECT_EQ(Members(), std::vector<std::string>{});
    Nat("N!EG5520N_CY5550N.WNAT_A", "NAT_A.E349", {"N113", ""});
    Generate(false);
    EXPECT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});
}

// The first inbound is cut to two rows so that it has no airway to compare. The second would pass
// the test, but it is not tried once the first has been picked by its ident.
TEST_F(RouteSet, OnlyTheFirstFittingInboundIsTriedAlsoWhenItFails) {
    Pieces();
    // The first inbound has no "N" airway, the second has: with the NAR test the pair fails.
    Inbound("I@KBOS_CY5550N.001", Enroute(6, 7), ard_);
    Generate(true);
    EXPECT_EQ(Members(), std::vector<std::string>{});
}

TEST_F(RouteSet, MembersCountOnPastNinetyNine) {
    Outbound("O@EIDW_EG5520N.001", Enroute(0, 3));
    Inbound("I@KBOS_CY5550N.001", Enroute(6, 10), ard_);
    for (int i = 0; i < 100; ++i) {
        // The number after the letter keeps the hundred file names apart, because the letters
        // repeat after 26.
        const std::string id =
            "NAT_" + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
        Nat("N!EG5520N_CY5550N.W" + id, id.substr(0, 5) + ".W349", {""});
    }
    Generate();
    ASSERT_EQ(ots().Lst_OTS_RTG.ListCount(), 100);
    // Members are numbered from 1 with at least two digits, so index 2 is T03, and the hundredth
    // grows to three digits instead of starting over.
    EXPECT_EQ(ots().Lst_OTS_RTG.List(2), "EIDWKBOS.T03");
    EXPECT_EQ(ots().Lst_OTS_RTG.List(99), "EIDWKBOS.T100");
}

// T07 has no counterpart in the new set of one member, so it must be deleted and not just left
// over. The route with the extension .001 is no member and stays.
TEST_F(RouteSet, GeneratingReplacesTheOldSet) {
    Pieces();
    Write(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.T01", "old\r\n");
    Write(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.T07", "old\r\n");
    Generate();
    EXPECT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});
    EXPECT_NE(Bytes("Flplan/Flightplans/EIDWKBOS.T01"), "old\r\n");
    EXPECT_TRUE(fs::exists(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.001"));
}

TEST_F(RouteSet, AMemberThatCannotBeWrittenIsToldAndTheOldSetStays) {
    Pieces();
    Write(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.T07", "old\r\n");
    // A folder with something in it stands where the first member should go, so it can be neither
    // replaced by a file nor removed like one.
    fs::create_directories(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.T01" / "x");
    Generate();
    EXPECT_EQ(Box_Titles(), (std::vector<std::string>{"FILE ERROR ..", "MACHING ERROR!"}));
    EXPECT_NE(host().boxes()[0].text.find("EIDWKBOS.T01"), std::string::npos);
    // T07 is still there, so the old set is not cleared before the new members could be written.
    EXPECT_EQ(Bytes("Flplan/Flightplans/EIDWKBOS.T07"), "old\r\n");
}

TEST_F(RouteSet, AnIncompleteCombinationWritesNoMember) {
    Outbound("O@EIDW_EG5520N.001", Enroute(0, 3));
    Nat("N!EG5520N_CY5550N.WNAT_A", "NAT_A.W349", {""});
    Inbound("I@KBOS_CY5550N.001", Enroute(6, 10), {}); // no arrival
    Generate();
    EXPECT_EQ(Members(), std::vector<std::string>{});
    EXPECT_EQ(Box_Titles(), (std::vector<std::string>{"INCOMPLETE ROUTE ERROR", "MACHING ERROR!"}));
}

TEST_F(RouteSet, AWildCardInTheAirportCodeIsRefusedBeforeAnythingGoes) {
    Pieces();
    Write(root_ / "Flplan" / "Flightplans" / "EIDWKBOS.T05", "old\r\n");
    // A star in the name would make the pattern for deleting the old set match files of other
    // airport pairs. The check must come before the deletion, and T05 shows that it does.
    w().Txt_APT2.Text("KB*S" + apt2_.substr(4));
    // Generate() is of no use here: the button is enabled by hand so that the click reaches the
    // check whatever the listing has found.
    host().queue_modal([this](ui::Form&) {
        ots().Cmd_RTE.Enabled(true);
        ots().Cmd_RTE.user_click();
    });
    ots().Route_Set_List();
    EXPECT_EQ(Box_Titles(), std::vector<std::string>{"FILE ERROR .."});
    EXPECT_EQ(Bytes("Flplan/Flightplans/EIDWKBOS.T05"), "old\r\n");
}

TEST_F(RouteSet, DamagedPiecesJoinNothing) {
    Outbound("O@EIDW_EG5520N.001", Enroute(0, 3));
    Inbound("I@KBOS_CY5550N.001", Enroute(6, 10), ard_);
    // Counts beyond the file join nothing; counts that are no number or negative read no
    // records, so that track joins its ends directly.
    Piece("N!EG5520N_CY5550N.WNAT_A", "NAT_A.W DEC 15\r\n2\r\n310\r\n330\r\n9\r\nx\r\n");
    // Neither "abc" nor -3 yields records, and the last count gives one empty NAR word.
    Piece("N!EG5520N_CY5550N.WNAT_B", "NAT_B.W DEC 15\r\nabc\r\n-3\r\n1\r\n\r\n");
    Generate();
    EXPECT_EQ(Rows(ots().Lst_OTS_RTG), std::vector<std::string>{"EIDWKBOS.T01"});
    EXPECT_TRUE(host().boxes().empty());
    routebuilder::RouteFile f;
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Flightplans/EIDWKBOS.T01"), f));
    EXPECT_EQ(f.header.substr(f.header.size() - 24), "N!EG5520N_CY5550N.WNAT_B");
}

TEST_F(RouteSet, EncodedPiecesAreReadWithTheirOwnFlag) {
    Pieces();
    // Overwrites two of the three pieces in encoded form and leaves the inbound ones plain, so one
    // setting for all the pieces could not read this set.
    Outbound("O@EIDW_EG5520N.001", Enroute(0, 3), true);
    Nat("N!EG5520N_CY5550N.WNAT_A", "NAT_A.W349", {""}, true);
    Generate();
    EXPECT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});
    // Read as plain, the encoded counts would give empty sections and a shorter member.
    routebuilder::RouteFile f;
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Flightplans/EIDWKBOS.T01"), f));
    EXPECT_EQ(f.departure, sid_);
    ASSERT_EQ(f.enroute.size(), 4u + 4 + 5);
    EXPECT_EQ(f.enroute[0], rtd_[0]);
    EXPECT_EQ(f.enroute[4].substr(0, 5), "NAT_A");
    const auto lines = platform::text::split_lines(Bytes("Flplan/Flightplans/EIDWKBOS.T01")).lines;
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"2", "310", "350"}));
}

// The two letters before each ident differ from piece to piece, CY and EG for 5520N, K6 and EG for
// 5550N. Only the last five characters take part in the join.
TEST_F(RouteSet, PiecesJoinByIdentWhateverTheirRegions) {
    Outbound("O@EIDW_CY5520N.001", Enroute(0, 3));
    Nat("N!EG5520N_K65550N.WNAT_A", "NAT_A.W349", {""});
    Inbound("I@KBOS_EG5550N.001", Enroute(6, 10), ard_);
    Generate();
    EXPECT_EQ(Members(), std::vector<std::string>{"EIDWKBOS.T01"});
}

} // namespace
} // namespace routebuilder_test

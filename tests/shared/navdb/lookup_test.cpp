/*
 * Builds small record files and indexes in a temporary folder and checks which records the lookups
 * find, and in what order. An index maps key text to record numbers, and a lookup reads the
 * records it points at through a RecordFile. Two kinds of index occur: one has an entry per record
 * and is walked in key order, the other has an entry per run of equal keys, from which the walk
 * goes on through the record file itself. An index must match its file, since its entries are just
 * positions there.
 */
#include "shared/navdb/files.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace shared::navdb {
namespace {

using platform::request::IndexHandler;

// Fills the columns the index keys are made from. The identifier stands twice in the record, and
// both places get the same text so that keys and Ident agree.
NavRecord point(std::string_view ident, std::string_view region, std::string_view area) {
    auto r = blank_record<NavRecord>();
    r.set(NavRecord::Ident, ident);
    r.set(NavRecord::KeyRegion, region);
    r.set(NavRecord::KeyClass, "E");
    r.set(NavRecord::KeyIdent, ident);
    r.set(NavRecord::Area, area);
    return r;
}

class NavdbLookup : public ::testing::Test {
protected:
    NavdbLookup() : inst_(tmp_.path()), handler_(inst_) {
        std::filesystem::create_directories(tmp_.path() / "NAVDB");
    }

    // Writes a record file and indexes its records with `key` into `index` (every record, or
    // the first of each run when `runs`).
    template <class R, class KeyFn>
    void write(std::string_view file, std::string_view index, const std::vector<R>& recs, KeyFn key,
               bool runs = false) {
        RecordWriter w(R::Width, false);
        for (const auto& r : recs) w.add(r.text());
        // A failed ASSERT leaves this helper alone; the test that called it runs on.
        ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(inst_.resolve(file))));
        handler_.open(0, index);
        // Emptied so that entries of an earlier index of this name cannot remain.
        handler_.empty(0);
        std::string previous;
        for (std::size_t i = 0; i < recs.size(); ++i) {
            const std::string k = key(recs[i]);
            // Compares with the record just before and no further, so a key that comes back later
            // in the file gets a second entry.
            if (runs && k == previous) continue;
            previous = k;
            // Record numbers start at 1, the vector at 0.
            handler_.insert(0, insert_form(k), static_cast<std::int32_t>(i + 1));
        }
        // Frees slot 0, as the lookups open their index themselves.
        handler_.close(0);
    }

    RecordFile open(std::string_view file, int length) {
        RecordFile f;
        f.open(inst_.resolve(file), length, false);
        return f;
    }

    static std::vector<std::int32_t> numbers(const std::vector<Hit>& hits) {
        std::vector<std::int32_t> out;
        for (const auto& h : hits) out.push_back(h.recno);
        return out;
    }

    // Built in this order and destroyed in reverse: the installation needs the folder's path, and
    // the handler needs the installation.
    navdb_test::TempFolder tmp_;
    platform::fs::Installation inst_;
    IndexHandler handler_;
};

// The key pads the identifier to five columns, so ABC is sought with two blanks behind it, and
// ABCD and ABCDE, which have a letter there, fall outside. Hits come in key order and not in file
// order, which is why record 4 stands before record 2.
TEST_F(NavdbLookup, IdentRangeFindsEveryPointAndStopsBeforeLongerIdents) {
    const std::vector<NavRecord> nav = {point("ABCD", "EG", "EUR"),  point("ABC", "EG", "EUR"),
                                        point("AB", "EG", "EUR"),    point("ABC", "CY", "CAN"),
                                        point("ABCDE", "K6", "USA"), point("ABC", "K6", "USA"),
                                        point("ABD", "EG", "EUR")};
    write(files::Nav, files::WptInd, nav, [](const NavRecord& r) { return wpt_key(r); });
    const auto f = open(files::Nav, NavRecord::Length);
    const auto hits = find_waypoints(handler_, files::WptInd, "ABC", f);
    // Keys "ABC  CACYE", "ABC  EUEGE", "ABC  USK6E" in key order.
    EXPECT_EQ(numbers(hits), (std::vector<std::int32_t>{4, 2, 6}));
    for (const auto& h : hits) EXPECT_EQ(get(h.record, NavRecord::Ident), "ABC  ");
    EXPECT_EQ(numbers(find_waypoints(handler_, files::WptInd, "ABCD", f)),
              (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(find_waypoints(handler_, files::WptInd, "ZZZ", f).empty());
    EXPECT_TRUE(find_waypoints(handler_, files::UserWptInd, "ABC", f).empty()); // missing index
}

TEST_F(NavdbLookup, AreaRangeAndRecordBeyondTheFileEndsTheWalk) {
    const std::vector<NavRecord> nav = {point("AAA", "EG", "EUR"), point("BBB", "CY", "CAN"),
                                        point("CCC", "EG", "EUR")};
    write(files::Nav, files::MapInd, nav, [](const NavRecord& r) { return map_key(r); });
    auto f = open(files::Nav, NavRecord::Length);
    // map_key begins with the area, so the points of one area stand together in the index although
    // record 2 lies between them in the file.
    EXPECT_EQ(numbers(find_area_points(handler_, "EUR", f)), (std::vector<std::int32_t>{1, 3}));
    // nav.dat shrinks to one record: the entry pointing at record 3 ends the walk.
    RecordWriter w(NavRecord::Width, false);
    w.add(nav[0].text());
    ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(inst_.resolve(files::Nav))));
    // Opened anew to take the shorter count; the index still holds its entry for record 3.
    f = open(files::Nav, NavRecord::Length);
    EXPECT_EQ(numbers(find_area_points(handler_, "EUR", f)), (std::vector<std::int32_t>{1}));
}

// Unlike find_area_points, this walk hands over one point more before it stops: the first of the
// next area. A caller that wants one area alone has to expect that extra point.
TEST_F(NavdbLookup, MapWalkTakesTheNextAreasFirstPointAndAllAreasFromTheFirstKey) {
    const std::vector<NavRecord> nav = {point("AAA", "EG", "EUR"), point("BBB", "CY", "CAN"),
                                        point("CCC", "EG", "EUR"), point("DDD", "FA", "AFR"),
                                        point("EEE", "CY", "CAN"), point("FFF", "K6", "USA")};
    write(files::Nav, files::MapInd, nav, [](const NavRecord& r) { return map_key(r); });
    auto f = open(files::Nav, NavRecord::Length);
    const auto walk = [&](std::string_view area) {
        std::vector<std::int32_t> seen;
        // f is captured by reference, so once it is opened again further down the same lambda
        // reads the shorter file.
        walk_area_map(handler_, area, f, [&](const Hit& h) {
            EXPECT_EQ(h.record, nav[static_cast<std::size_t>(h.recno - 1)].text() + "\r\n");
            seen.push_back(h.recno);
        });
        return seen;
    };
    // Keys in order: AFR DDD, CAN BBB, CAN EEE, EUR AAA, EUR CCC, USA FFF.
    EXPECT_EQ(walk("CAN"), (std::vector<std::int32_t>{2, 5, 1}));
    // EUR has records 1 and 3; the 6 is the first USA point. USA has no area after it, so its own
    // walk below ends without an extra point.
    EXPECT_EQ(walk("EUR"), (std::vector<std::int32_t>{1, 3, 6}));
    EXPECT_EQ(walk("USA"), (std::vector<std::int32_t>{6}));
    EXPECT_EQ(walk("ASI"), (std::vector<std::int32_t>{2})); // no entries: the key after it
    EXPECT_EQ(walk("ZZZ"), (std::vector<std::int32_t>{}));
    // With an area text that begins with ALL the walk starts at the first key and does not stop
    // between areas.
    EXPECT_EQ(walk("ALL  AREAS"), (std::vector<std::int32_t>{4, 2, 5, 1, 3, 6}));
    // The walk closes its slot when it is done, which leaves slot 0 free for the next lookup.
    EXPECT_FALSE(handler_.is_open(0));
    // A record number beyond nav.dat ends the walk before it.
    RecordWriter w(NavRecord::Width, false);
    for (int i = 0; i < 3; ++i) w.add(nav[static_cast<std::size_t>(i)].text());
    ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(inst_.resolve(files::Nav))));
    f = open(files::Nav, NavRecord::Length);
    // The first key, AFR DDD, points at record 4 of a file that now has 3, so the walk ends before
    // it has handed over a point. CAN still gets record 2 and ends at 5.
    EXPECT_EQ(walk("ALL"), (std::vector<std::int32_t>{}));
    EXPECT_EQ(walk("CAN"), (std::vector<std::int32_t>{2}));
}

ProcedureRecord leg(std::string_view airport, std::string_view name) {
    auto r = blank_record<ProcedureRecord>();
    r.set(ProcedureRecord::ShortName, name);
    r.set(ProcedureRecord::Airport, airport);
    return r;
}

// The index has an entry for the first leg of a run, and from there the walk goes record by record
// while the airport stays the same. EGLL is entered twice, for records 2 and 6; the lookup starts
// at 2 and ends at EGSS, so the leg in record 6 is not found.
TEST_F(NavdbLookup, ProcedureRunStopsAtTheNextAirport) {
    const std::vector<ProcedureRecord> def = {leg("EGKK", "A1"), leg("EGLL", "B1"),
                                              leg("EGLL", "B2"), leg("EGLL", "B3"),
                                              leg("EGSS", "C1"), leg("EGLL", "D1")};
    write(
        files::Def, files::DefInd, def, [](const ProcedureRecord& r) { return def_key(r); }, true);
    const auto f = open(files::Def, ProcedureRecord::Length);
    EXPECT_EQ(numbers(find_procedures(handler_, "EGLL", f)), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(numbers(find_procedures(handler_, "EGSS", f)), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(find_procedures(handler_, "KJFK", f).empty());
}

TEST_F(NavdbLookup, FirRunTakesTheWantedKindAndBoth) {
    const auto fir = [](std::string_view id, std::string_view kind) {
        auto r = blank_record<FirRecord>();
        r.set(FirRecord::Ident, id);
        r.set(FirRecord::Kind, kind);
        return r;
    };
    const std::vector<FirRecord> recs = {fir("EGTT", "B"), fir("EGTT", "F"), fir("EGTT", "U"),
                                         fir("EGTT", "F"), fir("EISN", "F")};
    write(
        files::Fir, files::FirInd, recs, [](const FirRecord& r) { return fir_key(r); }, true);
    const auto f = open(files::Fir, FirRecord::Length);
    // Kind B counts for either wanted kind. From record 1 a walk for F takes the B and the F and
    // stops at the U in record 3, so the F in record 4 is not reached. A walk for U stops already
    // at record 2.
    EXPECT_EQ(numbers(find_fir(handler_, "EGTT", 'F', f)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(numbers(find_fir(handler_, "EGTT", 'U', f)), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(numbers(find_fir(handler_, "EISN", 'F', f)), (std::vector<std::int32_t>{5}));
}

TEST_F(NavdbLookup, AirwayRunWalksWhileTheAirwayKeyStays) {
    const auto pt = [](std::string_view desc) {
        auto r = blank_record<AirwayRecord>();
        r.set(AirwayRecord::Descriptor, desc);
        return r;
    };
    // The key is the whole descriptor with its blanks, so a lookup must give the same 25 columns.
    const std::vector<AirwayRecord> awy = {
        pt("UL9  /EUR   : DVR  -STU  "), pt("UL9  /EUR   : DVR  -STU  "),
        pt("UN14 /EUR   : LAM  -GOW  "), pt("UN14 /EUR   : LAM  -GOW  ")};
    write(
        files::Awy, files::AwyInd, awy, [](const AirwayRecord& r) { return awy_key(r); }, true);
    const auto f = open(files::Awy, AirwayRecord::Length);
    EXPECT_EQ(numbers(find_airway(handler_, files::AwyInd, "UL9  /EUR   : DVR  -STU  ", f)),
              (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(numbers(find_airway(handler_, files::AwyInd, "UN14 /EUR   : LAM  -GOW  ", f)),
              (std::vector<std::int32_t>{3, 4}));
    // This index was not written: a missing one gives an empty result and not an error.
    EXPECT_TRUE(find_airway(handler_, files::UserAwyInd, "UL9  /EUR   : DVR  -STU  ", f).empty());
}

TEST_F(NavdbLookup, TrackPointExactLookup) {
    const std::vector<NavRecord> nav = {point("DOGAL", "EG", "EUR"), point("MALOT", "EG", "EUR")};
    write(files::Nav, files::NatInd, nav, [](const NavRecord& r) { return nat_key(r); });
    EXPECT_EQ(find_track_point(handler_, "MALOT"), 2);
    EXPECT_EQ(find_track_point(handler_, "DOGAL"), 1);
    // Whole keys are matched, so DOGA does not reach DOGAL. 0 can stand for not found because
    // record numbers start at 1.
    EXPECT_EQ(find_track_point(handler_, "DOGA"), 0);
}

TEST_F(NavdbLookup, AirwayPointsOfAWaypointKey) {
    const auto rti = [](std::string_view key, std::string_view desc) {
        // 10 columns of waypoint key, 25 of descriptor and three single ones make a record of 38.
        return RtiRecord(std::string(key) + std::string(desc) + "H I");
    };
    const std::vector<RtiRecord> recs = {rti("EG V DVR  ", "UL9  /EUR   : DVR  -STU  "),
                                         rti("EG V BIG  ", "UL9  /EUR   : DVR  -STU  "),
                                         rti("EG V DVR  ", "UN857/EUR   : BIG  -PON  ")};
    RecordWriter w(RtiRecord::Width, false);
    for (const auto& r : recs) w.add(r.text());
    ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(inst_.resolve(files::Rti))));
    auto f = open(files::Rti, RtiRecord::Length);
    handler_.open(0, files::AwptInd);
    handler_.empty(0);
    // Indexed from records read back and not through write(): awpt_key runs to the end of the
    // record, so the key takes in the line end, which the texts in recs do not have.
    for (std::int64_t n = 1; n <= f.count(); ++n) {
        std::string r;
        ASSERT_TRUE(f.read(n, r));
        handler_.insert(0, insert_form(awpt_key(RtiRecord(r))), static_cast<std::int32_t>(n));
    }
    handler_.close(0);
    const auto hits = find_airway_points(handler_, files::AwptInd, "EG V DVR  ", f);
    // Both records share the waypoint key; the descriptor behind it sets their order, UL9 before
    // UN857.
    EXPECT_EQ(numbers(hits), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(get(hits[1].record, RtiRecord::Descriptor), "UN857/EUR   : BIG  -PON  ");
}

TEST_F(NavdbLookup, UserWaypointIndexesFromTheSharedInsertLoop) {
    const std::vector<NavRecord> unav = {point("USR1", "EG", "EUR"), point("USR2", "EG", "EUR")};
    RecordWriter w(NavRecord::Width, true); // the user file follows an encoded nav.dat
    for (const auto& r : unav) w.add(r.text());
    ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(inst_.resolve(files::UserNav))));
    RecordFile f;
    // The flag must agree with the writer's above, or the keys would be made from encoded text.
    ASSERT_TRUE(f.open(inst_.resolve(files::UserNav), NavRecord::Length, true));
    open_empty_index(handler_, 0, files::UserNavInd);
    open_empty_index(handler_, 1, files::UserWptInd);
    open_empty_index(handler_, 2, files::UserMapInd);
    // The three indexes have to be open and empty by now. -1 leaves out the fourth, so slot 3
    // stays closed, as checked below.
    insert_nav_keys(handler_, f, NavIndexSlots{0, 1, 2, -1});
    EXPECT_EQ(handler_.size(0), 2u);
    EXPECT_EQ(handler_.size(1), 2u);
    EXPECT_EQ(handler_.size(2), 2u);
    EXPECT_FALSE(handler_.is_open(3));
    // Closed before find_waypoints opens UserWptInd for itself.
    for (int slot = 2; slot >= 0; --slot) handler_.close(slot);
    const auto hits = find_waypoints(handler_, files::UserWptInd, "USR2", f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].recno, 2);
    EXPECT_EQ(hits[0].record, unav[1].text() + "\r\n"); // decoded on reading
    // find_area_points takes no index name and does not look in UserMapInd, where these points
    // were entered, so EUR gives nothing.
    EXPECT_EQ(numbers(find_area_points(handler_, "EUR", f)), (std::vector<std::int32_t>{}));
}

} // namespace
} // namespace shared::navdb

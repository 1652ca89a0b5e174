/*
 * Builds the navigation indexes from a small record database in a temporary folder and compares
 * them with listings worked out by hand. write_fixture_db lays down the record files, build() runs
 * IndexBuild over them and gathers its status texts, and dump() reads an index back in key order
 * through the same handler. The other tests change one thing before or between builds: encoded
 * files, a partial tail, or a missing, damaged or empty record file. The record files must
 * therefore be written before build(), and the status texts always belong to the latest build()
 * call.
 */
#include "fixture_db.h"
#include "navindex/create_indices.h"
#include "platform/fs/files.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/record_file.h"
#include "tests/shared/navdb/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace navindex {
namespace {

using namespace navindex_test;
using Dump = std::vector<std::pair<std::string, std::int32_t>>;

// fixture_rti() gives its lines without line ends, while RTI.dat and the keys of the
// airway-waypoint index carry them.
std::string crlf(const std::string& s) {
    return s + "\r\n";
}

class CreateIndices : public ::testing::Test {
protected:
    CreateIndices() : inst_(tmp_.path()), handler_(inst_) {}

    // The status list is cleared first, so that back() and whole-list comparisons speak of this
    // run alone. The result is false when a record file was missing or not of its shape, even
    // though the remaining steps were carried out.
    bool build() {
        statuses_.clear();
        IndexBuild b(inst_, handler_, [this](const std::string& s) { statuses_.push_back(s); });
        return b.Create_Indices();
    }

    // Lists an index as pairs of key text and record number, in the order the index gives them, so
    // comparing two dumps checks the sorting as well.
    Dump dump(std::string_view index) {
        Dump out;
        handler_.open(0, index);
        std::string buf;
        std::int32_t recno = 0;
        // The empty buffer serves as the start key, so the walk begins at the lowest key; a
        // negative result ends it. An empty index ends it at once and gives an empty dump.
        for (auto r = handler_.first_not_below(0, buf, recno); r >= 0;
             r = handler_.next(0, buf, recno))
            out.emplace_back(std::string(shared::navdb::key_text(buf)), recno);
        handler_.close(0);
        return out;
    }

    // Raw bytes by file name, for comparing two builds. The record files in the same folder are
    // left out, except RTI.dat, which the build writes itself.
    std::map<std::string, std::string> index_files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(tmp_.path() / "NAVDB")) {
            const auto name = e.path().filename().string();
            if (name.ends_with(".ind") || name == "RTI.dat")
                platform::fs::read_file(e.path(), out[name]);
        }
        return out;
    }

    // Record numbers count from one and are places in the lists of fixture_db.h: {"CY E ABC  ", 3}
    // is the third entry of fixture_nav(). Adding or moving a fixture record changes the numbers
    // here.
    void expect_fixture_dumps() {
        EXPECT_EQ(dump(files::NavInd), (Dump{{"CY E ABC  ", 3},
                                             {"EG E 5520N", 6},
                                             {"EG E ABC  ", 2},
                                             {"EG E EURX ", 10},
                                             {"EG V DVR  ", 1},
                                             {"EG V LAM  ", 5},
                                             {"FA E SOU  ", 7},
                                             {"K6 E ABCD ", 4},
                                             {"RJ E PACX ", 9},
                                             {"SB E DEEP ", 8}}));
        // The key is the ident padded to five, the first two characters of the area, the region
        // and the class: ABC, CAN, CY and E give "ABC  CACYE".
        EXPECT_EQ(dump(files::WptInd), (Dump{{"5520N  EGE", 6},
                                             {"ABC  CACYE", 3},
                                             {"ABC  EUEGE", 2},
                                             {"ABCD USK6E", 4},
                                             {"DEEP LASBE", 8},
                                             {"DVR  EUEGV", 1},
                                             {"EURX euEGE", 10},
                                             {"LAM  EUEGV", 5},
                                             {"PACX PARJE", 9},
                                             {"SOU  AFFAE", 7}}));
        // The full area stands before the key of the first index. Keys sort by character code, so
        // the blank area comes first and the lower-case "eur" after all capitals.
        EXPECT_EQ(dump(files::MapInd), (Dump{{"   EG E 5520N", 6},
                                             {"AFRFA E SOU  ", 7},
                                             {"CANCY E ABC  ", 3},
                                             {"EUREG E ABC  ", 2},
                                             {"EUREG V DVR  ", 1},
                                             {"EUREG V LAM  ", 5},
                                             {"LAMSB E DEEP ", 8},
                                             {"PACRJ E PACX ", 9},
                                             {"USAK6 E ABCD ", 4},
                                             {"eurEG E EURX ", 10}}));
        // DEEP (a degree south), PACX (area PAC) and EURX (area "eur") fail the filter.
        EXPECT_EQ(dump(files::NatInd), (Dump{{"5520N", 6},
                                             {"ABC  ", 2},
                                             {"ABC  ", 3},
                                             {"ABCD ", 4},
                                             {"DVR  ", 1},
                                             {"LAM  ", 5},
                                             {"SOU  ", 7}}));
        // One entry for each run of equal idents, at the first record of the run. EGGX fills
        // records 1 to 3 and comes back at 6, so it is listed twice, with 1 and 6.
        EXPECT_EQ(dump(files::FirInd), (Dump{{"CZQX", 7}, {"EGGX", 1}, {"EGGX", 6}, {"EISN", 4}}));
        // Runs go by airport, not by procedure: record 3 has another name but the same EGLL, so it
        // starts no entry. EGLL returns at record 6 and gets its second one.
        EXPECT_EQ(dump(files::DefInd), (Dump{{"EGLL", 1}, {"EGLL", 6}, {"EIDW", 4}, {"KJFK", 7}}));
        // Two records make up each airway, so the entries point at 1, 3 and 5; sorted by
        // descriptor, DCT comes before UL9 and UN14.
        EXPECT_EQ(dump(files::AwyInd), (Dump{{kAirwayB, 3}, {kAirwayA, 1}, {kAirwayC, 5}}));
        const auto rti = fixture_rti();
        EXPECT_EQ(dump(files::AwptInd), (Dump{{crlf(rti[2]), 3},
                                              {crlf(rti[0]), 1},
                                              {crlf(rti[5]), 6},
                                              {crlf(rti[1]), 2},
                                              {crlf(rti[4]), 5},
                                              {crlf(rti[3]), 4}}));
        std::string rti_file;
        ASSERT_TRUE(platform::fs::read_file(tmp_.path() / "NAVDB" / "RTI.dat", rti_file));
        std::string expected;
        // The lines stay in the order of awy.dat; the sorting is left to the index.
        for (const auto& l : rti) expected += crlf(l);
        EXPECT_EQ(rti_file, expected); // plain, whatever awy.dat is
    }

    navdb_test::TempFolder tmp_;
    platform::fs::Installation inst_;
    platform::request::IndexHandler handler_;
    std::vector<std::string> statuses_;
};

TEST_F(CreateIndices, PlainDatabaseGivesTheExpectedIndexes) {
    write_fixture_db(tmp_.path(), false);
    build();
    expect_fixture_dumps();
    EXPECT_EQ(statuses_,
              (std::vector<std::string>{"creating NAV Indices..", "creating FIR Index..",
                                        "Index Airport Procs..", "creating Airway Index..",
                                        "creating Airway-Waypoints..", "Indices done!"}));
}

TEST_F(CreateIndices, EncodedDatabaseGivesTheSameIndexesAndAPlainRti) {
    write_fixture_db(tmp_.path(), true);
    // Makes sure the fixture really is encoded; otherwise this test would only repeat the plain
    // one.
    ASSERT_TRUE(shared::navdb::is_encoded_file(tmp_.path() / "NAVDB" / "awy.dat"));
    build();
    expect_fixture_dumps();
}

TEST_F(CreateIndices, SecondBuildGivesIdenticalFiles) {
    write_fixture_db(tmp_.path(), false);
    build();
    const auto first = index_files();
    // Guards the comparison below, which two empty maps would pass as well.
    EXPECT_EQ(first.size(), 9u); // eight indexes and RTI.dat
    build();
    EXPECT_EQ(index_files(), first);
}

TEST_F(CreateIndices, PartialTrailingRecordsAreIgnored) {
    write_fixture_db(tmp_.path(), false);
    for (const char* f : {"nav.dat", "fir.dat", "def.dat", "awy.dat"}) {
        std::string data;
        ASSERT_TRUE(platform::fs::read_file(tmp_.path() / "NAVDB" / f, data));
        // The tail is too short to be a record. If it were counted as one, an extra key or number
        // would show in the dumps.
        ASSERT_TRUE(platform::fs::Place::in_own_folder(tmp_.path() / "NAVDB" / f)
                        .write_atomic(data + std::string(100, 'Z')));
    }
    build();
    expect_fixture_dumps();
}

TEST_F(CreateIndices, MissingRecordFileSkipsItsStepAndTheBuildEndsNamingIt) {
    write_fixture_db(tmp_.path(), false);
    std::filesystem::remove(tmp_.path() / "NAVDB" / "fir.dat");
    std::filesystem::remove(tmp_.path() / "NAVDB" / "nav.dat");
    EXPECT_FALSE(build());
    // A step whose file is missing reports it and the build goes on. The last text names a missing
    // file in place of "Indices done!", and with two missing it is the one met first, nav.dat.
    EXPECT_EQ(statuses_,
              (std::vector<std::string>{"creating NAV Indices..", "nav.dat not found..",
                                        "creating FIR Index..", "fir.dat not found..",
                                        "Index Airport Procs..", "creating Airway Index..",
                                        "creating Airway-Waypoints..", "nav.dat not found.."}));
    EXPECT_FALSE(inst_.file_exists(files::FirInd));
    EXPECT_FALSE(inst_.file_exists(files::MapInd));
    // The procedure and airway steps read neither of the missing files, so their indexes are
    // complete.
    EXPECT_EQ(dump(files::DefInd).size(), 4u);
    EXPECT_EQ(dump(files::AwptInd).size(), 6u);
}

// A record file gone since the last build takes its step's old indexes with it (they would
// point into a file that is not there); the other steps build theirs, and the build says
// which file was missing.
TEST_F(CreateIndices, AMissingRecordFileLeavesNoOldIndexOfIt) {
    struct Case {
        const char* file;
        std::vector<std::string_view> gone;
    };
    // Which files depend on which record file. awy.dat takes three with it, since RTI.dat is made
    // from it and the airway-waypoint index holds the lines of RTI.dat.
    const std::vector<Case> cases = {
        {"nav.dat", {files::NavInd, files::WptInd, files::MapInd, files::NatInd}},
        {"fir.dat", {files::FirInd}},
        {"def.dat", {files::DefInd}},
        {"awy.dat", {files::AwyInd, files::Rti, files::AwptInd}},
    };
    const std::vector<std::string_view> all = {files::NavInd, files::WptInd, files::MapInd,
                                               files::NatInd, files::FirInd, files::DefInd,
                                               files::AwyInd, files::Rti,    files::AwptInd};
    for (const Case& c : cases) {
        // Brings back the file the previous round removed. The full build after it must succeed,
        // so that there are old indexes to be taken away.
        write_fixture_db(tmp_.path(), false);
        ASSERT_TRUE(build()) << c.file;
        std::filesystem::remove(tmp_.path() / "NAVDB" / c.file);
        EXPECT_FALSE(build()) << c.file;
        EXPECT_EQ(statuses_.back(), std::string(c.file) + " not found..") << c.file;
        // Checks both directions: the dependent files have to be gone, and the others have to be
        // there.
        for (std::string_view f : all) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), f) != c.gone.end();
            EXPECT_EQ(inst_.file_exists(f), !gone) << c.file << ": " << f;
        }
    }
}

// A record file not of its record shape (random bytes, bytes put in, a text-mode copy) gets no
// index: its keys would point at shifted records. The build names it and is not whole.
TEST_F(CreateIndices, ARecordFileNotOfItsShapeIsNamedAndNotIndexed) {
    struct Case {
        const char* file;
        std::string_view index;
        std::size_t at;   // where the damage goes
        // The zero bytes are given by count, because a literal would end at the first of them.
        std::string what; // put in there
        // Counted from one, and expected in the status text: damage at byte 0 is in record 1, at
        // byte 400 of def.dat in record 3.
        std::int64_t record;
    };
    const Case cases[] = {
        {"nav.dat", files::NavInd, 0, std::string(1, '\x01'), 1},
        {"nav.dat", files::NavInd, 200, "X7#&", 2},
        {"fir.dat", files::FirInd, 160, "\n", 1},
        {"def.dat", files::DefInd, 400, std::string(8, '\0'), 3},
        {"awy.dat", files::AwyInd, 10, "\r", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::to_string(c.at));
        // A fresh database for each round, so that the damage of one case does not carry over into
        // the next.
        write_fixture_db(tmp_.path(), false);
        std::string data;
        ASSERT_TRUE(platform::fs::read_file(tmp_.path() / "NAVDB" / c.file, data));
        // Inserted, not overwritten: every byte behind this place moves, so the later records no
        // longer start at multiples of the width.
        data.insert(c.at, c.what);
        ASSERT_TRUE(
            platform::fs::Place::in_own_folder(tmp_.path() / "NAVDB" / c.file).write_atomic(data));
        EXPECT_FALSE(build());
        const std::string said = damaged_file_status(c.file, c.record);
        EXPECT_NE(std::find(statuses_.begin(), statuses_.end(), said), statuses_.end());
        EXPECT_EQ(statuses_.back(), said);
        EXPECT_FALSE(inst_.file_exists(c.index));
    }
}

// An empty file is not a missing one: it holds no records, so its indexes are created and have no
// entries.
TEST_F(CreateIndices, EmptyRecordFilesGiveEmptyIndexes) {
    std::filesystem::create_directories(tmp_.path() / "NAVDB");
    for (const char* f : {"nav.dat", "fir.dat", "def.dat", "awy.dat"})
        ASSERT_TRUE(platform::fs::Place::in_own_folder(tmp_.path() / "NAVDB" / f).write_atomic(""));
    build();
    for (auto index : {files::NavInd, files::WptInd, files::MapInd, files::NatInd, files::FirInd,
                       files::DefInd, files::AwyInd, files::AwptInd}) {
        EXPECT_TRUE(inst_.file_exists(index)) << index;
        EXPECT_TRUE(dump(index).empty()) << index;
    }
    EXPECT_EQ(std::filesystem::file_size(tmp_.path() / "NAVDB" / "RTI.dat"), 0u);
}

// The only run is still open when the file ends, and it has to be written all the same.
TEST_F(CreateIndices, SingleAirwayRecord) {
    write_fixture_db(tmp_.path(), false);
    write_records(tmp_.path() / "NAVDB" / "awy.dat", {fixture_awy()[0]}, AirwayRecord::Width,
                  false);
    build();
    EXPECT_EQ(dump(files::AwyInd), (Dump{{kAirwayA, 1}}));
    EXPECT_EQ(dump(files::AwptInd), (Dump{{crlf(fixture_rti()[0]), 1}}));
    // Ten characters of point key, 25 of descriptor, three flags and the line end: 10 + 25 + 3 + 2
    // = 40.
    EXPECT_EQ(std::filesystem::file_size(tmp_.path() / "NAVDB" / "RTI.dat"), 40u);
}

TEST_F(CreateIndices, EachStepDeletesOnlyItsOwnIndexes) {
    write_fixture_db(tmp_.path(), false);
    build();
    const auto before = index_files();
    // While the FIR step runs, the indexes of the later steps are still the old, whole files.
    std::map<std::string, bool> later_intact;
    // The status callback serves as a probe: it runs in the middle of the build, when the FIR step
    // announces itself, and looks at the files as they are at that moment.
    IndexBuild b(inst_, handler_, [&](const std::string& s) {
        if (s != "creating FIR Index..") return;
        const auto now = index_files();
        // count() comes before at(), which would throw for a file that is already deleted.
        for (const char* name : {"def.ind", "awy.ind", "awpt.ind", "RTI.dat"})
            later_intact[name] = now.count(name) && now.at(name) == before.at(name);
    });
    b.Create_Indices();
    // Also fails if the awaited status text never came, because the map would then be empty.
    EXPECT_EQ(later_intact,
              (std::map<std::string, bool>{
                  {"RTI.dat", true}, {"awpt.ind", true}, {"awy.ind", true}, {"def.ind", true}}));
    // The user files and indexes are never touched.
    EXPECT_FALSE(inst_.file_exists(files::UserWptInd));
}

} // namespace
} // namespace navindex

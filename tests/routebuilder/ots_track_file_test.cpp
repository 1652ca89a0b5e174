// NAT track files: the writer's checks and names, the header column by column, the reader,
// and that a failed write keeps the old file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ots_fixture.h"
#include "platform/fs/paths.h"
#include "routebuilder/tracks/nat_track_file.h"

namespace routebuilder_test {
namespace {

using routebuilder::tracks::O_Save;
using routebuilder::tracks::Read_Track;
using routebuilder::tracks::SaveResult;
using routebuilder::tracks::Track_Header;
using routebuilder::tracks::TrackFields;

// Checks both ends of a NAT track file, the writer O_Save with its Track_Header and the reader
// Read_Track. East_Track gives a complete eastbound track, with NIL for the western levels and
// rtsw left empty, and the writer's refusals are reached by changing one field or argument of it.
// Saves go through TrackFile::Save into the fixture's temporary installation and are looked at on
// disk; the reader's test needs no file, as it builds the lines in memory.
TrackFields East_Track() {
    return {"A",           "DOGAL 54/20 54/30", "NIL",        "310 320", "",
            "N121B N123B", "2003/12/07",        "2003/12/07", "11.30",   "19.00"};
}

class TrackFile : public OtsTest {
protected:
    SaveResult Save(TrackFields& f, const std::string& id, const std::string& dir,
                    const std::string& tmi, std::string* file = nullptr) {
        return O_Save(platform::fs::Installation(root_), "Flplan\\OTS", f, id, dir, tmi, file);
    }
};

TEST_F(TrackFile, AnEastboundTrackIsWrittenWithItsHeader) {
    TrackFields f = East_Track();
    ASSERT_EQ(Save(f, "A", "E", "123"), SaveResult::Written);
    EXPECT_EQ(f.rtsw, "NIL");
    // Save has put NIL into the empty rtsw through the reference, and the header is built from f
    // as it stands afterwards.
    const std::string header = Track_Header(f, "A");
    ASSERT_EQ(header.size(), 55u);
    EXPECT_EQ(header.substr(0, 6), "NAT_A ");
    EXPECT_EQ(header.substr(6, 3), "   ");
    EXPECT_EQ(header.substr(9, 8), "20031207");
    EXPECT_EQ(header.substr(17, 3), "   ");
    // The ten digits are yymmddhhmm: 2003/12/07 and 11.30 give 0312071130.
    EXPECT_EQ(header.substr(20, 10), "0312071130");
    EXPECT_EQ(header[30], ' ');
    EXPECT_EQ(header.substr(31, 10), "0312071900");
    EXPECT_EQ(header.substr(41), std::string(14, ' '));
    EXPECT_EQ(Read("Flplan/OTS/NAT_A.E123"), header + "\r\nDOGAL 54/20 54/30\r\nNIL\r\n310 320\r\n"
                                                      "NIL\r\nN121B N123B\r\n");
}

TEST_F(TrackFile, TheWriterRefusesWhatItCannotName) {
    struct Case {
        TrackFields f;
        std::string id, dir, tmi;
        SaveResult result;
    };
    TrackFields both_nil = East_Track();
    both_nil.els = "NIL";
    TrackFields no_nar = East_Track();
    no_nar.nar = "";
    TrackFields both_set = East_Track();
    both_set.wls = "350";
    TrackFields empty_wls = East_Track();
    empty_wls.wls = "";
    const Case cases[] = {
        {both_nil, "A", "E", "123", SaveResult::Incomplete},
        {no_nar, "A", "E", "123", SaveResult::Incomplete},
        {East_Track(), "a", "E", "123", SaveResult::Invalid},
        {East_Track(), "AB", "E", "123", SaveResult::Invalid},
        {East_Track(), "", "E", "123", SaveResult::Invalid},
        {both_set, "A", "E", "123", SaveResult::Undecided},
        {East_Track(), "A", " ", "123", SaveResult::Undecided}, // a blank direction
        {East_Track(), "A", "X", "123", SaveResult::Undecided},
        {East_Track(), "A", "E", "1/.", SaveResult::Invalid},
        {East_Track(), "A", "E", "12", SaveResult::Invalid},
        {East_Track(), "A", "E", "..\\", SaveResult::Invalid},
        {empty_wls, "A", "E", "", SaveResult::Written}, // an empty TMI: a one-letter extension
    };
    for (const Case& c : cases) {
        TrackFields f = c.f;
        EXPECT_EQ(Save(f, c.id, c.dir, c.tmi), c.result) << c.id << c.dir << c.tmi;
    }
    // The single file shows that the refused saves left nothing behind.
    EXPECT_EQ(Files("Flplan/OTS"), std::vector<std::string>{"NAT_A.E"});
    EXPECT_NE(routebuilder::tracks::Save_Message(SaveResult::Undecided, "")
                  .find("Decide between West- and Eastbound"),
              std::string::npos);
}

TEST_F(TrackFile, AFolderWhereTheFileGoesIsReportedByName) {
    // A folder of the file's own name makes the write fail even for root, which missing
    // permissions would not.
    fs::create_directories(root_ / "Flplan/OTS/NAT_A.E123");
    TrackFields f = East_Track();
    std::string file;
    ASSERT_EQ(Save(f, "A", "E", "123", &file), SaveResult::NotWritten);
    EXPECT_EQ(file, "Flplan\\OTS\\NAT_A.E123");
    EXPECT_NE(routebuilder::tracks::Save_Message(SaveResult::NotWritten, file).find(file),
              std::string::npos);
}

// A file-size limit stops every writer, root included.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with an
        // error the writer can report, so this comes before the limit is set.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        // Just the soft limit is lowered; the hard one stays, so the destructor can raise it again
        // without privileges.
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~SizeLimit() {
        // The limit goes first, so that no write under it meets the default signal action.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST_F(TrackFile, AFailedWriteKeepsTheOldFile) {
    Put("Flplan/OTS/NAT_A.E123", "old\r\n");
    TrackFields f = East_Track();
    {
        // 16 bytes are fewer than the 55 of the header alone, so the new track cannot be written
        // whole. The block lifts the limit before the folder is checked.
        SizeLimit limit(16);
        EXPECT_EQ(Save(f, "A", "E", "123"), SaveResult::NotWritten);
    }
    EXPECT_EQ(Read("Flplan/OTS/NAT_A.E123"), "old\r\n");
    EXPECT_EQ(Files("Flplan/OTS"), std::vector<std::string>{"NAT_A.E123"});
}

TEST(TrackRead, TheReaderMovesTheYearBackWhenTheDayLiesAhead) {
    TrackFields f = East_Track(); // imported in 2003
    const std::vector<std::string> lines = {
        Track_Header(f, "A"), f.wpt, "NIL", "310 320", "NIL", "N1"};
    struct Case {
        int shown_day;
        shared::CivilDate today;
        std::int64_t year;
    } cases[] = {
        {341, {2003, 1, 5}, 2002},   // TMI 341 read on day 5 of the import's year: last year's
        {341, {2003, 12, 7}, 2003},  // on its own day
        {341, {2003, 12, 31}, 2003}, // later that year
        {341, {2004, 7, 1}, 2003},   // read in a later year, before day 341: still of 2003
        {341, {2005, 12, 31}, 2003}, // and after it
        {1, {2003, 1, 1}, 2003},
    };
    // 7 December is day 341 of 2003. On 5 January 2003 that day is still ahead in the import's own
    // year, so the year goes back to 2002; in July 2004 the import's year is already past and
    // stays. Month and day come from the header, so a shown day of 1 still gives 7 December.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown_day) + " on " + std::to_string(c.today.year) + "." +
                     std::to_string(c.today.month) + "." + std::to_string(c.today.day));
        const auto r = Read_Track(lines, "NAT_A.E341", c.shown_day, c.today);
        ASSERT_TRUE(r.date);
        EXPECT_EQ(r.date->year, c.year);
        EXPECT_EQ(r.date->month, 12);
        EXPECT_EQ(r.date->day, 7);
    }
    auto r = Read_Track(lines, "NAT_A.E341", 341, {2003, 12, 7});
    EXPECT_EQ(r.id, "A");
    EXPECT_EQ(r.fr, "11.30");
    EXPECT_EQ(r.to, "19.00");
    EXPECT_EQ(r.nar.value_or("?"), "N1");
    // Short files fill what they hold; other names read no level lines.
    r = Read_Track({"NAT_B"}, "NAT_B.W001", 1, {2003, 1, 1});
    // A first line too short for the date and time columns leaves the date unset and the times
    // empty.
    EXPECT_EQ(r.id, "B");
    EXPECT_FALSE(r.date);
    EXPECT_EQ(r.fr, "");
    EXPECT_FALSE(r.wpt);
    r = Read_Track(lines, "XYZ_A.E341", 1, {2003, 1, 1});
    EXPECT_FALSE(r.nat);
    EXPECT_FALSE(r.wls);
    EXPECT_TRUE(r.wpt);
}

} // namespace
} // namespace routebuilder_test

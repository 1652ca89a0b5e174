/*
 * Checks how fixed-length record files are counted, read, written and cached, and how the airport
 * file, whose lines vary in length, is read. A record is its width plus a line end of two
 * characters, so the length passed to open() is 162 for a width of 160. RecordWriter pads and,
 * when asked, encodes; RecordFile decodes if opened with the matching flag, which is_encoded_file
 * works out from the file. Record_Cache hands out RecordFiles, and its reads() counter shows when
 * a file was loaded again.
 */
#include "platform/request/transforms.h"
#include "shared/navdb/airport_file.h"
#include "shared/navdb/record_cache.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace shared::navdb {
namespace {

std::string record(char fill, int width) {
    return std::string(width, fill) + "\r\n";
}

TEST(NavdbRecordFile, CountIsWholeRecordsAndPartialTailIsNeverRead) {
    navdb_test::TempFolder tmp;
    // Two records of 162 bytes and 100 bytes over: 424 / 162 counts 2.
    tmp.write("nav.dat", record('A', 160) + record('B', 160) + std::string(100, 'C'));
    RecordFile f;
    ASSERT_TRUE(f.open(tmp.path() / "nav.dat", NavRecord::Length, false));
    EXPECT_EQ(f.count(), 2);
    std::string r;
    ASSERT_TRUE(f.read(2, r));
    EXPECT_EQ(r, record('B', 160)); // whole, line end included
    EXPECT_FALSE(f.read(3, r));
    // A failed read clears the caller's string, so the record of the last good read is not left in
    // it.
    EXPECT_TRUE(r.empty());
    EXPECT_FALSE(f.read(0, r));
    std::vector<std::int64_t> seen;
    f.scan([&](std::int64_t n, std::string& rec) {
        seen.push_back(n);
        EXPECT_EQ(rec.size(), 162u);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2}));
}

TEST(NavdbRecordFile, MissingAndEmptyFiles) {
    navdb_test::TempFolder tmp;
    RecordFile f;
    EXPECT_FALSE(f.open(tmp.path() / "none.dat", 162, false));
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(is_encoded_file(tmp.path() / "none.dat"));
    tmp.write("empty.dat", "");
    // An empty file opens and a missing one does not, though both count 0 records: the count
    // cannot tell them apart.
    EXPECT_TRUE(f.open(tmp.path() / "empty.dat", 162, false));
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(is_encoded_file(tmp.path() / "empty.dat"));
}

TEST(NavdbRecordFile, EncodedFilesReadAsPlainRecords) {
    navdb_test::TempFolder tmp;
    const std::string a = "UL9  " + std::string(185, 'x');
    const std::string b = "DCT  " + std::string(185, 'y');
    for (bool encoded : {false, true}) {
        RecordWriter w(AirwayRecord::Width, encoded);
        w.add(a);
        w.add(b.substr(0, 100)); // padded to the width
        ASSERT_TRUE(w.write(platform::fs::Place::in_own_folder(tmp.path() / "awy.dat")));
        EXPECT_EQ(is_encoded_file(tmp.path() / "awy.dat"), encoded);
        RecordFile f;
        // The flag comes from the file and not from the loop variable, so detection and decoding
        // are tested together.
        ASSERT_TRUE(f.open(tmp.path() / "awy.dat", AirwayRecord::Length,
                           is_encoded_file(tmp.path() / "awy.dat")));
        ASSERT_EQ(f.count(), 2);
        std::string r;
        ASSERT_TRUE(f.read(1, r));
        EXPECT_EQ(r, a + "\r\n");
        ASSERT_TRUE(f.read(2, r));
        EXPECT_EQ(r, b.substr(0, 100) + std::string(90, ' ') + "\r\n");
    }
}

TEST(NavdbAirportFile, ReadsLinesOfAnyEndAndDecodes) {
    navdb_test::TempFolder tmp;
    // Four line forms in one file: both end characters, a lone \n, a lone \r, and no end at all on
    // the last line.
    tmp.write("apt.dat", "EGLL one\r\nEGKK two\nEGSS three\rEGCC four");
    auto lines = read_airport_file(tmp.path() / "apt.dat", false);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_EQ((*lines)[2].text(), "EGSS three");
    EXPECT_EQ((*lines)[3].get(AirportRecord::Icao), "EGCC");

    // The text alone is encoded. The line end stays plain, so lines can be split before they are
    // decoded.
    tmp.write("enc.dat", platform::request::navdata_transform("EGLL one") + "\r\n");
    lines = read_airport_file(tmp.path() / "enc.dat", true);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].text(), "EGLL one");
    EXPECT_FALSE(read_airport_file(tmp.path() / "none.dat", false));
}

} // namespace
} // namespace shared::navdb

namespace shared::navdb {
namespace {

// The file's time stamp set `seconds` back, as a file written a while ago.
void age(const std::filesystem::path& file, int seconds) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) -
                                               std::chrono::seconds(seconds));
}

// Opened again and again, a file is read once while it stands as it was; one edited (even to
// the same size), replaced, removed or only just written is read again at its next use.
TEST(NavdbRecordCache, ReadsAFileOncePerChange) {
    navdb_test::TempFolder tmp;
    const auto file = tmp.path() / "nav.dat";
    Record_Cache cache;
    std::string r;
    // Written just now: not trusted yet, read at every use.
    tmp.write("nav.dat", record('A', 160) + record('B', 160));
    cache.open(file, NavRecord::Length, false);
    EXPECT_EQ(cache.open(file, NavRecord::Length, false).count(), 2);
    // Two opens, two reads: with a stamp this fresh, another write could leave the same stamp and
    // size and go unnoticed.
    EXPECT_EQ(cache.reads(), 2u);
    age(file, 10);
    for (int i = 0; i < 3; ++i) {
        const RecordFile f = cache.open(file, NavRecord::Length, false);
        ASSERT_TRUE(f.read(2, r));
        EXPECT_EQ(r, record('B', 160));
    }
    // Three opens add one read: the first loads the file, and the other two use what is kept.
    EXPECT_EQ(cache.reads(), 3u);
    // The same size, a later time stamp.
    tmp.write("nav.dat", record('C', 160) + record('D', 160));
    // Five seconds back is later than the ten set before, so the stamp differs, yet it is old
    // enough for the file to be kept.
    age(file, 5);
    ASSERT_TRUE(cache.open(file, NavRecord::Length, false).read(2, r));
    EXPECT_EQ(r, record('D', 160));
    EXPECT_EQ(cache.reads(), 4u);
    // Encoded or not is the caller's, per open.
    ASSERT_TRUE(cache.open(file, NavRecord::Length, true).read(1, r));
    // The kept data is the file as stored, so the flag can differ between opens without another
    // read. Plain text opened as encoded comes out transformed, and transform_line turns it back.
    transform_line(r);
    EXPECT_EQ(r, record('C', 160));
    EXPECT_EQ(cache.reads(), 4u);
    std::filesystem::remove(file);
    EXPECT_FALSE(cache.open(file, NavRecord::Length, false).is_open());
    tmp.write("nav.dat", record('E', 160));
    // One record, where the removed file had two, so nothing of the old data is used.
    EXPECT_EQ(cache.open(file, NavRecord::Length, false).count(), 1);
}

} // namespace
} // namespace shared::navdb

/*
 * Reads back small binary data files built by the dat_writer helpers and checks each record, the
 * cache and the messages. A file is free text, a 0x1A mark, a directory of eight-byte entries
 * (offset, then count) and the records. SetDataFilePath joins the working folder and the file
 * name, OpenDatSection goes to a section, and the read methods return true until it is used up.
 * The first opening decides whether a reader works from its cache or from disk, so the path must
 * be set before it, and several tests run both ways.
 */
#include "plotter/data/dat_file.h"

#include "platform/ui/test_host.h"
#include "plotter/geo/position.h"
#include "tests/plotter/dat_writer.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace dat_test;
using plotter::DatReader;

struct DatFileTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep the folder apart from those of other tests and of
        // other runs at the same time.
        dir = fs::temp_directory_path() /
              ("travenor_plotter_dat_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A reader whose working folder is the test's folder.
    void Prepare(DatReader& r) {
        // Set before SetDataFilePath, which asks this callback for the folder. It captures the
        // fixture, so the reader must not be used after the test has ended.
        r.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        r.SetDataFilePath("ORTELIA.DAT");
    }
    void WriteDat(const std::string& bytes) { Write(dir / "ORTELIA.DAT", bytes); }
    // A first opening without the file leaves the reader uncached for good: every later
    // opening reads the file from disk.
    void Uncache(DatReader& r) {
        // Deletes the data file, so a test has to call this before WriteDat, not after it.
        fs::remove(dir / "ORTELIA.DAT");
        r.OpenDatSection(plotter::DatFixSection);
    }

    int CountFixes(DatReader& r) {
        // Opening again goes back to the first record, so the count does not depend on what was
        // read before. Afterwards the section is used up.
        r.OpenDatSection(plotter::DatFixSection);
        plotter::DatFixRecord f;
        int n = 0;
        while (r.ReadDatFix16(f)) ++n;
        return n;
    }
};

// A short name comes back without its padding ("BRA"), and the end of the section holds: a second
// read past it is false as well.
TEST_F(DatFileTest, TwoFixesThenFalse) {
    DatFile f;
    f.add(0, Fix("ALPHA", 0, 5030, -2000));
    f.add(0, Fix("BRA", 1, -3000, 15000));
    WriteDat(f.build());
    DatReader r;
    Prepare(r);
    r.OpenDatSection(plotter::DatFixSection);
    plotter::DatFixRecord rec;
    ASSERT_TRUE(r.ReadDatFix16(rec));
    EXPECT_EQ(plotter::DatFixName(rec), "ALPHA");
    EXPECT_EQ(plotter::DatFixLatitude(rec), 5030);
    EXPECT_EQ(plotter::DatFixLongitude(rec), -2000);
    ASSERT_TRUE(r.ReadDatFix16(rec));
    EXPECT_EQ(plotter::DatFixName(rec), "BRA");
    EXPECT_EQ(plotter::DatFixKind(rec), 1);
    EXPECT_FALSE(r.ReadDatFix16(rec));
    EXPECT_FALSE(r.ReadDatFix16(rec));
    EXPECT_EQ(r.cache_state(), plotter::DatCacheState::Cached);
    // The path is joined with a backslash on every platform, and the reads above show that the
    // file is found all the same.
    EXPECT_EQ(r.DataFilePath(), dir.string() + "\\ORTELIA.DAT");
}

TEST_F(DatFileTest, MarkWithinTheFirst1002Bytes) {
    struct Case {
        std::size_t text_length;
        int fixes;
    };
    // The length of the text is also the index of the mark. Index 1001 is the 1002nd byte, the
    // last one searched; at 1002 the mark is missed and the file reads as empty. At 0 the file
    // starts with the mark.
    const Case cases[] = {{1001, 1}, {1002, 0}, {0, 1}};
    for (const Case& c : cases) {
        DatFile f;
        f.text = std::string(c.text_length, 'x'); // the mark at position text_length
        f.add(0, Fix("ALPHA", 0, 5030, -2000));
        WriteDat(f.build());
        // A new reader for each case, so that no bytes of the file before can come from its cache.
        DatReader r;
        Prepare(r);
        EXPECT_EQ(CountFixes(r), c.fixes) << c.text_length;
    }
    WriteDat(std::string(500, 'x')); // no mark at all
    DatReader r;
    Prepare(r);
    EXPECT_EQ(CountFixes(r), 0);
}

// A coordinate is the upper five bytes of a little-endian IEEE double: the sign, 11 bits of
// exponent and 28 of fraction, with the three low bytes dropped.
TEST_F(DatFileTest, PackedCoordinates) {
    const std::uint8_t bytes[] = {0x00, 0x00, 0xA6, 0xB3, 0x40};
    EXPECT_EQ(plotter::PackedCoordinate(bytes), 5030.0);
    // Whole and half minutes of this size fit into 28 bits of fraction, so they can be compared
    // exactly, with either sign.
    const double values[] = {-3000.5, 17959.5, 0, -9000};
    for (double v : values) {
        const std::string p = PackedCoordinateBytes(v);
        EXPECT_EQ(plotter::PackedCoordinate(reinterpret_cast<const std::uint8_t*>(p.data())), v);
    }
    // 28 bits of fraction hold a coordinate to better than 0.0001 minute.
    const std::string p = PackedCoordinateBytes(5030.1234567);
    // Between 4096 and 8192 the step is 2^12 / 2^28, about 0.000015, well inside the tolerance.
    EXPECT_NEAR(plotter::PackedCoordinate(reinterpret_cast<const std::uint8_t*>(p.data())),
                5030.1234567, 1e-4);
    // Bytes that are no number read as the invalid marker, never as NaN.
    const std::uint8_t nan[] = {0x00, 0x00, 0xF8, 0xFF, 0x7F};
    // Infinity is turned into the marker like NaN. NaN could not be left as it is: it equals
    // nothing, itself included, so no comparison with a marker would find it.
    const std::uint8_t inf[] = {0x00, 0x00, 0xF0, 0xFF, 0xFF};
    EXPECT_EQ(plotter::PackedCoordinate(nan), plotter::InvalidCoordinate);
    EXPECT_EQ(plotter::PackedCoordinate(inf), plotter::InvalidCoordinate);
}

TEST_F(DatFileTest, RoutesBoundariesAndTerrain) {
    DatFile f;
    // In a point the bearing is in tenths of a degree, and a negative sign marks it as true: -2705
    // reads as 270.5 true, 450 as 45 and not true. Distances count in twentieths of a mile, so
    // 2000 is 100 NM.
    f.add(5, Route(0xC2, "UN590",
                   {{5030, -1000, 0, 0, 0, 0, 0}, {5100, -2000, -2705, 5045, -1500, 2000, 450}}));
    f.add(5, Route(0, "", {}, 0)); // a count of 0 ends the routes
    f.add(5, Route(0x42, "LATER", {{1000, 1000, 10, 0, 0, 20, 0}}));
    f.add(4, Boundary({{5000, 0}, {5100, 100}, {5200, 0}}));
    f.add(6, Terrain(1, 4000, 500));
    f.add(6, Terrain(0, 4010, 510));
    WriteDat(f.build());
    DatReader r;
    Prepare(r);

    r.OpenDatSection(plotter::DatRouteSection);
    plotter::DatRouteRecord route;
    ASSERT_TRUE(r.ReadDatRoute(route));
    // The record starts with the number of points, then the byte with group and direction, then
    // the name.
    EXPECT_EQ(route[0], 2);
    EXPECT_EQ(route[1], 0xC2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&route[2]), 5), "UN590");
    const plotter::DatRoutePoint p = plotter::DatRoutePointAt(route, 1);
    EXPECT_EQ(p.lat, 5100);
    EXPECT_EQ(p.lon, -2000);
    EXPECT_TRUE(p.bearing_is_true());
    EXPECT_EQ(p.bearing_degrees(), 270.5);
    EXPECT_EQ(p.distance_nm(), 100);
    EXPECT_EQ(p.label_lat, 5045);
    EXPECT_EQ(p.reverse_bearing, 450);
    plotter::DatRoutePoint q;
    q.bearing = 450;
    EXPECT_FALSE(q.bearing_is_true());
    EXPECT_EQ(q.bearing_degrees(), 45);
    // The reader hands out the empty route; the drawers stop there.
    ASSERT_TRUE(r.ReadDatRoute(route));
    EXPECT_EQ(route[0], 0);

    r.OpenDatSection(plotter::DatBoundarySection);
    plotter::DatBoundaryRecord b;
    ASSERT_TRUE(r.ReadDatPolyline(b));
    EXPECT_EQ(b[0], 3);
    // After the count byte each point takes ten bytes, five of latitude and five of longitude, so
    // the third latitude starts at 1 + 10 * 2 = 21.
    EXPECT_EQ(plotter::PackedCoordinate(&b[1 + 10 * 2]), 5200);
    EXPECT_FALSE(r.ReadDatPolyline(b));

    r.OpenDatSection(plotter::DatTerrainSection);
    plotter::DatTerrainRecord t;
    ASSERT_TRUE(r.ReadDatRecord11(t));
    EXPECT_EQ(t[0], 1);
    ASSERT_TRUE(r.ReadDatRecord11(t));
    EXPECT_EQ(t[0], 0);
    // Eleven bytes a record: the pen, the latitude from byte 1 and the longitude from byte 6.
    EXPECT_EQ(plotter::PackedCoordinate(&t[6]), 510);
    EXPECT_FALSE(r.ReadDatRecord11(t));
}

// A count above 50 gives the first 50 points; the rest of the record is stepped over, so the
// next record is read where it starts.
TEST_F(DatFileTest, MoreThanFiftyPoints) {
    // The values grow with the index, so the last point kept tells where the reading stopped:
    // index 49 gives 100 * 49 = 4900.
    std::vector<std::pair<double, double>> many;
    for (int i = 0; i < 60; ++i) many.push_back({100.0 * i, 10.0 * i});
    std::vector<RoutePoint> legs;
    for (int i = 0; i < 55; ++i) legs.push_back({1.0 * i, 2.0 * i, i, 0, 0, i, 0});
    DatFile f;
    f.add(4, Boundary(many));
    f.add(4, Boundary({{4200, 4200}}));
    f.add(5, Route(2, "LONG", legs));
    f.add(5, Route(2, "NEXT", {{7, 8, 1, 0, 0, 1, 0}}));
    const std::string bytes = f.build();
    // Once from the cache and once from disk, as both ways must step over the surplus points and
    // land on the same next record.
    for (bool cached : {true, false}) {
        DatReader r;
        Prepare(r);
        if (!cached) Uncache(r);
        WriteDat(bytes);
        r.OpenDatSection(plotter::DatBoundarySection);
        EXPECT_EQ(r.cache_state(),
                  cached ? plotter::DatCacheState::Cached : plotter::DatCacheState::Uncached);
        plotter::DatBoundaryRecord b;
        ASSERT_TRUE(r.ReadDatPolyline(b)) << cached;
        // The count handed out is cut to 50 too, not the 60 in the file, so a caller looping by it
        // stays within the record.
        EXPECT_EQ(b[0], 50);
        EXPECT_EQ(plotter::PackedCoordinate(&b[1 + 10 * 49]), 4900);
        ASSERT_TRUE(r.ReadDatPolyline(b)) << cached;
        EXPECT_EQ(b[0], 1);
        EXPECT_EQ(plotter::PackedCoordinate(&b[1]), 4200);
        EXPECT_FALSE(r.ReadDatPolyline(b));
        r.OpenDatSection(plotter::DatRouteSection);
        plotter::DatRouteRecord route;
        ASSERT_TRUE(r.ReadDatRoute(route)) << cached;
        EXPECT_EQ(route[0], 50);
        EXPECT_EQ(plotter::DatRoutePointAt(route, 49).lat, 49);
        ASSERT_TRUE(r.ReadDatRoute(route)) << cached;
        EXPECT_EQ(plotter::DatRoutePointAt(route, 0).lat, 7);
        EXPECT_FALSE(r.ReadDatRoute(route));
    }
}

// Directory entries and records that reach past the data end the section; nothing is copied
// from beyond the bytes read.
TEST_F(DatFileTest, DamagedDirectoryAndRecords) {
    for (bool cached : {true, false}) {
        // The directory cut after entry 0: the boundary entry lies past the end.
        DatFile f;
        f.add(0, Fix("ALPHA", 0, 1, 2));
        std::string bytes = f.build();
        const std::string head = f.text + '\x1A';
        {
            // Twelve bytes of directory: entry 0 whole and half of entry 1. Entry 4 would start at
            // byte 32. Entry 0 can be read, but the fix it points to was cut off with the rest.
            std::string cut = head + bytes.substr(head.size(), 8 + 4);
            DatReader r;
            Prepare(r);
            if (!cached) Uncache(r);
            WriteDat(cut);
            r.OpenDatSection(plotter::DatBoundarySection);
            plotter::DatBoundaryRecord b;
            EXPECT_FALSE(r.ReadDatPolyline(b)) << cached;
            r.OpenDatSection(plotter::DatFixSection);
            plotter::DatFixRecord rec;
            EXPECT_FALSE(r.ReadDatFix16(rec)) << cached; // the offset points past the end
        }
        // A count that promises more fixes than the file holds, and an offset far outside.
        {
            DatFile g;
            g.add(0, Fix("ALPHA", 0, 1, 2));
            // Overrides the count that the writer would put down. The one fix present is still
            // read, then the end of the data stops the section long before a million.
            g.sections[0].count = 1000000;
            g.sections[6].count = 5;
            std::string b = g.build();
            // Entry 6 points at 0xFFFFFFF0.
            b.replace(head.size() + 48, 4, Le32Bytes(0xFFFFFFF0u));
            DatReader r;
            Prepare(r);
            if (!cached) Uncache(r);
            WriteDat(b);
            EXPECT_EQ(CountFixes(r), 1) << cached;
            r.OpenDatSection(plotter::DatTerrainSection);
            plotter::DatTerrainRecord t;
            EXPECT_FALSE(r.ReadDatRecord11(t)) << cached;
        }
        // A boundary whose points run past the end of the file.
        {
            DatFile g;
            // The count byte says 40, which would take 400 bytes, but only two points follow. The
            // read gives false instead of a record with the two.
            g.add(4, Boundary({{1, 1}, {2, 2}}, 40));
            DatReader r;
            Prepare(r);
            if (!cached) Uncache(r);
            WriteDat(g.build());
            r.OpenDatSection(plotter::DatBoundarySection);
            plotter::DatBoundaryRecord b;
            EXPECT_FALSE(r.ReadDatPolyline(b)) << cached;
        }
    }
}

// A file over 300,000 bytes is cached as its first 300,000: a fix that straddles the cut ends
// the section.
TEST_F(DatFileTest, CachedAsTheFirst300000Bytes) {
    const std::string head = std::string("abc") + '\x1A';
    // Entry 0 with its offset and a count of 2, then 48 zero bytes as the other six entries.
    // Offsets count from the start of the file, text and mark included.
    std::string bytes = head + Le32Bytes(299976) + Le32Bytes(2) + std::string(48, '\0');
    bytes.resize(299976, '\0');
    // FIRST takes bytes 299976 to 299991 and fits. CUT takes 299992 to 300007 and crosses the
    // limit, although the file on disk holds all of it.
    bytes += Fix("FIRST", 0, 1, 2) + Fix("CUT", 0, 3, 4) + std::string(1000, '\0');
    WriteDat(bytes);
    DatReader r;
    Prepare(r);
    r.OpenDatSection(plotter::DatFixSection);
    EXPECT_EQ(r.cache_state(), plotter::DatCacheState::Cached);
    EXPECT_EQ(r.cache_size(), 300000u);
    plotter::DatFixRecord rec;
    ASSERT_TRUE(r.ReadDatFix16(rec));
    EXPECT_EQ(plotter::DatFixName(rec), "FIRST");
    EXPECT_FALSE(r.ReadDatFix16(rec));
}

// The host is attached to catch messages: neither the missing file nor the later readings bring up
// a box.
TEST_F(DatFileTest, MissingFileReadsEmptyAndLaterFileIsReadFromDisk) {
    ui::TestHost host;
    DatReader r;
    r.host = &host;
    Prepare(r);
    EXPECT_EQ(CountFixes(r), 0);
    EXPECT_EQ(r.cache_state(), plotter::DatCacheState::Uncached);
    DatFile f;
    f.add(0, Fix("ALPHA", 0, 1, 2));
    f.add(0, Fix("BRAVO", 0, 1, 2));
    WriteDat(f.build());
    EXPECT_EQ(CountFixes(r), 2); // uncached: every opening reads the file anew
    EXPECT_TRUE(host.boxes().empty());
}

TEST_F(DatFileTest, DataFilePathMessages) {
    ui::TestHost host;
    DatReader r;
    r.host = &host;
    r.working_folder = [] { return std::optional<std::string>("C:\\ORTELIA\\"); };
    r.SetDataFilePath("ORTELIA.DAT");
    // The folder already ends in a backslash, and no second one is added.
    EXPECT_EQ(r.DataFilePath(), "C:\\ORTELIA\\ORTELIA.DAT");
    EXPECT_TRUE(host.boxes().empty());
    // 248 + 11 + 1 = 260 is accepted, one more is too long.
    r.working_folder = [] { return std::optional<std::string>(std::string(248, 'a')); };
    r.SetDataFilePath("ORTELIA.DAT");
    EXPECT_EQ(r.DataFilePath().size(), 260u);
    r.working_folder = [] { return std::optional<std::string>(std::string(249, 'a')); };
    r.SetDataFilePath("ORTELIA.DAT");
    // At 249 + 1 + 11 = 261 the path is left empty, not cut short, and the path accepted before is
    // not kept.
    EXPECT_EQ(r.DataFilePath(), "");
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "PATH + DAT FILE NAME TOO LONG");
    EXPECT_EQ(host.boxes()[0].title, "ERROR:");
    // A working folder that cannot be read: said, and the bare name is taken.
    r.working_folder = [] { return std::optional<std::string>(); };
    // The boxes of this host add up, so the message of this call is the second one, at index 1.
    r.SetDataFilePath("ORTELIA.DAT");
    EXPECT_EQ(r.DataFilePath(), "ORTELIA.DAT");
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_EQ(host.boxes()[1].text, "UNABLE TO GET CURRENT WORKING DIRECTORY");
    EXPECT_EQ(host.boxes()[1].title, "WINDOWS/DOS ERROR:");
}

} // namespace

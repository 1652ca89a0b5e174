/*
 * Runs the wind database code against real files: create_db or write_grid writes a whole database,
 * UwxFile or UwxFileCache opens it, and the records are checked as values, as display text or as
 * raw bytes. A database is a plain run of 8-byte records with no header, so opening takes the grid
 * step from the first record and then demands the exact size which that step implies. The fixture
 * supplies a scratch folder, and raw byte helpers let the tests look at a file without going
 * through the code being tested. The tests of the generated wind fields and of the path lookup at
 * the end work without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "shared/uwx/uwx_cache.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "shared/uwx/uwx_file.h"
#include "shared/uwx/uwx_paths.h"

using namespace shared::uwx;
namespace fs = std::filesystem;

namespace {

class UwxFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name together keep tests that run at the same time out
        // of each other's folders, since several of them use the same file name, MANUAL.UWB.
        dir_ = fs::temp_directory_path() /
               ("uwx_test_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path path(const std::string& name) const { return dir_ / name; }

    void write_bytes(const fs::path& p, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be opened again at once.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string read_bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Gives the stored form of a record as a string, so that it can be compared with a slice of a
    // file or written out as a tiny database.
    static std::string record_bytes(const UwxRecord& rec) {
        const auto b = to_bytes(rec);
        return std::string(b.begin(), b.end());
    }

    fs::path dir_;
};

TEST_F(UwxFileTest, NewDatabaseHoldsCalmRecordsOfItsGridStep) {
    const auto p = path("MANUAL.UWB");
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 5), UwxStatus::ok);
    // Step 5 has 37 rows and 73 columns, 2701 points a level; 9 levels make 24309 records of 8
    // bytes, 194472 in all.
    EXPECT_EQ(fs::file_size(p), 194472u);
    const std::string bytes = read_bytes(p);
    const std::string calm = record_bytes({5, 360, 0, 0});
    // Walks the file record by record. The step is expected in all the records, not just in the
    // first one that open() needs.
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        ASSERT_EQ(bytes.compare(at, 8, calm), 0) << at;
    }
    UwxFile file;
    ASSERT_EQ(file.open(p), UwxStatus::ok);
    EXPECT_EQ(file.grid().step(), 5);
    UwxRecord rec;
    ASSERT_EQ(file.read_at(0, 0, 300, rec), UwxStatus::ok);
    // A stored temperature of 0 is not 0 degrees: (0 - 2732) / 10 is -273.2, shown as -273. Calm
    // wind has direction 360 and speed 0.
    EXPECT_EQ(wind_value_text("--", rec), "--360000-273");
}

TEST_F(UwxFileTest, CreatingUnderAnExistingNameReplacesTheFileWhole) {
    const auto p = path("EMPTY.UWB");
    // The old content is shorter than the 1185912 bytes of a step 2 database and is no valid
    // database itself, so neither its size nor its bytes may show through afterwards.
    write_bytes(p, std::string(300000, '\x7f'));
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 2), UwxStatus::ok);
    EXPECT_EQ(fs::file_size(p), 148239u * 8);
    UwxFile file;
    ASSERT_EQ(file.open(p), UwxStatus::ok);
    UwxRecord last;
    ASSERT_EQ(file.read(148239, last), UwxStatus::ok);
    EXPECT_EQ(last, (UwxRecord{2, 360, 0, 0}));
    // One entry in the folder means that the replacement left no helper file beside the database.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(UwxFileTest, CreatingWithABadGridStepWritesNothing) {
    // The step has to be checked before anything is created on disk; otherwise a refused call
    // would leave a file behind, or destroy an existing one.
    for (int step : {0, -5, 7}) {
        EXPECT_EQ(create_db(platform::fs::Place::in_own_folder(path("BAD.UWB")), step),
                  UwxStatus::bad_grid_step)
            << step;
    }
    EXPECT_FALSE(fs::exists(path("BAD.UWB")));
}

TEST_F(UwxFileTest, BadFilesAreRefusedWhenOpened) {
    const std::string step5 = record_bytes({5, 360, 0, 0});
    // The order of the checks matters here. Fewer than 8 bytes hold no record at all and count as
    // empty, even when there are 7 of them. With one full record the step is judged first, so a
    // bad step is reported although the file is too short as well; a good step then leads to
    // too_short.
    const std::pair<std::string, UwxStatus> cases[] = {
        {"", UwxStatus::empty_file},
        {std::string(7, '\0'), UwxStatus::empty_file},
        {record_bytes({0, 360, 0, 0}), UwxStatus::bad_grid_step},
        {record_bytes({-5, 360, 0, 0}), UwxStatus::bad_grid_step},
        {record_bytes({4, 360, 0, 0}), UwxStatus::bad_grid_step},
        {step5, UwxStatus::too_short},
    };
    int i = 0;
    for (const auto& [bytes, status] : cases) {
        const auto p = path("bad" + std::to_string(i++) + ".12U");
        write_bytes(p, bytes);
        UwxFile file;
        EXPECT_EQ(file.open(p), status) << i;
        EXPECT_FALSE(file.is_open());
    }
    UwxFile file;
    EXPECT_EQ(file.open(path("missing.12U")), UwxStatus::not_found);
    // A folder exists, so it is told apart from a missing file, but it cannot be opened as a
    // database.
    EXPECT_EQ(file.open(dir_), UwxStatus::cannot_open);
}

TEST_F(UwxFileTest, AFileOneRecordShortIsRefused) {
    const auto p = path("short.00U");
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 5), UwxStatus::ok);
    // Leaves 24308 whole records: the size is still a multiple of 8, so just the comparison with
    // the grid can find the loss.
    fs::resize_file(p, 194472 - 8);
    UwxFile file;
    EXPECT_EQ(file.open(p), UwxStatus::too_short);
}

// The grid fixes the size exactly: bytes put in anywhere, or a text-mode copy that made every
// LF a CR LF, would shift every record after them.
TEST_F(UwxFileTest, AFileLongerThanItsGridIsRefused) {
    const auto p = path("long.12U");
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 5), UwxStatus::ok);
    // An extra 1 or 4 bytes break the record size, while 8 add one whole record; both kinds must
    // be refused.
    for (std::uintmax_t extra : {1u, 4u, 8u}) {
        fs::resize_file(p, 194472 + extra);
        UwxFile file;
        EXPECT_EQ(file.open(p), UwxStatus::too_long) << extra;
        EXPECT_FALSE(file.is_open());
    }
    // Cutting the same file back to its exact size makes it acceptable again, which shows that the
    // length alone was the reason for the refusals.
    fs::resize_file(p, 194472);
    UwxFile file;
    EXPECT_EQ(file.open(p), UwxStatus::ok);
}

TEST_F(UwxFileTest, RecordsOutsideTheGridAreNotRead) {
    const auto p = path("MANUAL.UWB");
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 5), UwxStatus::ok);
    UwxFile file;
    // Opened for writing so that the refused write below is due to its record number and not to
    // the mode.
    ASSERT_EQ(file.open(p, UwxFile::Mode::read_write), UwxStatus::ok);
    UwxRecord rec;
    EXPECT_EQ(file.read(0, rec), UwxStatus::bad_record_number);
    EXPECT_EQ(file.read(24310, rec), UwxStatus::bad_record_number);
    EXPECT_EQ(file.write(24310, rec), UwxStatus::bad_record_number);
    EXPECT_EQ(file.read_at(91, 0, 300, rec), UwxStatus::outside_grid);
    std::vector<UwxRecord> range;
    // Record numbers run from 1 to 24309. Eleven records from 24300 would end at 24310, one too
    // far, and the whole range is refused; ten end exactly at 24309.
    EXPECT_EQ(file.read_range(24300, 11, range), UwxStatus::bad_record_number);
    EXPECT_EQ(file.read_range(24300, 10, range), UwxStatus::ok);
    EXPECT_EQ(range.size(), 10u);
}

// Longitudes -180 and 180 are the same meridian but have separate columns and records. Writing one
// end must not change the other, so code that wants both ends equal has to write both.
TEST_F(UwxFileTest, WrittenGridPointReadsBackAndTheOther180EndStays) {
    const auto p = path("MANUAL.UWB");
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 5), UwxStatus::ok);
    UwxFile file;
    ASSERT_EQ(file.open(p, UwxFile::Mode::read_write), UwxStatus::ok);
    // Record 11423 is latitude 50, longitude -10, level 300: 1 + 4 * 2701 + 8 * 73 + 34.
    ASSERT_EQ(file.write(11423, {5, 270, 45, encode_temperature(-45)}), UwxStatus::ok);
    // Column 72 of the same row, 38 columns after longitude -10, so record 11461. The other end,
    // column 0, is record 11389.
    const auto east = file.grid().record_at(50, 180, 300);
    ASSERT_EQ(file.write(*east, {5, 90, 20, 2282}), UwxStatus::ok);
    // Closed before the bytes are read through a second stream, so that nothing written is still
    // waiting in a buffer.
    file.close();

    const std::string bytes = read_bytes(p);
    // Records count from 1 and bytes from 0, hence the - 1: record 11423 starts at byte 91376.
    EXPECT_EQ(bytes.substr((11423 - 1) * 8, 8), record_bytes({5, 270, 45, 2282}));
    UwxFile again;
    ASSERT_EQ(again.open(p), UwxStatus::ok);
    UwxRecord rec;
    ASSERT_EQ(again.read_at(50, -10, 300, rec), UwxStatus::ok);
    EXPECT_EQ(wind_value_text("--", rec), "--270045-045");
    ASSERT_EQ(again.read_at(50, -180, 300, rec), UwxStatus::ok);
    EXPECT_EQ(rec, (UwxRecord{5, 360, 0, 0}));
    ASSERT_EQ(again.read_at(50, 180, 300, rec), UwxStatus::ok);
    EXPECT_EQ(rec.direction, 90);
}

TEST_F(UwxFileTest, ReadOnlyFileRefusesWrites) {
    const auto p = path("MANUAL.UWB");
    ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(p), 5), UwxStatus::ok);
    UwxFile file;
    ASSERT_EQ(file.open(p), UwxStatus::ok);
    // Record 1 exists, so the refusal comes from the default open mode and not from the number.
    EXPECT_EQ(file.write(1, {5, 1, 1, 1}), UwxStatus::write_failed);
}

TEST_F(UwxFileTest, UniformGridReadsBackAtRandomPoints) {
    for (int step : {1, 2, 5}) {
        SCOPED_TRACE(step);
        const auto p = path("uniform.00U");
        ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(p), step, uniform_field(250, 80)),
                  UwxStatus::ok);
        UwxFile file;
        ASSERT_EQ(file.open(p), UwxStatus::ok);
        ASSERT_EQ(file.grid().step(), step);
        // A fixed seed for each step makes a failure repeatable. Levels are drawn from 0 to 700,
        // beyond the lowest level 50 and the highest 630, so the choice of the nearest level is
        // tested at its ends too.
        std::mt19937 random(12345u + static_cast<unsigned>(step));
        std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180), level(0, 700);
        for (int i = 0; i < 200; ++i) {
            const double fl = level(random);
            UwxRecord rec;
            ASSERT_EQ(file.read_at(lat(random), lon(random), fl, rec), UwxStatus::ok);
            // Without a given temperature the field follows 15 degrees less one degree for each 5
            // units of level. Level 340 gives 15 - 68 = -53, stored as 10 * -53 + 2732 = 2202. The
            // value belongs to the grid level nearest to fl, not to fl itself.
            const int isa = 15 - kLevels[static_cast<std::size_t>(level_index(fl))] / 5;
            ASSERT_EQ(rec, (UwxRecord{static_cast<std::int16_t>(step), 250, 80,
                                      static_cast<std::int16_t>(10 * isa + 2732)}))
                << fl;
        }
    }
}

TEST_F(UwxFileTest, FixedTemperatureUniformField) {
    const auto p = path("fixed.06U");
    // The third argument replaces the temperature that would otherwise depend on the level: -20
    // comes back at level 450 as well.
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(p), 5, uniform_field(90, 10, -20)),
              UwxStatus::ok);
    UwxFile file;
    ASSERT_EQ(file.open(p), UwxStatus::ok);
    UwxRecord rec;
    ASSERT_EQ(file.read_at(-33.9, 151.2, 450, rec), UwxStatus::ok);
    EXPECT_EQ(wind_value_text("06", rec), "06090010-020");
}

TEST_F(UwxFileTest, CacheKeepsTheFileOpenAndNoticesAReplacement) {
    const auto p = path("MANUAL.UWB");
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(p), 5, uniform_field(270, 50)),
              UwxStatus::ok);
    UwxFileCache cache(2);
    UwxRecord rec;
    ASSERT_EQ(cache.read_at(p, 50, -10, 300, rec), UwxStatus::ok);
    EXPECT_EQ(rec.speed, 50);
    UwxStatus status;
    const UwxFile* first = cache.get(p, status);
    ASSERT_NE(first, nullptr);
    // The same pointer on a second call shows that an unchanged file is not opened again.
    EXPECT_EQ(cache.get(p, status), first);

    // The cache has already opened this file for reading, and a UwxFile in its default mode
    // refuses writes, so the cache has to see to a writable file itself. The read that follows
    // must return the new record, not an older one.
    ASSERT_EQ(cache.write(p, 11423, {5, 200, 33, 2282}), UwxStatus::ok);
    ASSERT_EQ(cache.read(p, 11423, rec), UwxStatus::ok);
    EXPECT_EQ(rec, (UwxRecord{5, 200, 33, 2282}));

    // Replaced by a database of another grid step: the cache opens the new file.
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(p), 2, uniform_field(10, 5)),
              UwxStatus::ok);
    // Fetched anew instead of using first again: once the file on disk has been replaced, the
    // earlier pointer must not be relied on.
    const UwxFile* second = cache.get(p, status);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->grid().step(), 2);
    ASSERT_EQ(cache.read_at(p, 50, -10, 300, rec), UwxStatus::ok);
    EXPECT_EQ(rec.speed, 5);

    fs::remove(p);
    // A deleted file must not be served from the handle that is still open; the entry is dropped
    // as well, which brings the count to 0.
    EXPECT_EQ(cache.read(p, 1, rec), UwxStatus::not_found);
    EXPECT_EQ(cache.open_count(), 0u);
}

TEST_F(UwxFileTest, CacheHoldsAtMostItsCapacity) {
    UwxFileCache cache(2);
    UwxRecord rec;
    for (const char* name : {"a.00U", "b.06U", "c.12U"}) {
        // Step 90 keeps the files tiny: 3 rows by 5 columns by 9 levels is 135 records, or 1080
        // bytes.
        ASSERT_EQ(create_db(platform::fs::Place::in_own_folder(path(name)), 90), UwxStatus::ok);
        ASSERT_EQ(cache.read(path(name), 1, rec), UwxStatus::ok);
    }
    EXPECT_EQ(cache.open_count(), 2u);
    // The count falls from 2 to 1, so the file read last was among the two that were kept when the
    // third one came in.
    cache.forget(path("c.12U"));
    EXPECT_EQ(cache.open_count(), 1u);
}

TEST(UwxFields, RealisticJetIsStrongestNearFL340OverTheAtlantic) {
    for (int hour : {0, 6, 12, 18}) {
        SCOPED_TRACE(hour);
        const auto field = realistic_field(hour);
        int strongest = -1, best = -1;
        for (int level = 0; level < kLevelCount; ++level) {
            // Row and column stay 0 because the place is given by the latitude and longitude
            // arguments; from the grid point just the level varies.
            const UwxRecord rec = field({level, 0, 0}, 50, -40);
            if (rec.speed > best) best = rec.speed, strongest = level;
            EXPECT_EQ(rec.temperature,
                      encode_temperature(15 - 0.2 * kLevels[static_cast<std::size_t>(level)]));
        }
        EXPECT_EQ(strongest, 5);
        EXPECT_GE(best, 120);
        const UwxRecord core = field({5, 0, 0}, 50, -40);
        EXPECT_GE(core.direction, 240);
        EXPECT_LE(core.direction, 290);
        // Light winds away from the jet.
        for (const auto& [lat, lon] : {std::pair{0, 100}, {-40, 20}, {60, 120}, {10, -150}}) {
            for (int level = 0; level < kLevelCount; ++level) {
                // The direction must stay within 1 to 360 even in light wind, so north is 360 and
                // never 0.
                const UwxRecord rec = field({level, 0, 0}, lat, lon);
                EXPECT_LE(rec.speed, 25) << lat << " " << lon;
                EXPECT_GE(rec.direction, 1);
                EXPECT_LE(rec.direction, 360);
            }
        }
    }
}

} // namespace

namespace {

TEST(UwxPaths, GridFilesAreTakenFromTheWindFolderOnly) {
    const fs::path root = fs::temp_directory_path() / ("uwx_paths_" + std::to_string(::getpid()));
    fs::create_directories(root / "weather" / "uwx");
    const platform::fs::Installation install(root);
    // Just the folder exists, not the database, so a path is returned for a file that has yet to
    // be created.
    const auto manual = uwx_path(install, kManualDatabase);
    ASSERT_TRUE(manual);
    EXPECT_EQ(*manual, root / "weather" / "uwx" / "MANUAL.UWB"); // found without regard to case
    // These names try to leave the wind folder by a parent step with either slash, by an absolute
    // path or by a drive letter, or name no file at all. They must yield no path instead of being
    // trimmed to something usable.
    for (const char* bad : {"..\\XVK.INI", "../XVK.INI", "/etc/passwd", "C:\\x.UWB", "", ".."}) {
        EXPECT_FALSE(uwx_path(install, bad)) << bad;
    }
    fs::remove_all(root);
}

} // namespace

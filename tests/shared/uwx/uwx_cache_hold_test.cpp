// A held cache checks each file once and keeps what it read; every new hold, and every read
// outside one, sees the file as it is on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "shared/uwx/uwx_cache.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "shared/uwx/uwx_record.h"

using namespace shared::uwx;
namespace fs = std::filesystem;

namespace {

class UwxCacheHoldTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("uwx_hold_test_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        file_ = dir_ / "20260614.12U";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Another program puts a new file in place, as a download does.
    void Replace(int grid_step, int speed) {
        const fs::path tmp = dir_ / "new.tmp";
        ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(tmp), grid_step,
                             uniform_field(270, speed)),
                  UwxStatus::ok);
        fs::rename(tmp, file_);
    }
    // Another program changes one record in place, so quickly that the file's time stays.
    void Poke(std::int32_t number, const UwxRecord& rec) {
        const auto time = fs::last_write_time(file_);
        {
            std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(number - 1) * 8);
            const auto b = to_bytes(rec);
            out.write(reinterpret_cast<const char*>(b.data()),
                      static_cast<std::streamsize>(b.size()));
        }
        fs::last_write_time(file_, time);
    }
    std::int16_t Speed(UwxFileCache& cache, std::int32_t number) {
        UwxRecord rec;
        EXPECT_EQ(cache.read(file_, number, rec), UwxStatus::ok);
        return rec.speed;
    }

    fs::path dir_, file_;
};

TEST_F(UwxCacheHoldTest, APassSeesOneFileAndTheNextPassTheNewOne) {
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(file_), 5, uniform_field(270, 50)),
              UwxStatus::ok);
    UwxFileCache cache;
    UwxStatus status;
    {
        const UwxFileCache::Hold pass(cache);
        EXPECT_EQ(Speed(cache, 11423), 50);
        Replace(2, 80);
        // Checked once for the pass: the rest of the pass reads the file it began with.
        EXPECT_EQ(Speed(cache, 11423), 50);
        EXPECT_EQ(Speed(cache, 24309), 50);
        ASSERT_NE(cache.get(file_, status), nullptr);
        EXPECT_EQ(cache.get(file_, status)->grid().step(), 5);
        {
            const UwxFileCache::Hold inner(cache); // a nested hold changes nothing
            EXPECT_EQ(Speed(cache, 11423), 50);
        }
        EXPECT_EQ(cache.get(file_, status)->grid().step(), 5);
    }
    // The next pass, and a read outside any pass, see the new file.
    {
        const UwxFileCache::Hold pass(cache);
        EXPECT_EQ(cache.get(file_, status)->grid().step(), 2);
        EXPECT_EQ(Speed(cache, 11423), 80);
    }
    Replace(5, 30);
    EXPECT_EQ(Speed(cache, 11423), 30);
    EXPECT_EQ(cache.open_count(), 1u);
}

TEST_F(UwxCacheHoldTest, RecordsKeptInAPassAreForgottenAfterIt) {
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(file_), 5, uniform_field(270, 50)),
              UwxStatus::ok);
    UwxFileCache cache;
    {
        const UwxFileCache::Hold pass(cache);
        EXPECT_EQ(Speed(cache, 11423), 50);
        // Writes through the cache are seen at once, kept or not; slots that share a place
        // (11423 and 11423 + 256) do not mix.
        ASSERT_EQ(cache.write(file_, 11423, {5, 200, 33, 2282}), UwxStatus::ok);
        EXPECT_EQ(Speed(cache, 11423), 33);
        EXPECT_EQ(Speed(cache, 11423 + 256), 50);
        EXPECT_EQ(Speed(cache, 11423), 33);
        ASSERT_EQ(cache.write(file_, 100, {5, 10, 11, 2732}), UwxStatus::ok);
        EXPECT_EQ(Speed(cache, 100), 11);
    }
    Poke(11423, {5, 90, 44, 2732});
    EXPECT_EQ(Speed(cache, 11423), 44);
    {
        const UwxFileCache::Hold pass(cache);
        EXPECT_EQ(Speed(cache, 11423), 44);
        EXPECT_EQ(Speed(cache, 100), 11);
    }
    // A file gone before a pass fails the pass's first read; one made again is found.
    fs::remove(file_);
    {
        const UwxFileCache::Hold pass(cache);
        UwxRecord rec;
        EXPECT_EQ(cache.read(file_, 1, rec), UwxStatus::not_found);
        Replace(5, 60);
        EXPECT_EQ(Speed(cache, 1), 60);
    }
}

// A file just written is read whole for a pass, which sees it as at its check: a change in place
// that keeps its time stamp shows in the next pass, which reads it again, and outside a pass.
TEST_F(UwxCacheHoldTest, AFreshFileIsReadWholeForEachPass) {
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(file_), 5, uniform_field(270, 50)),
              UwxStatus::ok);
    UwxFileCache cache;
    for (const int speed : {44, 45}) {
        const UwxFileCache::Hold pass(cache);
        const int before = Speed(cache, 11423);
        Poke(11423, {5, 90, static_cast<std::int16_t>(speed), 2732});
        Poke(24309, {5, 90, static_cast<std::int16_t>(speed), 2732});
        EXPECT_EQ(Speed(cache, 11423), before);
        EXPECT_EQ(Speed(cache, 24309), before) << "a record first read after the change";
        EXPECT_EQ(before, speed == 44 ? 50 : 44);
    }
    EXPECT_EQ(Speed(cache, 24309), 45);
}

// A file written more than two seconds ago is read whole once; its records come from memory
// until its size or time stamp changes.
TEST_F(UwxCacheHoldTest, ASettledFileIsReadOnceUntilItsStampChanges) {
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(file_), 5, uniform_field(270, 50)),
              UwxStatus::ok);
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(file_, past);
    UwxFileCache cache;
    EXPECT_EQ(Speed(cache, 11423), 50);
    // Changed in place under the same stamp: the records read at first stand.
    Poke(11423, {5, 90, 44, 2732});
    EXPECT_EQ(Speed(cache, 11423), 50);
    {
        const UwxFileCache::Hold pass(cache);
        EXPECT_EQ(Speed(cache, 11423), 50);
        UwxRecord rec;
        EXPECT_EQ(cache.read_at(file_, 0, 0, 300, rec), UwxStatus::ok);
        EXPECT_EQ(rec.speed, 50);
        EXPECT_EQ(cache.read(file_, 0, rec), UwxStatus::bad_record_number);
    }
    // A new stamp is a new file: read again.
    fs::last_write_time(file_, past + std::chrono::minutes(1));
    EXPECT_EQ(Speed(cache, 11423), 44);
    // Writes through the cache are seen at once.
    ASSERT_EQ(cache.write(file_, 11423, {5, 200, 33, 2282}), UwxStatus::ok);
    EXPECT_EQ(Speed(cache, 11423), 33);
    fs::last_write_time(file_, past + std::chrono::minutes(2));
    EXPECT_EQ(Speed(cache, 11423), 33);
    EXPECT_EQ(Speed(cache, 100), 50);
}

// A settled file's records come from memory in blocks read at their first use: every record
// is the file's own, at either side of each block edge, in the last part-block, in any order,
// in a pass and outside one.
TEST_F(UwxCacheHoldTest, ASettledFileGivesEveryRecordAsTheFileHoldsIt) {
    ASSERT_EQ(write_grid(platform::fs::Place::in_own_folder(file_), 5, realistic_field(12)),
              UwxStatus::ok);
    fs::last_write_time(file_, fs::file_time_type::clock::now() - std::chrono::hours(1));
    UwxFile direct;
    ASSERT_EQ(direct.open(file_), UwxStatus::ok);
    const std::int32_t last = direct.grid().record_count();
    std::vector<std::int32_t> numbers = {last, 1, last - 1, 2};
    for (std::int32_t edge = 2048; edge < last; edge += 2048)
        for (const std::int32_t n : {edge + 1, edge, edge + 2, edge - 1}) numbers.push_back(n);
    for (std::int32_t n = 7; n <= last; n += 997) numbers.push_back(n);
    UwxFileCache cache;
    for (const bool in_pass : {true, false}) {
        std::optional<UwxFileCache::Hold> pass;
        if (in_pass) pass.emplace(cache);
        for (const std::int32_t n : numbers) {
            UwxRecord want, got;
            ASSERT_EQ(direct.read(n, want), UwxStatus::ok);
            ASSERT_EQ(cache.read(file_, n, got), UwxStatus::ok) << n;
            EXPECT_EQ(got.direction, want.direction) << n;
            EXPECT_EQ(got.speed, want.speed) << n;
            EXPECT_EQ(got.temperature, want.temperature) << n;
            EXPECT_EQ(got.grid_step, want.grid_step) << n;
        }
    }
    UwxRecord rec;
    EXPECT_EQ(cache.read(file_, last + 1, rec), UwxStatus::bad_record_number);
}

} // namespace

/*
 * Exercises reading and writing of schedule files on disk, from whole-file round trips to refused
 * input. Plain reading appends each line to the caller's list without judging it, and writing puts
 * the lines out again with CR LF ends. Reading for planning goes further and sorts the lines by
 * the record layout. Fixture files serve as known input, and whatever a test writes goes into a
 * folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"

using namespace shared::schedule;
namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/schedule";

// Binary mode and the stream buffer iterator keep every byte, line ends and blanks included. A
// file that cannot be opened gives an empty string.
std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets a folder named after the process and the test, so tests running at the same time
// do not overwrite each other's Schedule.sdl. It is removed afterwards, also when the test failed.
class ScheduleFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("schedule_test_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ScheduleFileTest, WrittenAndReadBackByteForByte) {
    std::vector<std::string> lines;
    ASSERT_EQ(read_schedule(kFixtures / "week.sdl", lines), ScheduleStatus::ok);
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 101u);
    EXPECT_EQ(aircraft_id(lines[2]), "A320-TST-TVA");

    const fs::path out = dir_ / "Schedule.sdl";
    ASSERT_EQ(write_schedule(platform::fs::Place::in_own_folder(out), lines), ScheduleStatus::ok);
    // The comparison is made on bytes, since comparing lines would not notice changed line ends.
    EXPECT_EQ(bytes_of(out), bytes_of(kFixtures / "week.sdl"));

    std::vector<std::string> again;
    ASSERT_EQ(read_schedule(out, again), ScheduleStatus::ok);
    EXPECT_EQ(again, lines);
}

TEST_F(ScheduleFileTest, LinesAreTakenUnchangedWhateverTheirLineEnds) {
    std::vector<std::string> lines{"kept"};
    ASSERT_EQ(read_schedule(kFixtures / "mixed.sdl", lines), ScheduleStatus::ok);
    ASSERT_EQ(lines.size(), 5u); // appended after what the list held
    EXPECT_EQ(lines[0], "kept");
    EXPECT_EQ(lines[1].size(), 101u);
    EXPECT_EQ(lines[2], "TVA   0005 EGLL");
    EXPECT_EQ(lines[3].size(), 101u);
    // The line has the full length but no readable start date, and it is still taken: this reading
    // does not check contents.
    EXPECT_FALSE(valid_from_day(lines[3]));
    EXPECT_EQ(lines[4].size(), 101u); // the last line has no line end

    const fs::path out = dir_ / "mixed.sdl";
    ASSERT_EQ(write_schedule(platform::fs::Place::in_own_folder(out), lines), ScheduleStatus::ok);
    const std::string written = bytes_of(out);
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
    // The first LF must sit right behind the first CR, so a lone LF from the source file has not
    // been carried over at the start.
    EXPECT_EQ(written.find('\n'), written.find("\r\n") + 1);
}

// Three outcomes are kept apart: no file is not_found, a folder in place of a file is read_failed,
// and an empty file is ok with nothing to add. The caller's list keeps its content in all three.
TEST_F(ScheduleFileTest, MissingAndEmptyFiles) {
    std::vector<std::string> lines{"unchanged"};
    EXPECT_EQ(read_schedule(dir_ / "Schedule.sdl", lines), ScheduleStatus::not_found);
    EXPECT_EQ(read_schedule(dir_, lines), ScheduleStatus::read_failed);
    std::ofstream(dir_ / "empty.sdl").close();
    EXPECT_EQ(read_schedule(dir_ / "empty.sdl", lines), ScheduleStatus::ok);
    EXPECT_EQ(lines, std::vector<std::string>{"unchanged"});
}

// No schedule reaches the cap: a larger file (the records again and again, 20 MB) is refused
// unread instead of holding the program for its lines.
TEST_F(ScheduleFileTest, AFileLargerThanAnyScheduleIsNotRead) {
    const std::string week = bytes_of(kFixtures / "week.sdl");
    // The week is repeated as often as it fits under the cap, so the first reading shows that a
    // file close to the limit is still accepted in full.
    std::string big;
    while (big.size() + week.size() <= kMaxScheduleBytes) big += week;
    const fs::path p = dir_ / "Schedule.sdl";
    std::ofstream(p, std::ios::binary) << big;
    std::vector<std::string> lines{"unchanged"};
    EXPECT_EQ(read_schedule(p, lines), ScheduleStatus::ok);
    // Four records for each copy of the week, plus the entry that was already in the list.
    EXPECT_EQ(lines.size(), 1 + 4 * (big.size() / week.size()));
    lines = {"unchanged"};
    // Growing the file to 20 * 1048576 bytes is enough to pass the cap; the added part needs no
    // records in it.
    fs::resize_file(p, 20u << 20);
    EXPECT_EQ(read_schedule(p, lines), ScheduleStatus::too_large);
    EXPECT_EQ(lines, std::vector<std::string>{"unchanged"});
    EXPECT_EQ(read_schedule_records(p).status, ScheduleStatus::too_large);
    EXPECT_TRUE(read_schedule_records(p).records.empty());
}

// Writing an empty list neither creates a file nor touches an existing one, so a list that was
// never filled cannot wipe out a stored schedule.
TEST_F(ScheduleFileTest, AnEmptyListWritesNothing) {
    const fs::path out = dir_ / "Schedule.sdl";
    EXPECT_EQ(write_schedule(platform::fs::Place::in_own_folder(out), {}),
              ScheduleStatus::nothing_done);
    EXPECT_FALSE(fs::exists(out));
    std::ofstream(out, std::ios::binary) << "old\r\n";
    EXPECT_EQ(write_schedule(platform::fs::Place::in_own_folder(out), {}),
              ScheduleStatus::nothing_done);
    EXPECT_EQ(bytes_of(out), "old\r\n");
}

TEST_F(ScheduleFileTest, AnExistingFileIsReplacedWhole) {
    const fs::path out = dir_ / "summer.sdl";
    // The old content is longer than the new, so a writer that only overwrote the beginning would
    // leave a tail of 'x' behind.
    std::ofstream(out, std::ios::binary) << std::string(1000, 'x');
    ASSERT_EQ(write_schedule(platform::fs::Place::in_own_folder(out), {"A", "B"}),
              ScheduleStatus::ok);
    EXPECT_EQ(bytes_of(out), "A\r\nB\r\n");
    EXPECT_EQ(write_schedule(platform::fs::Place::in_own_folder(dir_ / "no such folder" / "x.sdl"),
                             {"A"}),
              ScheduleStatus::write_failed);
}

// The reading for planning keeps the lines with the record layout and names the first other one;
// a wrong date still makes a record, the planner shows it to be corrected.
TEST_F(ScheduleFileTest, RecordsAreKeptByTheRecordLayout) {
    const std::string good = "TVA   0001 EGLL 07.00  EDDF 08.20  1234567 2026.10.25  2027.03.27  "
                             "TRAVENOR AIRWAYS     A320-DEM-TVAS";
    // Columns count from 1, as in the record layout, hence col - 1. The text replaces as many
    // characters as it has, so the record stays 101 long and only the content of the field is at
    // fault.
    const auto with = [&good](std::size_t col, std::string_view text) {
        std::string r = good;
        r.replace(col - 1, text.size(), text);
        return r;
    };
    struct Case {
        const char* name;
        std::string line;
        bool kept;
        bool damaged;
    };
    // A blank line is dropped without being reported. The last case has the right length but every
    // field one column late, which shows that length alone does not make a record.
    const Case cases[] = {
        {"whole", good, true, false},
        {"blank", "", false, false},
        {"wrong date", with(44, "2003.02.31"), true, false},
        {"cut", good.substr(0, 50), false, true},
        {"one column long", good + "S", false, true},
        {"control character", with(40, "\x01"), false, true},
        {"departure time with a colon", with(17, "07:00"), false, true},
        {"arrival time blank", with(29, "     "), false, true},
        {"moved one column", (" " + good).substr(0, 101), false, true},
    };
    for (const Case& c : cases) {
        const fs::path file = dir_ / "Schedule.sdl";
        // The tested line stands between two good ones, so the reading must go on after a damaged
        // line, and the final record has no line end.
        std::ofstream(file, std::ios::binary) << good << "\r\n" << c.line << "\r\n" << good;
        const ScheduleRecords read = read_schedule_records(file);
        EXPECT_EQ(read.status, ScheduleStatus::ok) << c.name;
        std::vector<std::string> expected{good, good};
        if (c.kept) expected.insert(expected.begin() + 1, c.line);
        EXPECT_EQ(read.records, expected) << c.name;
        // Line numbers start at 1, which leaves 0 free to mean that no line was damaged.
        EXPECT_EQ(read.damaged_line, c.damaged ? 2u : 0u) << c.name;
    }
}

} // namespace

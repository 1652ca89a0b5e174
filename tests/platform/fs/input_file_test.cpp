#include <sys/stat.h>

#include <string>

#include "platform/fs/input_file.h"
#include "tests/platform/fs/fs_fixture.h"
#include "tests/support/run_within.h"

namespace platform::fs {
namespace {

using InputFileTest = testing::TempFolder;
using travenor::testing::run_within;

// What a reader is handed in place of a file: each refused at once, before any read, whatever
// it is (a pipe with no writer would block the open, /dev/zero never ends).
TEST_F(InputFileTest, OnlyARegularFileWithinTheCapIsRead) {
    put("PLAN.TXT", "LINE 1\r\nLINE 2\r\n");
    std::filesystem::create_directories(dir_ / "FOLDER");
    ASSERT_EQ(::mkfifo((dir_ / "PIPE").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir_ / "ZERO.TXT");
    std::filesystem::create_symlink(dir_ / "PIPE", dir_ / "PIPE.TXT");
    const struct {
        const char* name;
        std::uintmax_t cap;
        ReadResult result;
    } cases[] = {
        {"PLAN.TXT", 16, ReadResult::ok},
        {"PLAN.TXT", 15, ReadResult::too_large},
        {"MISSING.TXT", 16, ReadResult::missing},
        {"FOLDER", 16, ReadResult::not_a_file},
        {"PIPE", 16, ReadResult::not_a_file},
        {"PIPE.TXT", 16, ReadResult::not_a_file},
        {"ZERO.TXT", kAnySize, ReadResult::not_a_file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Path p = dir_ / c.name;
        const int rc = run_within(10, [&] {
            std::string data;
            const ReadResult whole = read_regular_file(p, data, c.cap);
            InputFile in(p, c.cap);
            const bool same = (whole == ReadResult::ok) == in.is_open() && in.result() == whole;
            return static_cast<int>(whole) * 2 + (same ? 0 : 1);
        });
        EXPECT_EQ(rc, static_cast<int>(c.result) * 2) << "-1: it blocked or never ended";
    }
    std::string data;
    EXPECT_EQ(read_regular_file(dir_ / "PLAN.TXT", data, 16), ReadResult::ok);
    EXPECT_EQ(data, "LINE 1\r\nLINE 2\r\n");
    EXPECT_EQ(read_regular_file(dir_ / "PLAN.TXT", data, 15), ReadResult::too_large);
    EXPECT_EQ(data, "");
}

TEST_F(InputFileTest, ReadsLinesRecordsAndSeeksLikeAFileStream) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += static_cast<char>('A' + i % 26);
    put("DATA.BIN", bytes);
    InputFile in(dir_ / "DATA.BIN");
    ASSERT_TRUE(in.is_open());
    EXPECT_EQ(in.size(), bytes.size());
    char r[5];
    ASSERT_TRUE(in.read(r, 5));
    EXPECT_EQ(std::string(r, 5), "ABCDE");
    EXPECT_EQ(in.tellg(), std::streampos(5));
    in.seekg(70000); // beyond the buffer
    ASSERT_TRUE(in.read(r, 3));
    EXPECT_EQ(std::string(r, 3), bytes.substr(70000, 3));
    in.seekg(26, std::ios::beg); // back inside what was read
    EXPECT_EQ(in.get(), 'A');
    in.seekg(-2, std::ios::end);
    EXPECT_EQ(in.tellg(), std::streampos(bytes.size() - 2));
    ASSERT_TRUE(in.read(r, 2));
    EXPECT_FALSE(in.read(r, 1)); // the end
    in.clear();
    in.seekg(0);
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, bytes);
    in.close();
    EXPECT_FALSE(in.is_open());
    EXPECT_FALSE(InputFile(dir_ / "NONE").is_open());
}

} // namespace
} // namespace platform::fs

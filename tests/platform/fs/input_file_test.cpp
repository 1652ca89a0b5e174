#include <sys/stat.h>

#include <string>

#include "platform/fs/input_file.h"
#include "platform/fs/line_stream.h"
#include "platform/fs/paths.h"
#include "tests/platform/fs/fs_fixture.h"
#include "tests/support/run_within.h"

namespace platform::fs {
namespace {

using InputFileTest = testing::TempFolder;
using travenor::testing::run_within;

// What a reader is handed in place of a file: each refused at once, before any read, whatever
// it is (a pipe with no writer would block the open, /dev/zero never ends, a link that leads
// out of the file's folder is no file of that folder). A link within the folder is followed.
TEST_F(InputFileTest, OnlyARegularFileWithinTheCapIsRead) {
    put("IN/PLAN.TXT", "LINE 1\r\nLINE 2\r\n");
    put("OUTSIDE.TXT", "OUTSIDE\r\n");
    std::filesystem::create_directories(dir_ / "IN" / "FOLDER");
    ASSERT_EQ(::mkfifo((dir_ / "IN" / "PIPE").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir_ / "IN" / "ZERO.TXT");
    std::filesystem::create_symlink(dir_ / "IN" / "PIPE", dir_ / "IN" / "PIPE.TXT");
    std::filesystem::create_symlink("PLAN.TXT", dir_ / "IN" / "SAME.TXT");
    std::filesystem::create_symlink("../OUTSIDE.TXT", dir_ / "IN" / "UP.TXT");
    std::filesystem::create_symlink(dir_ / "OUTSIDE.TXT", dir_ / "IN" / "OUT.TXT");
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
        {"SAME.TXT", 16, ReadResult::ok},
        {"UP.TXT", 16, ReadResult::not_a_file},
        {"OUT.TXT", 16, ReadResult::not_a_file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Path p = dir_ / "IN" / c.name;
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
    EXPECT_EQ(read_regular_file(dir_ / "IN" / "PLAN.TXT", data, 16), ReadResult::ok);
    EXPECT_EQ(data, "LINE 1\r\nLINE 2\r\n");
    EXPECT_EQ(read_regular_file(dir_ / "IN" / "PLAN.TXT", data, 15), ReadResult::too_large);
    EXPECT_EQ(data, "");
    EXPECT_EQ(read_regular_file(dir_ / "IN" / "OUT.TXT", data, 16), ReadResult::not_a_file);
    EXPECT_EQ(data, "");
}

// A file written under an installation folder is read beneath that folder, whoever resolved
// its path: a folder link on the way that leads out of the installation is not followed, one
// that stays inside is. Outside any installation a file's own folder is its root.
TEST_F(InputFileTest, AFileInAnInstallationIsReadBeneathIt) {
    put("OUTSIDE/A320.AIR", "OUTSIDE\r\n");
    put("INST/DATA/A320.AIR", "INSIDE\r\n");
    std::filesystem::create_directory_symlink(dir_ / "OUTSIDE", dir_ / "INST" / "OUT");
    std::filesystem::create_directory_symlink("DATA", dir_ / "INST" / "SAME");
    std::filesystem::create_directory_symlink(dir_ / "OUTSIDE", dir_ / "LINKED");
    const Installation inst(dir_ / "INST");
    const struct {
        Path path;
        ReadResult result;
        const char* bytes;
    } cases[] = {
        {inst.resolve("OUT\\A320.AIR"), ReadResult::not_a_file, ""},
        {inst.resolve("SAME\\A320.AIR"), ReadResult::ok, "INSIDE\r\n"},
        {inst.resolve("DATA\\A320.AIR"), ReadResult::ok, "INSIDE\r\n"},
        {dir_ / "LINKED" / "A320.AIR", ReadResult::ok, "OUTSIDE\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string data = "old";
        EXPECT_EQ(read_regular_file(c.path, data, 64), c.result);
        EXPECT_EQ(data, c.bytes);
        InputFile in(c.path);
        EXPECT_EQ(in.result(), c.result);
        EXPECT_EQ(read_file(c.path, data), c.result == ReadResult::ok);
        EXPECT_EQ(data, c.bytes);
        LineStream lines;
        EXPECT_EQ(lines.open(c.path), c.result == ReadResult::ok);
    }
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

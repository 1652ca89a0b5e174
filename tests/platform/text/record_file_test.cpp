/*
 * Checks a file of fixed-length records addressed by number, counting from 1. Each test works in a
 * temporary folder of its own: one reads a file made of raw bytes, the other lets RecordFile
 * create the file, then reads the records back and checks the size on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/text/record_file.h"

namespace platform::text {
namespace {

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/travenor-records-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(const std::filesystem::path& p, const std::string& data) {
        // The stream is a temporary: it closes at the end of the statement, so the data is in the
        // file before a test opens it.
        std::ofstream(p, std::ios::binary) << data;
    }
    std::filesystem::path dir_;
};

TEST_F(RecordFileTest, ReadsByRecordNumberAndIgnoresAShortTail) {
    const auto p = dir_ / "nav.dat";
    write(p, "AAAA\r\nBBBB\r\nCC"); // two records of 6 bytes and 2 bytes more
    RecordFile f;
    ASSERT_TRUE(f.open(p, 6));
    EXPECT_EQ(f.record_count(), 2);
    std::string rec;
    struct Case {
        std::int64_t recno;
        bool ok;
        std::string record;
    };
    const Case cases[] = {{1, true, "AAAA\r\n"},
                          {2, true, "BBBB\r\n"},
                          {0, false, ""},
                          {3, false, ""},
                          {-1, false, ""}};
    for (const auto& c : cases) {
        rec = "untouched";
        EXPECT_EQ(f.read(c.recno, rec), c.ok) << c.recno;
        if (c.ok) {
            EXPECT_EQ(rec, c.record) << c.recno;
        }
    }
    EXPECT_FALSE(f.write(1, "XXXX\r\n")); // read mode
}

TEST_F(RecordFileTest, WritesPadCutAndExtend) {
    const auto p = dir_ / "grid.bin";
    RecordFile f;
    ASSERT_TRUE(f.open(p, 4, RecordFile::Mode::ReadWrite));
    EXPECT_EQ(f.record_count(), 0);
    // Record 3 starts at byte (3 - 1) * 4 = 8, so the 8 bytes before it have to be filled.
    EXPECT_TRUE(f.write(3, "ab"));     // padded, records 1-2 blank
    EXPECT_TRUE(f.write(1, "123456")); // cut
    EXPECT_FALSE(f.write(0, "x"));
    EXPECT_EQ(f.record_count(), 3);
    std::string rec;
    ASSERT_TRUE(f.read(1, rec));
    EXPECT_EQ(rec, "1234");
    ASSERT_TRUE(f.read(2, rec));
    EXPECT_EQ(rec, "    ");
    ASSERT_TRUE(f.read(3, rec));
    EXPECT_EQ(rec, "ab  ");
    f.close();
    EXPECT_EQ(std::filesystem::file_size(p), 12u);

    RecordFile missing;
    EXPECT_FALSE(missing.open(dir_ / "none.dat", 4));
    EXPECT_FALSE(missing.open(p, 0));
}

} // namespace
} // namespace platform::text

/*
 * Checks two file helpers against real files: one classifies a file by its first byte and hands
 * back its first line, the other writes a debug log. Both groups of tests share a fixture that
 * gives each test its own empty folder and deletes it afterwards. Tests put raw bytes on disk,
 * call the helper, then compare the returned value and, for the log, the exact bytes left in the
 * file. Within a log test the order of calls matters, because each expectation builds on what
 * earlier calls wrote.
 */
#include "shared/debuglog/debug_log.h"
#include "shared/enc/is_enc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("travenor_shared_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers from an earlier run that ended before TearDown and had the same process
        // id.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned. Binary mode keeps \r\n as written.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // A file that cannot be opened reads as an empty string, so an empty result alone does not
    // prove that the file exists.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir_;
};

using IsEnc = TempDir;

TEST_F(IsEnc, FirstByteDecidesAndTheFirstLineComesBack) {
    struct Case {
        std::string bytes;
        std::int16_t flag;
        std::string line;
    };
    // The first two rows sit on either side of the boundary: 0x7F is plain, 0x80 encoded. Their
    // literals are split because A, B and C are hex digits and would otherwise be taken into the
    // \x escape.
    const Case cases[] = {
        {"\x7F"
         "ABC\r\nSECOND\r\n",
         shared::kPlain,
         "\x7F"
         "ABC"},
        {"\x80"
         "ABC\r\nSECOND\r\n",
         shared::kEncoded,
         "\x80"
         "ABC"},
        {"\xFF"
         "X\nY",
         shared::kEncoded,
         "\xFF"
         "X"},
        {"PLAIN\rNEXT", shared::kPlain, "PLAIN"},
        {"NO LINE END", shared::kPlain, "NO LINE END"},
        {"\r\nSECOND", shared::kPlain, ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        const fs::path p = write("f" + std::to_string(i++) + ".dat", c.bytes);
        // The preset text shows that the line is really overwritten, even in the last row, where
        // the expected line is empty.
        std::string line = "untouched";
        EXPECT_EQ(shared::Is_ENC(p, line), c.flag) << c.bytes;
        EXPECT_EQ(line, c.line);
    }
}

TEST_F(IsEnc, MissingOrEmptyFileGivesNoAnswer) {
    std::string line = "kept";
    // With no first byte to judge, the result holds no value and the caller's line keeps its old
    // content.
    EXPECT_FALSE(shared::Is_ENC(dir_ / "missing.dat", line).has_value());
    EXPECT_FALSE(shared::Is_ENC(write("empty.dat", ""), line).has_value());
    EXPECT_EQ(line, "kept");
}

using DebugLogFile = TempDir;

TEST_F(DebugLogFile, BangStartsAfreshOtherTextsAppendLines) {
    const platform::fs::Installation inst(dir_);
    const fs::path log = dir_ / "_debug.log";
    shared::DebugLog dbg(inst, log);
    EXPECT_TRUE(dbg.Debug_Log("before"));
    EXPECT_EQ(read(log), "before\r\n"); // created when missing
    EXPECT_TRUE(dbg.Debug_Log("!"));
    // Needed beside the read, which would also give "" if the file had been deleted instead of
    // emptied.
    EXPECT_TRUE(fs::exists(log));
    EXPECT_EQ(read(log), "");
    // Only a lone "!" empties the log; "!!" is appended like other text, and an empty text adds a
    // bare line end.
    EXPECT_TRUE(dbg.Debug_Log("!!"));
    EXPECT_TRUE(dbg.Debug_Log(""));
    EXPECT_TRUE(dbg.Debug_Log("Load APT.."));
    EXPECT_EQ(read(log), "!!\r\n\r\nLoad APT..\r\n");
}

TEST_F(DebugLogFile, UnwritableLogIsReported) {
    const platform::fs::Installation inst(dir_);
    shared::DebugLog none;
    EXPECT_FALSE(none.Debug_Log("x"));
    // The missing parent folder makes both appending and emptying fail.
    EXPECT_FALSE(shared::Debug_Log(inst, dir_ / "no_such_folder" / "x.log", "x"));
    EXPECT_FALSE(shared::Debug_Log(inst, dir_ / "no_such_folder" / "x.log", "!"));
}

// A log that is a link to a file outside the installation is neither emptied nor appended to.
TEST_F(DebugLogFile, ALogThatIsALinkOutIsNotWritten) {
    // The installation root is a subfolder, so outside.txt lies beyond it yet is still removed by
    // TearDown.
    fs::create_directories(dir_ / "install");
    write("outside.txt", "outside\r\n");
    fs::create_symlink(dir_ / "outside.txt", dir_ / "install" / "_debug.log");
    const platform::fs::Installation inst(dir_ / "install");
    shared::DebugLog dbg(inst, dir_ / "install" / "_debug.log");
    EXPECT_FALSE(dbg.Debug_Log("!"));
    EXPECT_FALSE(dbg.Debug_Log("Load APT.."));
    EXPECT_EQ(read(dir_ / "outside.txt"), "outside\r\n");
}

} // namespace

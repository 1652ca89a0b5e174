#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/profile/profile.h"

namespace platform::profile {
namespace {

fs::Place own(const fs::Path& file) {
    return fs::Place::in_own_folder(file);
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/travenor-profile-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void put(const std::string& name, const std::string& data) {
        std::ofstream(dir_ / name, std::ios::binary) << data;
    }
    std::string get(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_;
};

TEST_F(ProfileTest, ReadsWithTheProfileStringRules) {
    const std::string long_value(300, 'L');
    put("XVK_FS.ini", "; settings\n"
                      "[SYSTEM]\r\n"
                      "FS98_PATH=C:\\old\r\n"
                      "[user]\r\n"
                      "  FS98_PATH  =  /sims/fs98  \r\n"
                      "EMPTY=\r\n"
                      "QUOTED=\"a b \"\r\n"
                      "FS98_PATH=second\r\n"
                      "LONG=" +
                          long_value + "\r\nNUL=ab" + std::string(1, '\0') + "cd\r\n" +
                          "[USER]\r\nLATER=x\r\n");
    const auto file = dir_ / "XVK_FS.ini";
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    const Case cases[] = {
        {"USER", "fs98_path", "/sims/fs98"}, // case, blanks, first key of the first section
        {"SYSTEM", "FS98_PATH", "C:\\old"},
        {"USER", "EMPTY", ""},                       // KEY= gives ""
        {"USER", "MISSING", "0"},                    // missing key gives the default
        {"NOSECTION", "FS98_PATH", "0"},             // missing section gives the default
        {"USER", "QUOTED", "a b "},                  // one pair of quotes removed
        {"USER", "LONG", long_value.substr(0, 255)}, // 255-character cut
        {"USER", "NUL", "ab"},                       // cut at a NUL
        {"USER", "LATER", "0"},                      // only the first matching section counts
        {"settings", "x", "0"},                      // a comment is no section
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_string(file, c.section, c.key), c.expected) << c.section << " " << c.key;
    EXPECT_EQ(get_string(dir_ / "none.ini", "USER", "FS98_PATH"), "0"); // missing file
    EXPECT_EQ(get_string(file, "USER", "MISSING", "dflt"), "dflt");
    EXPECT_EQ(get_string(file, "USER", "LONG", "0", 10), std::string(9, 'L'));
    EXPECT_EQ(find_string(file, "USER", "MISSING"), std::nullopt);
    EXPECT_EQ(find_string(file, "USER", "LONG"), long_value);
}

TEST_F(ProfileTest, WritesCreateFileSectionAndKey) {
    const auto file = dir_ / "navcycle.ini";
    ASSERT_TRUE(put_string(own(file), "NAVDATA", "Active_Cycle", "xvk200303"));
    EXPECT_EQ(get("navcycle.ini"), "[NAVDATA]\r\nActive_Cycle=xvk200303\r\n");
    ASSERT_TRUE(put_string(own(file), "navdata", "NEXT_CYCLE", ""));
    ASSERT_TRUE(put_string(own(file), "NAVDATA", "active_cycle", "xvk200304"));
    ASSERT_TRUE(put_string(own(file), "OTHER", "A", "1"));
    EXPECT_EQ(get("navcycle.ini"),
              "[NAVDATA]\r\nActive_Cycle=xvk200304\r\nNEXT_CYCLE=\r\n[OTHER]\r\nA=1\r\n");
    EXPECT_EQ(get_string(file, "NavData", "Next_Cycle"), "");
}

TEST_F(ProfileTest, WritesKeepOtherLinesAndAddAfterTheLastEntry) {
    put("a.ini", "; comment\n[A]\nX=1\n\n[B]\nY=2");
    const auto file = dir_ / "a.ini";
    ASSERT_TRUE(put_string(own(file), "A", "Z", "3"));
    EXPECT_EQ(get("a.ini"), "; comment\r\n[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n");
    const Profile p = Profile::parse(get("a.ini"));
    EXPECT_EQ(p.find("b", "y"), "2");
    EXPECT_FALSE(put_string(own(dir_ / "missing-folder" / "x.ini"), "A", "B", "C"));
}

// A rewrite goes through a new file renamed over the old one: the file number tells a write.
std::uintmax_t File_Number(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_ino) : 0;
}

TEST_F(ProfileTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    const auto file = dir_ / "XVK_FS.ini";
    ASSERT_TRUE(put_strings(own(file), "SYSTEM", {{"FS98_PATH", "/a"}, {"USER_PATH", "/docs"}}));
    EXPECT_EQ(get("XVK_FS.ini"), "[SYSTEM]\r\nFS98_PATH=/a\r\nUSER_PATH=/docs\r\n");
    const std::uintmax_t first = File_Number(file);
    ASSERT_NE(first, 0u);
    // The same values again, one by one or together: the file is not written.
    EXPECT_TRUE(put_string(own(file), "system", "fs98_path", "/a"));
    EXPECT_TRUE(put_strings(own(file), "SYSTEM", {{"FS98_PATH", "/a"}, {"USER_PATH", "/docs"}}));
    EXPECT_EQ(File_Number(file), first);
    // One value changed among unchanged ones: one write with every value.
    EXPECT_TRUE(put_strings(own(file), "SYSTEM", {{"FS98_PATH", "/a"}, {"USER_PATH", "/home"}}));
    EXPECT_NE(File_Number(file), first);
    EXPECT_EQ(get("XVK_FS.ini"), "[SYSTEM]\r\nFS98_PATH=/a\r\nUSER_PATH=/home\r\n");
    // A file with other line ends reads the same but is written as the suite writes it.
    put("lf.ini", "[A]\nX=1\n");
    EXPECT_TRUE(put_string(own(dir_ / "lf.ini"), "A", "X", "1"));
    EXPECT_EQ(get("lf.ini"), "[A]\r\nX=1\r\n");
}

// A settings file is a few kilobytes; one beyond the cap (or a pipe in its place) reads as
// missing and is never rewritten, so its bytes stay as they were.
TEST_F(ProfileTest, AFileBeyondTheCapOrNoFileReadsAsMissingAndIsNotWritten) {
    const std::string big = "[A]\r\nX=1\r\nNOTE=" + std::string(kMaxFileBytes, 'x') + "\r\n";
    put("big.ini", big);
    ASSERT_EQ(::mkfifo((dir_ / "pipe.ini").c_str(), 0600), 0);
    for (const char* name : {"big.ini", "pipe.ini"}) {
        SCOPED_TRACE(name);
        const auto file = dir_ / name;
        EXPECT_EQ(get_string(file, "A", "X", "none"), "none");
        EXPECT_FALSE(put_string(platform::fs::Place::in_own_folder(file), "A", "Y", "2"));
    }
    EXPECT_TRUE(too_large(dir_ / "big.ini"));
    EXPECT_TRUE(get("big.ini") == big);
    put("small.ini", "[A]\r\nX=1\r\n");
    EXPECT_FALSE(too_large(dir_ / "small.ini"));
    EXPECT_EQ(get_string(dir_ / "small.ini", "A", "X", "none"), "1");
}

} // namespace
} // namespace platform::profile

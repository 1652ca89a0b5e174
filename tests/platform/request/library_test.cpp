/*
 * Checks the settings a Library holds for its program: locale, version text, working folder, user
 * name and clock. Each test builds its own Library over a fresh temporary folder, which the
 * fixture deletes afterwards. The working folder also steers the Library's index handler, so the
 * first test sets it before it opens an index by a relative path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/request/library.h"

namespace platform::request {
namespace {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/travenor-request-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(LibraryTest, VersionLocaleAndWorkingFolder) {
    std::filesystem::create_directories(dir_ / "inst/NAVDB");
    Library lib{fs::Installation(dir_)};
    EXPECT_EQ(lib.set_locale("C"), 0);
    EXPECT_EQ(lib.locale(), "C");
    // The length 16 takes in the 15 characters and the NUL; the text read back ends before that
    // NUL.
    EXPECT_EQ(lib.set_program_version(std::string("XVK_DSET V1.3.1\0", 16)), 0);
    EXPECT_EQ(lib.program_version(), "XVK_DSET V1.3.1");

    EXPECT_LT(lib.set_working_folder((dir_ / "missing").string()), 0);
    EXPECT_EQ(lib.working_folder().root(), dir_);                   // unchanged after a failure
    EXPECT_EQ(lib.set_working_folder((dir_ / "INST").string()), 0); // found without case
    EXPECT_EQ(lib.working_folder().root(), dir_ / "inst");

    // Relative index paths are taken under the working folder.
    IndexHandler& ix = lib.index();
    ix.open(0, "navdb\\nav.ind");
    ix.empty(0);
    ix.insert(0, "K", 1);
    // The changed index reaches the disk on close, so the file is looked for only afterwards.
    EXPECT_EQ(ix.close(0), 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "inst/NAVDB/nav.ind"));
}

TEST_F(LibraryTest, SystemInformationBuffers) {
    Library lib{fs::Installation(dir_)};
    EXPECT_FALSE(lib.user_name().empty()); // the system account
    std::string a(256, ' '), b(256, ' '), c(256, ' ');
    lib.set_user_name("Pilot Name");
    lib.get_system_info(a, b, c);
    for (const std::string* buf : {&a, &b, &c}) {
        EXPECT_EQ(buf->size(), 256u);
        EXPECT_NE(buf->find('\0'), std::string::npos);
    }
    EXPECT_EQ(b.substr(0, 11), std::string("Pilot Name") + '\0');
    EXPECT_EQ(lib.user_name(), "Pilot Name");

    lib.set_user_name(""); // a second text that begins with NUL
    lib.get_system_info(a, b, c);
    EXPECT_EQ(b[0], '\0');
    // 300 characters are cut to 255, which leaves the last of the 256 bytes for the NUL.
    lib.set_user_name(std::string(300, 'U'));
    lib.get_system_info(a, b, c);
    EXPECT_EQ(b.substr(0, 255), std::string(255, 'U'));
    EXPECT_EQ(b[255], '\0');
}

TEST_F(LibraryTest, UtcSecondsAre64Bit) {
    Library lib{fs::Installation(dir_)};
    const std::int64_t now = system_utc_seconds();
    EXPECT_GT(now, 1700000000); // after 2023
    EXPECT_LE(lib.utc_seconds() - now, 5);
    lib.set_clock([] { return std::int64_t{4102444800}; }); // 2100-01-01, past the 32-bit end
    EXPECT_EQ(lib.utc_seconds(), 4102444800);
}

} // namespace
} // namespace platform::request

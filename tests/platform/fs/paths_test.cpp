#include "tests/platform/fs/fs_fixture.h"

#include <cstring>
#include <optional>

#include "platform/fs/listing_cache.h"
#include "platform/fs/paths.h"

namespace platform::fs {
namespace {

using PathsTest = testing::TempFolder;

TEST_F(PathsTest, ResolvesComponentsWithoutRegardToCase) {
    put("NAVDB/apt.dat", "x");
    put("NAVDB/xvk200303/Cycle.inf", "x");
    put("Flplan/Outfiles/old.txt", "x");
    put("XVK_DSET", "#!/bin/sh\n");
    put("ORTELIA/ortelia", "#!/bin/sh\n");
    const Installation inst(dir_);
    struct Case {
        std::string suite;
        std::filesystem::path native;
    };
    const Case cases[] = {
        {"navdb\\APT.DAT", dir_ / "NAVDB/apt.dat"},
        {"\\NAVDB\\apt.dat", dir_ / "NAVDB/apt.dat"},
        {inst.folder() + "\\navdb\\Apt.Dat", dir_ / "NAVDB/apt.dat"},
        {inst.folder() + "/NavDB/apt.dat", dir_ / "NAVDB/apt.dat"},
        {"NAVDB\\XVK200303\\cycle.INF", dir_ / "NAVDB/xvk200303/Cycle.inf"},
        // A new file takes the name as spelled, under the existing folders as they are spelled.
        {"navdb\\UAPT.DAT", dir_ / "NAVDB/UAPT.DAT"},
        {"flplan\\outfiles\\New\\A.txt", dir_ / "Flplan/Outfiles/New/A.txt"},
        // A program file "NAME.exe" is the executable NAME.
        {"XVK_DSET.exe", dir_ / "XVK_DSET"},
        {"\\ORTELIA\\ortelia.exe", dir_ / "ORTELIA/ortelia"},
        {"XVK_NDED.exe", dir_ / "XVK_NDED.exe"},
        // ".." never climbs above the installation folder.
        {"..\\..\\etc\\passwd", dir_ / "etc/passwd"},
        {"NAVDB\\..\\navdb\\.\\apt.dat", dir_ / "NAVDB/apt.dat"},
        {"", dir_},
    };
    for (const auto& c : cases) EXPECT_EQ(inst.resolve(c.suite), c.native) << c.suite;
}

// A read opens a file spelt as on disk at once and looks any other up first: either way it
// reads what the file the lookup finds holds, and fails where that fails.
TEST_F(PathsTest, ReadsFindTheFileTheLookupFinds) {
    put("NAVDB/apt.dat", "apt\r\n");
    put("NAVDB/CRT/EU.CRT", "eu\r\n");
    put("XVK_DSET", "prog\r\n");
    put("XVK_DSET.exe", "exe\r\n");
    put("TOOL", "tool\r\n");
    put("drive/Aplc.exe", "ours\r\n");
    put("C:/APLC.exe", "decoy\r\n");
    std::filesystem::create_directories(dir_ / "Flplan/Reports/Company.OS");
    Installation inst(dir_);
    const struct {
        std::string suite;
        const char* data; // nullptr where the read fails
    } cases[] = {
        {"NAVDB\\CRT\\EU.CRT", "eu\r\n"},
        {"navdb\\crt\\eu.crt", "eu\r\n"},
        {"\\NAVDB\\apt.dat", "apt\r\n"},
        {inst.folder() + "\\NAVDB\\apt.dat", "apt\r\n"},
        {inst.folder() + "/navdb/APT.DAT", "apt\r\n"},
        {"NAVDB\\..\\NAVDB\\.\\apt.dat", "apt\r\n"},
        {"XVK_DSET.exe", "exe\r\n"},
        {"TOOL.exe", "tool\r\n"},
        {"NAVDB\\CRT\\US.CRT", nullptr},
        {"Flplan\\Reports\\Company.OS", nullptr}, // a folder
        {"C:\\APLC.exe", nullptr},                // no drive folder set
        {"", nullptr},
    };
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) inst.drive_c(dir_ / "drive");
        // The last pass in a hold, which keeps what it read.
        std::optional<Installation::Hold> hold;
        if (pass == 2) hold.emplace(inst);
        for (const auto& c : cases) {
            const bool drive = c.suite.rfind("C:", 0) == 0;
            const char* want = drive && pass > 0 ? "ours\r\n" : c.data;
            std::string data = "stale";
            EXPECT_EQ(inst.read_file(c.suite, data), want != nullptr) << c.suite << pass;
            EXPECT_EQ(data, want ? want : "") << c.suite << pass;
            const auto lines = inst.read_lines(c.suite);
            ASSERT_EQ(lines.has_value(), want != nullptr) << c.suite << pass;
            if (lines) {
                EXPECT_EQ(lines->lines.front(), std::string(want, 0, std::strlen(want) - 2));
            }
            std::string direct;
            EXPECT_EQ(inst.place(c.suite).read(direct), want != nullptr) << c.suite << pass;
            EXPECT_EQ(direct, want ? want : "") << c.suite << pass;
        }
    }
}

TEST_F(PathsTest, FolderTextAndAbsolutePaths) {
    put("Sim/FS9.exe", "x");
    const Installation inst(dir_ / "sub/..");
    EXPECT_EQ(inst.root(), dir_);
    EXPECT_EQ(inst.folder(), dir_.string());
    // An absolute path outside the installation folder is resolved from the root.
    const std::string outside = dir_.string() + "/sim\\fs9.EXE";
    const Installation other(dir_ / "Other");
    EXPECT_EQ(other.resolve(outside), dir_ / "Sim/FS9.exe");
}

TEST_F(PathsTest, NamesFromOutsideStayInTheirFolder) {
    put("Aircraft/B744-ABC-XYZ/main.dat", "x");
    const Installation inst(dir_);
    EXPECT_EQ(inst.resolve_inside("Aircraft", "b744-abc-xyz\\MAIN.DAT"),
              dir_ / "Aircraft/B744-ABC-XYZ/main.dat");
    EXPECT_EQ(inst.resolve_inside("Aircraft", "\\sub\\x.dat"), dir_ / "Aircraft/sub/x.dat");
    EXPECT_FALSE(inst.resolve_inside("Aircraft", "..\\XVK.INI"));
    EXPECT_FALSE(inst.resolve_inside("Aircraft", "a\\..\\..\\b"));
    EXPECT_FALSE(inst.resolve_inside("Aircraft", "/etc/passwd"));
    EXPECT_FALSE(inst.resolve_inside("Aircraft", "C:\\x"));

    EXPECT_TRUE(is_plain_name("EGLL.ADR"));
    for (const char* bad : {"", ".", "..", "a\\b", "a/b", "c:x"}) EXPECT_FALSE(is_plain_name(bad));
    EXPECT_FALSE(is_plain_name(std::string("a\0b", 3)));
}

TEST_F(PathsTest, CodePageNamesLiveAsUtf8OnDisk) {
    const Installation inst(dir_);
    ASSERT_TRUE(inst.make_folder("Flplan"));
    ASSERT_TRUE(inst.write_file_atomic("Flplan\\M\xFCnchen.txt", "x")); // u umlaut
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Flplan/M\xC3\xBCnchen.txt"));
    EXPECT_TRUE(inst.file_exists("FLPLAN\\M\xDCNCHEN.TXT"));
    EXPECT_EQ(inst.list("flplan"), (std::vector<std::string>{"M\xFCnchen.txt"}));
}

} // namespace
} // namespace platform::fs

namespace platform::fs {
namespace {

using ListingCacheTest = testing::TempFolder;

// The cache finds what a resolve without it finds, and names added to it as they will be.
TEST_F(ListingCacheTest, ResolvesAsTheInstallationDoes) {
    put("NAVDB/apt.dat", "x");
    put("NAVDB/Apt.Dat", "x"); // the first in byte order wins
    put("Flplan/Outfiles/old.txt", "x");
    put("XVK_DSET", "#!/bin/sh\n");
    put("caf\xc3\xa9/menu.txt", "x");
    const Installation inst(dir_);
    ListingCache cache(inst);
    for (const char* p : {"navdb\\APT.DAT", "\\NAVDB\\apt.dat", "NAVDB\\Apt.Dat", "navdb\\UAPT.DAT",
                          "flplan\\outfiles\\New\\A.txt", "XVK_DSET.exe", "XVK_NDED.exe",
                          "NAVDB\\.\\apt.dat", "CAF\xc9\\MENU.TXT", "\\", ""})
        EXPECT_EQ(cache.resolve_inside(p), inst.resolve_inside("", p)) << p;
    for (const char* p : {"..\\x", "NAVDB\\..\\..\\x", "C:\\x", "/etc/passwd"})
        EXPECT_FALSE(cache.resolve_inside(p)) << p;
    // Added names stand as if made: a folder not made yet, and a file in it.
    cache.added(dir_ / "Flplan", "New");
    cache.added(dir_ / "Flplan" / "New", "A.txt");
    EXPECT_EQ(cache.resolve_inside("FLPLAN\\NEW\\a.TXT"), dir_ / "Flplan/New/A.txt");
}

using DriveCTest = testing::TempFolder;

// Paths on drive C: never fall into a folder "C:" of the installation; they lie under the
// drive-root folder when one is set, and nowhere when none is.
TEST_F(DriveCTest, PathsOnDriveCResolveUnderTheDriveRootFolder) {
    put("inst/C:/APLC.exe", "decoy");
    put("drive/Aplc.exe", "ours");
    Installation inst(dir_ / "inst");
    EXPECT_FALSE(inst.file_exists("C:\\APLC.exe"));
    EXPECT_FALSE(inst.exists("C:\\"));
    EXPECT_FALSE(inst.write_file_atomic("C:\\tmp.apl", "x"));
    EXPECT_FALSE(inst.make_folder("C:\\TMP"));
    EXPECT_FALSE(inst.delete_file("C:\\APLC.exe"));
    EXPECT_EQ(get("inst/C:/APLC.exe"), "decoy");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / ".tmp.apl"));

    inst.drive_c(dir_ / "drive");
    EXPECT_EQ(inst.resolve("C:\\APLC.exe"), dir_ / "drive/Aplc.exe");
    EXPECT_EQ(inst.resolve("c:\\sub\\x.txt"), dir_ / "drive/sub/x.txt");
    EXPECT_EQ(inst.resolve("C:\\..\\..\\etc\\passwd"), dir_ / "drive/etc/passwd");
    EXPECT_TRUE(inst.file_exists("C:\\APLC.exe"));
    EXPECT_TRUE(inst.write_file_atomic("C:\\tmp.apl", "x"));
    EXPECT_EQ(get("drive/tmp.apl"), "x");
    EXPECT_TRUE(inst.delete_file("C:\\tmp.apl"));
    // Other paths are not touched by the rule.
    EXPECT_EQ(inst.resolve("Cx\\a"), dir_ / "inst/Cx/a");
}

} // namespace
} // namespace platform::fs

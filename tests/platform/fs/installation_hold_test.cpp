// An installation hold keeps what it looked at as first seen; a change the door makes drops it,
// and outside a hold, or in the next one, the disk is read as it is.
#include "tests/platform/fs/fs_fixture.h"

#include "platform/fs/paths.h"

namespace platform::fs {
namespace {

using InstallationHoldTest = testing::TempFolder;

std::string First_Line(const Installation& inst, std::string_view p) {
    const auto lines = inst.read_lines(p);
    return lines && !lines->lines.empty() ? lines->lines.front() : std::string("<none>");
}

TEST_F(InstallationHoldTest, AHoldKeepsWhatItReadAndTheNextOneReadsAgain) {
    put("Flplan/Reports/END.CFG", "one\r\n");
    const Installation inst(dir_);
    {
        const Installation::Hold hold(inst);
        EXPECT_EQ(First_Line(inst, "flplan\\reports\\end.cfg"), "one");
        EXPECT_TRUE(inst.file_exists("Flplan\\Reports\\END.CFG"));
        // Another program changes the file and adds one: the hold goes on with what it saw.
        put("Flplan/Reports/END.CFG", "two\r\n");
        put("Flplan/Reports/NEW.CFG", "new\r\n");
        EXPECT_EQ(First_Line(inst, "flplan\\reports\\end.cfg"), "one");
        std::string data;
        ASSERT_TRUE(inst.read_file("Flplan\\Reports\\END.CFG", data));
        EXPECT_EQ(data, "two\r\n"); // the whole file was not read yet in this hold
        EXPECT_EQ(inst.list("Flplan\\Reports", "*.CFG").size(), 2u);
        {
            const Installation::Hold inner(inst); // a nested hold changes nothing
            EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "one");
        }
        EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "one");
    }
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "two");
    const Installation::Hold hold(inst);
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "two");
}

TEST_F(InstallationHoldTest, AChangeThroughTheDoorIsSeenAtOnce) {
    put("Flplan/Reports/END.CFG", "one\r\n");
    const Installation inst(dir_);
    const Installation::Hold hold(inst);
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "one");
    EXPECT_FALSE(inst.file_exists("Flplan\\Reports\\OUT.TXT"));
    EXPECT_EQ(inst.list("Flplan\\Reports").size(), 1u);

    ASSERT_TRUE(inst.write_file_atomic("Flplan\\Reports\\END.CFG", "two\r\n"));
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "two");
    ASSERT_TRUE(inst.place("Flplan\\Reports\\OUT.TXT").write_atomic("x"));
    EXPECT_TRUE(inst.file_exists("Flplan\\Reports\\OUT.TXT"));
    EXPECT_EQ(inst.list("Flplan\\Reports").size(), 2u);
    ASSERT_TRUE(inst.delete_file("Flplan\\Reports\\END.CFG"));
    EXPECT_FALSE(inst.file_exists("Flplan\\Reports\\END.CFG"));
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "<none>");
}

TEST_F(InstallationHoldTest, AFileNotFoundIsLookedForAgain) {
    const Installation inst(dir_);
    const Installation::Hold hold(inst);
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "<none>");
    put("Flplan/Reports/END.CFG", "one\r\n");
    // A read that failed is not kept: the file is read once it is there.
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "one");
}

// Names looked for in other letters than the disk's, found and missed in one folder: each as it
// stands; a name the door writes during the hold is found at once in any letters.
TEST_F(InstallationHoldTest, NamesInOtherLettersAreFoundInAHeldFolder) {
    put("Weather/UWX/20261215.12u", "a");
    put("Weather/UWX/Manual.uwb", "b");
    const Installation inst(dir_);
    const Installation::Hold hold(inst);
    const struct {
        const char* name;
        const char* native; // "" where there is none
    } cases[] = {
        {"20261215.12U", "20261215.12u"}, {"20261215.18U", ""}, {"MANUAL.UWB", "Manual.uwb"},
        {"manual.UWB", "Manual.uwb"},     {"20261215.06U", ""}, {"20261215.12u", "20261215.12u"}};
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const std::string p = std::string("Weather\\UWX\\") + c.name;
            EXPECT_EQ(inst.file_exists(p), *c.native != '\0') << c.name;
            if (*c.native) {
                EXPECT_EQ(inst.resolve(p), dir_ / "Weather/UWX" / c.native) << c.name;
            }
        }
    ASSERT_TRUE(inst.place_of(dir_ / "Weather/UWX/20261215.18u").write_atomic("c"));
    EXPECT_TRUE(inst.file_exists("Weather\\UWX\\20261215.18U"));
    EXPECT_EQ(inst.resolve("Weather\\UWX\\20261215.18U"), dir_ / "Weather/UWX/20261215.18u");
}

TEST_F(InstallationHoldTest, OutsideAHoldEveryLookReadsTheDisk) {
    put("Flplan/Reports/END.CFG", "one\r\n");
    const Installation inst(dir_);
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "one");
    put("Flplan/Reports/END.CFG", "two\r\n");
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "two");
    std::filesystem::remove(dir_ / "Flplan/Reports/END.CFG");
    put("Flplan/Reports/end.cfg", "three\r\n");
    EXPECT_EQ(inst.resolve("Flplan\\Reports\\END.CFG"), dir_ / "Flplan/Reports/end.cfg");
    EXPECT_EQ(First_Line(inst, "Flplan\\Reports\\END.CFG"), "three");
}

} // namespace
} // namespace platform::fs

// The folder scanner: names in ascending order without regard to case, patterns, folders
// matched without regard to case, refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/ui/file_list.h"

namespace {

namespace fs = std::filesystem;

// Builds a small tree whose names mix upper and lower case, so that an order or a match that minds
// case gives a different result.
struct FolderScanner : ::testing::Test {
    fs::path root;
    void SetUp() override {
        // The test's name is part of the folder's name, so that tests do not share a folder.
        root = fs::temp_directory_path() /
               ("ui_scan_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left the folder behind, and its files would add rows to
        // the lists.
        fs::remove_all(root);
        fs::create_directories(root / "Weather" / "UWX");
        fs::create_directories(root / "Aircraft" / "B744");
        for (const char* n : {"UWX_2026.12.15", "uwx_2026.12.14", "UWX_2025.01.01", "notes.txt"})
            std::ofstream(root / "Weather" / "UWX" / n) << "x";
        for (const char* n : {"b744.AIR", "A320.air", "md11.Air", "A320.prf"})
            std::ofstream(root / "Aircraft" / n) << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    std::vector<std::string> names(const ui::FileListBox& f) {
        std::vector<std::string> out;
        for (int i = 0; i < f.ListCount(); ++i) out.push_back(f.List(i));
        return out;
    }
};

TEST_F(FolderScanner, ListsMatchingNamesInAscendingOrderWithoutRegardToCase) {
    struct Case {
        std::string folder, pattern;
        std::vector<std::string> expected;
    };
    // By bytes uwx_2026.12.14 would come after both capital names; without regard to case it goes
    // between them. A folder that does not exist gives an empty list.
    const std::vector<Case> cases = {
        {"\\Aircraft", "*.AIR", {"A320.air", "b744.AIR", "md11.Air"}},
        {"\\AIRCRAFT", "a320.*", {"A320.air", "A320.prf"}},
        {"\\weather\\uwx", "UWX_*", {"UWX_2025.01.01", "uwx_2026.12.14", "UWX_2026.12.15"}},
        {"\\Weather\\UWX", "*.txt;*.AIR", {"notes.txt"}},
        {"\\Weather\\UWX", "UWX_2026.12.1?", {"uwx_2026.12.14", "UWX_2026.12.15"}},
        {"\\Missing", "*.*", {}},
    };
    for (const Case& c : cases) {
        ui::FileListBox f;
        f.Path(root.string() + c.folder);
        f.Pattern(c.pattern);
        EXPECT_EQ(names(f), c.expected) << c.folder << " " << c.pattern;
    }
}

TEST_F(FolderScanner, RefreshSeesNewFilesAndTheLastDatedNameIsTheNewest) {
    ui::FileListBox f;
    // Pattern and Refresh come before any Path here, and the listing set up afterwards must still
    // work.
    f.Pattern("");
    f.Refresh();
    f.Path(root.string() + "\\Weather\\UWX");
    f.Pattern("UWX_*");
    ASSERT_EQ(f.ListCount(), 3);
    std::ofstream(root / "Weather" / "UWX" / "UWX_2026.12.16") << "x";
    EXPECT_EQ(f.ListCount(), 3) << "the list changes only with a refresh";
    f.Refresh();
    ASSERT_EQ(f.ListCount(), 4);
    // With the date written year first, the order of names is the order of dates.
    EXPECT_EQ(f.List(f.ListCount() - 1), "UWX_2026.12.16");
}

TEST_F(FolderScanner, FolderListGivesSubFoldersByFullPath) {
    ui::DirListBox d;
    fs::create_directories(root / "Aircraft" / "a320");
    d.Path(root.string() + "\\Aircraft");
    // The files in Aircraft are not counted. By bytes B744 would come first, as a capital B sorts
    // before a small a.
    ASSERT_EQ(d.ListCount(), 2);
    EXPECT_EQ(d.List(0), root.string() + "\\Aircraft\\a320");
    EXPECT_EQ(d.List(1), root.string() + "\\Aircraft\\B744");
}

// Above its sub-folders a folder list keeps the folders of its path, from the top down to the
// path itself, each spelt as the path spells it: List(-1) is the path, List(-levels()) the top.
TEST(FolderList, KeepsThePathsFoldersAboveItsRows) {
    struct Case {
        std::string path;
        std::vector<std::string> folders; // top first
    };
    const std::vector<Case> cases = {
        {"/data\\Flights/myflts", {"/", "/data", "/data\\Flights", "/data\\Flights/myflts"}},
        {"\\data\\Flights\\", {"\\", "\\data", "\\data\\Flights\\"}},
        {"Flplan\\Outfiles", {"Flplan", "Flplan\\Outfiles"}},
        {"/", {"/"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        ui::DirListBox d;
        d.Path(c.path);
        const int n = static_cast<int>(c.folders.size());
        ASSERT_EQ(d.levels(), n) << c.path;
        // k - n runs from -n, the top, to -1, the path itself. For the second path n is 3:
        // List(-3) is the lone backslash, and List(-1) keeps the backslash at its end.
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(d.List(k - n), c.folders[static_cast<std::size_t>(k)]) << c.path << " " << k;
        EXPECT_EQ(d.List(-n - 1), "") << c.path;
        EXPECT_EQ(d.ListIndex(), -1) << c.path;
        // Every folder of the path can be highlighted, nothing above the top.
        d.ListIndex(-n - 1);
        EXPECT_EQ(d.ListIndex(), -1) << c.path;
        // With one folder -n is -1, the row highlighted already; with none it is 0, which is no
        // folder of the path.
        if (n > 1) {
            d.ListIndex(-n);
            EXPECT_EQ(d.ListIndex(), -n) << c.path;
        }
    }
}

TEST_F(FolderScanner, ADoubleClickOpensTheHighlightedFolderUpOrDown) {
    ui::DirListBox d;
    const std::string aircraft = root.string() + "\\Aircraft";
    d.Path(aircraft);
    std::vector<std::string> changes, dbl_paths;
    d.on_change = [&] { changes.push_back(d.Path()); };
    d.on_dbl_click = [&] { dbl_paths.push_back(d.Path()); };
    d.user_dbl_click(); // the folder shown: nothing to open
    EXPECT_TRUE(changes.empty());
    // -1 is the folder shown, so -2 is the one above it.
    d.user_choose(-2);
    EXPECT_EQ(d.List(d.ListIndex()), root.string());
    d.user_dbl_click();
    ASSERT_EQ(d.Path(), root.string());
    // Opening a folder puts the highlight back on the folder now shown.
    EXPECT_EQ(d.ListIndex(), -1);
    ASSERT_EQ(d.ListCount(), 2);
    EXPECT_EQ(d.List(0), aircraft);
    d.user_choose(0);
    d.user_dbl_click();
    EXPECT_EQ(d.Path(), aircraft);
    // Two changes but three double clicks: the first one opened nothing, yet its DblClick still
    // ran.
    EXPECT_EQ(changes, (std::vector<std::string>{root.string(), aircraft}));
    EXPECT_EQ(dbl_paths, (std::vector<std::string>{aircraft, root.string(), aircraft}))
        << "DblClick runs after the folder opened";
    d.Enabled(false);
    d.user_choose(-2);
    // Set from code because a disabled list does not follow the user; this gives the double click
    // a folder it could open.
    d.ListIndex(-2);
    d.user_dbl_click();
    EXPECT_EQ(d.Path(), aircraft) << "a disabled list takes no double click";
}

// The programs give the scanners suite text made from the installation, never a native path:
// any folder name the system allows must be found, whether the code page holds its letters
// (é), cannot hold them (Cyrillic), or the name is not UTF-8 at all.
TEST_F(FolderScanner, InstallationsOfAnyFolderNameAreScanned) {
    for (const std::string name :
         {"inst_\xC3\xA9", "\xD0\xB8\xD0\xBD\xD1\x81\xD1\x82", "inst_\xE9"}) {
        const fs::path folder = root / "installs" / name;
        fs::create_directories(folder / "Weather" / "UWX");
        std::ofstream(folder / "Weather" / "UWX" / "20261215.12U") << "x";
        const platform::fs::Installation inst(folder);
        ui::FileListBox f;
        f.Path(inst.suite_path("Weather\\UWX"));
        // Each question mark stands for one character, so the ending has three characters, the
        // last a U.
        f.Pattern("*.??U");
        EXPECT_EQ(names(f), std::vector<std::string>{"20261215.12U"}) << f.Path();
        ui::DirListBox d;
        d.Path(inst.suite_path("\\"));
        EXPECT_EQ(d.ListCount(), 1) << d.Path();
        // The text spells uwx in small letters; the path found has the spelling on disk.
        EXPECT_EQ(fs::path(ui::resolve_path(inst.suite_path("Weather\\uwx\\20261215.12U"))),
                  folder / "Weather" / "UWX" / "20261215.12U");
        fs::remove_all(root / "installs");
    }
}

TEST(Pattern, WildCardsIgnoreCase) {
    EXPECT_TRUE(ui::matches_pattern("EGLL.ALT", "*.alt"));
    EXPECT_TRUE(ui::matches_pattern("abc", "A?C"));
    // The pattern has to cover the whole name: a?c is used up at abc and the d is left over.
    EXPECT_FALSE(ui::matches_pattern("abcd", "a?c"));
    EXPECT_TRUE(ui::matches_pattern("x.dat", "*.txt;*.DAT"));
}

} // namespace

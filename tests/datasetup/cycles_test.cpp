/*
 * Checks how navigation cycles are listed, activated and removed through the window's controls, on
 * real files in a temporary installation. The fixture lays out two cycle folders whose files
 * differ in their fill character, so the bytes found in NAVDB after a click tell which cycle was
 * copied. A test arranges its files first and then calls start(), because the list, the selection
 * and the buttons come from what is on disk at that time. Results are read back from the files,
 * from the controls, and from the boxes and events the host has recorded.
 */
#include "dataset_fixture.h"

#include "datasetup/cycle_copy.h"

namespace datasetup_test {
namespace {

// The width does not count the line end: records('3', 2, 190) is 2 * 192 = 384 bytes.
std::string records(char c, int count, int width) {
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string(width, c) + "\r\n";
    return s;
}

struct Cycles : DataSet {
    void SetUp() override {
        DataSet::SetUp();
        put("NAVDB/navcycle.ini", "[NAVDATA]\r\nActive_Cycle=xvk200303\r\n");
        for (const char* id : {"200303", "200304"}) {
            const std::string dir = std::string("NAVDB/xvk") + id + "/";
            // id[5] is the last digit of the cycle, so 200303 is filled with '3' and 200304 with
            // '4'. apt.dat holds 'A' in both and cannot tell them apart.
            put(dir + "nav.dat", records(id[5], 3, 160));
            put(dir + "awy.dat", records(id[5], 2, 190));
            put(dir + "apt.dat", records('A', 1, 160));
            put(dir + "Cycle.inf", std::string(id) + "\r\n");
        }
        // NAVDB starts as a plain copy of 200303, in step with navcycle.ini and without direct
        // segments.
        put("NAVDB/nav.dat", records('3', 3, 160));
        put("NAVDB/awy.dat", records('3', 2, 190));
        put("NAVDB/apt.dat", records('A', 1, 160));
        put("NAVDB/Cycle.inf", "200303\r\n");
        // Both index files exist beforehand so that a test can see activation delete them.
        put("NAVDB/map.ind", "index");
        put("NAVDB/unav.ind", "user index");
        // A short line and a long one: both go in as whole records.
        put("dct/dctnav.dat", "DCT POINT\r\n" + std::string(200, 'L') + "\r\n");
        put("dct/dctawy.dat", "DCT SEGMENT\r\n");
        put("XVK_NAVIND", "program file");
    }
    std::string active_line() { return datasetup_test::slurp(root / "NAVDB/navcycle.ini"); }
    // Picks a line by its exact text, capitals included, the way a user would. A name that is not
    // listed fails the test and leaves the selection as it was.
    void choose(const std::string& name) {
        for (int i = 0; i < f().Lst_Cycles.ListCount(); ++i)
            if (f().Lst_Cycles.List(i) == name) return f().Lst_Cycles.user_choose(i);
        ADD_FAILURE() << name << " not listed";
    }
    std::vector<std::string> listed() {
        std::vector<std::string> v;
        for (int i = 0; i < f().Lst_Cycles.ListCount(); ++i) v.push_back(f().Lst_Cycles.List(i));
        return v;
    }
    // A nav record is 160 wide: the 9 characters of DCT POINT get 151 blanks, and the line of 200
    // L is cut to 160.
    std::string nav_direct() const {
        return "DCT POINT" + std::string(151, ' ') + "\r\n" + std::string(160, 'L') + "\r\n";
    }
    // An awy record is 190 wide: 11 characters and 179 blanks.
    std::string awy_direct() const { return "DCT SEGMENT" + std::string(179, ' ') + "\r\n"; }
};

// CRT must stay out of the list. The expected order ignores case: in byte order XVK200306 would
// come before xvk12.
TEST_F(Cycles, ListsCycleFoldersAndSelectsTheActiveOne) {
    fsys::create_directories(root / "NAVDB/xvk2003051extra");
    fsys::create_directories(root / "NAVDB/xvk12");
    fsys::create_directories(root / "NAVDB/XVK200306");
    fsys::create_directories(root / "NAVDB/CRT");
    struct Case {
        const char* active;
        int selected;
    } cases[] = {
        {"", -1}, // before the first set-up
        {"xvk200304", 2},
        {"xvk200305", 3},  // a longer folder name is listed with its first nine characters
        {"xvk12", 0},      // a shorter one with the characters it has
        {"xvk200306", -1}, // capitals match only when written the same way
        {"XVK200306", 4},
    };
    for (const Case& c : cases) {
        put("NAVDB/navcycle.ini", std::string("[NAVDATA]\r\nActive_Cycle=") + c.active + "\r\n");
        // start() makes a program only when none is held, so without this reset the old one would
        // just be started a second time.
        program.reset();
        start();
        EXPECT_EQ(listed(), (std::vector<std::string>{"xvk12", "xvk200303", "xvk200304",
                                                      "xvk200305", "XVK200306"}));
        EXPECT_EQ(f().Lst_Cycles.ListIndex(), c.selected) << c.active;
        // Both buttons are off in each case: either the selected line is the active cycle or no
        // line is selected.
        EXPECT_FALSE(f().Cmd_Activate.Enabled()) << c.active;
        EXPECT_FALSE(f().Cmd_Delete.Enabled()) << c.active;
    }
    // A damaged settings file reads by the settings rules: no key, nothing selected.
    put("NAVDB/navcycle.ini", std::string("\xff\x00[NAVDATA\r\nActive_Cycle", 24));
    program.reset();
    start();
    EXPECT_EQ(f().Lst_Cycles.ListIndex(), -1);
}

TEST_F(Cycles, ButtonsFollowTheSelectedLine) {
    start();
    EXPECT_EQ(listed(), (std::vector<std::string>{"xvk200303", "xvk200304"}));
    EXPECT_EQ(f().Lst_Cycles.ListIndex(), 0);
    choose("xvk200304");
    EXPECT_TRUE(f().Cmd_Activate.Enabled());
    EXPECT_TRUE(f().Cmd_Delete.Enabled());
    choose("xvk200303");
    EXPECT_FALSE(f().Cmd_Activate.Enabled());
    EXPECT_FALSE(f().Cmd_Delete.Enabled());
    // The only cycle cannot be removed, even when it is not the active one.
    fsys::remove_all(root / "NAVDB/xvk200304");
    put("NAVDB/navcycle.ini", "[NAVDATA]\r\nActive_Cycle=\r\n");
    program.reset();
    start();
    choose("xvk200303");
    EXPECT_TRUE(f().Cmd_Activate.Enabled());
    EXPECT_FALSE(f().Cmd_Delete.Enabled());
}

TEST_F(Cycles, ActivationCopiesAppendsDirectSegmentsAndStartsTheIndexBuilder) {
    start();
    choose("xvk200304");
    f().Cmd_Activate.user_click();
    // Three copied records and two direct ones, 5 * 162 = 810 bytes. The cycle's own records must
    // come first.
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), records('4', 3, 160) + nav_direct());
    EXPECT_EQ(slurp(root / "NAVDB/awy.dat"), records('4', 2, 190) + awy_direct());
    EXPECT_EQ(slurp(root / "NAVDB/apt.dat"), records('A', 1, 160));
    EXPECT_EQ(slurp(root / "NAVDB/Cycle.inf"), "200304\r\n");
    EXPECT_FALSE(fsys::exists(root / "NAVDB/map.ind"));
    EXPECT_FALSE(fsys::exists(root / "NAVDB/unav.ind"));
    EXPECT_NE(active_line().find("Active_Cycle=xvk200304\r\n"), std::string::npos);
    // back() also demands that no event is recorded after the start of the index builder.
    EXPECT_EQ(host.events().back(), "START XVK_NAVIND");
    EXPECT_EQ(f().Lbl_Title.Caption(), "Cycle xvk200304 activated !");
    EXPECT_FALSE(f().Cmd_Activate.Enabled());
    EXPECT_FALSE(f().Cmd_Delete.Enabled());
    EXPECT_EQ(host.mouse_pointer(), ui::vbDefault);
    EXPECT_TRUE(host.boxes().empty());
    for (const auto& e : fsys::directory_iterator(root / "NAVDB"))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left";

    // Back to 200303: its files exactly, no direct segments.
    choose("xvk200303");
    f().Cmd_Activate.user_click();
    // Equality also shows that the old file is replaced and not added to: nav.dat goes from five
    // records back to three.
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), slurp(root / "NAVDB/xvk200303/nav.dat"));
    EXPECT_EQ(slurp(root / "NAVDB/awy.dat"), slurp(root / "NAVDB/xvk200303/awy.dat"));
    EXPECT_NE(active_line().find("Active_Cycle=xvk200303\r\n"), std::string::npos);
}

TEST_F(Cycles, DirectSegmentsOnlyOntoCopiedFilesAndByTheCaseOfTheName) {
    // A cycle without awy.dat leaves the old awy.dat without a second set of segments.
    fsys::remove(root / "NAVDB/xvk200304/awy.dat");
    // The cycle 200303 written in capitals gets the segments.
    fsys::create_directories(root / "NAVDB/XVK200303");
    // This folder stands beside xvk200303, which needs a file system that tells capitals apart.
    // The fill 'C' shows that the right one of the two was copied.
    put("NAVDB/XVK200303/nav.dat", records('C', 1, 160));
    start();
    choose("xvk200304");
    f().Cmd_Activate.user_click();
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), records('4', 3, 160) + nav_direct());
    EXPECT_EQ(slurp(root / "NAVDB/awy.dat"), records('3', 2, 190));
    choose("XVK200303");
    f().Cmd_Activate.user_click();
    // The segments of the activation before must be gone: one record and one set of direct lines
    // remain.
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), records('C', 1, 160) + nav_direct());
    EXPECT_EQ(slurp(root / "NAVDB/awy.dat"), records('3', 2, 190));
}

TEST_F(Cycles, AFailedCopyChangesNothingAndSaysSo) {
    // A file of the cycle folder that cannot be read.
    put("NAVDB/xvk200304/zz.dat", "x");
    make_unreadable(root / "NAVDB/xvk200304/zz.dat");
    // Taken after zz.dat is made unreadable and before the program starts, so a later difference
    // comes from the program. zz.dat itself reads as empty in both snapshots.
    const auto before = snapshot(root / "NAVDB");
    start();
    choose("xvk200304");
    f().Cmd_Activate.user_click();
    // Covers the whole folder: no file of the new cycle, no changed Active_Cycle, no lost index
    // and no temporary file may remain after the failure.
    EXPECT_EQ(snapshot(root / "NAVDB"), before);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].title, "ACTIVATE CYCLE ..");
    EXPECT_NE(host.boxes()[0].text.find("zz.dat"), std::string::npos);
    EXPECT_NE(f().Lbl_Title.Caption().find("zz.dat"), std::string::npos);
    // rfind with position 0 finds a match at the start of the line only, so this means that no
    // event begins with START.
    for (const std::string& e : host.events()) EXPECT_EQ(e.rfind("START", 0), std::string::npos);
    EXPECT_TRUE(f().Cmd_Activate.Enabled()) << "the chosen cycle is still not the active one";
    EXPECT_EQ(host.mouse_pointer(), ui::vbDefault);
}

TEST_F(Cycles, RemoveAsksAndDeletesNothing) {
    start();
    choose("xvk200304");
    // Taken from the installation's root, so the comparison at the end covers the cycle folders
    // and everything beside them, after both answers.
    const auto before = snapshot(root);
    // The answer has to be queued before the click, because the box is opened and answered inside
    // it.
    host.queue_answer(ui::vbCancel);
    f().Cmd_Delete.user_click();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "Remove this Cycle and loose all data! Are you shure?   ");
    EXPECT_EQ(host.boxes()[0].title, "DELETE CYCLE");
    EXPECT_EQ(ui::message_buttons(host.boxes()[0].style), ui::vbOKCancel);
    EXPECT_EQ(ui::message_icon(host.boxes()[0].style), ui::vbQuestion);
    EXPECT_EQ(f().Lst_Cycles.ListIndex(), 1) << "Cancel keeps the list as it was";
    host.queue_answer(ui::vbOK);
    f().Cmd_Delete.user_click();
    EXPECT_EQ(listed(), (std::vector<std::string>{"xvk200303", "xvk200304"}));
    EXPECT_EQ(f().Lst_Cycles.ListIndex(), 0) << "rebuilt with the active cycle selected";
    EXPECT_EQ(snapshot(root), before);
}

TEST(CycleCopy, DirectSegmentLinesBecomeWholeRecords) {
    // The result has exactly the given width: short text is filled with blanks on the right, long
    // text loses its end, and empty text becomes a blank record.
    EXPECT_EQ(datasetup::whole_record("abc", 5), "abc  ");
    EXPECT_EQ(datasetup::whole_record("abcdefg", 5), "abcde");
    EXPECT_EQ(datasetup::whole_record("", 3), "   ");
}

} // namespace
} // namespace datasetup_test

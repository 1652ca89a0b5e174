/*
 * The tests run the whole index program against a temporary installation and a TestHost, which
 * stands in for the desktop and keeps the exit status and message boxes for checking. A run is a
 * single start() call that returns when the build is over. Progress is seen only through the
 * captions of the status label, which StatusRecorder collects while the build runs. The failure
 * cases share Failed_Build, which returns those captions, so each test needs only to prepare a
 * damaged folder and look at the last text.
 */
#include "fixture_db.h"
#include "navindex/frm_navind.h"
#include "navindex/program.h"
#include "platform/ui/observer.h"
#include "platform/ui/test_host.h"
#include "tests/shared/navdb/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace navindex {
namespace {

// Keeps each caption the status label takes, in order, since the label itself holds only the
// latest. The form must outlive the recorder, which refers to it.
struct StatusRecorder : ui::Observer {
    explicit StatusRecorder(Frm_NAVIND& f) : form(f) {}
    void property_changed(ui::Control& c, ui::Property what, int) override {
        // Changes of other controls and other properties arrive here too and are passed over.
        if (&c == &form.Lbl_Stat && what == ui::Property::Caption)
            shown.push_back(form.Lbl_Stat.Caption());
    }
    Frm_NAVIND& form;
    std::vector<std::string> shown;
};

TEST(NavindexProgram, BuildsEveryIndexShowingEachStepAndEndsByItself) {
    navdb_test::TempFolder tmp;
    navindex_test::write_fixture_db(tmp.path(), true);
    ui::TestHost host;
    auto program = make_program({tmp.path().string(), false, &host, {}});
    auto& p = static_cast<Program&>(*program);
    EXPECT_EQ(p.name(), "XVK_NAVIND");
    StatusRecorder rec(p.frm_navind());
    // Has to come before start(), which runs the build to its end; an observer added later would
    // miss every caption.
    p.frm_navind().add_observer(&rec);

    program->start();

    EXPECT_TRUE(program->finished());
    EXPECT_TRUE(host.ended());
    EXPECT_EQ(host.exit_status(), 0);
    // The form is already unloaded at this point, so the program ended without anyone closing a
    // window.
    EXPECT_FALSE(p.frm_navind().Loaded());
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_EQ(rec.shown,
              (std::vector<std::string>{"creating NAV Indices..", "creating FIR Index..",
                                        "Index Airport Procs..", "creating Airway Index..",
                                        "creating Airway-Waypoints..", "Indices done!"}));
    for (const char* f : {"nav.ind", "wpt.ind", "map.ind", "nat.ind", "fir.ind", "def.ind",
                          "awy.ind", "awpt.ind", "RTI.dat"})
        EXPECT_TRUE(std::filesystem::exists(tmp.path() / "NAVDB" / f)) << f;
    EXPECT_EQ(p.library().program_version(), "XVK_NAVIND V1.0.0");
    // The recorder is destroyed before the program, because it was declared after it, so the form
    // must let go of its pointer first.
    p.frm_navind().remove_observer(&rec);
}

TEST(NavindexProgram, WindowAsDesignedAndCentredAtLoad) {
    navdb_test::TempFolder tmp;
    ui::TestHost host;
    // The screen size must be set before Load, which works out the centred position from it.
    host.set_screen(12000, 9000);
    Program p({tmp.path().string(), false, &host, {}});
    auto& f = p.frm_navind();
    EXPECT_EQ(f.Caption(), "XVK NAV INDEX CREATOR");
    EXPECT_FALSE(f.ControlBox());
    EXPECT_FALSE(f.MinButton());
    EXPECT_FALSE(f.MaxButton());
    EXPECT_EQ(f.Lbl_Stat.Alignment(), ui::vbCenter);
    EXPECT_EQ(f.Lbl_Stat.Font().size, 9.75);
    EXPECT_TRUE(f.Lbl_Stat.Font().bold);
    f.Load();
    // The picture and the status label below it fill the client area, frame around it.
    const int width = ui::window_width_for(3735);
    // The client area is the picture's 3720 twips plus the label's 375, together 4095.
    const int height = ui::window_height_for(3720 + 375);
    EXPECT_EQ(f.Left(), (12000 - width) / 2);
    EXPECT_EQ(f.Top(), (9000 - height) / 2);
    EXPECT_EQ(f.Width(), width);
    EXPECT_EQ(f.Height(), height);
    EXPECT_EQ(f.Lbl_Stat.Top(), 3720);
    // Taking two borders and the caption off the window height gives the client height, so the
    // label ends exactly at its lower edge.
    EXPECT_EQ(f.Lbl_Stat.Top() + f.Lbl_Stat.Height(),
              f.Height() - 2 * ui::frame_border_twips - ui::frame_caption_twips);
    // Across the window the label has only to fit; it may end short of the right edge.
    EXPECT_LE(f.Lbl_Stat.Left() + f.Lbl_Stat.Width(), f.Width() - 2 * ui::frame_border_twips);
    f.Unload();
}

TEST(NavindexProgram, EmptyInstallationEndsAsFailed) {
    navdb_test::TempFolder tmp; // no NAVDB at all, no settings file: no installation
    ui::TestHost host;
    auto program = make_program({tmp.path().string(), false, &host, {}});
    program->start();
    EXPECT_TRUE(program->finished());
    EXPECT_EQ(host.exit_status(), 1);
    // The user is told once, in a box that names the folder, and the status label stays empty
    // because no build step began.
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text,
              "Incomplete Installation : File XVK.INI not found !   \r" + tmp.path().string());
    EXPECT_EQ(static_cast<Program&>(*program).frm_navind().Lbl_Stat.Caption(), "");
    // A refused start must leave nothing behind in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

// A build on the folder `root` that must end as failed: the texts its status label showed.
std::vector<std::string> Failed_Build(const std::filesystem::path& root) {
    ui::TestHost host;
    auto program = make_program({root.string(), false, &host, {}});
    auto& p = static_cast<Program&>(*program);
    StatusRecorder rec(p.frm_navind());
    p.frm_navind().add_observer(&rec);
    // The captions collected up to the failure are returned even if an expectation fails here, so
    // the caller can still compare them.
    program->start();
    EXPECT_TRUE(program->finished());
    EXPECT_EQ(host.exit_status(), 1);
    p.frm_navind().remove_observer(&rec);
    return rec.shown;
}

// An index that cannot be written (a folder stands in its place) is no index built: the status
// names it and the build ends as failed, the other indexes made.
TEST(NavindexProgram, AnIndexNotWrittenEndsAsFailedNamingIt) {
    navdb_test::TempFolder tmp;
    navindex_test::write_fixture_db(tmp.path(), false);
    const auto map = tmp.path() / "NAVDB" / "map.ind";
    // The inner folder makes map.ind a folder with content, which an ordinary file removal or
    // rename cannot replace.
    std::filesystem::create_directories(map / "inside");
    const std::vector<std::string> shown = Failed_Build(tmp.path());
    // Calling back() on an empty vector is undefined, so the test stops here if no caption was
    // shown.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "NAVDB\\map.ind could not be written..");
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "NAVDB" / "nav.ind"));
    EXPECT_TRUE(std::filesystem::is_directory(map / "inside"));
}

TEST(NavindexProgram, AMissingNavFileEndsAsFailedNamingIt) {
    navdb_test::TempFolder tmp;
    navindex_test::write_fixture_db(tmp.path(), false);
    std::filesystem::remove(tmp.path() / "NAVDB" / "nav.dat");
    const std::vector<std::string> shown = Failed_Build(tmp.path());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "nav.dat not found..");
    // Without nav.dat the build does not leave a map.ind either, unlike the case above, where the
    // other index is still made.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "NAVDB" / "map.ind"));
}

TEST(NavindexProgram, VersionText) {
    // The text ends in a NUL character that counts towards its length, so it is added as a char;
    // inside the literal it would be cut off.
    EXPECT_EQ(version_text(1, 2, 8000), std::string("XVK_NAVIND V1.2.8000") + '\0');
}

} // namespace
} // namespace navindex

/*
 * Checks the window itself: its state in normal and set-up mode, the files it needs at the start,
 * and how the process options switch the other controls. Whether XVK.CFG exists decides the mode,
 * so tests lay out the folder before the program is made. In set-up mode the work runs inside
 * start(), so the state during it is read from a hook on the host's events. The remaining tests
 * start in normal mode, use the controls as a user would, and read captions, boxes and the end of
 * the program.
 */
#include "dataset_fixture.h"

namespace datasetup_test {
namespace {

TEST_F(DataSet, StartsInNormalOrSetupModeByTheSetupFile) {
    struct Mode {
        bool setup_file;
        const char* caption;
        const char* status;
        // Expected states in this order: Enabled of Opt_Setup, Opt_IMP, Opt_EXP, Cmd_PROC and
        // Command3, then Value of Opt_Setup.
        bool setup, imp, exp, proc, done, setup_chosen;
    } modes[] = {
        {false, "XVK-DATA IMPORT-EXPORT TOOL", "", false, true, true, true, true, false},
        {true, "COMPLETING SETUP : EXTRACTING USER AND NAV DATA ...",
         "Welcome to XVK - Data Setup!", true, false, false, false, false, true},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.caption);
        // Both modes share one folder, so what the round before left is cleared here.
        fsys::remove(root / "XVK.CFG");
        // An installation holds its settings file, or, new, the set-up file.
        if (m.setup_file)
            fsys::remove(root / "XVK.INI");
        else
            put("XVK.INI", "[PREFERENCES]\r\n");
        // In set-up mode the set-up starts at once: the window's state is taken while it runs
        // (at the first pending events, an old version's folder being removed).
        if (m.setup_file) {
            put("XVK.CFG", "XVX=\\one\r\n1\r\n");
            // The old folder brings up the question and then its removal, which is the first
            // moment the hook can look at the window.
            put("Nav/old.dat", "old");
        }
        // Each round has its own host and program. The host is declared first so that it outlives
        // the program, which holds a pointer to it.
        ui::TestHost h;
        auto prog = datasetup::make_program({root.string(), false, &h, {}});
        auto& form = static_cast<datasetup::Program&>(*prog).frm_dataset();
        // Takes the status text as an argument because the set-up has already replaced its first
        // text when the hook runs.
        const auto check = [&](const char* status) {
            EXPECT_EQ(form.Caption(), m.caption);
            EXPECT_EQ(form.Lbl_Title.Caption(), status);
            EXPECT_EQ(form.Opt_Setup.Enabled(), m.setup);
            EXPECT_EQ(form.Opt_IMP.Enabled(), m.imp);
            EXPECT_EQ(form.Opt_EXP.Enabled(), m.exp);
            EXPECT_EQ(form.Cmd_PROC.Enabled(), m.proc);
            EXPECT_EQ(form.Command3.Enabled(), m.done);
            EXPECT_EQ(form.Opt_Setup.Value(), m.setup_chosen);
            EXPECT_FALSE(form.Frame_EXP.Enabled());
            EXPECT_TRUE(form.Frame_Cycles.Enabled());
            EXPECT_FALSE(prog->finished());
        };
        int runs = 0;
        h.events_hook = [&] {
            // Looks at the first call only; later ones come when the set-up has moved on and the
            // window shows other texts.
            if (runs++ == 0) check("Removing NAV folder ..");
        };
        // Without an OK the old folder would stay, and the text the hook waits for would not
        // appear.
        if (m.setup_file) h.queue_answer(ui::vbOK);
        prog->start();
        if (m.setup_file) {
            EXPECT_GE(runs, 1);
            ASSERT_FALSE(h.boxes().empty());
            EXPECT_EQ(h.boxes()[0].text,
                      "Old XVK Version found: going to remove outdated data folders..!   ");
        } else {
            EXPECT_EQ(runs, 0);
            check(m.status);
            EXPECT_TRUE(h.boxes().empty());
        }
        EXPECT_EQ(form.Width(), 8160);
        EXPECT_EQ(form.Height(), ui::window_height_for(3510));
        // Every control of the window lies in its client area: the status strip shows whole.
        for (const ui::Control* c : form.controls()) {
            // Skips controls inside another one, whose position counts from their container, and
            // those that take up no room in the window.
            if (c->Container() != nullptr || c->kind() == ui::ControlKind::Menu ||
                c->kind() == ui::ControlKind::Timer || !c->Visible())
                continue;
            EXPECT_LE(c->Left() + c->Width(), form.Width() - 2 * ui::frame_border_twips)
                << c->Name();
            // The usable height is the window's less two borders and the caption bar; the width
            // loses the borders alone.
            EXPECT_LE(c->Top() + c->Height(),
                      form.Height() - 2 * ui::frame_border_twips - ui::frame_caption_twips)
                << c->Name();
        }
        EXPECT_EQ(form.Dir1.Path(),
                  static_cast<datasetup::Program&>(*prog).installation().folder() + "\\navdb");
    }
}

TEST_F(DataSet, HandsItsVersionToTheLibrary) {
    // The text ends with a zero byte that belongs to it, so the length is given: 18 characters and
    // the zero make 19. With 3, 0 and 7 it is 15 and 1.
    EXPECT_EQ(datasetup::version_text(1, 2, 8000), std::string("XVK_DSET V1.2.8000\0", 19));
    EXPECT_EQ(datasetup::version_text(3, 0, 7), std::string("XVK_DSET V3.0.7\0", 16));
    start();
    EXPECT_EQ(p().library().program_version(), "XVK_DSET V1.2.8000");
}

TEST_F(DataSet, MakesTheCycleSettingsFileOnlyWhenMissing) {
    fsys::remove_all(root / "NAVDB"); // a missing navigation folder is made first
    start();
    EXPECT_EQ(slurp(root / "NAVDB" / "navcycle.ini"),
              "[NAVDATA]\r\nActive_Cycle=\r\nActual_Cycle=\r\nLast_Import=\r\nNext_cycle=\r\n\r\n");
    EXPECT_TRUE(host.boxes().empty());

    // Bare line feeds and no line end at the close: the file must come back byte for byte, so even
    // tidying it would fail here.
    put("NAVDB/navcycle.ini", "[NAVDATA]\nActive_Cycle=xvk200303");
    ui::TestHost h;
    auto again = datasetup::make_program({root.string(), false, &h, {}});
    again->start();
    EXPECT_EQ(slurp(root / "NAVDB" / "navcycle.ini"), "[NAVDATA]\nActive_Cycle=xvk200303");
}

TEST_F(DataSet, SaysWhenTheCycleSettingsFileCannotBeWritten) {
    fsys::remove_all(root / "NAVDB");
    // A file of that name keeps the folder from being made, so navcycle.ini has no place to go.
    // The tool must still stay open, with an empty list.
    put("NAVDB", "a file where the folder belongs");
    start();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].title, "XVK_DSET");
    EXPECT_NE(host.boxes()[0].text.find("navcycle.ini"), std::string::npos);
    EXPECT_FALSE(program->finished());
    EXPECT_EQ(f().Lst_Cycles.ListCount(), 0);
}

TEST_F(DataSet, ARefusedWorkingFolderIsNamedAndTheToolEndsAsFailedMakingNothing) {
    // make() needs the folder, into which it writes XVK.INI. Removing it afterwards leaves a
    // program whose working folder is gone at the start.
    make();
    fsys::remove_all(root); // the working folder no longer exists
    program->start();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text,
              "Could not set the correct Application Path!   \r" + root.string());
    EXPECT_EQ(host.boxes()[0].title, "SET PATH ERROR");
    EXPECT_EQ(ui::message_icon(host.boxes()[0].style), ui::vbCritical);
    EXPECT_TRUE(host.ended());
    EXPECT_EQ(host.exit_status(), 1);
    // The failed start must not bring the folder back by making NAVDB or navcycle.ini.
    EXPECT_FALSE(fsys::exists(root));
}

TEST_F(DataSet, ChoiceOfProcess) {
    start();
    struct Step {
        // Points to the option within the window class, so one loop can click different options.
        ui::OptionButton datasetup::Frm_DataSet::*option;
        bool proc, exp;
        const char* status;
    } steps[] = {
        {&datasetup::Frm_DataSet::Opt_IMP, true, false, "Data Import .."},
        {&datasetup::Frm_DataSet::Opt_EXP, false, true, "Data Export .."},
        {&datasetup::Frm_DataSet::Opt_IMP, true, false, "Data Import .."},
    };
    for (const Step& s : steps) {
        (f().*s.option).user_click();
        EXPECT_EQ(f().Cmd_PROC.Enabled(), s.proc) << s.status;
        EXPECT_EQ(f().Frame_EXP.Enabled(), s.exp) << s.status;
        // Cmd_New must take clicks exactly while the export frame is enabled. The third step
        // returns to import to show that export's state is undone.
        EXPECT_EQ(f().Cmd_New.accepts_user(), s.exp) << s.status;
        EXPECT_EQ(f().Lbl_Title.Caption(), s.status);
    }
    // Complete Setup: PROCEED enabled, export frame disabled, status line unchanged (set-up
    // mode only: in normal mode the option cannot be chosen).
    f().Opt_Setup.user_click();
    EXPECT_FALSE(f().Opt_Setup.Value());
    // Setting the value from code works although the option is disabled, and it runs the same
    // reaction as a click would.
    f().Opt_Setup.Value(true);
    EXPECT_TRUE(f().Cmd_PROC.Enabled());
    EXPECT_FALSE(f().Frame_EXP.Enabled());
    EXPECT_EQ(f().Lbl_Title.Caption(), "Data Import ..");
}

TEST_F(DataSet, ProceedWithoutAChoiceDoesNothingAndDoneEnds) {
    start();
    f().Cmd_PROC.user_click();
    // One event means that PROCEED, though enabled, started nothing without a chosen option.
    EXPECT_TRUE(host.events().size() == 1u) << "only the window's SHOW line";
    f().Command3.user_click();
    EXPECT_TRUE(program->finished());
    EXPECT_TRUE(host.ended());
}

} // namespace
} // namespace datasetup_test

// The main window's captions and tool tips, the printer preferences, opening a segment file
// without a reader, and the 800x600 build's log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/windows/frm_pref.h"
#include "platform/ui/types.h"
#include "tests/support/slurp.h"

namespace {

using mainwin_test::Started;

using test_support::Slurp;

// Caption is read through the concrete type, so each captioned kind used in the table needs its
// own cast here. Another kind of control yields "(no caption)", which makes a wrong table row fail
// with a readable text instead of crashing.
std::string Caption_Of(const ui::Control& c) {
    if (auto* l = dynamic_cast<const ui::Label*>(&c)) return l->Caption();
    if (auto* b = dynamic_cast<const ui::CommandButton*>(&c)) return b->Caption();
    if (auto* k = dynamic_cast<const ui::CheckBox*>(&c)) return k->Caption();
    return "(no caption)";
}

// Both texts must be non-null, since the test dereferences them to see whether they are empty. An
// empty string means "do not check", so a row cannot demand that a caption or tool tip be empty.
struct TextCase {
    const char* control;
    const char* caption; // "" when only the tool tip is checked
    const char* tooltip; // "" when only the caption is checked
};

class WindowText : public ::testing::TestWithParam<TextCase> {};

// Each row starts a program of its own on a fresh installation, so no row depends on what another
// one did to the window.
TEST_P(WindowText, ControlNamesItsValue) {
    Started s("texts");
    planner::MainProgram& p = s.make();
    p.start();
    ui::Control* c = p.frm_manager().control(GetParam().control);
    // The lookup goes by the control's name at run time. A misspelt or renamed control has to stop
    // the case here, before the pointer is used below.
    ASSERT_NE(c, nullptr) << GetParam().control;
    if (*GetParam().caption) {
        EXPECT_EQ(Caption_Of(*c), GetParam().caption);
    }
    if (*GetParam().tooltip) {
        EXPECT_EQ(c->ToolTipText(), GetParam().tooltip);
    }
    // Every label and button lies inside the window.
    EXPECT_GT(c->Width(), 0);
    // A control that ends exactly at the right edge still passes.
    EXPECT_LE(c->Left() + c->Width(), p.frm_manager().Width());
}

// Cases are named by index because captions hold spaces, ampersands and brackets, which googletest
// does not allow in test names. A row inserted in the middle renumbers those after it, so new rows
// are best added at the end.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowText,
    ::testing::Values(
        TextCase{"Cmd_PBR", "P&BR", "PBR-Planning for selected Route ..."},
        TextCase{"Cmd_INFLT", "&INFLIGHT", "Inflight Planning for selected Route ..."},
        TextCase{"Cmd_EROPS", "STOPS / EROPS", "Select STOPS / EROPS Scenario .."},
        TextCase{"Cmd_OUT", "&OUTPUT", "Show Output-Window of calculated Route(s)"},
        TextCase{"Cmd_Calc", "&CALCULATION", "Proceed Calculation(s)"},
        TextCase{"Lbl_FLTNR", "Flight NR [XXXX] :", ""},
        TextCase{"Lbl_DATE", "DATE (UTC) :  [yy.mm.dd]", ""},
        TextCase{"Lbl_STD", "STD [hh.mm]", ""}, TextCase{"Lbl_SCHED", "Scheduled", ""},
        TextCase{"Lbl_PASS", "Passengers (Count)", ""},
        TextCase{"Lbl_BAGG", "KG/P  - Tot  Bagg", ""}, TextCase{"Lbl_CARGO", "Cargo", ""},
        TextCase{"Lbl_MAIL", "Mail ", ""}, TextCase{"Lbl_UWXOPT", "UPPER WIND OPTIONS :", ""},
        TextCase{"Txt_DEPTime", "", "Departure Time [UDT]"},
        TextCase{"Txt_Scheduled", "", "[S]cheduled - [N]on Scheduled - [ ]Temporary ..."},
        TextCase{"Txt_Pass", "", "Actual Passengers"},
        TextCase{"Txt_Bagg", "", "KG Baggage per Person ..."},
        TextCase{"Txt_Cargo", "", "Total Cargo"}, TextCase{"Txt_Mail", "", "Total Mail"},
        TextCase{"Txt_CruFL", "", "Input (Max.-) Flightlevel ..."},
        TextCase{"Txt_FU_CTM", "", "Company Time"}, TextCase{"Txt_FU_HTM", "", "Holding Time"},
        TextCase{"Chk_FU_CFU", "Company Fuel", ""}, TextCase{"Chk_FU_HFU", "Holding Fuel", ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(PrinterPreferences, OkTakesTheBoxesAndKeepsTheDeveloperKey) {
    Started s("prefs");
    // Appended before the program is made, so that start-up already finds the key in the settings
    // file; append mode keeps the fixture's own settings.
    std::ofstream(s.dir / "XVK.INI", std::ios::app) << "DEVKEY=Secret7\r\n";
    planner::MainProgram& p = s.make();
    p.start();
    bool shown = false;
    // The handler has to be queued before the menu click: it plays the user while the modal window
    // is up, and the click returns only afterwards. It captures by reference, so its locals must
    // outlive that click.
    s.host.queue_modal([&](ui::Form& f) {
        shown = f.Name() == "Frm_PREF";
        planner::Frm_PREF& w = p.printer_prefs();
        // The boxes show the settings read at start-up.
        EXPECT_EQ(w.Txt_Rows.Text(), std::to_string(static_cast<int>(p.fman.prows)));
        EXPECT_EQ(w.Lbl_PFONT.Caption(), p.fman.pfont);
        // Typed and confirmed with OK at once: checked as the focus leaves the box.
        w.Txt_FTSZ.user_edit("12");
        w.Txt_Top.user_edit("-600");
        w.Txt_Left.user_edit("-900");
        w.Txt_Rows.user_edit("90");
        w.Cmd_OK.user_click();
    });
    // Taken before the dialog opens, because the rejected 90 must leave the setting at this value.
    const double rows = p.fman.prows;
    p.frm_manager().mnu_PRTPref.user_click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(p.fman.pftsz, 12);
    EXPECT_EQ(p.fman.ptop, -600);
    EXPECT_EQ(p.fman.pleft, -900);
    EXPECT_EQ(p.fman.prows, rows) << "90 rows were replaced before OK stored them";
    const std::string ini = Slurp(s.dir / "XVK.INI");
    // Borders are written as a sign and six digits, so -600 becomes -000600. A search for the
    // plain number would not find it.
    EXPECT_NE(ini.find("PTOP=-000600"), std::string::npos) << ini;
    EXPECT_NE(ini.find("PLEFT=-000900"), std::string::npos) << ini;
    // Storing the printer settings must leave unrelated lines of the file in place.
    EXPECT_NE(ini.find("DEVKEY=Secret7"), std::string::npos) << ini;
    EXPECT_FALSE(p.printer_prefs().Loaded());
}

TEST(PrinterPreferences, DesignAndBoxChecks) {
    Started s("prefs_design");
    planner::MainProgram& p = s.make();
    p.start();
    planner::Frm_PREF& w = p.printer_prefs();
    // Loaded but not shown modally, so the boxes can be driven directly without a queued handler.
    w.Load();
    EXPECT_EQ(w.Caption(), "PRINTER PREFERENCES");
    EXPECT_EQ(w.Width(), 6000);
    EXPECT_EQ(w.Height(), 3420);
    EXPECT_FALSE(w.MinButton());
    EXPECT_EQ(w.Cmd_Ptype.Caption(), "PRINTER &SELECT");
    EXPECT_EQ(w.Cmd_PFONT.Caption(), "PRINTER &FONT");
    EXPECT_EQ(w.Cmd_OK.Caption(), "&O K");
    EXPECT_EQ(w.Label1.Caption(), "Font Size [Pica]  :");
    EXPECT_EQ(w.Label4.Caption(), "Border Left [-TWIPS] :");
    EXPECT_EQ(w.Txt_Top.Left(), 4920);
    EXPECT_EQ(w.Cmd_OK.Top(), 2760);
    // These settings are what a rejected entry falls back to. They differ from the entries
    // accepted below, so the table can tell the setting from the last accepted text.
    p.fman.pftsz = 10;
    p.fman.prows = 64;
    p.fman.ptop = -800;
    p.fman.pleft = -1000;
    // Rows run in order on the same window. After "28" is accepted, "7.5" gives "10" and not "28":
    // the box returns to the stored setting, and an accepted entry is not stored when the focus
    // leaves. The limits themselves count as valid: 8 and 28 for the font size, -5000 and 0 for
    // the top border.
    const struct {
        ui::TextBox& box;
        const char* typed;
        const char* after;
    } cases[] = {
        {w.Txt_FTSZ, "8", "8"},       {w.Txt_FTSZ, "28", "28"},      {w.Txt_FTSZ, "7.5", "10"},
        {w.Txt_FTSZ, "28.5", "10"},   {w.Txt_FTSZ, "", "10"},        {w.Txt_FTSZ, "abc", "10"},
        {w.Txt_Rows, "90", "64"},     {w.Txt_Rows, "", "64"},        {w.Txt_Rows, "10", "10"},
        {w.Txt_Rows, "70", "70"},     {w.Txt_Top, "0", "0"},         {w.Txt_Top, "-5001", "-800"},
        {w.Txt_Top, "100", "-800"},   {w.Txt_Top, "-5000", "-5000"}, {w.Txt_Left, "-5001", "-1000"},
        {w.Txt_Left, "100", "-1000"}, {w.Txt_Left, "-200", "-200"},
    };
    for (const auto& c : cases) {
        c.box.user_edit(c.typed);
        w.Cmd_Ptype.SetFocus(); // the focus leaves the box
        EXPECT_EQ(c.box.Text(), c.after) << c.box.Name() << " " << c.typed;
    }
    // A cancelled printer select changes nothing; the set-up dialog is asked for.
    s.host.queue_answer(ui::vbCancel);
    w.Cmd_Ptype.user_click();
    EXPECT_EQ(s.host.events().back(), "DIALOG printer| -> Cancel");
    // Still 64 although the last accepted entry in the rows box was 70, as neither leaving a box
    // nor the cancelled dialog stores it.
    EXPECT_EQ(p.fman.prows, 64);
}

TEST(PrinterPreferences, TheCloseBoxStoresNoNumberButKeepsTheFont) {
    Started s("prefs_cancel");
    planner::MainProgram& p = s.make();
    p.start();
    // The whole file is kept for comparison, so a rewrite that changed any other setting would
    // show up too.
    const std::string before = Slurp(s.dir / "XVK.INI");
    const double rows = p.fman.prows;
    s.host.set_printer_fonts({"Arial"});
    // The font answer is queued before its button is clicked, and the window is closed last,
    // without OK. The valid 12 rows must therefore be dropped, while the font choice has already
    // taken effect.
    s.host.queue_modal([&](ui::Form&) {
        p.printer_prefs().Txt_Rows.user_edit("12");
        s.host.queue_font("Arial");
        p.printer_prefs().Cmd_PFONT.user_click();
        p.printer_prefs().user_close();
    });
    p.frm_manager().mnu_PRTPref.user_click();
    EXPECT_EQ(p.fman.prows, rows);
    // The chosen font goes into the running settings at once, without waiting for OK; the
    // comparison below shows that it does not reach the file.
    EXPECT_EQ(p.fman.pfont, "Arial");
    EXPECT_EQ(Slurp(s.dir / "XVK.INI"), before) << "nothing written";
    EXPECT_FALSE(p.printer_prefs().Visible());
}

// Ties a tool-bar button to the file filter its dialog must offer.
struct SegmentCase {
    int button; // tool-bar button
    const char* filter;
};

class SegmentOpen : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentOpen, DialogOfItsKindAndNoSilentSuccess) {
    Started s("segment");
    planner::MainProgram& p = s.make();
    p.start();
    const std::string caption = p.frm_manager().Caption();
    // Cancelled: nothing changes, no message.
    s.host.queue_file(std::nullopt);
    // Counted after start-up, which may show boxes of its own, such as the one for a newly created
    // wind database. Only the increase from here on belongs to the tool-bar button.
    const std::size_t boxes = s.host.boxes().size();
    p.Toolbar1_ButtonClick(GetParam().button);
    ASSERT_EQ(s.host.file_dialogs().size(), 1u);
    EXPECT_EQ(s.host.file_dialogs()[0].title, "Open Segment File ..");
    EXPECT_EQ(s.host.file_dialogs()[0].filter, GetParam().filter);
    EXPECT_NE(s.host.file_dialogs()[0].init_dir.find("Segment"), std::string::npos);
    EXPECT_EQ(s.host.boxes().size(), boxes);
    // A chosen file that this build cannot read is said to be so, and nothing changes.
    s.host.queue_file((s.dir / "Flplan" / "Segment" / "X.SEQ").string());
    p.Toolbar1_ButtonClick(GetParam().button);
    // Exactly one new box, which also ensures that the last box read below is the one from this
    // click.
    ASSERT_EQ(s.host.boxes().size(), boxes + 1);
    EXPECT_EQ(s.host.boxes().back().text,
              " Opening Segment-File Error !   \r\r File : X.SEQ, missing ..   ");
    EXPECT_EQ(s.host.boxes().back().title, "OPEN FILE ERROR!");
    EXPECT_EQ(p.frm_manager().Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SegmentOpen,
    ::testing::Values(SegmentCase{2, "Segment Files (*.SEQ)|*.SEQ"},
                      SegmentCase{3, "Segment Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(SmallBuild, StartsOnlyItsOwnLog) {
    Started s("small_log");
    // A log that came with the installation copy would make the last check fail. Removing a file
    // that does not exist is no error.
    mainwin_test::fs::remove(s.dir / "_debug.log");
    planner::MainProgram& p = s.make(true);
    p.start();
    EXPECT_TRUE(mainwin_test::fs::exists(s.dir / "XVL_debug.log"));
    EXPECT_FALSE(mainwin_test::fs::exists(s.dir / "_debug.log"));
}

} // namespace

namespace {

TEST(Help, F1AndTheMenuOpenTheHelpFile) {
    mainwin_test::Started s("help");
    planner::MainProgram& p = s.make();
    p.start();
    for (int way = 0; way < 2; ++way) {
        // Without this, the event recorded for F1 would also satisfy the search in the menu's
        // pass.
        s.host.clear_events();
        if (way == 0)
            p.frm_manager().user_key_down(ui::vbKeyF1);
        else
            p.frm_manager().mnu_OPENHELP.user_click();
        bool opened = false;
        for (const std::string& e : s.host.events())
            if (e.rfind("DIALOG help|", 0) == 0 && e.find("xvk_help.chm") != std::string::npos)
                opened = true;
        EXPECT_TRUE(opened) << way;
    }
}

} // namespace

namespace {

// Both texts must occur in the same event, so a program that is merely mentioned elsewhere does
// not count as started.
bool Started_Program(const ui::TestHost& h, const std::string& name) {
    for (const std::string& e : h.events())
        if (e.find("START") != std::string::npos && e.find(name) != std::string::npos) return true;
    return false;
}

TEST(Startup, SetupThenMissingIndexesStartTheIndexBuilderAndEnd) {
    mainwin_test::Started s("setup_then_index");
    std::ofstream(s.dir / "XVK.CFG") << "x";
    std::ofstream(s.dir / "XVK_DSET") << "x";
    std::ofstream(s.dir / "XVK_NAVIND") << "x";
    mainwin_test::fs::remove(s.dir / "NAVDB" / "map.ind");
    planner::MainProgram& p = s.make();
    // The stand-in set-up completes (its file is gone) and ends.
    p.setup_running = [&] {
        mainwin_test::fs::remove(s.dir / "XVK.CFG");
        return false;
    };
    p.start();
    // The exact count guards the indexes used below and shows that nothing follows the index
    // message: the announcement of the set-up, its completion, then the missing indexes.
    ASSERT_EQ(s.host.boxes().size(), 3u);
    EXPECT_EQ(s.host.boxes()[1].text, "Setup completed !");
    EXPECT_EQ(s.host.boxes()[2].title, "INDEX ACCESS ERROR..");
    EXPECT_TRUE(Started_Program(s.host, "XVK_DSET"));
    EXPECT_TRUE(Started_Program(s.host, "XVK_NAVIND"));
    EXPECT_TRUE(p.host().ended());
    EXPECT_FALSE(p.frm_manager().Visible());
}

TEST(DeveloperKey, AskedOncePerRunInTheMainBuildAtEveryF12InTheSmallOne) {
    for (bool small : {false, true}) {
        mainwin_test::Started s(small ? "devkey_small" : "devkey_main");
        planner::MainProgram& p = s.make(small);
        p.start();
        s.host.queue_input(std::string("qubal"));
        p.frm_manager().user_key_down(ui::vbKeyF12);
        EXPECT_TRUE(p.frm_dbg().Visible()) << small;
        // Hidden again so that the second check sees only what the second F12 did.
        p.frm_dbg().Hide();
        s.host.clear_events();
        s.host.queue_input(std::string("wrong"));
        // The full build shows the window without needing the wrong answer, while the small one
        // takes it and leaves the window hidden.
        p.frm_manager().user_key_down(ui::vbKeyF12);
        // The main build remembers the key; the small build asks again and refuses.
        EXPECT_EQ(p.frm_dbg().Visible(), !small) << small;
    }
}

} // namespace

namespace {

TEST(WindWindow, StartUpMakesAMissingManualDatabaseOnce) {
    mainwin_test::Started s("manual_uwb");
    const auto file = s.dir / "Weather" / "UWX" / "MANUAL.UWB";
    ASSERT_FALSE(mainwin_test::fs::exists(file));
    // Counts over all boxes the host has gathered. The host outlives each program, so the total
    // runs across both starts.
    auto created = [&] {
        int n = 0;
        for (const auto& b : s.host.boxes())
            if (b.text == "Created new File : MANUAL.UWB !" && b.title == "CREATE WIND DATABASE")
                ++n;
        return n;
    };
    {
        planner::MainProgram& p = s.make();
        p.start();
        EXPECT_EQ(created(), 1);
        // Nine levels of 37 x 73 grid points of 5 degrees, 8 bytes a record.
        EXPECT_EQ(mainwin_test::fs::file_size(file), 194472u);
        EXPECT_TRUE(p.frm_manager().Opt_RTG.Enabled());
    }
    // Replaces the first program on the same folder and host, which is why the reference to the
    // first one is confined to the block above.
    s.make().start();
    EXPECT_EQ(created(), 1); // the second start finds it
}

TEST(WindWindow, StartUpSaysWhenTheManualDatabaseCannotBeMade) {
    mainwin_test::Started s("manual_uwb_blocked");
    // A folder where the file goes stops its creation as a write-protected folder would (also
    // for root, as the tests run).
    mainwin_test::fs::create_directories(s.dir / "Weather" / "UWX" / "MANUAL.UWB");
    planner::MainProgram& p = s.make();
    p.start();
    EXPECT_FALSE(p.host().ended());
    // Counted rather than just found, so that a repeated message fails as well. Start-up must
    // carry on after it.
    int said = 0;
    for (const auto& b : s.host.boxes()) {
        EXPECT_NE(b.text, "Created new File : MANUAL.UWB !");
        if (b.title == "FILE ERROR .." &&
            b.text == "File : Weather\\UWX\\MANUAL.UWB can not be created ..  ")
            ++said;
    }
    EXPECT_EQ(said, 1);
}

} // namespace

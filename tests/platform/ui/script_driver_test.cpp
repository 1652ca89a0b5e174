// The headless driver over a small program defined here: script lines in, event lines out,
// modal forms driven in the order a user would, errors with their line numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "platform/ui/ui.h"

namespace {

// Plays scripts against a small two-form program and compares the exit status, the event lines and
// the error lines. A script names a form and a control; the driver plays the line as a user
// action, the handlers change a label or call the host, and a later dump line prints the state.
// This form is the modal one: its rows are added on load, so they do not exist before it is first
// shown, and its OK button hides it but keeps it loaded, so the main form can still read the
// choice.
struct PickForm : ui::Form {
    ui::ListBox Lst_APT;
    ui::CommandButton Cmd_OK;
    explicit PickForm(ui::Host& h) : Form(h, "Frm_PICK") {
        add(Lst_APT, "Lst_APT");
        add(Cmd_OK, "Cmd_OK");
        Caption("SELECT AIRPORTS");
        on_load = [this] {
            Lst_APT.AddItem("EGLL London Heathrow");
            Lst_APT.AddItem("LSZH Zurich");
        };
        Cmd_OK.on_click = [this] { Hide(); };
    }
};

// Carries one control for each kind of script command. Most handlers write what happened into
// Lbl_Status, so that a dump of that label shows whether an action arrived.
struct MainForm : ui::Form {
    ui::Label Lbl_Status;
    ui::TextBox Txt_ICAO;
    ui::CommandButton Cmd_Find, Cmd_Pick, Cmd_Open;
    ui::OptionButton Opt_A, Opt_B;
    ui::PictureBox Pic_Chart;
    ui::ControlArray<ui::CheckBox> Chk_Opt;
    ui::Menu mnu_File, mnu_Exit;
    ui::Timer Timer1;
    ui::ToolBar Toolbar1;
    ui::CommonDialog CMDialog1;
    // Held by reference: the picker belongs to the program and has to be built before this form.
    PickForm& pick;
    int ticks = 0;

    MainForm(ui::Host& h, PickForm& p) : Form(h, "frm_MAIN"), pick(p) {
        add(Lbl_Status, "Lbl_Status");
        add(Txt_ICAO, "Txt_ICAO");
        add(Cmd_Find, "Cmd_Find");
        add(Cmd_Pick, "Cmd_Pick");
        add(Cmd_Open, "Cmd_Open");
        add(Opt_A, "Opt_A");
        add(Opt_B, "Opt_B");
        add(Pic_Chart, "Pic_Chart");
        // The elements are created with their indexes first, then the array is added under one
        // name. A script picks an element as Chk_Opt(1), and the click handler receives that
        // index.
        Chk_Opt.add(0);
        Chk_Opt.add(1);
        add(Chk_Opt, "Chk_Opt");
        add(mnu_File, "mnu_File");
        add(mnu_Exit, "mnu_Exit");
        mnu_Exit.Parent(&mnu_File);
        add(Timer1, "Timer1");
        // The timer needs an interval above zero, or a tick line would have no effect; no time
        // really passes.
        Timer1.Interval(30000);
        add(Toolbar1, "Toolbar1");
        Toolbar1.add_button("OPEN", "Open ..");
        Toolbar1.add_button("EXIT", "Exit");
        add(CMDialog1, "CMDialog1");
        Caption("TRAVENOR");
        Txt_ICAO.on_change = [this] { Lbl_Status.Caption("typed " + Txt_ICAO.Text()); };
        Cmd_Find.on_click = [this] {
            if (host().MsgBox("Use " + Txt_ICAO.Text() + " ?", ui::vbYesNo | ui::vbQuestion) ==
                ui::vbYes)
                Lbl_Status.Caption("using " + Txt_ICAO.Text());
        };
        Cmd_Pick.on_click = [this] {
            // Does not return until the picker is hidden. The script lines that follow the click
            // on Cmd_Pick are played inside this call, and the label is set after them.
            pick.ShowModal();
            Lbl_Status.Caption("picked " + pick.Lst_APT.Text());
        };
        Cmd_Open.on_click = [this] {
            CMDialog1.CancelError(true);
            CMDialog1.DialogTitle("Open Route");
            // On a cancel the label keeps its text.
            if (!CMDialog1.ShowOpen()) return;
            Lbl_Status.Caption(CMDialog1.FileTitle());
        };
        Chk_Opt.on_click = [this](int i) {
            Lbl_Status.Caption("option " + std::to_string(i) + " = " +
                               std::to_string(Chk_Opt(i).Value()));
        };
        Timer1.on_timer = [this] { Lbl_Status.Caption("tick " + std::to_string(++ticks)); };
        Toolbar1.on_button_click = [this](int pos) {
            // EXIT closes the form. The other button presses Cmd_Open from code, so the tool bar
            // and the command button share one handler.
            if (Toolbar1.Key(pos) == "EXIT")
                Unload();
            else
                Cmd_Open.Value(true);
        };
        mnu_Exit.on_click = [this] { Unload(); };
        on_unload = [this](int&) { pick.Unload(); }; // the program ends with its last form
        // Lets the form see a key before the control that has the focus, which the handler below
        // depends on.
        KeyPreview(true);
        on_key_down = [this](int& key, int) {
            // The script sends this key by its number, as in "key frm_MAIN 123".
            if (key == ui::vbKeyF12) {
                std::string k = host().InputBox("Key?", "Developer-Key:");
                Lbl_Status.Caption("key " + k);
            }
        };
    }
};

// Member order matters: pick is declared before main, because main's constructor takes a reference
// to it. Both forms are registered, so a script line naming Frm_PICK too early is told that the
// form is not loaded, not that it is unknown.
struct DemoProgram : ui::Program {
    PickForm pick;
    MainForm main;
    explicit DemoProgram(const ui::ProgramOptions& o)
        : Program(o), pick(host()), main(host(), pick) {
        register_form(main);
        register_form(pick);
    }
    std::string name() const override { return "DEMO"; }
    // Shows the main form, which is why the output of the runs below begins with "SHOW frm_MAIN".
    void start() override { main.Show(); }
};

// The outcome of one run: the exit status, the event and dump lines in out, and the driver's own
// messages in err.
struct ScriptRun {
    int status;
    std::string out, err;
};

// Builds a new host and program for each call, so queued answers, form state and tick counts do
// not carry over between scripts. The host is declared before the program that points to it and so
// outlives it.
ScriptRun run_script(const std::string& script) {
    ui::TestHost host;
    ui::ProgramOptions options;
    options.install_dir = TRAVENOR_SOURCE_DIR "/tests/fixtures";
    options.host = &host;
    DemoProgram program(options);
    std::ostringstream out, err;
    std::istringstream in(script);
    ui::ScriptDriver driver(program, host, out, err);
    // The status tells how the run ended: 0 for a script played through or quit, 1 for a program
    // that threw, 2 for an error in the script and 3 for a program that ended with lines left.
    const int status = driver.run(in);
    return {status, out.str(), err.str()};
}

TEST(ScriptDriver, PlaysAScriptAndPrintsTheEvents) {
    // The comment line counts in the line numbers, and a line may end in \r\n. The single queued
    // Yes serves the first click on Cmd_Find; the second click gets the default, also Yes, but
    // marked as such in the output.
    const ScriptRun r = run_script("# a session\n"
                                   "set frm_MAIN.Txt_ICAO EGLL\r\n"
                                   "dump frm_MAIN.Lbl_Status\n"
                                   "answer Yes\n"
                                   "click frm_MAIN.Cmd_Find\n"
                                   "click frm_MAIN.Cmd_Find\n"
                                   "click frm_MAIN.Cmd_Pick\n"
                                   "dump Frm_PICK\n"
                                   "choose Frm_PICK.Lst_APT 1\n"
                                   "click Frm_PICK.Cmd_OK\n"
                                   "dump frm_MAIN.Lbl_Status\n"
                                   "click frm_MAIN.Chk_Opt(1)\n"
                                   "dump frm_MAIN.Chk_Opt(1)\n"
                                   "tick frm_MAIN.Timer1\n"
                                   "dump frm_MAIN.Lbl_Status\n"
                                   "file /routes/EGLLLSZH.rte\n"
                                   "toolbar frm_MAIN.Toolbar1 OPEN\n"
                                   "dump frm_MAIN.Lbl_Status\n"
                                   "input qubal\n"
                                   "key frm_MAIN 123\n"
                                   "dump frm_MAIN.Lbl_Status\n"
                                   "dump Frm_PICK.Lst_APT\n"
                                   "menu frm_MAIN.mnu_Exit\n"
                                   "click frm_MAIN.Cmd_Find\n");
    // The program ended with a line left to play: the run says so.
    EXPECT_EQ(r.status, 3) << r.err;
    // Commands themselves leave no line, just events and dumps do. Frm_PICK's list can still be
    // dumped after HIDE because the form stays loaded. At the exit the hidden picker is unloaded
    // without a second HIDE line, and END follows once the last form is gone.
    EXPECT_EQ(r.out, "SHOW frm_MAIN\n"
                     "DUMP frm_MAIN.Lbl_Status Label enabled=1 visible=1 caption=typed EGLL\n"
                     "BOX XVK|Question|YesNo|Use EGLL ? -> Yes\n"
                     "BOX XVK|Question|YesNo|Use EGLL ? -> Yes (default)\n"
                     "SHOW Frm_PICK\n"
                     "DUMP Frm_PICK Form loaded=1 visible=1 caption=SELECT AIRPORTS\n"
                     "HIDE Frm_PICK\n"
                     "DUMP frm_MAIN.Lbl_Status Label enabled=1 visible=1 caption=picked LSZH "
                     "Zurich\n"
                     "DUMP frm_MAIN.Chk_Opt(1) CheckBox enabled=1 visible=1 value=1 caption=\n"
                     "DUMP frm_MAIN.Lbl_Status Label enabled=1 visible=1 caption=tick 1\n"
                     "DIALOG open|Open Route -> /routes/EGLLLSZH.rte\n"
                     "DUMP frm_MAIN.Lbl_Status Label enabled=1 visible=1 caption=EGLLLSZH.rte\n"
                     "INPUT Developer-Key:|Key? -> qubal\n"
                     "DUMP frm_MAIN.Lbl_Status Label enabled=1 visible=1 caption=key qubal\n"
                     "DUMP Frm_PICK.Lst_APT ListBox enabled=1 visible=1 count=2 index=1\n"
                     "  [0]  EGLL London Heathrow\n"
                     "  [1]* LSZH Zurich\n"
                     "HIDE frm_MAIN\n"
                     "END\n");
    EXPECT_EQ(r.err, "xvk-drive: line 24: the program ended before this line could be played\n");
}

TEST(ScriptDriver, ScriptErrorsNameTheLineAndExitWithTwo) {
    struct Case {
        std::string script, message;
    };
    const std::vector<Case> cases = {
        {"click frm_MAIN.Cmd_Find\nclick Nope.Cmd_X\n", "line 2: unknown form Nope"},
        {"click frm_MAIN.Cmd_Gone\n", "line 1: unknown control frm_MAIN.Cmd_Gone"},
        {"click frm_MAIN.Chk_Opt\n", "line 1: control array frm_MAIN.Chk_Opt needs an index"},
        {"click frm_MAIN.Chk_Opt(4)\n",
         "line 1: control array Chk_Opt of frm_MAIN has no element 4"},
        {"jump frm_MAIN\n", "line 1: unknown command jump"},
        {"answer Maybe\n", "line 1: unknown answer Maybe"},
        {"choose Frm_PICK.Lst_APT 0\n", "line 1: form Frm_PICK is not loaded"},
        {"click frm_MAIN.Cmd_Pick\nchoose Frm_PICK.Lst_APT 5\n",
         "line 2: row 5 of Frm_PICK.Lst_APT out of range (count 2)"},
        {"click frm_MAIN.Cmd_Pick\nchoose Frm_PICK.Lst_APT =LSZH\n",
         "line 2: no row LSZH in Frm_PICK.Lst_APT"},
        {"click frm_MAIN.Cmd_Pick\nselect Frm_PICK.Lst_APT =EGLL Gatwick on\n",
         "line 2: no row EGLL Gatwick in Frm_PICK.Lst_APT"},
        {"set frm_MAIN.Cmd_Find text\n", "line 1: cannot type into frm_MAIN.Cmd_Find "
                                         "(CommandButton)"},
        {"menu frm_MAIN.Cmd_Find\n", "line 1: frm_MAIN.Cmd_Find is not a menu"},
        {"toolbar frm_MAIN.Toolbar1 9\n", "line 1: tool-bar button 9 of frm_MAIN.Toolbar1 not "
                                          "found"},
    };
    for (const Case& c : cases) {
        const ScriptRun r = run_script(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        // The whole error output is compared, so a second message after the first error would fail
        // the test.
        EXPECT_EQ(r.err, "xvk-drive: " + c.message + "\n") << c.script;
    }
}

// After "=" the text runs to the end of the line, or for select up to the closing on or off, so
// rows with spaces need no quotes. Selecting row 0 in this single-choice list also moves the
// current row there, from 1 to 0.
TEST(ScriptDriver, ARowIsNamedByItsWholeText) {
    const ScriptRun r = run_script("click frm_MAIN.Cmd_Pick\n"
                                   "choose Frm_PICK.Lst_APT =LSZH Zurich\n"
                                   "dump Frm_PICK.Lst_APT\n"
                                   "select Frm_PICK.Lst_APT =EGLL London Heathrow on\n"
                                   "dump Frm_PICK.Lst_APT\n"
                                   "quit\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "SHOW frm_MAIN\nSHOW Frm_PICK\n"
                     "DUMP Frm_PICK.Lst_APT ListBox enabled=1 visible=1 count=2 index=1\n"
                     "  [0]  EGLL London Heathrow\n"
                     "  [1]* LSZH Zurich\n"
                     "DUMP Frm_PICK.Lst_APT ListBox enabled=1 visible=1 count=2 index=0\n"
                     "  [0]* EGLL London Heathrow\n"
                     "  [1]  LSZH Zurich\n"
                     "HIDE Frm_PICK\n");
}

TEST(ScriptDriver, QuitStopsAndAModalFormLeftOpenAtTheEndIsClosed) {
    // The script runs out while ShowModal is still waiting. The driver closes the picker so that
    // the call can return, and this counts as a normal end, status 0.
    ScriptRun r = run_script("click frm_MAIN.Cmd_Pick\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "SHOW frm_MAIN\nSHOW Frm_PICK\nHIDE Frm_PICK\n");
    // The second line names a control that does not exist and would give status 2 if it were
    // played.
    r = run_script("quit\nclick frm_MAIN.Cmd_Gone\n");
    EXPECT_EQ(r.status, 0) << "nothing after quit is read";
}

TEST(ScriptDriver, DoubleClicksReachTheControlsHandler) {
    ui::TestHost host;
    ui::ProgramOptions options;
    options.host = &host;
    DemoProgram program(options);
    int clicks = 0;
    // Counts single clicks, so that the caption written by the double click shows whether one came
    // first: "double 0" means none did.
    program.main.Txt_ICAO.on_click = [&] { ++clicks; };
    program.main.Txt_ICAO.on_dbl_click = [&] {
        program.main.Lbl_Status.Caption("double " + std::to_string(clicks));
    };
    std::ostringstream out, err;
    // The third line fails, since a timer takes no double click. What the first two lines printed
    // stays in the output, and the run ends with 2.
    std::istringstream in("dblclick frm_MAIN.Txt_ICAO\ndump frm_MAIN.Lbl_Status\n"
                          "dblclick frm_MAIN.Timer1\n");
    EXPECT_EQ(ui::ScriptDriver(program, host, out, err).run(in), 2);
    EXPECT_EQ(out.str(), "SHOW frm_MAIN\nDUMP frm_MAIN.Lbl_Status Label enabled=1 visible=1 "
                         "caption=double 0\n");
    EXPECT_EQ(err.str(), "xvk-drive: line 3: frm_MAIN.Timer1 takes no double click\n");
}

TEST(ScriptDriver, AnOptionClickPressesTheMouseFirstAndMouseLinesDeliverOneEventEach) {
    ui::TestHost host;
    ui::ProgramOptions options;
    options.host = &host;
    DemoProgram program(options);
    MainForm& m = program.main;
    std::vector<std::string> seen;
    // Makes a handler that writes down its name and arguments. The name is copied into the inner
    // lambda, because the parameter is gone when the handler runs; std::to_string writes a double
    // with six decimals, so 10.5 reads 10.500000.
    const auto mouse = [&](const char* name) {
        return [&seen, name](int button, int shift, double x, double y) {
            seen.push_back(std::string(name) + " " + std::to_string(button) + " " +
                           std::to_string(shift) + " " + std::to_string(x) + " " +
                           std::to_string(y));
        };
    };
    // The driver presses an option in its middle, so a size of 1000 by 300 gives the position 500,
    // 150 in the expected list.
    m.Opt_A.Width(1000);
    m.Opt_A.Height(300);
    // Off on the press, so that a click on the chosen option runs its Click again.
    m.Opt_A.on_mouse_down = [&](int, int, double x, double y) {
        seen.push_back("down " + std::to_string(x) + " " + std::to_string(y));
        m.Opt_A.Value(false);
    };
    m.Opt_A.on_click = [&] { seen.push_back("click"); };
    m.Pic_Chart.on_mouse_move = mouse("move");
    m.Pic_Chart.on_mouse_down = mouse("down");
    m.Pic_Chart.on_mouse_up = mouse("up");
    // Set to show that it stays silent: a down and an up line on the picture add no click of their
    // own, and dblclick delivers the double click alone.
    m.Pic_Chart.on_click = [&] { seen.push_back("click"); };
    m.Pic_Chart.on_dbl_click = [&] { seen.push_back("dblclick"); };
    std::ostringstream out, err;
    std::istringstream in("click frm_MAIN.Opt_A\nclick frm_MAIN.Opt_A\n"
                          "mouse frm_MAIN.Pic_Chart move 0 10.5 -2\n"
                          "mouse frm_MAIN.Pic_Chart down 2 3 4\n"
                          "mouse frm_MAIN.Pic_Chart up 2 3 4\n"
                          "mouse frm_MAIN.Pic_Chart dblclick 1 3 4\n"
                          "mouse frm_MAIN.Pic_Chart wheel 1 3 4\n");
    EXPECT_EQ(ui::ScriptDriver(program, host, out, err).run(in), 2);
    // Both clicks on Opt_A run its Click, the second one because the press had switched the option
    // off. After that comes one entry for each mouse line, up to the unknown "wheel".
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "down 500.000000 150.000000", "click", "down 500.000000 150.000000",
                        "click", "move 0 0 10.500000 -2.000000", "down 2 0 3.000000 4.000000",
                        "up 2 0 3.000000 4.000000", "dblclick"}));
    // The press switched the option off and the click that followed switched it on again.
    EXPECT_TRUE(m.Opt_A.Value());
    EXPECT_EQ(err.str(), "xvk-drive: line 7: mouse takes move, down, up or dblclick, got wheel\n");
    // One coordinate too few, a button that is not a number, and a control that takes no mouse
    // events: each is a script error.
    for (const char* bad :
         {"mouse frm_MAIN.Pic_Chart down 1 3\n", "mouse frm_MAIN.Pic_Chart down x 3 4\n",
          "mouse frm_MAIN.Toolbar1 down 1 3 4\n"}) {
        EXPECT_EQ(run_script(bad).status, 2) << bad;
    }
}

TEST(ScriptDriver, ActionsOnDisabledControlsAreNotedAndHaveNoEffect) {
    ui::TestHost host;
    ui::ProgramOptions options;
    options.host = &host;
    DemoProgram program(options);
    // Disabled from outside before the run, so the script line meets a control that exists but
    // takes no action.
    program.main.Cmd_Find.Enabled(false);
    std::ostringstream out, err;
    std::istringstream in("click frm_MAIN.Cmd_Find\n");
    // Acting on a disabled control is not a script error: the run goes on and ends with 0, with a
    // note in the error output and no message box in the events.
    EXPECT_EQ(ui::ScriptDriver(program, host, out, err).run(in), 0);
    EXPECT_EQ(out.str(), "SHOW frm_MAIN\n");
    EXPECT_EQ(err.str(),
              "xvk-drive: line 1: frm_MAIN.Cmd_Find is disabled or hidden; the action has no "
              "effect\n");
}

TEST(ScriptDriver, ProgramFaultsExitWithOne) {
    ui::TestHost host;
    ui::ProgramOptions options;
    options.host = &host;
    DemoProgram program(options);
    // An exception leaving a handler is caught by the driver, which reports its text with the line
    // being played and ends with 1, apart from the 2 of a faulty script.
    program.main.Cmd_Find.on_click = [] { throw std::runtime_error("boom"); };
    std::ostringstream out, err;
    std::istringstream in("click frm_MAIN.Cmd_Find\n");
    EXPECT_EQ(ui::ScriptDriver(program, host, out, err).run(in), 1);
    EXPECT_EQ(err.str(), "xvk-drive: line 1: the program failed: boom\n");
}

TEST(Program, NeedsAHost) {
    // Default options carry no host. The forms are built on host() during construction, so the
    // missing host has to be refused there and not later in start().
    EXPECT_THROW(DemoProgram(ui::ProgramOptions{}), std::invalid_argument);
}

} // namespace

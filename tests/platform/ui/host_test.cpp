// The test host: boxes and dialogs answered from queues or by their defaults, the common
// dialog's cancel, modal forms, program starts, timers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/picture_box.h"
#include "platform/ui/test_host.h"
#include "platform/ui/ui.h"

namespace {

// Drives the test host directly, and through small forms and controls, and compares the return
// values, control state and text log it leaves behind. Answers are queued before the call that
// consumes them; when a queue is empty, the host falls back on the default button, the default
// text or, for a modal form, on closing it. Events from the user are played by user_ methods,
// timers by tick(), so no test waits for a person or a clock. The expected logs are compared as
// exact strings, so the wording and order of the events are part of what the tests fix.
TEST(TestHost, BoxesTakeQueuedAnswersOrTheirDefaultButton) {
    ui::TestHost host;
    host.app_title("XVK ROUTER");
    // One answer is queued for three boxes: the first box consumes it and the other two fall back
    // on their default buttons, which the log marks with "(default)".
    host.queue_answer(ui::vbNo);
    EXPECT_EQ(host.MsgBox("Save route ?", ui::vbYesNo | ui::vbQuestion, "SAVE.."), ui::vbNo);
    // With no title given, the box takes the program title. vbDefaultButton2 picks the second of
    // Yes, No and Cancel, so the unqueued answer is No.
    EXPECT_EQ(host.MsgBox("Gone\r\nfor good  ", ui::vbYesNoCancel | ui::vbDefaultButton2),
              ui::vbNo);
    EXPECT_EQ(host.MsgBox("Stop", ui::vbCritical), ui::vbOK);
    // The log writes the line break as the characters \r\n, which keeps a box on one log line, and
    // keeps the two trailing spaces. The record in boxes() holds the text unescaped.
    EXPECT_EQ(host.events(),
              (std::vector<std::string>{
                  "BOX SAVE..|Question|YesNo|Save route ? -> No",
                  "BOX XVK ROUTER|None|YesNoCancel|Gone\\r\\nfor good   -> No (default)",
                  "BOX XVK ROUTER|Critical|OK|Stop -> OK (default)"}));
    EXPECT_EQ(host.boxes()[1].text, "Gone\r\nfor good  ");
}

// The default answer follows from the style bits alone, so no host is needed. Without a
// default-button flag the first button counts, as Yes for vbYesNo; with vbDefaultButton3 the third
// of Abort, Retry and Ignore does, which is Ignore.
TEST(TestHost, DefaultAnswerOfEveryButtonSet) {
    struct Case {
        int style, answer;
    };
    for (const Case& c :
         std::vector<Case>{{ui::vbOKOnly, ui::vbOK},
                           {ui::vbOKCancel | ui::vbDefaultButton2, ui::vbCancel},
                           {ui::vbAbortRetryIgnore | ui::vbDefaultButton3, ui::vbIgnore},
                           {ui::vbYesNo, ui::vbYes},
                           {ui::vbRetryCancel, ui::vbRetry}})
        EXPECT_EQ(ui::message_default_answer(c.style), c.answer) << c.style;
}

// The caller gets the same empty string for a cancelled box as for an empty entry; here the log
// entry "[Cancel]" is what shows the difference.
TEST(TestHost, InputBoxCancelGivesEmptyText) {
    ui::TestHost host;
    host.queue_input(std::nullopt);
    host.queue_input("qubal");
    EXPECT_EQ(host.InputBox("Enter Developer-Key below!   ", "Developer-Key:"), "");
    EXPECT_EQ(host.InputBox("Enter Developer-Key below!   ", "Developer-Key:"), "qubal");
    // Both queued inputs are used up by now, so the default text comes back. The empty title is
    // replaced by the program title, which is XVK here because the test sets none.
    EXPECT_EQ(host.InputBox("Name", "", "def"), "def");
    EXPECT_EQ(host.events()[0], "INPUT Developer-Key:|Enter Developer-Key below!    -> [Cancel]");
    EXPECT_EQ(host.events()[2], "INPUT XVK|Name -> def (default)");
}

// Unlike InputBox, the masked box returns an optional, so a cancel is nullopt and can be told from
// an empty text. The log gets one asterisk for each character, six for "s3cret" and three for the
// default "abc".
TEST(TestHost, AMaskedInputBoxRecordsNoCharacterOfItsAnswer) {
    ui::TestHost host;
    host.queue_input("s3cret");
    host.queue_input(std::nullopt);
    EXPECT_EQ(host.masked_input_box("Password ?", "PW", ""), "s3cret");
    // A queued cancel wins over the default text "abc"; the next call finds the queue empty and
    // takes that default.
    EXPECT_EQ(host.masked_input_box("Password ?", "PW", "abc"), std::nullopt);
    EXPECT_EQ(host.masked_input_box("Password ?", "PW", "abc"), "abc");
    EXPECT_EQ(host.events(), (std::vector<std::string>{"INPUT PW|Password ? -> ******",
                                                       "INPUT PW|Password ? -> [Cancel]",
                                                       "INPUT PW|Password ? -> *** (default)"}));
}

// The smallest form that can carry a common dialog. The dialog is built without a host and gets to
// one by being added to a form, so it has to be added before it is shown.
struct DialogForm : ui::Form {
    ui::CommonDialog CMDialog1;
    explicit DialogForm(ui::Host& h) : Form(h, "frm_MANAGER") { add(CMDialog1, "CMDialog1"); }
};

TEST(TestHost, CommonDialogCancelEndsTheCommandWithNothingChanged) {
    ui::TestHost host;
    DialogForm form(host);
    form.Load();
    ui::CommonDialog& d = form.CMDialog1;
    // Even with CancelError on, a cancel comes back as false from the Show call and not as an
    // exception, so callers have to test the result.
    d.CancelError(true);
    d.DialogTitle("Open Segment File");
    d.InitDir("/inst/Flplan/Segment");
    d.Filter("Segment (*.seg)|*.seg");
    // The pattern serves as the starting file name. It must still be there after the cancelled
    // ShowOpen and is replaced when ShowSave gets a path.
    d.FileName("*.seg");
    host.queue_file(std::nullopt);
    EXPECT_FALSE(d.ShowOpen());
    EXPECT_EQ(d.FileName(), "*.seg");
    host.queue_file("/inst/Flplan/Segment/EGLLKJFK.seg");
    EXPECT_TRUE(d.ShowSave());
    EXPECT_EQ(d.FileName(), "/inst/Flplan/Segment/EGLLKJFK.seg");
    // FileTitle is the last part of the chosen path, without its directories.
    EXPECT_EQ(d.FileTitle(), "EGLLKJFK.seg");
    // Font and printer dialogs take their answer from the message-box queue, not from the file
    // queue. ShowFont consumes this Cancel, so ShowPrinter after it goes by its default, OK.
    host.queue_answer(ui::vbCancel);
    EXPECT_FALSE(d.ShowFont());
    EXPECT_TRUE(d.ShowPrinter());
    EXPECT_EQ(host.events(),
              (std::vector<std::string>{
                  "DIALOG open|Open Segment File -> Cancel",
                  "DIALOG save|Open Segment File -> /inst/Flplan/Segment/EGLLKJFK.seg",
                  "DIALOG font|Open Segment File -> Cancel",
                  "DIALOG printer|Open Segment File -> OK (default)"}));
    // The request is recorded for a cancelled dialog too: entry 0 is the ShowOpen that returned
    // false.
    EXPECT_EQ(host.file_dialogs()[0].filter, "Segment (*.seg)|*.seg");
}

// A failure and a cancel both give an empty result, so the caller has to ask file_dialog_failed()
// afterwards. That flag speaks of the latest dialog: it is true after the first call and false
// again after the cancel that follows.
TEST(TestHost, AFailedFileDialogIsToldApartFromACancel) {
    ui::TestHost host;
    ui::FileDialogRequest request;
    request.title = "T";
    // Failure, cancel and path are played back in the order they were queued, one for each
    // file_dialog() call.
    host.queue_file_failure();
    host.queue_file(std::nullopt);
    host.queue_file("/inst/a.txt");
    EXPECT_FALSE(host.file_dialog(request));
    EXPECT_TRUE(host.file_dialog_failed());
    EXPECT_FALSE(host.file_dialog(request));
    EXPECT_FALSE(host.file_dialog_failed());
    EXPECT_EQ(host.file_dialog(request), "/inst/a.txt");
    EXPECT_FALSE(host.file_dialog_failed());
    EXPECT_EQ(host.events(),
              (std::vector<std::string>{"DIALOG open|T -> Failed", "DIALOG open|T -> Cancel",
                                        "DIALOG open|T -> /inst/a.txt"}));
}

// A form whose OK button hides it and does not unload it. Hiding is what ends ShowModal, and since
// the form stays loaded, the caller can still read Txt_ICAO afterwards.
struct Picker : ui::Form {
    ui::TextBox Txt_ICAO;
    ui::CommandButton Cmd_OK;
    explicit Picker(ui::Host& h) : Form(h, "Frm_APT") {
        add(Txt_ICAO, "Txt_ICAO");
        add(Cmd_OK, "Cmd_OK");
        Cmd_OK.on_click = [this] { Hide(); };
    }
};

TEST(TestHost, ModalFormReturnsWhenItHides) {
    ui::TestHost host;
    Picker picker(host);
    std::vector<std::string> order;
    // The callback plays the user and runs inside ShowModal, so it must be queued before that
    // call. It receives the form being shown, which lets it check whom it is driving.
    host.queue_modal([&](ui::Form& f) {
        order.push_back("driving " + f.Name());
        picker.Txt_ICAO.user_edit("LSZH");
        picker.Cmd_OK.user_click();
        // Hiding the form does not cut the callback short: "after OK" is logged before ShowModal
        // returns to its caller.
        order.push_back("after OK");
    });
    picker.ShowModal();
    order.push_back("returned with " + picker.Txt_ICAO.Text());
    EXPECT_EQ(order,
              (std::vector<std::string>{"driving Frm_APT", "after OK", "returned with LSZH"}));
    EXPECT_EQ(host.events(), (std::vector<std::string>{"SHOW Frm_APT", "HIDE Frm_APT"}));
    // Hidden but still loaded is the state a caller relies on when it reads the controls after a
    // modal form.
    EXPECT_FALSE(picker.Visible());
    EXPECT_TRUE(picker.Loaded());
    // nothing queued: the user closes it at once
    picker.ShowModal();
    EXPECT_FALSE(picker.Visible());
}

// Program starts are noted and made to succeed or fail on request. A timer fires only through
// tick(), which returns whether it did: its form must be loaded, the timer enabled and its
// interval above zero.
TEST(TestHost, ProgramStartsAndTimersByHand) {
    ui::TestHost host;
    EXPECT_TRUE(host.start_program("/inst/XVK_DSET.exe", ui::vbNormalFocus));
    host.fail_starts(true);
    EXPECT_FALSE(host.start_program("/inst/XVK_NAVIND.exe", ui::vbNormalFocus));
    // The refused start is listed as well, so started() holds the attempts, with full paths, while
    // the event line shows just the file name.
    EXPECT_EQ(host.started(),
              (std::vector<std::string>{"/inst/XVK_DSET.exe", "/inst/XVK_NAVIND.exe"}));
    EXPECT_EQ(host.events()[0], "START XVK_DSET.exe");

    ui::Form form(host, "F");
    ui::Timer Timer1;
    form.add(Timer1, "Timer1");
    int ticks = 0;
    Timer1.on_timer = [&] { ++ticks; };
    Timer1.Interval(30000);
    EXPECT_FALSE(host.tick(Timer1)) << "no ticks before the form loads";
    form.Load();
    EXPECT_TRUE(host.tick(Timer1));
    Timer1.Enabled(false);
    EXPECT_FALSE(host.tick(Timer1));
    // Enabled again before the interval goes to zero, so that the zero alone is what stops the
    // next tick.
    Timer1.Enabled(true);
    Timer1.Interval(0);
    EXPECT_FALSE(host.tick(Timer1));
    // Four calls to tick(), of which just the one with all three conditions met reached the
    // handler.
    EXPECT_EQ(ticks, 1);
}

TEST(TestHost, ShowRaisesActivateAndCentringUsesTheScreen) {
    ui::TestHost host;
    host.set_screen(12000, 9000);
    ui::Form form(host, "frm_MANAGER");
    int activations = 0;
    form.on_activate = [&] { ++activations; };
    // The size has to be set before centring, because the position is worked out from it: (12000 -
    // 10000) / 2 = 1000 from the left and (9000 - 7000) / 2 = 1000 from the top.
    form.Move(0, 0, 10000, 7000);
    form.center_on_screen();
    EXPECT_EQ(form.Left(), 1000);
    EXPECT_EQ(form.Top(), 1000);
    form.Show();
    // Showing a form that is already visible raises no second activation and adds no second SHOW
    // line.
    form.Show();
    EXPECT_EQ(activations, 1);
    // Unloading a visible form hides it on the way, hence the HIDE line.
    form.Unload();
    EXPECT_EQ(host.events(), (std::vector<std::string>{"SHOW frm_MANAGER", "HIDE frm_MANAGER"}));
}

TEST(ToolBar, ButtonsByPositionAndKey) {
    ui::TestHost host;
    ui::Form form(host, "Frm_ROUT");
    ui::ToolBar Toolbar1;
    form.add(Toolbar1, "Toolbar1");
    // Positions count from 1 in the order of adding, and a separator takes one too: NEW_RTG is 1,
    // the separator 2 and M_APT 3.
    Toolbar1.add_button("NEW_RTG", "New Route ..", ui::tbrDefault, 26);
    Toolbar1.add_button("", "", ui::tbrSeparator);
    Toolbar1.add_button("M_APT", "Map Airports", ui::tbrCheck, 25);
    std::vector<int> clicks;
    Toolbar1.on_button_click = [&](int pos) { clicks.push_back(pos); };
    form.Load();
    Toolbar1.user_button_click(3);
    Toolbar1.user_button_click(2);
    // Hiding a button does not renumber the others; M_APT is still found at 3 below.
    Toolbar1.ButtonVisible(1, false);
    Toolbar1.user_button_click(1);
    // Of the three clicks one arrives: position 2 is a separator and position 1 is hidden by then.
    EXPECT_EQ(clicks, std::vector<int>{3});
    // A click on a check button also switches its value, here from off to on.
    EXPECT_TRUE(Toolbar1.ButtonValue(3));
    EXPECT_EQ(Toolbar1.position_of("M_APT"), 3);
    EXPECT_EQ(Toolbar1.Key(1), "NEW_RTG");
    // A position past the end yields a blank button, so a caller can look at its key without a
    // range check.
    EXPECT_EQ(Toolbar1.Button(99).key, "");
}

TEST(ToolBar, EditBoxesHoldTextAndAreNeverClicked) {
    ui::TestHost host;
    ui::Form form(host, "FrameWin");
    ui::ToolBar bar;
    form.add(bar, "ControlBar");
    bar.add_button("11844", "Range Down", ui::tbrDefault, 2);
    // Edit boxes share one numbering with the buttons and the call returns the position given: 2,
    // after the button at 1. The optional last argument makes the box multi-line.
    EXPECT_EQ(bar.add_edit_box("999", 240), 2);
    EXPECT_EQ(bar.add_edit_box("998", 215, true), 3);
    std::vector<std::string> events;
    bar.on_button_click = [&](int pos) { events.push_back("click " + std::to_string(pos)); };
    bar.on_text_change = [&](int pos) {
        events.push_back("text " + std::to_string(pos) + " " + bar.ButtonText(pos));
    };
    form.Load();
    EXPECT_EQ(bar.Button(2).width_px, 240);
    EXPECT_FALSE(bar.Button(2).multi_line);
    EXPECT_TRUE(bar.Button(3).multi_line);
    // From code: no event, and a button takes no text.
    bar.ButtonText(2, "N5000/W03500");
    bar.ButtonText(1, "ignored");
    EXPECT_EQ(bar.ButtonText(2), "N5000/W03500");
    EXPECT_EQ(bar.ButtonText(1), "");
    // The user: typing raises the change, a click on a box does nothing; a disabled box
    // refuses the typing.
    bar.user_edit_text(3, "12.5 NM");
    bar.user_button_click(3);
    bar.user_edit_text(3, "12.5 NM");
    // Disabling stops the user's typing, not the text already there: the box keeps what the code
    // put in.
    bar.ButtonEnabled(2, false);
    bar.user_edit_text(2, "KJFK");
    bar.user_edit_text(1, "not a box");
    // One event for five user actions. The second typing of "12.5 NM" leaves the text as it was
    // and so raises nothing; the click, the disabled box and the plain button raise nothing
    // either.
    EXPECT_EQ(events, std::vector<std::string>{"text 3 12.5 NM"});
    EXPECT_EQ(bar.ButtonText(2), "N5000/W03500");
}

// Invalidate() just marks a box, and paint_invalidated() later paints the marked boxes of a loaded
// form and clears their marks. Several marks before one pass therefore cost a single paint.
TEST(PictureBox, AnInvalidatedBoxIsPaintedOnce) {
    ui::TestHost host;
    ui::Form form(host, "FrameWin");
    ui::PictureBox map, other;
    form.add(map, "MainWin");
    form.add(other, "Other");
    int paints = 0, other_paints = 0;
    map.on_paint = [&] { ++paints; };
    other.on_paint = [&] { ++other_paints; };
    map.Invalidate();
    ui::paint_invalidated(form);
    EXPECT_EQ(paints, 0) << "not while the form is not loaded";
    form.Load();
    map.Invalidate();
    map.Invalidate();
    EXPECT_TRUE(map.invalidated());
    ui::paint_invalidated(form);
    // The second pass finds no mark left, so the count stays at 1; the other box was not marked
    // and is not painted at all.
    ui::paint_invalidated(form);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(other_paints, 0);
    EXPECT_FALSE(map.invalidated());
    // A paint the backend raised itself clears the mark too.
    map.Invalidate();
    map.user_paint();
    ui::paint_invalidated(form);
    // The second paint is the one from user_paint(); the pass after it adds none.
    EXPECT_EQ(paints, 2);
}

// Resize needs both a loaded form and a size that differs. The first Move happens before Load, the
// second changes just the position; the wider Move and the new Height raise one event each.
TEST(Form, ResizeIsRaisedForANewSizeOfALoadedForm) {
    ui::TestHost host;
    ui::Form form(host, "FrameWin");
    int resizes = 0;
    form.on_resize = [&] { ++resizes; };
    form.Move(0, 0, 9000, 6000);
    EXPECT_EQ(resizes, 0) << "design time";
    form.Load();
    form.Move(150, 150, 9000, 6000);
    EXPECT_EQ(resizes, 0) << "moved, not resized";
    form.Move(150, 150, 12000, 6000);
    form.Height(7000);
    EXPECT_EQ(resizes, 2);
}

TEST(TestHost, ABoxKeepsAnEmptyTitleWhenAskedTo) {
    ui::TestHost host;
    host.app_title("ortelia");
    host.MsgBox("with the program title");
    // MsgBoxTitled takes the title as given, an empty one included, where MsgBox without a title
    // puts the program title in.
    host.MsgBoxTitled("without", ui::vbOKOnly, "");
    host.MsgBoxTitled("its own", ui::vbOKOnly, "CAN'T OPEN FILE:");
    // An ASSERT, because the lines below index the boxes and must not run if one is absent.
    ASSERT_EQ(host.boxes().size(), 3u);
    EXPECT_EQ(host.boxes()[0].title, "ortelia");
    EXPECT_EQ(host.boxes()[1].title, "");
    EXPECT_EQ(host.boxes()[2].title, "CAN'T OPEN FILE:");
}

// Tabs count from 1, and the first one is selected without a click being raised. Of the three
// choices below only the first counts: the second repeats tab 2 and the third names a tab 5 that
// does not exist. The bar pulls a value into its range, 80 down to the maximum 50 and -3 up to 0.
TEST(TabStripAndProgress, ChoosingATabRaisesClickAndTheBarKeepsItsRange) {
    ui::TabStrip tabs;
    int clicks = 0;
    tabs.on_click = [&] { ++clicks; };
    tabs.add_tab("Main");
    tabs.add_tab("Fleet");
    EXPECT_EQ(tabs.SelectedItem(), 1);
    tabs.SelectedItem(2);
    tabs.SelectedItem(2);
    tabs.SelectedItem(5);
    EXPECT_EQ(clicks, 1);
    ui::ProgressBar bar;
    bar.Max(50);
    bar.Value(80);
    EXPECT_EQ(bar.Value(), 50);
    bar.Value(-3);
    EXPECT_EQ(bar.Value(), 0);
}

} // namespace

namespace {

TEST(TestHost, NoEventsAfterTheProgramEnds) {
    ui::TestHost host;
    ui::Form form(host, "F");
    ui::CommandButton Cmd_X;
    form.add(Cmd_X, "Cmd_X");
    int clicks = 0;
    Cmd_X.on_click = [&] {
        ++clicks;
        // The program ends from within its own click handler, which still finishes normally. From
        // then on neither a user click nor setting Value from code runs the handler again.
        host.end_program();
    };
    form.Show();
    Cmd_X.user_click();
    Cmd_X.user_click();
    Cmd_X.Value(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(host.ended());
}

} // namespace

namespace {

// Code that starts programs through a launcher can be given the host's own. The command is noted
// and the caller gets the result the host is set to give, so neither xdg-open nor aplc has to
// exist on the machine.
TEST(TestHost, CommandsThroughItsLauncherAreRecordedNotStarted) {
    ui::TestHost host;
    EXPECT_TRUE(platform::process::start_with_argument(host.launcher(), "xdg-open",
                                                       "/inst/Help/route help.htm"));
    host.fail_starts(true);
    EXPECT_FALSE(platform::process::start_with_argument(host.launcher(), "/usr/bin/aplc", "x.apl"));
    // The log shortens the program to its file name and marks a refused start, while started()
    // keeps the whole path. The argument with a space in it is written without quotes.
    EXPECT_EQ(host.events(), (std::vector<std::string>{"START xdg-open /inst/Help/route help.htm",
                                                       "START aplc x.apl -> failed"}));
    EXPECT_EQ(host.started().back(), "/usr/bin/aplc x.apl");
}

} // namespace

namespace ui {
namespace {

TEST(TestHost, RecordedStartsRunToTheirEndOnlyWhenAsked) {
    // mkdtemp writes the directory's final name over the X characters, so this must be a writable
    // array and not a pointer to a literal.
    char tmpl[] = "/tmp/travenor-runstarts-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    const std::string marker = (dir / "ran").string();
    // The marker file is the proof that the command ran. The single quotes make the shell take the
    // path as one word.
    const platform::process::Start start{"/bin/sh", {"-c", "echo x > '" + marker + "'"}};
    TestHost host;
    EXPECT_TRUE(host.launcher().start(start));
    EXPECT_FALSE(std::filesystem::exists(marker));
    // Before this switch a start is merely noted, and the marker is absent; after it, start() also
    // runs the command and waits for it.
    host.run_starts(true);
    EXPECT_TRUE(host.launcher().start(start));
    EXPECT_TRUE(std::filesystem::exists(marker)); // ended before start() returned
    // Both starts were logged, the one that was only noted and the one that ran.
    EXPECT_EQ(host.events().size(), 2u);
    EXPECT_EQ(host.events()[1], "START sh -c echo x > '" + marker + "'");
    // A start that fails is not run.
    std::filesystem::remove(marker);
    // The marker was removed first, so its absence afterwards shows that a refused start leaves
    // the command alone even with run_starts on.
    host.fail_starts(true);
    EXPECT_FALSE(host.launcher().start(start));
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace ui

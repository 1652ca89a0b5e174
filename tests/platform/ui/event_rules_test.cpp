// The event rules of the control model: a value set from code runs the handler exactly as the
// user's action does, once, and only when the value changes; option groups are exclusive;
// LostFocus runs before the Click of the control that takes the focus; no handler runs again
// while it runs for the same control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/test_host.h"
#include "platform/ui/ui.h"

namespace {

// The form most tests here act on. Its handlers append a line to log, often with the control's
// value as read inside the handler, so a test can compare in one step which handlers ran, in what
// order, and that the new value was already in place when they did.
struct EntryForm : ui::Form {
    ui::TextBox Txt_A, Txt_B;
    ui::CheckBox Chk_A;
    ui::OptionButton Opt_1, Opt_2, Opt_3, Opt_F1, Opt_F2;
    ui::Frame Frame1;
    ui::ListBox Lst_A;
    ui::ComboBox Cbo_A, Cbo_L;
    ui::CommandButton Cmd_OK, Cmd_Cancel;
    ui::ControlArray<ui::CommandButton> Cmd_ALT;
    std::vector<std::string> log;

    explicit EntryForm(ui::Host& host) : Form(host, "EntryForm") {
        add(Txt_A, "Txt_A");
        add(Txt_B, "Txt_B");
        add(Chk_A, "Chk_A");
        add(Opt_1, "Opt_1");
        add(Opt_2, "Opt_2");
        add(Opt_3, "Opt_3");
        add(Frame1, "Frame1");
        add(Opt_F1, "Opt_F1");
        add(Opt_F2, "Opt_F2");
        // Moving these two into the frame gives them an option group apart from Opt_1 to Opt_3,
        // which stay in the form's own group.
        Opt_F1.Container(&Frame1);
        Opt_F2.Container(&Frame1);
        add(Lst_A, "Lst_A");
        add(Cbo_A, "Cbo_A");
        add(Cbo_L, "Cbo_L");
        // In this style a Text set from code picks one of the rows, where Cbo_A takes it as free
        // text.
        Cbo_L.Style(ui::vbComboDropdownList);
        add(Cmd_OK, "Cmd_OK");
        add(Cmd_Cancel, "Cmd_Cancel");
        Cmd_OK.Default(true);
        Cmd_Cancel.Cancel(true);
        // These elements exist before the form is loaded, which makes them part of the design:
        // they stay after an Unload, while elements added to a loaded form go.
        for (int i = 0; i < 3; ++i) Cmd_ALT.add(i);
        add(Cmd_ALT, "Cmd_ALT");
        for (int i = 0; i < 3; ++i) Lst_A.AddItem("row" + std::to_string(i));
        Cbo_L.AddItem("ALPHA");
        Cbo_L.AddItem("Bravo");

        Txt_A.on_change = [this] { log.push_back("Txt_A_Change " + Txt_A.Text()); };
        Txt_A.on_lost_focus = [this] { log.push_back("Txt_A_LostFocus"); };
        Txt_B.on_got_focus = [this] { log.push_back("Txt_B_GotFocus"); };
        Chk_A.on_click = [this] { log.push_back("Chk_A_Click " + std::to_string(Chk_A.Value())); };
        Opt_1.on_click = [this] { log.push_back("Opt_1_Click"); };
        Opt_2.on_click = [this] { log.push_back("Opt_2_Click"); };
        Opt_3.on_click = [this] { log.push_back("Opt_3_Click"); };
        Opt_F1.on_click = [this] { log.push_back("Opt_F1_Click"); };
        Lst_A.on_click = [this] {
            log.push_back("Lst_A_Click " + std::to_string(Lst_A.ListIndex()));
        };
        Cbo_A.on_click = [this] { log.push_back("Cbo_A_Click"); };
        Cbo_A.on_change = [this] { log.push_back("Cbo_A_Change"); };
        Cbo_L.on_click = [this] { log.push_back("Cbo_L_Click " + Cbo_L.Text()); };
        Cmd_OK.on_got_focus = [this] { log.push_back("Cmd_OK_GotFocus"); };
        Cmd_OK.on_click = [this] { log.push_back("Cmd_OK_Click"); };
        Cmd_Cancel.on_click = [this] { log.push_back("Cmd_Cancel_Click"); };
        // One handler serves the whole array and is told which element was clicked.
        Cmd_ALT.on_click = [this](int i) { log.push_back("Cmd_ALT_Click " + std::to_string(i)); };
    }
};

// The host is declared first because the form is built on it and must be destroyed before it.
struct EventRules : ::testing::Test {
    ui::TestHost host;
    EntryForm form{host};
    void SetUp() override {
        // Handlers run only on a loaded form, so Load comes first; the clear then drops anything
        // the loading itself has logged.
        form.Load();
        form.log.clear();
    }
};

struct CodeSetCase {
    const char* name;
    // A plain function pointer will do because the lambdas in the table capture nothing; they get
    // the form to act on as their argument.
    void (*set)(EntryForm&);
    std::vector<std::string> expected;
};

TEST_F(EventRules, CodeSetValuesRunTheirHandlerOnceAndOnlyOnChange) {
    // The cases that expect an empty log set either the value already there or one that cannot be
    // taken: a check value of 5, row 3 of a list whose rows are 0 to 2, or a text that is not in
    // the drop-down list.
    const std::vector<CodeSetCase> cases = {
        {"text", [](EntryForm& f) { f.Txt_A.Text("EGLL"); }, {"Txt_A_Change EGLL"}},
        {"text twice",
         [](EntryForm& f) {
             // The first set changes an empty text to X and runs the handler; the second finds X
             // already there.
             f.Txt_A.Text("X");
             f.Txt_A.Text("X");
         },
         {"Txt_A_Change X"}},
        {"text unchanged", [](EntryForm& f) { f.Txt_A.Text(""); }, {}},
        {"check", [](EntryForm& f) { f.Chk_A.Value(ui::vbChecked); }, {"Chk_A_Click 1"}},
        {"check unchanged", [](EntryForm& f) { f.Chk_A.Value(ui::vbUnchecked); }, {}},
        {"check out of range", [](EntryForm& f) { f.Chk_A.Value(5); }, {}},
        {"list index", [](EntryForm& f) { f.Lst_A.ListIndex(2); }, {"Lst_A_Click 2"}},
        {"list index twice",
         [](EntryForm& f) {
             // The first set moves the index from -1 to 1; the second changes nothing.
             f.Lst_A.ListIndex(1);
             f.Lst_A.ListIndex(1);
         },
         {"Lst_A_Click 1"}},
        {"list index out of range", [](EntryForm& f) { f.Lst_A.ListIndex(3); }, {}},
        {"list index unchanged -1", [](EntryForm& f) { f.Lst_A.ListIndex(-1); }, {}},
        {"list selected single",
         [](EntryForm& f) { f.Lst_A.Selected(0, true); },
         {"Lst_A_Click 0"}},
        {"option on", [](EntryForm& f) { f.Opt_2.Value(true); }, {"Opt_2_Click"}},
        {"option off runs nothing",
         [](EntryForm& f) {
             // Only turning an option on runs its Click, so a handler may take it that its option
             // is the chosen one.
             f.Opt_2.Value(true);
             f.Opt_2.Value(false);
         },
         {"Opt_2_Click"}},
        {"combo text", [](EntryForm& f) { f.Cbo_A.Text("abc"); }, {"Cbo_A_Change"}},
        {"drop-down list text chooses without regard to case",
         [](EntryForm& f) { f.Cbo_L.Text("bravo"); },
         {"Cbo_L_Click Bravo"}},
        {"drop-down list unknown text", [](EntryForm& f) { f.Cbo_L.Text("Charlie"); }, {}},
        {"button value", [](EntryForm& f) { f.Cmd_OK.Value(true); }, {"Cmd_OK_Click"}},
    };
    for (const CodeSetCase& c : cases) {
        // Each case gets its own host and form, not the fixture's, since a value left by an
        // earlier case could turn a change into no change and hide a handler that should run.
        ui::TestHost h;
        EntryForm f(h);
        f.Load();
        f.log.clear();
        c.set(f);
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
}

TEST_F(EventRules, UserActionsTakeTheSamePathAsCode) {
    // The edit also puts the focus in Txt_A. That is why the choice in the list, which takes the
    // focus away, logs Txt_A_LostFocus ahead of its own Click.
    form.Txt_A.user_edit("KJFK");
    form.Lst_A.user_choose(1);
    // Two clicks toggle the box from 0 to 1 and back to 0, each with a Click of its own.
    form.Chk_A.user_click();
    form.Chk_A.user_click();
    EXPECT_EQ(form.log,
              (std::vector<std::string>{"Txt_A_Change KJFK", "Txt_A_LostFocus", "Lst_A_Click 1",
                                        "Chk_A_Click 1", "Chk_A_Click 0"}));
}

TEST_F(EventRules, OptionGroupsAreExclusivePerContainer) {
    form.Opt_1.Value(true);
    // Set between the two options of the form's group: Opt_3 then turns Opt_1 off but has to leave
    // this one on.
    form.Opt_F1.Value(true);
    form.Opt_3.user_click();
    EXPECT_FALSE(form.Opt_1.Value());
    EXPECT_FALSE(form.Opt_2.Value());
    EXPECT_TRUE(form.Opt_3.Value());
    EXPECT_TRUE(form.Opt_F1.Value()) << "a frame's group is its own";
    // The same in the other direction: a change in the frame turns off Opt_F1 and leaves Opt_3
    // alone.
    form.Opt_F2.Value(true);
    EXPECT_FALSE(form.Opt_F1.Value());
    EXPECT_TRUE(form.Opt_3.Value());
    // clicking the option that is already on changes nothing and runs nothing
    form.log.clear();
    form.Opt_3.user_click();
    EXPECT_TRUE(form.log.empty());
}

TEST_F(EventRules, LostFocusRunsBeforeTheClickOfTheControlTakingTheFocus) {
    // Without the focus in Txt_A first, there would be no LostFocus to put in order.
    form.Txt_A.SetFocus();
    form.Cmd_OK.user_click();
    // With this order a form can store what was typed in the field's LostFocus and rely on it in
    // the button's Click.
    EXPECT_EQ(form.log,
              (std::vector<std::string>{"Txt_A_LostFocus", "Cmd_OK_GotFocus", "Cmd_OK_Click"}));
    EXPECT_EQ(form.ActiveControl(), &form.Cmd_OK);
}

TEST_F(EventRules, NoHandlerRunsAgainWhileItRunsForTheSameControl) {
    int runs = 0;
    // Replaces the logging handler. Each run changes the text again, so without the rule this
    // would call itself without end.
    form.Txt_A.on_change = [&] {
        ++runs;
        form.Txt_A.Text(form.Txt_A.Text() + "!"); // the set takes effect, its Change does not run
    };
    // Trace: the set stores A and runs the handler, runs becomes 1, the handler stores A!, and
    // that inner change runs nothing.
    form.Txt_A.Text("A");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(form.Txt_A.Text(), "A!");
    // The block lasts only as long as the handler runs, so this later change runs it again.
    form.Txt_A.Text("B");
    EXPECT_EQ(runs, 2);
}

TEST_F(EventRules, DisabledOrHiddenControlsIgnoreTheUser) {
    form.Cmd_OK.Enabled(false);
    // A click that got through would also log Cmd_OK_GotFocus, so the empty log shows that a
    // disabled button does not take the focus either.
    form.Cmd_OK.user_click();
    // Only the frame is hidden. The option inside has not been touched itself, yet it must ignore
    // the click because its container cannot be seen.
    form.Frame1.Visible(false);
    form.Opt_F1.user_click();
    form.Txt_A.Locked(true);
    form.Txt_A.user_edit("typed");
    EXPECT_TRUE(form.log.empty());
    EXPECT_FALSE(form.Opt_F1.Value());
    EXPECT_EQ(form.Txt_A.Text(), "");
}

TEST_F(EventRules, ControlArraysPassTheirIndex) {
    form.Cmd_ALT(2).user_click();
    // Setting Value to true from code reaches the array's handler just as the click above does,
    // index included.
    form.Cmd_ALT(0).Value(true);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Cmd_ALT_Click 2", "Cmd_ALT_Click 0"}));
    EXPECT_EQ(form.control("Cmd_ALT", 1), &form.Cmd_ALT(1));
    // The two ways to an element differ when it does not exist: the lookup by name gives a null
    // pointer, which the caller has to test, while the array's call operator throws.
    EXPECT_EQ(form.control("Cmd_ALT", 7), nullptr);
    EXPECT_THROW(form.Cmd_ALT(7), std::out_of_range);
}

TEST_F(EventRules, EnterAndEscClickTheDefaultAndCancelButtons) {
    form.Txt_A.SetFocus();
    form.log.clear();
    // Enter and Esc click their buttons without moving the focus: neither Txt_A_LostFocus nor
    // Cmd_OK_GotFocus shows up in the log.
    form.user_key_down(ui::vbKeyReturn);
    form.user_key_down(ui::vbKeyEscape);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Cmd_OK_Click", "Cmd_Cancel_Click"}));
}

TEST(FormEvents, NoEventsBeforeLoadAndUnloadStartsAfresh) {
    ui::TestHost host;
    EntryForm form(host);
    // A value set before Load becomes the designed one, to which Unload takes the control back
    // further down.
    form.Txt_A.Text("designed");
    EXPECT_TRUE(form.log.empty()) << "design time raises nothing";
    int loads = 0;
    form.on_load = [&] { ++loads; };
    form.Load();
    // The form is already loaded, so this does nothing and on_load has run once.
    form.Load();
    EXPECT_EQ(loads, 1);
    form.Txt_A.Text("changed");
    form.Lst_A.AddItem("extra");
    // Indexes may have gaps: 5 is added while 3 and 4 do not exist.
    form.Cmd_ALT.add(5);
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.Txt_A.Text(), "designed");
    // The three rows added in the constructor; the row added after Load is gone.
    EXPECT_EQ(form.Lst_A.ListCount(), 3);
    EXPECT_FALSE(form.Cmd_ALT.exists(5)) << "elements loaded at run time go with the unload";
    EXPECT_TRUE(form.Cmd_ALT.exists(2));
    // Show loads a form that is not loaded, so on_load runs a second time.
    form.Show();
    EXPECT_EQ(loads, 2);
}

TEST(FormEvents, KeyPreviewSeesKeysFirstAndMayEatThem) {
    ui::TestHost host;
    EntryForm form(host);
    std::vector<std::string> keys;
    form.KeyPreview(true);
    // The key comes by reference, and setting it to 0 ends its way: no later handler sees it. With
    // KeyPreview on, the form's handler runs ahead of the one of the control with the focus.
    form.on_key_down = [&](int& key, int shift) {
        keys.push_back("form " + std::to_string(key) + "/" + std::to_string(shift));
        if (key == ui::vbKeyF12) key = 0;
    };
    form.Txt_A.on_key_down = [&](int& key, int) { keys.push_back("Txt_A " + std::to_string(key)); };
    form.Txt_A.on_key_press = [&](int& ascii) { keys.push_back("press " + std::to_string(ascii)); };
    form.Load();
    form.Txt_A.SetFocus();
    form.user_key_down(ui::vbKeyF12);
    form.user_key_down('A', ui::vbShiftMask);
    // F12 (123) stops at the form. A with Shift passes the form's KeyDown, then the KeyDown of
    // Txt_A, and at last KeyPress, which gets a character rather than a key: 65 for the capital A.
    EXPECT_EQ(keys, (std::vector<std::string>{"form 123/0", "form 65/1", "Txt_A 65", "press 65"}));
}

TEST(FormEvents, KeysTellWhatTheyTypedAfterTheHandlers) {
    ui::TestHost host;
    EntryForm form(host);
    // A KeyPress handler can drop a character by setting it to 0 or put another in its place.
    form.Txt_A.on_key_press = [](int& ascii) {
        if (ascii == '7') ascii = 0;
        if (ascii == 'x') ascii = 'X';
    };
    form.Txt_A.on_key_down = [](int& key, int) {
        if (key == 'Q') key = 0;
    };
    form.Load();
    form.Txt_A.SetFocus();
    // in is the character the key stands for, out is what the handlers left of it, with 0 for
    // nothing.
    struct Case {
        int key, shift, in, out;
    };
    // Letter keys have the code of the capital, so X without Shift comes in as a small x, which
    // KeyPress turns into X. Q is stopped in KeyDown, yet in still tells q while out is 0. F12
    // stands for no character and gives 0 for both.
    for (const Case& c : {Case{'7', 0, '7', 0}, Case{'X', 0, 'x', 'X'}, Case{'B', 0, 'b', 'b'},
                          Case{'Q', 0, 'q', 0}, Case{ui::vbKeyF12, 0, 0, 0}}) {
        const ui::KeyTyped t = form.user_key_down(c.key, c.shift);
        EXPECT_EQ(t.in, c.in) << c.key;
        EXPECT_EQ(t.out, c.out) << c.key;
    }
    EXPECT_EQ(form.user_key_press('x'), 'X');
    EXPECT_EQ(form.user_key_press('7'), 0);
}

TEST(FormEvents, MenuShortcutsAndDisabledParents) {
    ui::TestHost host;
    ui::Form form(host, "F");
    ui::Menu mnu_File, mnu_New;
    form.add(mnu_File, "mnu_File");
    form.add(mnu_New, "mnu_New");
    mnu_New.Parent(&mnu_File);
    mnu_New.Shortcut(ui::Shortcut::ctrl('N'));
    int clicks = 0;
    mnu_New.on_click = [&] { ++clicks; };
    form.Load();
    // The shortcut runs the same on_click as choosing the menu entry would.
    form.user_key_down('N', ui::vbCtrlMask);
    EXPECT_EQ(clicks, 1);
    // Only the parent is disabled; that is enough to make the entry below it ignore a click.
    mnu_File.Enabled(false);
    mnu_New.user_click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui::shortcut_text(mnu_New.Shortcut()), "Ctrl+N");
}

TEST(FormEvents, QueryUnloadCancelKeepsTheFormAndCloseBoxUsesItsMode) {
    ui::TestHost host;
    ui::Form form(host, "F");
    // Starts at a value the test does not expect, so that a handler that never ran cannot pass.
    int seen_mode = -1;
    form.on_query_unload = [&](int& cancel, int mode) {
        seen_mode = mode;
        // Anything but 0 here would do as a refusal in the sense of a flag; the form then stays
        // loaded and visible.
        cancel = 1;
    };
    form.Show();
    form.user_close();
    EXPECT_EQ(seen_mode, ui::vbFormControlMenu);
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible());
}

// Writes each notification down as one line of name, kind and index. The enum values are logged as
// numbers, so expected lines have to be built with the same casts.
struct Recorder : ui::Observer {
    std::vector<std::string> seen;
    void property_changed(ui::Control& c, ui::Property p, int index) override {
        seen.push_back(c.Name() + " prop " + std::to_string(static_cast<int>(p)) + " " +
                       std::to_string(index));
    }
    void items_changed(ui::Control& c, ui::ItemsChange how, int index) override {
        seen.push_back(c.Name() + " items " + std::to_string(static_cast<int>(how)) + " " +
                       std::to_string(index));
    }
    void form_changed(ui::Form& f, ui::FormChange what) override {
        seen.push_back(f.Name() + " form " + std::to_string(static_cast<int>(what)));
    }
};

TEST(FormEvents, ObserversHearChangesAfterTheyHappen) {
    ui::TestHost host;
    EntryForm form(host);
    Recorder rec;
    form.add_observer(&rec);
    form.Show();
    // Drops what Show itself has reported, leaving only the changes made below.
    rec.seen.clear();
    form.Lst_A.List(1, "changed");
    form.Lst_A.ListIndex(1);
    form.Txt_A.Text("x");
    // The same text again: no change, so no notification either.
    form.Txt_A.Text("x");
    form.Hide();
    EXPECT_EQ(
        rec.seen,
        (std::vector<std::string>{
            "Lst_A items " + std::to_string(static_cast<int>(ui::ItemsChange::Replaced)) + " 1",
            "Lst_A prop " + std::to_string(static_cast<int>(ui::Property::ListIndex)) + " 1",
            "Txt_A prop " + std::to_string(static_cast<int>(ui::Property::Text)) + " -1",
            "EntryForm form " + std::to_string(static_cast<int>(ui::FormChange::Hidden))}));
    // rec is declared after the form and so destroyed before it; without this the form would keep
    // a pointer to a dead observer.
    form.remove_observer(&rec);
}

// Assign leaves a list as Clear and an AddItem of each text do: the same rows, current row,
// scroll and new row, and the same notifications, each seeing the same rows; for a shorter, a
// longer and an empty list of texts, and with a list box's rows marked and numbered before.
TEST(FormEvents, AssignIsClearAndAddItemOfEachText) {
    // Logs the rows as they stand at the moment of each notification. Storing all new rows first
    // and notifying afterwards would give the same final list but a different log.
    struct Seen : ui::Observer {
        ui::ListBox* list = nullptr;
        std::vector<std::string> seen;
        void property_changed(ui::Control&, ui::Property p, int index) override {
            seen.push_back("prop " + std::to_string(static_cast<int>(p)) + " " +
                           std::to_string(index));
        }
        void items_changed(ui::Control&, ui::ItemsChange how, int index) override {
            std::string rows;
            for (int i = 0; i < list->ListCount(); ++i) rows += list->List(i) + "|";
            seen.push_back("items " + std::to_string(static_cast<int>(how)) + " " +
                           std::to_string(index) + " " + rows);
        }
    };
    // Puts everything a list keeps into one string, so that two lists compare at once: current
    // row, top row, new row, then text, number and selection mark of each row.
    const auto state = [](const ui::ListBox& l) {
        std::string r = std::to_string(l.ListIndex()) + " " + std::to_string(l.TopIndex()) + " " +
                        std::to_string(l.NewIndex());
        for (const ui::ListRow& row : l.rows())
            r += " " + row.text + "/" + std::to_string(row.item_data) + "/" +
                 (row.selected ? "s" : "-");
        return r;
    };
    const std::vector<std::vector<std::string>> cases = {
        {"one", "a row longer than the storage of any row there was before it"},
        {"1", "2", "3", "4", "5", "6"},
        {}};
    for (const auto& texts : cases) {
        std::vector<std::string> seen[2], after[2];
        // Way 0 is Clear and AddItem, the yardstick; way 1 is Assign, started from the same state
        // on a form of its own.
        for (int way = 0; way < 2; ++way) {
            ui::TestHost host;
            EntryForm form(host);
            form.Show();
            ui::ListBox& l = form.Lst_A;
            l.Clear();
            for (const char* t : {"alpha", "bravo", "charlie", "delta"}) l.AddItem(t);
            // Row 1 gets a number, row 2 the selection and row 1 the top place, so that anything
            // left over from the old rows shows in the state.
            l.ItemData(1, 7);
            l.ListIndex(2);
            l.TopIndex(1);
            Seen rec;
            // Has to be set before the observer is added, because items_changed reads the list
            // through this pointer.
            rec.list = &l;
            form.add_observer(&rec);
            if (way == 0) {
                l.Clear();
                for (const std::string& t : texts) l.AddItem(t);
            } else {
                l.Assign(texts);
            }
            form.remove_observer(&rec);
            seen[way] = rec.seen;
            after[way] = {state(l)};
        }
        // Checks the yardstick itself first, so that two empty logs cannot pass as equal.
        ASSERT_EQ(seen[0].size(), texts.size() + 1); // the clearing, then each row
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(after[1], after[0]);
    }
}

} // namespace

namespace {

TEST(FormEvents, ObserversHearArrayElementsComeAndGo) {
    struct Elements : ui::Observer {
        std::vector<std::string> seen;
        void control_added(ui::Control& c) override {
            seen.push_back("+" + c.Name() + std::to_string(c.Index()));
        }
        void control_removed(ui::Control& c) override {
            seen.push_back("-" + c.Name() + std::to_string(c.Index()));
        }
    } rec;
    ui::TestHost host;
    EntryForm form(host);
    form.add_observer(&rec);
    form.Load();
    form.Cmd_ALT.add(3);
    form.Cmd_ALT(3).SetFocus();
    // The element removed has the focus, so the form must let go of it rather than go on pointing
    // to it.
    form.Cmd_ALT.remove(3);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.Cmd_ALT.add(4);
    // Unload takes element 4 away and tells the observers. Elements 0 to 2 belong to the design
    // and are not reported.
    form.Unload();
    EXPECT_EQ(rec.seen,
              (std::vector<std::string>{"+Cmd_ALT3", "-Cmd_ALT3", "+Cmd_ALT4", "-Cmd_ALT4"}));
    form.remove_observer(&rec);
}

} // namespace

namespace {

TEST(FormEvents, ShowFocusesTheFirstControlInTabOrderAndTabMovesOn) {
    ui::TestHost host;
    EntryForm form(host);
    form.Txt_B.TabIndex(-1); // before everything else
    form.Show();
    EXPECT_EQ(form.ActiveControl(), &form.Txt_B);
    EXPECT_EQ(form.log, std::vector<std::string>{"Txt_B_GotFocus"});
    form.user_key_down(ui::vbKeyTab);
    EXPECT_EQ(form.ActiveControl(), &form.Txt_A);
    form.user_key_down(ui::vbKeyTab, ui::vbShiftMask);
    EXPECT_EQ(form.ActiveControl(), &form.Txt_B);
    form.Txt_A.SetFocus();
    form.log.clear();
    // The array has no GotFocus handler, so after the LostFocus of Txt_A only the Click is logged.
    form.Cmd_ALT(1).user_click();
    EXPECT_EQ(form.log, (std::vector<std::string>{"Txt_A_LostFocus", "Cmd_ALT_Click 1"}));
}

} // namespace

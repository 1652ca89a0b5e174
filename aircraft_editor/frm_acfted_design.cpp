// frm_ACFTED as designed: its menus, frames, stores and the wiring of its handlers.
#include "aircraft_editor/frm_acfted.h"

#include "aircraft_editor/frm_about_aced.h"
#include "aircraft_editor/program.h"
#include "platform/ui/menu_tree.h"
#include "platform/ui/types.h"
#include "shared/aircraft/performance_format.h"

namespace aircraft_editor {

namespace {

// Puts a control into a container and places it there. Left and top count from the container's
// corner, not the window's: Lst_VAL stands at 2250 inside a frame whose own top is 8040. It does
// not register the control with the form; the add call beside it does that.
void in(ui::Control& c, ui::Control& container, int left, int top, int width, int height) {
    c.Container(&container);
    c.Move(left, top, width, height);
}

} // namespace

// Layout runs before Wire, so no handler of this class is attached while captions, styles and
// limits are being set. Form_Load is only hooked up here and runs with the load event. The window
// keeps a reference to prg, which must outlive it.
frm_ACFTED::frm_ACFTED(Program& prg) : ui::Form(prg.host(), "frm_ACFTED"), prg_(prg) {
    Layout();
    Wire();
}

void frm_ACFTED::Layout() {
    Caption(std::string(kTitle));
    Move(0, 0, 11160, 7920);
    // The form sees a key before the control with the focus does, so Form_KeyDown is reached even
    // while the user types in a text box.
    KeyPreview(true);
    MaxButton(false);

    // Entries appear in the order listed, and a caption of "-" makes a separator line. The
    // separators are members too, since the menu tree takes the address of each entry.
    ui::Add_Menu(*this, mnu_File, "mnu_File", "FILE           ",
                 {{&mnu_New, "mnu_New", "NEW Aircraft"},
                  {&mnu_f1, "mnu_f1", "-"},
                  {&mnu_load, "mnu_load", "OPEN Aircraft"},
                  {&mnu_save, "mnu_save", "SAVE Aircraft"},
                  {&mnu_save_as, "mnu_save_as", "SAVE Aircraft as ..."},
                  {&mnu_f2, "mnu_f2", "-"},
                  {&mnu_ENC, "mnu_ENC", "ENCODE while saving !"},
                  {&mnu_f3, "mnu_f3", "-"},
                  {&mnu_Acft_del, "mnu_Acft_del", "DELETE Aircraft"},
                  {&mnu_f4, "mnu_f4", "-"},
                  {&mnu_ACFTImp, "mnu_ACFTImp", "IMPORT Aircraft"},
                  {&mnu_AcftEXP, "mnu_AcftEXP", "EXPORT Aircraft"},
                  {&mnu_f5, "mnu_f5", "-"},
                  {&mnu_end, "mnu_end", "End"}});
    mnu_New.Shortcut(ui::Shortcut::ctrl('N'));
    mnu_save.Shortcut(ui::Shortcut::ctrl('S'));
    mnu_end.Shortcut(ui::Shortcut::ctrl('E'));
    ui::Add_Menu(*this, mnu_Fleet, "mnu_Fleet", "FLEET           ",
                 {{&mnu_Fleet_New, "mnu_Fleet_New", "NEW Fleet Record"},
                  {&mnu_Fleet_Del, "mnu_Fleet_Del", "Delete Fleet Record"},
                  {&mnu_fl1, "mnu_fl1", "-"},
                  {&mnu_fleet_to, "mnu_fleet_to", "MOVE Fleet to Company"}});
    ui::Add_Menu(*this, mnu_Perf, "mnu_Perf", "PERFORMANCE      ",
                 {{&mnu_CRUNew, "mnu_CRUNew", "New Cruise List"},
                  {&mnu_p1, "mnu_p1", "-"},
                  {&mnu_CLINew, "mnu_CLINew", "New Climb List"},
                  {&mnu_DECNew, "mnu_DECNew", "New Descent List"},
                  {&mnu_FLSNew, "mnu_FLSNew", "New FL-Selection List"},
                  {&mnu_HLDNew, "mnu_HLDNew", "New Holding List"}});
    ui::Add_Menu(*this, mnu_Help, "mnu_Help", "?  ",
                 {{&mnu_about, "mnu_about", "About"}, {&mnu_QHelp, "mnu_QHelp", "QUICK - HELP"}});

    add(Frame_FLEET, "Frame_FLEET");
    Frame_FLEET.Caption("RECORDS EDIT SELECT");
    Frame_FLEET.Move(120, 60, 10800, 960);
    add(Cmd_MAIN, "Cmd_MAIN");
    in(Cmd_MAIN, Frame_FLEET, 120, 360, 2280, 435);
    // The letter after the ampersand is the Alt key of the button. M, E, R, S, K, A, P, D, G and X
    // are taken in this window, which is why EXIT uses X and APPLY uses P; a new caption needs
    // another letter.
    Cmd_MAIN.Caption("AIRCRAFT &MAIN RECORD");
    Cmd_MAIN.ToolTipText("Main Record contains basic Data of Aircraft Type");
    add(Cmd_EROPS, "Cmd_EROPS");
    in(Cmd_EROPS, Frame_FLEET, 2520, 360, 1560, 435);
    Cmd_EROPS.Caption("STOPS/&EROPS");
    Cmd_EROPS.ToolTipText("Add or edit STOPS/EROPS Record ..");
    add(Cmd_PERF, "Cmd_PERF");
    in(Cmd_PERF, Frame_FLEET, 4200, 360, 2400, 435);
    Cmd_PERF.Caption("PERFORMANCE &RECORDS");
    Cmd_PERF.ToolTipText("Switch to Performance Data Input ..");
    add(Cmd_Save, "Cmd_Save");
    in(Cmd_Save, Frame_FLEET, 6720, 360, 1800, 435);
    Cmd_Save.Caption("&SAVE ACTUAL LIST");
    Cmd_Save.ToolTipText("Actual List save to backup inputs ..");
    add(Lbl_FleetSelect, "Lbl_FleetSelect");
    in(Lbl_FleetSelect, Frame_FLEET, 8640, 300, 2040, 225);
    Lbl_FleetSelect.Caption("Fleet Record Select :");
    add(Cbo_FLEET, "Cbo_FLEET");
    in(Cbo_FLEET, Frame_FLEET, 8640, 540, 2040, 315);
    // A dropdown list lets the user choose a record but not type one.
    Cbo_FLEET.Style(ui::vbComboDropdownList);
    // A record's row follows from its text, not from the order of adding, so a row number kept
    // from before an insertion may point to another record afterwards.
    Cbo_FLEET.Sorted(true);
    Cbo_FLEET.FontName("Courier New");
    Cbo_FLEET.ToolTipText("Select Fleet Record to edit special Data ..");

    add(Frame_ITEMS, "Frame_ITEMS");
    Frame_ITEMS.Move(120, 1080, 10800, 5160);
    Frame_ITEMS.Caption(std::string(kMainScreen));
    // Two columns of label and box; the record screens fill and show the slots they need.
    for (int i = 0; i < kItemSlots; ++i) {
        // Slots fill the left column first. Slot 17 is column 1, row 3: its top is 300 + 3 * 345 =
        // 1335, its label starts at 5460 and its box at 9000. The last row's box ends at 4785 +
        // 315 = 5100, just inside the frame height of 5160, so another row would not fit.
        const int column = i / kItemRows;
        const int top = 300 + (i % kItemRows) * 345;
        ui::Label& l = Lbl_ITEMS.add(i);
        ui::TextBox& t = Txt_ITEMS.add(i);
        l.Container(&Frame_ITEMS);
        t.Container(&Frame_ITEMS);
        l.Move(120 + column * 5340, top + 45, 3480, 240);
        l.UseMnemonic(false); // the dictionary's labels ("W&B UNIT") are shown as written
        t.Move(3660 + column * 5340, top, 1620, 315);
        // Tab runs down the left column, 0 to 13, before it goes on to the right one.
        t.TabIndex(i);
    }
    add(Lbl_ITEMS, "Lbl_ITEMS");
    add(Txt_ITEMS, "Txt_ITEMS");

    // Designed below the window; the start-up lays it over the record screens.
    add(Frame_REC, "Frame_REC");
    // Left, width and height equal those of Frame_ITEMS, so changing only the top from 8040 to
    // 1080 makes the two frames coincide. Keep both sizes in step, or the frame behind would show
    // at the edge.
    Frame_REC.Move(120, 8040, 10800, 5160);
    Frame_REC.Caption("Edit Performance Records : ");
    add(Lbl_PerfLists, "Lbl_PerfLists");
    // Below the frame's top line, as the fleet label stands in its frame.
    in(Lbl_PerfLists, Frame_REC, 120, 300, 4200, 225);
    Lbl_PerfLists.Caption("Available Performance Lists :");
    add(Lst_PERFED, "Lst_PERFED");
    in(Lst_PERFED, Frame_REC, 120, 540, 10560, 1590);
    Lst_PERFED.FontName("Courier New");
    Lst_PERFED.ToolTipText("Select item to edit");
    add(Lst_VAL, "Lst_VAL");
    in(Lst_VAL, Frame_REC, 120, 2250, 10560, 1140);
    Lst_VAL.FontName("Courier New");
    Lst_VAL.ToolTipText("List of Input Values");
    // One label and box per column code, under the value lines.
    for (int i = 0; i < aircraft::kCodeCount; ++i) {
        ui::Label& l = Lbl_FORMAT.add(i);
        ui::TextBox& t = Txt_PER.add(i);
        // Boxes are 1020 wide and 1080 apart, which leaves a gap of 60. Chk_Keep starts at 7800 in
        // the same row: box 6 ends at 7620 and clears it, but a box 7 would reach 8700 and
        // overlap.
        in(l, Frame_REC, 120 + i * 1080, 3450, 1020, 225);
        in(t, Frame_REC, 120 + i * 1080, 3690, 1020, 315);
        l.FontName("Courier New");
        t.FontName("Courier New");
        t.TabIndex(i);
    }
    add(Lbl_FORMAT, "Lbl_FORMAT");
    add(Txt_PER, "Txt_PER");
    add(Chk_Keep, "Chk_Keep");
    in(Chk_Keep, Frame_REC, 7800, 3690, 2880, 315);
    Chk_Keep.Caption("&Keep Data for next Record.");
    Chk_Keep.ToolTipText("Case ON: Input Mode is switched to Overwrite..");
    add(Lbl_RemTitle, "Lbl_RemTitle");
    in(Lbl_RemTitle, Frame_REC, 120, 4140, 1080, 240);
    Lbl_RemTitle.Caption("Remarks :");
    add(Lbl_REM, "Lbl_REM");
    in(Lbl_REM, Frame_REC, 1260, 4140, 6360, 240);
    Lbl_REM.FontName("Courier New");
    Lbl_REM.UseMnemonic(false); // a typed remark
    add(Cmd_ADD, "Cmd_ADD");
    in(Cmd_ADD, Frame_REC, 6360, 4590, 1320, 375);
    Cmd_ADD.Caption("&ADD");
    add(Cmd_APPLY, "Cmd_APPLY");
    in(Cmd_APPLY, Frame_REC, 7800, 4590, 1320, 375);
    Cmd_APPLY.Caption("A&PPLY");
    add(Lbl_ENG, "Lbl_ENG");
    in(Lbl_ENG, Frame_REC, 120, 4680, 1800, 240);
    Lbl_ENG.Caption("Engine Multiplier :");
    add(Txt_ENG, "Txt_ENG");
    in(Txt_ENG, Frame_REC, 1980, 4620, 480, 315);
    Txt_ENG.ToolTipText("Input Engine-Multiplier, (>1) if Fuel is valid per Engine ...");
    add(Cmd_RECDel, "Cmd_RECDel");
    in(Cmd_RECDel, Frame_REC, 9240, 4590, 1440, 375);
    Cmd_RECDel.Caption("&DEL LINE");
    Cmd_RECDel.ToolTipText("Delete highlited Record in List..");

    add(Lbl_ACID, "Lbl_ACID");
    // The bottom line starts at 6300, below the frames' lower edge at 1080 + 5160 = 6240, so it
    // stays in view whichever frame is in front.
    Lbl_ACID.Move(120, 6540, 2400, 300);
    Lbl_ACID.FontBold(true);
    add(Lbl_Author, "Lbl_Author");
    Lbl_Author.Move(2640, 6300, 1800, 225);
    Lbl_Author.Caption("Author :");
    add(Txt_AUTHOR, "Txt_AUTHOR");
    Txt_AUTHOR.Move(2640, 6540, 3240, 315);
    add(Lbl_Password, "Lbl_Password");
    Lbl_Password.Move(6000, 6300, 1800, 225);
    Lbl_Password.Caption("Password :");
    add(Txt_PW, "Txt_PW");
    Txt_PW.Move(6000, 6540, 2040, 315);
    Txt_PW.PasswordChar('*');
    // Typing stops at the 30 characters the author record keeps, so the box takes no password
    // longer than the file can hold.
    Txt_PW.MaxLength(static_cast<int>(kPasswordLength));
    add(Cmd_GETFILE, "Cmd_GETFILE");
    Cmd_GETFILE.Move(8280, 6480, 1200, 435);
    Cmd_GETFILE.Caption("&GET FILE");
    // No cruise-file item has had the focus yet, as cruise_item_ starts at -1, so the button has
    // nothing to serve.
    Cmd_GETFILE.Enabled(false);
    add(Cmd_EXIT, "Cmd_EXIT");
    Cmd_EXIT.Move(9600, 6480, 1320, 435);
    Cmd_EXIT.Caption("E&XIT");

    add(Pic_DBG, "Pic_DBG");
    // The left edge at 11400 lies beyond the window width of 11160, so the stores inside are out
    // of sight without being made invisible.
    Pic_DBG.Move(11400, 60, 10800, 2400);
    Pic_DBG.TabStop(false);
    int top = 60;
    // One element has to name std::pair so that the type of the list can be deduced; the others
    // are converted to it. The labels take the tops 60 to 1260, and top is left at 1560 for
    // Lst_SORT, which ends at 2340 inside the box height of 2400.
    for (auto [label, name] : {std::pair{&Lbl_ACPATH, "Lbl_ACPATH"},
                               {&Lbl_MAIN, "Lbl_MAIN"},
                               {&Lbl_EROP, "Lbl_EROP"},
                               {&Lbl_REC, "Lbl_REC"},
                               {&Lbl_EXP, "Lbl_EXP"}}) {
        add(*label, name);
        in(*label, Pic_DBG, 60, top, 10560, 240);
        top += 300;
    }
    Lbl_REC.ToolTipText("Main/Fleet ASCII Record to save..");
    add(Lst_SORT, "Lst_SORT");
    in(Lst_SORT, Pic_DBG, 60, top, 10560, 780);
    // Lines added here come out in text order, whatever order they went in.
    Lst_SORT.Sorted(true);
}

// Connects each event to the method that handles it. The lambdas hold this, so the window must
// stay at its address as long as its controls can raise events. Handlers of a control array also
// get the index of the element concerned.
void frm_ACFTED::Wire() {
    on_load = [this] { Form_Load(); };
    // The cancel value is passed on by reference, so Form_Unload can keep the window open. The End
    // menu entry and the EXIT button both call Unload instead of ending the program themselves.
    on_unload = [this](int& cancel) { Form_Unload(cancel); };
    on_key_down = [this](int& key_code, int shift) { Form_KeyDown(key_code, shift); };
    mnu_load.on_click = [this] { mnu_load_Click(); };
    mnu_save.on_click = [this] { ACFT_SAVE(); };
    mnu_New.on_click = [this] { mnu_New_Click(); };
    mnu_save_as.on_click = [this] { mnu_save_as_Click(); };
    mnu_Acft_del.on_click = [this] { mnu_Acft_del_Click(); };
    mnu_ENC.on_click = [this] { mnu_ENC_Click(); };
    mnu_end.on_click = [this] { Unload(); };
    mnu_about.on_click = [this] { prg_.about().ShowModal(); };
    // The menu entry is turned into an F1 key press, so help has one way in, through the window's
    // key handling.
    mnu_QHelp.on_click = [this] { user_key_down(ui::vbKeyF1); };
    Cmd_EXIT.on_click = [this] { Unload(); };
    Cmd_Save.on_click = [this] { Cmd_Save_Click(); };
    Cmd_MAIN.on_click = [this] { Cmd_MAIN_Click(); };
    Cmd_EROPS.on_click = [this] { Cmd_EROPS_Click(); };
    Cmd_PERF.on_click = [this] { Cmd_PERF_Click(); };
    Cbo_FLEET.on_click = [this] { Cbo_FLEET_Click(); };
    Lst_PERFED.on_click = [this] { Lst_PERFED_Click(); };
    Txt_PW.on_change = [this] { Txt_PW_Change(); };
    Txt_ITEMS.on_got_focus = [this](int i) { Txt_ITEMS_GotFocus(i); };
    // The key code goes through by reference, so the handler can replace the character or drop it
    // before the box takes it.
    Txt_ITEMS.on_key_press = [this](int i, int& key_ascii) { Txt_ITEMS_KeyPress(i, key_ascii); };
    Txt_ITEMS.on_lost_focus = [this](int i) { Txt_ITEMS_LostFocus(i); };
    Cmd_GETFILE.on_click = [this] { Cmd_GETFILE_Click(); };
    Cmd_GETFILE.on_lost_focus = [this] { Cmd_GETFILE_LostFocus(); };
    mnu_Fleet_New.on_click = [this] { mnu_Fleet_New_Click(); };
    mnu_Fleet_Del.on_click = [this] { mnu_Fleet_Del_Click(); };
    mnu_fleet_to.on_click = [this] { mnu_fleet_to_Click(); };
    Txt_ENG.on_lost_focus = [this] { Txt_ENG_LostFocus(); };
    Cmd_RECDel.on_click = [this] { Cmd_RECDel_Click(); };
    Lst_VAL.on_click = [this] { Lst_VAL_Click(); };
    Txt_PER.on_change = [this](int i) { Txt_PER_Change(i); };
    Txt_PER.on_key_down = [this](int i, int& key_code, int shift) {
        Txt_PER_KeyDown(i, key_code, shift);
    };
    Lst_SORT.on_got_focus = [this] { Lst_SORT_GotFocus(); };
    Cmd_ADD.on_click = [this] { Cmd_ADD_Click(); };
    Cmd_APPLY.on_click = [this] { Cmd_APPLY_Click(); };
    mnu_AcftEXP.on_click = [this] { mnu_AcftEXP_Click(); };
    mnu_ACFTImp.on_click = [this] { mnu_ACFTImp_Click(); };
    // The first argument is the list type and does not always follow the menu's name: mnu_CRUNew
    // passes "CRS", not "CRU". All five commands share New_List and differ only in this code and
    // the caption.
    mnu_CRUNew.on_click = [this] { New_List("CRS", "NEW CRUISE RECORD"); };
    mnu_CLINew.on_click = [this] { New_List("CLI", "NEW CLIMB RECORD"); };
    mnu_DECNew.on_click = [this] { New_List("DEC", "NEW DESCENT RECORD"); };
    mnu_FLSNew.on_click = [this] { New_List("FLS", "NEW FL SELECT RECORD"); };
    mnu_HLDNew.on_click = [this] { New_List("HLD", "NEW HOLDING RECORD"); };
}

} // namespace aircraft_editor

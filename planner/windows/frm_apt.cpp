/*
 * Lets the user find an airport by code or by part of its name and hands the chosen record to the
 * field that asked for it. The searches all work on the rows of cboAPT and end by setting its
 * ListIndex, which is the one selection Cmd_OK_Click reads. A name with several hits goes through
 * Lst_APT first, for which the window is made taller. The caller must set apt_target in the
 * settings before OK is pressed, as it decides where the record goes.
 */
#include "planner/windows/frm_apt.h"

#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"

namespace planner {

namespace {

std::string Upper(std::string s) {
    // Changes only the letters a to z; other characters, accented ones included, stay as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

Frm_APT::Frm_APT(Program& program, ui::ComboBox& airports, std::function<void()> load_list)
    : ui::Form(program.host(), "Frm_APT"), cboAPT(airports), prg_(program),
      load_list_(std::move(load_list)) {
    Caption("SELECT AIRPORTS");
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    Move(0, 0, 4590, 2715);
    add(cboAPT, "cboAPT");
    add(txtICAO, "txtICAO");
    add(TxtIATA, "TxtIATA");
    add(txtAPTName, "txtAPTName");
    add(Cmd_OK, "Cmd_OK");
    add(Lst_APT, "Lst_APT");
    cboAPT.Style(ui::vbComboDropdownList);
    cboAPT.FontName("Courier New");
    cboAPT.FontSize(9);
    Lst_APT.FontName("Courier New");
    Lst_APT.FontSize(9);
    Cmd_OK.Caption("&O K");
    cboAPT.Move(120, 120, 4320, 315);
    add(Lbl_ICAO, "Lbl_ICAO");
    add(Lbl_IATA, "Lbl_IATA");
    add(Lbl_NAME, "Lbl_NAME");
    Lbl_ICAO.Caption("ICAO");
    Lbl_IATA.Caption("IATA");
    Lbl_NAME.Caption("Name [Enter]");
    Lbl_ICAO.Move(120, 480, 720, 195);
    Lbl_IATA.Move(960, 480, 600, 195);
    Lbl_NAME.Move(1680, 480, 1560, 195);
    for (ui::Label* l : {&Lbl_ICAO, &Lbl_IATA, &Lbl_NAME}) l->FontSize(7);
    txtICAO.Move(120, 675, 720, 315);
    TxtIATA.Move(960, 675, 600, 315);
    txtAPTName.Move(1680, 675, 1560, 315);
    Cmd_OK.Move(3360, 615, 1080, 435);
    Lst_APT.Move(120, 1440, 4320, 1140);

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    txtICAO.on_change = [this] { txtICAO_Change(); };
    TxtIATA.on_change = [this] { TxtIATA_Change(); };
    txtAPTName.on_key_down = [this](int& k, int s) { txtAPTName_KeyDown(k, s); };
    Lst_APT.on_click = [this] { Lst_APT_Click(); };
    Lst_APT.on_lost_focus = [this] { Lst_APT_LostFocus(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
}

void Frm_APT::Form_Load() {
    Move(0, 0, 4590, 2715);
    // Centring goes by the height of 2715 just set; the change to the compact height comes
    // afterwards.
    center_on_screen();
    Height(kAptCompact);
}

void Frm_APT::Form_Activate() {
    // The list is loaded on the first activation that finds it empty; later ones reuse the rows.
    if (cboAPT.ListCount() == 0 && load_list_) {
        host().mouse_pointer(ui::vbHourglass);
        load_list_();
        host().mouse_pointer(ui::vbDefault);
    }
    txtICAO.SetFocus();
}

void Frm_APT::Code_Search(ui::TextBox& box, int column, int width) {
    if (clearing_) return;
    const std::string text = box.Text();
    // Runs on each change of the box, so nothing happens until the full code has been typed.
    if (static_cast<int>(text.size()) < width) return;
    key_ = Upper(text.substr(0, width));
    int found = -1;
    for (int i = 0; i < cboAPT.ListCount(); ++i) {
        const std::string row = cboAPT.List(i);
        // The column counts from 1: the IATA search with column 8 and width 3 compares from index
        // 7 and needs a row of at least 10 characters. There is no early exit, so the last of
        // several matching rows wins.
        if (row.size() >= static_cast<std::size_t>(column - 1 + width) &&
            row.compare(column - 1, width, key_) == 0)
            found = i;
    }
    last_match_ = found;
    cboAPT.ListIndex(found);
    // Emptying the box is itself a change; the flag makes a nested call return at once.
    clearing_ = true;
    box.Text("");
    clearing_ = false;
    if (found >= 0)
        Cmd_OK.SetFocus();
    else
        box.SetFocus();
}

void Frm_APT::txtICAO_Change() {
    Code_Search(txtICAO, 1, 4);
}

void Frm_APT::TxtIATA_Change() {
    Code_Search(TxtIATA, 8, 3);
}

void Frm_APT::txtAPTName_KeyDown(int& key_code, int /*shift*/) {
    if (key_code != ui::vbKeyReturn || txtAPTName.Text().empty()) return;
    // The search takes the Enter: it must not press OK when the focus goes there.
    key_code = 0;
    key_ = Upper(txtAPTName.Text());
    Lst_APT.Clear();
    last_match_ = -1;
    for (int i = 0; i < cboAPT.ListCount(); ++i) {
        const std::string row = cboAPT.List(i);
        // The search starts at the 12th character, so the codes at the start of a row cannot
        // match. The key is in capitals and the comparison is exact, so only names in capitals are
        // found.
        if (row.size() > 11 && row.find(key_, 11) != std::string::npos) {
            Lst_APT.AddItem(row);
            last_match_ = i;
        }
    }
    if (Lst_APT.ListCount() == 0) {
        cboAPT.ListIndex(-1);
        txtAPTName.Text("");
        txtAPTName.SetFocus();
    } else if (Lst_APT.ListCount() == 1) {
        // With a single hit, last_match_ is the combo index of that very row.
        cboAPT.ListIndex(last_match_);
        txtAPTName.Text("");
        Cmd_OK.SetFocus();
    } else {
        // The focus has to end in Lst_APT, because the window folds up again as soon as that list
        // loses it.
        Height(kAptExtended);
        cboAPT.ListIndex(-1);
        Lst_APT.SetFocus();
    }
}

void Frm_APT::Lst_APT_Click() {
    prg_.Debug_Log("Lst_APT_Click..");
    const int clicked = Lst_APT.ListIndex();
    if (clicked < 0) return;
    // Positions in the two lists differ, so the clicked row is looked up again by its first four
    // characters; the first row with that code is taken.
    const std::string code = Lst_APT.List(clicked).substr(0, 4);
    int found = -1;
    for (int i = 0; i < cboAPT.ListCount(); ++i)
        if (cboAPT.List(i).substr(0, 4) == code) {
            found = i;
            break;
        }
    cboAPT.ListIndex(found);
    txtAPTName.Text("");
    if (found >= 0) {
        Height(kAptCompact);
        Cmd_OK.SetFocus();
    } else {
        txtAPTName.SetFocus();
    }
}

void Frm_APT::Lst_APT_LostFocus() {
    Height(kAptCompact);
}

void Frm_APT::Cmd_OK_Click() {
    const int target = prg_.fman.apt_target;
    const int sel = cboAPT.ListIndex();
    // Without a target or a selection, OK only closes the window.
    if (target == 0 || sel < 0) {
        Hide();
        return;
    }
    const std::string record = cboAPT.List(sel);
    if (record.empty()) return;
    frm_MANAGER& m = prg_.frm_manager();
    // Targets 3 to 7 stand for rows 0 to 4 of Lst_AltApt and are written only if that row exists:
    // target 5 needs at least three rows. Targets 9 and 10 get just the four-character code, 11
    // and 12 the whole record. Any other number changes nothing, and the window still closes.
    if (target == 1)
        m.Lbl_DEPAPT.Caption(record);
    else if (target == 2)
        m.Lbl_DESAPT.Caption(record);
    else if (target >= 3 && target <= 7 && m.Lst_AltApt.ListCount() > target - 3)
        m.Lst_AltApt.List(target - 3, record);
    else if (target_writer && target >= 9 && target <= 12)
        target_writer(target, target == 9 || target == 10 ? record.substr(0, 4) : record);
    Hide();
}

} // namespace planner

/*
 * Builds a window of calculation tables and writes the last output with its check list to a text
 * file. The constructor registers the controls, places them from top to bottom and connects the
 * events; loading then fills the legend cells. The tables are public lists that other code can
 * fill and read, so the window serves as storage even while hidden. The dump reads the report's
 * output list, this window's check list and the main window's choices, and writes nothing if
 * either list is empty.
 */
#include "planner/data/frm_dbg.h"

#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace planner {

Frm_DBG::Frm_DBG(Program& program) : ui::Form(program.host(), "Frm_DBG"), prg_(program) {
    Caption("DEBUG XVK ...");
    ControlBox(false);
    KeyPreview(true);
    // This order must match names below, since the assertion compares only the lengths. The
    // position also drives the layout: the first two tables get the wide places at the top, and
    // the small-list loop starts at index 2.
    ui::ListBox* tables[] = {&Lst_Calc,   &Lst_MAIN,    &Lst_ALT1, &Lst_ALT2,    &Lst_PBR,
                             &Lst_CLI,    &Lst_CLI_TMP, &Lst_CRU,  &Lst_CRU_FL,  &Lst_DEC,
                             &Lst_FLTLVL, &Lst_HLD,     &Lst_ODD,  &Lst_EVEN,    &Lst_OTS_FL,
                             &Lst_ETOCRS, &Lst_ETOP,    &Lst_EWPT, &Lst_ETOUT,   &Lst_EROTIMES,
                             &List1,      &Lst_UWD,     &Lst_CFG,  &Lst_DELFILES};
    const char* names[] = {"Lst_Calc",   "Lst_MAIN",    "Lst_ALT1", "Lst_ALT2",    "Lst_PBR",
                           "Lst_CLI",    "Lst_CLI_TMP", "Lst_CRU",  "Lst_CRU_FL",  "Lst_DEC",
                           "Lst_FLTLVL", "Lst_HLD",     "Lst_ODD",  "Lst_EVEN",    "Lst_OTS_FL",
                           "Lst_ETOCRS", "Lst_ETOP",    "Lst_EWPT", "Lst_ETOUT",   "Lst_EROTIMES",
                           "List1",      "Lst_UWD",     "Lst_CFG",  "Lst_DELFILES"};
    static_assert(std::size(tables) == std::size(names));
    for (std::size_t i = 0; i < std::size(tables); ++i) add(*tables[i], names[i]);
    add(Lbl_ACFTID, "Lbl_ACFTID");
    add(Lbl_FLEET, "Lbl_FLEET");
    add(Lbl_ETOPFILE, "Lbl_ETOPFILE");
    add(Lbl_Create, "Lbl_Create");
    Lbl_Create.Caption("CREATE");
    add(File1, "File1");
    add(Text1, "Text1");
    add(Text2, "Text2");
    Text1.MultiLine(true);
    add(Cmd_DBG_DO, "Cmd_DBG_DO");
    Cmd_DBG_DO.Caption("OUT");

    // A developer's view of the tables: the route tables with their legends in a fixed-pitch
    // font across the top, the rest in a row of small lists below.
    Move(0, 0, 12000, 9000);
    const ui::Font fixed{"Courier New", 8};
    // Running upper edge in twips: 120 for Text2, 480 for Lst_Calc, 2440 for Lst_MAIN, 4400 for
    // Text1, 4980 for List1 and 6540 for the small lists. A changed height moves all that follows.
    int top = 120;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text2, &Lst_Calc, &Lst_MAIN}) {
        const int h = c == &Text2 ? 300 : 1900;
        c->Move(120, top, 11640, h);
        c->Font(fixed);
        top += h + 60;
    }
    Text1.Move(120, top, 11640, 520);
    Text1.Font(fixed);
    top += 580;
    List1.Move(120, top, 11640, 1500);
    List1.Font(fixed);
    top += 1560;
    int left = 120;
    for (std::size_t i = 2; i < std::size(tables); ++i) {
        // List1 already has its wide place above. The other 21 lists stand 540 apart, so the last
        // begins at 10920 and ends at 11440, inside the window's 12000.
        if (tables[i] == &List1) continue;
        tables[i]->Move(left, top, 520, 900);
        left += 540;
    }
    Lbl_ACFTID.Move(120, top + 960, 1800, 240);
    Lbl_FLEET.Move(2000, top + 960, 1800, 240);
    Lbl_ETOPFILE.Move(3900, top + 960, 1800, 240);
    Lbl_Create.Move(5800, top + 960, 900, 240);
    File1.Move(6800, top + 960, 2400, 300);
    Cmd_DBG_DO.Move(10560, top + 960, 1200, 360);

    // The handlers hold this object's address, so the form must stay where it was built for as
    // long as they can fire.
    on_load = [this] { Form_Load(); };
    on_key_down = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    Cmd_DBG_DO.on_click = [this] { Cmd_DBG_DO_Click(); };
}

// Text1 gets two lines, which is why it was made MultiLine. The dump copies its text as it stands
// at that moment, so this must have run before the legends can appear in the file.
void Frm_DBG::Form_Load() {
    Text2.Text(kCalcRowLegend);
    Text1.Text(std::string(kCheckListLegend) + "\r\n" + kCalcRowLegend);
}

// F12 only hides the form; the lists are its members and keep their rows. KeyPreview, set in the
// constructor, lets the form see the key whichever control has the focus.
void Frm_DBG::Form_KeyDown(int& key_code, int /*shift*/) {
    if (key_code == ui::vbKeyF12) Hide();
}

namespace {

// The dump's header line: aircraft, fleet, route, fixed wind and fuel policy.
std::string dump_header(const Frm_DBG& dbg, const frm_MANAGER& m) {
    std::string h = dbg.Lbl_ACFTID.Caption() + " - " + dbg.Lbl_FLEET.Caption() + " : ";
    // ListIndex is -1 when no route is current, and the route is then left out.
    if (m.Lst_COMP.ListIndex() >= 0) h += m.Lst_COMP.List(m.Lst_COMP.ListIndex()) + " - ";
    if (m.Opt_WC.Value())
        h += "Fixwinds = " +
             shared::Format(shared::Val_Loc(std::string_view(m.Txt_WC.Text())), "0") + " - ";
    // These options sit in one frame as a single group, so one fuel text at most is expected here.
    if (m.Opt_FU_min.Value()) h += "Minimal fuel..";
    if (m.Opt_FU_eco.Value()) h += "ECO fuel..";
    if (m.Opt_FU_rem.Value()) h += "REM fuel = " + m.Txt_FU_rem.Text();
    if (m.Opt_FU_act.Value()) h += "Actual fuel = " + m.Txt_FU_act.Text();
    return h;
}

// A name typed into the input box names a file in the Service folder and nothing else.
bool plain_dump_name(const std::string& name) {
    // The second test also refuses two dots in a row inside a name, such as "a..b".
    return platform::fs::is_plain_name(name) && name.find("..") == std::string::npos;
}

} // namespace

void Frm_DBG::Cmd_DBG_DO_Click() {
    const ui::ListBox* out = prg_.report().Lst_OUT;
    // Without a finished output and a check list there is nothing to dump, and the click ends
    // without a message.
    if (out == nullptr || out->ListCount() == 0 || List1.ListCount() == 0) return;
    ui::Host& h = host();
    std::string name =
        h.InputBox("IMPUT Filename:\rThe File will be saved on \\Service..     ", "SAVE OUTFILE");
    if (name.empty()) return;
    // Only a name without a dot gets the suffix: "run1" becomes "run1.txt", while "run1.log"
    // stays. The name check comes afterwards, so it sees the final name.
    if (name.find('.') == std::string::npos) name += ".txt";
    if (!plain_dump_name(name)) {
        h.MsgBox("The file name must not name a folder: the File will be saved on \\Service..   ",
                 ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        return;
    }
    const int answer = h.MsgBox("Do you want to include the Flightplan Output ?   ",
                                ui::vbYesNoCancel | ui::vbQuestion, "Select OUTPUTS..");
    // Cancel leaves before anything is written. Yes and No both write the debug part; Yes puts the
    // flight plan in front of it.
    if (answer == ui::vbCancel) return;

    const std::string header = dump_header(*this, prg_.frm_manager());
    std::vector<std::string> lines;
    if (answer == ui::vbYes) {
        lines.push_back(header);
        lines.emplace_back();
        for (const ui::ListRow& r : out->rows()) lines.push_back(r.text);
    }
    lines.emplace_back();
    lines.emplace_back("Debug List:");
    lines.push_back(header);
    lines.emplace_back();
    lines.push_back(Text1.Text()); // its two legend lines, joined by CR LF
    for (const ui::ListRow& r : List1.rows()) lines.push_back(r.text);
    // Builds one string of 33 dashes, the closing rule of the dump.
    lines.emplace_back(33, '-');
    lines.emplace_back();

    const platform::fs::Installation& inst = prg_.install();
    const auto file = inst.resolve_inside("Service", name);
    // The order matters: the path must have resolved before it is dereferenced, and the folder
    // must exist before the write. A failure at any of the three steps ends in the same message.
    if (!file || !inst.make_folder("Service") || !inst.place_of(*file).write_lines_atomic(lines)) {
        h.MsgBox("Could not write the file " + name + " in \\Service..   ",
                 ui::vbOKOnly | ui::vbCritical, "FILE ERROR ..");
    }
}

} // namespace planner

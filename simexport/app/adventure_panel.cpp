// The adventure panel's handlers: Custom_Init (the options back to their defaults, the
// frequency boxes from the Freq_ lines), the lost-focus handlers of its boxes, "&Default
// Frequencies" and "&EXIT".
#include "platform/ui/types.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/panel_boxes.h"
#include "simexport/app/program.h"
#include "simexport/freq/apt_freq_table.h"
#include "simexport/freq/freq_text.h"

namespace simexport {

namespace {

// Fills one column's boxes from its table line. The ATIS box of the departure and the
// destination takes only an airband value; every other box any value the table can hold.
void Fill_Column(const std::array<ui::TextBox*, 7>& boxes, const std::string& line,
                 bool atis_airband) {
    for (int i = 0; i < kAptFreqFields; ++i) {
        const AptFreq f = kAptFreqAll[i];
        const double v = AptFreq_Value(line, f);
        const bool take = f == AptFreq::Atis && atis_airband ? v >= 118 && v < 136 : Table_Freq(v);
        if (take) boxes[static_cast<std::size_t>(i)]->Text(std::string(AptFreq_Field(line, f)));
    }
}

// What the status line says when a via box refuses a character.
constexpr const char* kViaRefused =
    "The character \" is not taken: the adventure script cannot hold it ..";

} // namespace

void frm_XVK_FS::Custom_Init() {
    const MDL_FS& m = s();
    struct Default {
        ui::CheckBox& box;
        int value;
    };
    const Default defaults[] = {
        {Chk_E, ui::vbChecked},       {Chk_scroll, ui::vbUnchecked}, {Chk_OnGround, ui::vbChecked},
        {Chk_Jump, ui::vbChecked},    {Chk_chatMain, ui::vbChecked}, {Chk_ChDEP, ui::vbChecked},
        {Chk_ChAPP, ui::vbChecked},   {Chk_Alert, ui::vbChecked},    {Chk_Push, ui::vbUnchecked},
        {Chk_DGate, ui::vbUnchecked}, {Chk_AGate, ui::vbUnchecked},  {Chk_Atc, ui::vbChecked},
        {Chk_Nav2, ui::vbChecked},
    };
    for (const Default& d : defaults) d.box.Value(d.value);
    // Every alternate choice other than 0 counts alike, also what the writers leave behind.
    const bool alternate = m.Alt_Choice != 0;
    Chk_Alternate.Enabled(alternate);
    Chk_Alternate.Value(alternate ? ui::vbChecked : ui::vbUnchecked);
    Lst_Fail.ListIndex(0);
    for (int c = 0; c < 3; ++c)
        for (ui::TextBox* box : Freq_Boxes(c)) box->Text("");
    Fill_Column(Freq_Boxes(0), m.Freq_DEP, true);
    Fill_Column(Freq_Boxes(1), m.Freq_DES, true);
    std::array<ui::Control*, 11> alternate_column{};
    const std::array<ui::TextBox*, 7> alt_boxes = Freq_Boxes(2);
    std::copy(alt_boxes.begin(), alt_boxes.end(), alternate_column.begin());
    alternate_column[7] = &Txt_ARWY;
    alternate_column[8] = &Txt_ACross;
    alternate_column[9] = &Txt_Avia;
    alternate_column[10] = &Chk_AGate;
    for (ui::Control* c : alternate_column) c->Enabled(alternate);
    if (alternate) Fill_Column(alt_boxes, m.Freq_ALT, false);
    // The position box is emptied on both paths, with or without an alternate.
    Txt_Pos.Text("");
}

void frm_XVK_FS::Via_KeyPress(int& key_ascii) {
    if (key_ascii <= 0 || key_ascii > 255 ||
        kNotInScript.find(static_cast<char>(key_ascii)) == std::string_view::npos)
        return;
    key_ascii = 0;
    Lbl_Stat.Caption(kViaRefused);
}

void frm_XVK_FS::Via_LostFocus(ui::TextBox& box, std::string& via, std::string& to) {
    if (box.Text().empty()) return;
    // A text pasted or set from outside loses what the script cannot hold, as typing does.
    const std::string held = Script_Text(box.Text());
    if (held.size() != box.Text().size()) Lbl_Stat.Caption(kViaRefused);
    if (held.empty()) {
        box.Text("");
        return;
    }
    Via_To v = Split_Via(held);
    box.Text(std::move(v.box));
    via = std::move(v.via);
    to = std::move(v.to);
}

void frm_XVK_FS::Rwy_LostFocus(ui::TextBox& box) {
    if (!box.Text().empty()) box.Text(Runway_Text(box.Text()));
    // The plans' description names the departure runway the box holds.
    if (&box == &Txt_SRWY) Make_PLN_Pos();
}

void frm_XVK_FS::Freq_LostFocus(ui::TextBox& box) {
    std::string text = box.Text();
    CheckFreq(text);
    box.Text(std::move(text));
}

void frm_XVK_FS::Cmd_Default_Click() {
    MDL_FS& m = s();
    m.Freq_DEP = m.FreqDef_DEP;
    m.Freq_DES = m.FreqDef_DES;
    Custom_Init();
    Lbl_Stat.Caption("Airport Defaults loaded !");
}

void frm_XVK_FS::Cmd_End_Click() {
    Unload();
}

} // namespace simexport

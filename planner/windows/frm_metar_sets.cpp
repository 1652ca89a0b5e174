// The weather window's file-set panel (the seven weather slots and the wind set files), the
// airport sets with their editor, and the start of the weather download.
#include <filesystem>

#include "planner/data/program.h"
#include "planner/windows/frm_metar.h"
#include "platform/fs/files.h"
#include "platform/fs/name_rule.h"
#include "platform/process/launcher.h"
#include "platform/text/compare.h"

namespace planner {

namespace {

constexpr const char* kWeatherFolder = "Weather";
constexpr const char* kRequestProgram = "Request.exe";

std::string Metar_Set_Name(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

std::string Frm_METAR::First_Selected(const ui::FileListBox& list) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) return list.List(i);
    return {};
}

std::optional<AirportSet> Frm_METAR::Selected_Set() const {
    const std::string name = First_Selected(File2);
    if (name.empty()) return std::nullopt;
    const auto path = prg_.install().resolve_inside(kAirportSetFolder, name);
    const auto lines = path ? platform::fs::read_lines(*path) : std::nullopt;
    if (!lines) return std::nullopt;
    return Airport_Set(lines->lines);
}

void Frm_METAR::Opt_Wsel_Click(int index) {
    struct Files {
        const char* folder;
        const char* pattern;
    };
    static constexpr Files kFiles[kWeatherSlots] = {
        {"Weather\\UWX", "*.??U"}, {"Weather\\UWX", "*.??U"}, {"Weather\\UWX", "*.??U"},
        {"Weather\\UWX", "*.??U"}, {kMetarFolder, "*.??M"},   {kMetarFolder, "*.??S"},
        {kMetarFolder, "*.??L"},
    };
    if (index < 0 || index >= kWeatherSlots) return;
    wsel = index;
    File1.Path(prg_.install().suite_path(kFiles[index].folder));
    File1.Pattern(kFiles[index].pattern);
    File1.Refresh();
}

void Frm_METAR::Cmd_MOVE_Click() {
    if (wsel >= 0 && File1.ListCount() > 0) {
        const std::string name = First_Selected(File1);
        if (!name.empty()) Lbl_Wsel(wsel).Caption(name);
    }
    // Each transfer needs a fresh choice of slot; the option is released so it can be chosen
    // again.
    if (wsel >= 0) Opt_Wsel(wsel).Value(false);
    wsel = -1;
}

std::optional<std::string> Frm_METAR::Wind_Set_Dialog(ui::DialogKind kind,
                                                      const std::string& title) {
    ui::FileDialogRequest r;
    r.kind = kind;
    r.title = title;
    r.init_dir = prg_.install().suite_path(kWeatherFolder);
    r.filter = "Wind Config. Files.. (*.WCF)|*.WCF";
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    if (!chosen || chosen->empty()) return std::nullopt;
    const std::string name = Metar_Set_Name(*chosen);
    if (!platform::fs::is_plain_name(name)) return std::nullopt;
    return name;
}

void Frm_METAR::Cmd_LOAD_Set_Click() {
    const auto name =
        Wind_Set_Dialog(ui::DialogKind::Open, "Open User Wind-Set Configuration File ..");
    if (!name) return;
    // A set chosen elsewhere is looked for in Weather under its name.
    const auto path = prg_.install().resolve_inside(kWeatherFolder, *name);
    if (!path) return;
    const auto lines = platform::fs::read_lines(*path);
    if (!lines) return;
    // A short file changes no slot: half of one set and half of another would mislead the
    // next calculation.
    const auto slots = Wind_Set_Slots(lines->lines);
    if (!slots) return;
    for (int i = 0; i < kWeatherSlots; ++i)
        Lbl_Wsel(i).Caption((*slots)[static_cast<std::size_t>(i)]);
    Lbl_SetFile.Caption(*name);
}

void Frm_METAR::Set_Not_Written(const char* kind, const std::string& name) {
    // The set on screen stays as it was, and so does the file.
    host().MsgBox(std::string(kind) + " File could not be written : " + name + "   ",
                  ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
}

void Frm_METAR::Cmd_SAVE_Set_Click() {
    const auto name =
        Wind_Set_Dialog(ui::DialogKind::Save, "Save User Wind-Set Configuration File ..");
    if (!name) return;
    const auto path = prg_.install().resolve_inside(kWeatherFolder, *name);
    // The name the user typed is refused when no file could rightly bear it.
    if (!platform::fs::is_fit_file_name(*name) || !path ||
        !prg_.install().place_of(*path).write_lines_atomic(Wind_Set_Lines(Slots()))) {
        Set_Not_Written("Wind-Set", *name);
        return;
    }
    Lbl_SetFile.Caption(*name);
}

void Frm_METAR::File2_Click() {
    if (const auto set = Selected_Set()) Lbl_REMARKS.Caption(set->remark);
    Cmd_SelSet.Enabled(File2.ListCount() > 0);
}

void Frm_METAR::Cmd_SelSet_Click() {
    const auto set = Selected_Set();
    if (!set) return;
    Txt_METAR.Text("");
    Lbl_REMARKS.Caption(set->remark);
    for (const std::string& e : set->entries) {
        Txt_ICAO.Text(e);
        ADD_IT();
    }
    End_Lookup();
    Pic_OUT.ZOrder(0);
}

void Frm_METAR::Cmd_EDSET_Click() {
    Pic_SET.ZOrder(0);
    if (Visible()) Txt_ICAOSET.SetFocus();
    Lst_APTSET.Clear();
    const auto set = Selected_Set();
    if (!set) return;
    set_name = First_Selected(File2);
    Txt_REMARKS.Text(set->remark);
    for (const std::string& e : set->entries) Lst_APTSET.AddItem(e);
}

void Frm_METAR::Txt_ICAOSET_Change() {
    std::string t = Txt_ICAOSET.Text();
    if (t.size() > 4) t.resize(4);
    if (t.size() == 4) t = platform::text::to_upper(t);
    if (t != Txt_ICAOSET.Text()) Txt_ICAOSET.Text(t);
}

void Frm_METAR::Txt_ICAOSET_Enter() {
    Lst_APTSET.AddItem(Txt_ICAOSET.Text());
    Txt_ICAOSET.Text("");
}

void Frm_METAR::Lst_APTSET_Click() {
    Cmd_APTDEL.Enabled(Lst_APTSET.ListIndex() >= 0);
}

void Frm_METAR::Cmd_APTDEL_Click() {
    const int i = Lst_APTSET.ListIndex();
    if (i < 0) return;
    Lst_APTSET.RemoveItem(i);
    Cmd_APTDEL.Enabled(Lst_APTSET.ListIndex() >= 0);
}

void Frm_METAR::Cmd_CLEARSET_Click() {
    Lst_APTSET.Clear();
    set_name.clear();
    Cmd_APTDEL.Enabled(false);
    Lbl_REMARKS.Caption("");
}

void Frm_METAR::Cmd_SETADD_Click() {
    if (Lst_APTSET.ListCount() == 0) return;
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Save;
    r.title = "Save User META-Set File ..";
    r.init_dir = prg_.install().suite_path(kAirportSetFolder);
    r.filter = "Metar Set Files.. (*.MST)|*.MST";
    r.file_name = set_name;
    r.filter_index = 1;
    const auto chosen = host().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    const std::filesystem::path path = prg_.install().resolve(*chosen);
    if (platform::fs::file_exists(path) &&
        host().MsgBox("Overwrite existing file ?    ", ui::vbOKCancel | ui::vbQuestion,
                      "REPLACE FILE") != ui::vbOK)
        return;
    AirportSet set;
    set.remark = Txt_REMARKS.Text();
    for (int i = 0; i < Lst_APTSET.ListCount(); ++i) set.entries.push_back(Lst_APTSET.List(i));
    const std::string file_name = Metar_Set_Name(*chosen);
    // The name the user typed is refused when no file could rightly bear it.
    if (!platform::fs::is_fit_file_name(file_name) ||
        !prg_.install().place_of(path).write_lines_atomic(Airport_Set_Lines(set, file_name))) {
        Set_Not_Written("Airport-Set", file_name);
        return;
    }
    File2.Refresh();
    // The set just saved is the one selected, whatever name it was saved under.
    set_name = file_name;
    for (int i = 0; i < File2.ListCount(); ++i)
        if (File2.List(i) == set_name) {
            File2.ListIndex(i);
            break;
        }
}

void Frm_METAR::Cmd_EXITSET_Click() {
    Pic_OUT.ZOrder(0);
}

void Frm_METAR::Cmd_Request_Click() {
    // Without a download program there is nothing to wait for: no start, no box.
    if (!platform::process::start_program(host().launcher(), prg_.install(), kRequestProgram))
        return;
    host().MsgBox("Get the actualized METAR Window after the Download is completed  ", ui::vbOKOnly,
                  "REQUEST :");
    METAR_Last();
}

} // namespace planner

/*
 * Runs the autorouter dialog: it fills the wind-file and preset lists on loading, keeps the wind
 * and minimal-time ticks in step with the route's length, and starts the distance calculation on
 * OK. The choices go to the shared MDL_ROUT as level, airspeed and wind file, while the profile
 * figures stay in the text boxes and are read from there. The captions of the OK and Cancel
 * buttons tell the handlers which mode the dialog is in, so code that changes a caption changes
 * what the button does.
 */
#include "routebuilder/tracks/frm_mtt.h"

#include <algorithm>
#include <cstdint>

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/lattice_esad.h"
#include "routebuilder/tracks/mtt_presets.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "shared/uwx/uwx_paths.h"

namespace routebuilder {
namespace {

// Clamping comes before the cast because converting a double outside the 16-bit range is
// undefined; 40000 becomes 32767.
std::int16_t rounded_int16(double v) {
    return static_cast<std::int16_t>(std::clamp(shared::Round_Even(v), -32768.0, 32767.0));
}

} // namespace

void Frm_MTT::wire() {
    on_load = [this] { Form_Load(); };
    Cbo_ACFTType.on_click = [this] { Cbo_ACFTType_Click(); };
    Chk_UWX.on_click = [this] { Chk_UWX_Click(); };
    Chk_Zero.on_click = [this] { Chk_Zero_Click(); };
    File1.on_click = [this] { File1_Click(); };
    Txt_DepTime.on_lost_focus = [this] { Txt_DepTime_LostFocus(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_Cancel.on_click = [this] { Cmd_Cancel_Click(); };
    Cmd_RestGC.on_click = [this] { Cmd_RestGC_Click(); };
}

double Frm_MTT::value_of(const ui::TextBox& box) {
    return shared::Val(box.Text());
}

void Frm_MTT::Form_Load() {
    center_on_screen();
    const shared::LocalTime now = local_clock_.now();
    Txt_DepTime.Text(shared::Format(now.hour, "00") + "." + shared::Format(now.minute, "00"));
    Lbl_Date.Caption(shared::Date_Str(now.date, 4));
    Chk_MTT.Value(ui::vbUnchecked);
    Chk_MTT.Enabled(false);
    Chk_UWX.Value(ui::vbUnchecked);
    Chk_Zero.Value(ui::vbUnchecked);

    // The manual database is the wind source until a wind file is found; then the last file of the
    // list takes its place.
    p_.rout.mtt_uwx = std::string(shared::uwx::kManualDatabase);
    File1.Pattern("");
    File1.Path(p_.installation().suite_path(shared::uwx::kUwxFolder));
    File1.Pattern("*.??U");
    if (File1.ListCount() > 0) {
        p_.rout.mtt_uwx = File1.List(File1.ListCount() - 1);
        Chk_UWX.Value(ui::vbChecked);
        Chk_Zero.Value(ui::vbUnchecked);
    }

    Cbo_ACFTType.Clear();
    Cbo_ACFTType.Enabled(false);
    std::string data;
    // When the preset file is missing or has no lines, the list stays empty and disabled, and the
    // profile boxes are left for the user to fill.
    if (p_.installation().read_file(tracks::kMttPresetFile, data)) {
        const std::vector<std::string> lines = tracks::preset_lines(data);
        for (const std::string& line : lines) Cbo_ACFTType.AddItem(line);
        if (!lines.empty()) {
            Cbo_ACFTType.Enabled(true);
            Cbo_ACFTType.ListIndex(0);
        }
    }
}

void Frm_MTT::Cbo_ACFTType_Click() {
    if (Cbo_ACFTType.ListIndex() < 0) return;
    const tracks::MttPreset preset = tracks::preset_of(Cbo_ACFTType.List(Cbo_ACFTType.ListIndex()));
    for (int i = 0; i < 3; ++i) {
        Txt_MaxFL(i).Text(preset.max_fl[static_cast<std::size_t>(i)]);
        Txt_MinFL(i).Text(preset.min_fl[static_cast<std::size_t>(i)]);
        Txt_SPD(i).Text(preset.speed[static_cast<std::size_t>(i)]);
        // The third part has no length in the preset, as it runs from the end of part 2 to the end
        // of the route.
        if (i < 2) Txt_DIST(i).Text(preset.dist[static_cast<std::size_t>(i)]);
    }
    Frm_ROUT& w = p_.frm_rout();
    // Both airway classes are ticked first, so a filter other than H or L leaves both on and
    // nothing remains from the preset chosen before.
    w.Chk_HIGH.Value(ui::vbChecked);
    w.Chk_LOW.Value(ui::vbChecked);
    if (preset.filter == 'H') w.Chk_LOW.Value(ui::vbUnchecked);
    if (preset.filter == 'L') w.Chk_HIGH.Value(ui::vbUnchecked);
}

void Frm_MTT::proceed_by_distance() {
    // The limit itself counts as long: 2000 NM enables the pass, 1999 NM does not.
    const bool long_route = p_.rout.gc_ref_dist >= kMttMinDistance;
    Chk_MTT.Enabled(long_route);
    Chk_MTT.Value(long_route ? ui::vbChecked : ui::vbUnchecked);
}

void Frm_MTT::Chk_UWX_Click() {
    if (File1.ListIndex() < 0) {
        Chk_UWX.Value(ui::vbChecked);
        return;
    }
    if (Chk_UWX.Value() == ui::vbChecked) {
        Chk_Zero.Value(ui::vbUnchecked);
        proceed_by_distance();
    }
}

void Frm_MTT::Chk_Zero_Click() {
    if (Chk_Zero.Value() == ui::vbChecked) {
        Chk_UWX.Enabled(false);
        Chk_MTT.Enabled(false);
        return;
    }
    Chk_UWX.Enabled(true);
    Chk_UWX.Value(ui::vbChecked);
    proceed_by_distance();
}

// Unlike proceed_by_distance, a short route leaves the MTT box here as it was.
void Frm_MTT::File1_Click() {
    if (p_.rout.gc_ref_dist >= kMttMinDistance) {
        Chk_MTT.Enabled(true);
        Chk_MTT.Value(ui::vbChecked);
    }
    Chk_Zero.Value(ui::vbUnchecked);
    Chk_UWX.Value(ui::vbUnchecked);
}

void Frm_MTT::Txt_DepTime_LostFocus() {
    Lbl_Date.Caption(shared::Date_Str(local_clock_.today(), 4));
}

int Frm_MTT::part_without_speed() const {
    const double gc = p_.rout.gc_ref_dist;
    const double first = value_of(Txt_DIST(0)), second = first + value_of(Txt_DIST(1));
    // A part counts as reached when the route is longer than the parts before it. With lengths of
    // 1000 and 1000, a route of 2500 NM needs all three speeds, and one of exactly 1000 NM needs
    // the first alone.
    const bool reached[] = {true, gc > first, gc > second};
    for (int i = 0; i < 3; ++i)
        if (reached[i] && !(value_of(Txt_SPD(i)) > 0)) return i + 1;
    return 0;
}

void Frm_MTT::Cmd_OK_Click() {
    if (Cmd_OK.Caption() == kMttOk) {
        // The profile divides by its speeds: a part that the route reaches needs one.
        if (const int part = part_without_speed()) {
            p_.host().MsgBox("Part " + std::to_string(part) +
                                 " of the Altitude Profile has no Speed !" + "\r\r" +
                                 "Enter the Speed [KT] of every Part the Route reaches ..   ",
                             ui::vbExclamation, "MTT Options");
            // Returning before Hide keeps the dialog open for the missing speed.
            return;
        }
        p_.rout.mtt_fl = rounded_int16(value_of(Txt_MaxFL(0)));
        lattice_esad();
    }
    Hide();
}

void Frm_MTT::lattice_esad() {
    ui::ListBox& sel = p_.frm_rdbg().Lst_GCSel;
    // Blank columns 32-36 in the first row mark a list that still awaits its distances; with other
    // content there, nothing is recalculated.
    if (sel.ListCount() == 0 || shared::Cols(sel.List(0), 32, 36) != "     ") return;
    MDL_ROUT& s = p_.rout;
    s.mtt_tas = rounded_int16(value_of(Txt_SPD(0)));
    // The speed of part 2 replaces that of part 1 once the route outruns part 1: with 300 KT over
    // 200 NM and then 480 KT, a route of 2500 NM takes 480.
    if (value_of(Txt_SPD(1)) > 0 && s.gc_ref_dist > value_of(Txt_DIST(0)))
        s.mtt_tas = rounded_int16(value_of(Txt_SPD(1)));
    if (Chk_MTT.Value() != 0) {
        GC_ESAD(p_, *this);
        return;
    }
    tracks::MttWinds::Hold hold(winds);
    // Row i receives the distance of the leg from row i - 1, so the loop starts at 1 and leaves
    // the first row's field blank. Columns 1-22 of the two rows name the leg's ends.
    for (int i = 1; i < sel.ListCount(); ++i) {
        const std::string before = std::string(shared::Cols(sel.List(i - 1), 1, 22));
        std::string item = sel.List(i);
        const double e = Get_ESAD(p_, *this, before, shared::Cols(item, 1, 22), 0);
        shared::Put_Cols(item, 32, 36, tracks::esad_field(e));
        sel.List(i, item);
    }
}

void Frm_MTT::Cmd_Cancel_Click() {
    Lbl_STATUS.Caption("");
    p_.rout.mtt_fl = rounded_int16(value_of(Txt_MaxFL(0)));
    // With another caption than Cancel the button answers the result, and mtt_stop is reset; a
    // cancel in options mode leaves it alone.
    if (Cmd_Cancel.Caption() != kMttCancel) p_.rout.mtt_stop = 0;
    Hide();
}

void Frm_MTT::Cmd_RestGC_Click() {
    // The function is empty until a result stage has set it, and calling an empty std::function
    // throws.
    if (Reset_GDT) Reset_GDT();
    Hide();
}

} // namespace routebuilder

/*
 * Shows the path an autorouter pass found, puts its figures on a modal dialog, then keeps or
 * restores a track by the answer. The state lies in the lists of the RDBG form: Lst_MTT_WPT is the
 * track at hand, Lst_MTTAct the one in force and Lst_MTT_BAK the last one kept. MTT_Result runs
 * MTT_Path_Display first, because the wind component and GC_Index need the distance it leaves in
 * mtt_gd. Reset_GDT can swap Lst_MTT_WPT before the answer is taken, and mtt_stop carries the
 * decision back: -1 means keep.
 */
#include "routebuilder/tracks/mtt_result.h"

#include <cmath>
#include <string>

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/gc_index.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/mtt_items.h"
#include "shared/numbers/format.h"
#include "shared/time/hhmm.h"

namespace routebuilder {
namespace {

// The mean wind component of a track, tail wind positive: "T12.5" or "H3.0". A track without
// ESAD has none.
std::string wind_component(double tas, double ground, double esad) {
    // Ground distance over ESAD scales the air speed to a mean ground speed: 450 kt, 2000 NM and
    // an ESAD of 2100 give 428.6 - 450, shown as "H21.4". Zero, also the result without ESAD, is
    // shown as "H0.0".
    const double wc = esad != 0 ? tas * ground / esad - tas : 0;
    return wc > 0 ? "T" + shared::Format(wc, "0.0") : "H" + shared::Format(std::fabs(wc), "0.0");
}

std::string hhmm(double minutes) {
    return shared::Min_HHMM(minutes);
}

// The comparison of a track with the previous result and the ground-distance track.
std::string comparison(double esad, double prev, double gdt_esad) {
    // The test is strict, so an ESAD equal to the previous one counts as longer.
    const bool shorter = esad < prev;
    std::string text;
    // A gdt_esad of -1 stands for no ground-distance track, and the text then names the previous
    // track alone.
    if (gdt_esad > -1) {
        const bool longer_than_gdt = esad > gdt_esad;
        if (shorter)
            text = longer_than_gdt
                       ? "This Track is shorter then previous - but longer then GC Track .."
                       : ">> This Track is shorter then previous and GC Track! <<";
        else
            text = longer_than_gdt
                       ? "This Track is longer then previous and longer then GC Track .."
                       : "This Track is longer then previous - but shorter then GC Track ..";
    } else {
        text = shorter ? "This Track is shorter then previous .."
                       : "This Track is longer then previous ..";
    }
    return text + "\r\r" +
           (shorter ? "Keep the generated Route ? " : "Keep the route to continue with ? ");
}

} // namespace

void MTT_Path_Display(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    const ui::ListBox& path = p.frm_rdbg().Lst_MTT_WPT;
    // An empty path leaves mtt_gd and LstMAP with their former contents.
    if (path.ListCount() == 0) return;
    const int first = s.mtt_prefix + 50;
    // The sum starts at mtt_rest, so a path of one row has that as its whole distance and leaves
    // LstMAP empty.
    s.mtt_gd = s.mtt_rest;
    tracks::LegEnd from = tracks::leg_end(path.List(0), first);
    for (int i = 1; i < path.ListCount(); ++i) {
        const tracks::LegEnd to = tracks::leg_end(path.List(i), first);
        s.mtt_gd += tracks::leg_distance(s, from, to);
        from = to;
    }
    w.LstMAP.Assign(static_cast<std::size_t>(path.ListCount() - 1), [&](std::size_t i) {
        return tracks::waypoint_view(s, path.List(static_cast<int>(i) + 1));
    });
    if (w.LstMAP.ListCount() > 0) w.LstMAP.ListIndex(w.LstMAP.ListCount() - 1);
    w.Refresh();
}

void MTT_Result(Program& p, Frm_MTT& m) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    double esad = tracks::last_field(t.Lst_MTT_WPT, 14, 18) + s.mtt_rest;
    s.mtt_eet = std::trunc(tracks::last_field(t.Lst_MTT_WPT, 19, 23) / 30);
    if (t.LstARD.ListCount() > 0) w.Txt_EndAt.Text(t.LstARD.List(0));
    MTT_Path_Display(p);
    // Lst_MTTAct must be read before the dialog, since the code after it overwrites that list with
    // the track kept or restored.
    const double prev = s.track_flags != 0 ? tracks::last_field(t.Lst_MTTAct, 14, 18)
                                           : tracks::last_field(t.Lst_MTT_WPT, 14, 18);
    // Set before the dialog opens: if nothing changes it while the dialog is up, the track is
    // kept.
    s.mtt_stop = -1;
    p.host().mouse_pointer(ui::vbDefault);
    // With both boxes off the ground distance stands in for the ESAD, so the wind component is
    // nil.
    if (m.Chk_MTT.Value() == ui::vbUnchecked && m.Chk_UWX.Value() == ui::vbUnchecked)
        esad = s.mtt_gd;
    m.Lbl_WC.Caption(wind_component(s.mtt_tas, s.mtt_gd, esad));
    m.Lbl_GDIST.Caption(shared::Format(s.mtt_gd, "0"));
    if (s.track_flags != 0) {
        // The wind pass's own track cost more than the ground-distance track: that one is the
        // result, and the dialog says so first.
        const std::string kept =
            s.mtt_kept_ground == -1
                ? std::string("Minimal Time Track longer: Ground Distance Track kept ..") + "\r"
                : std::string();
        m.Lbl_STATUS.Caption(kept + comparison(esad, prev, s.gdt_esad));
        m.Cmd_Cancel.Visible(true);
    } else {
        // Also beside a ground-distance track of an earlier run: this run made none.
        m.Lbl_STATUS.Caption(std::string("New Track completed ! ") + "\r" + "Keep this Track ! ");
        m.Cmd_Cancel.Visible(false);
    }
    m.Lbl_ESAD.Caption(shared::Format(esad, "0"));
    m.Lbl_GCI.Caption(GC_Index(s.mtt_gd, s.gc_ref_dist));
    if (m.Chk_Zero.Value() == ui::vbUnchecked) {
        std::string used = s.uwx_used;
        // The list of names can end in its separator: "A/ B/ " is shown as "A/ B".
        if (used.size() >= 2 && used.compare(used.size() - 2, 2, "/ ") == 0)
            used.resize(used.size() - 2);
        m.Lbl_UWXUsed.Caption(used.empty() ? std::string("No UWX Files used!")
                                           : "Used UWX Files: " + used);
    }
    m.Lbl_EET.Caption(hhmm(s.mtt_eet));
    // Must follow the test of track_flags above, or a first track would be compared with an empty
    // Lst_MTTAct.
    s.track_flags |= 1;

    m.ShowModal();

    // Keeping copies the track into both lists, so a later refusal has it to go back to. A refusal
    // without a backup leaves the lists as they are.
    if (s.mtt_stop == -1) {
        tracks::copy_list(t.Lst_MTT_WPT, t.Lst_MTTAct);
        tracks::copy_list(t.Lst_MTT_WPT, t.Lst_MTT_BAK);
    } else if (t.Lst_MTT_BAK.ListCount() > 0) {
        tracks::copy_list(t.Lst_MTT_BAK, t.Lst_MTT_WPT);
        tracks::copy_list(t.Lst_MTT_BAK, t.Lst_MTTAct);
    }
    m.Cmd_Cancel.Visible(true);

    // Reads row i itself, where MTT_Path_Display skips row 0, so these lists include the start
    // point.
    const auto line = [&](std::size_t i) {
        return tracks::waypoint_view(s, t.Lst_MTTAct.List(static_cast<int>(i)));
    };
    const std::size_t count = static_cast<std::size_t>(t.Lst_MTTAct.ListCount());
    w.LstMAP.Assign(count, line);
    t.LstRTD.Assign(count, line);
    if (w.LstMAP.ListCount() > 0) w.LstMAP.ListIndex(w.LstMAP.ListCount() - 1);
    w.Refresh();
    w.ProgBar.Value(w.ProgBar.Max());
    // The captions are read back after the dialog, so figures that Reset_GDT put there are the
    // ones reported.
    w.Txt_Stat.Text("MTT Done: ESAD=" + m.Lbl_ESAD.Caption() + "NM, WC=" + m.Lbl_WC.Caption() +
                    "KTS, EET=" + m.Lbl_EET.Caption() + "H");
    p.host().mouse_pointer(ui::vbDefault);
}

void Reset_GDT(Program& p, Frm_MTT& m) {
    MDL_ROUT& s = p.rout;
    Frm_RDBG& t = p.frm_rdbg();
    if (t.Lst_GDT_BAK.ListCount() == 0) return;
    const int answer =
        p.host().MsgBox(std::string("You are going to delete actual Track with the  backuped "
                                    "Distance Track !   ") +
                            "\r\r" + "Are you shure ? ",
                        ui::vbQuestion | ui::vbOKCancel, "OVERWRITE TRACK?");
    if (answer == ui::vbCancel) return;
    // The keep branch of MTT_Result copies from Lst_MTT_WPT, which is how the swapped track comes
    // into force.
    tracks::copy_list(t.Lst_GDT_BAK, t.Lst_MTT_WPT);
    m.Lbl_ESAD.Caption(shared::Format(s.gdt_esad, "0"));
    m.Lbl_EET.Caption(hhmm(s.gdt_eet));
    // Cut, not rounded: 2345.9 is shown as 2345. GC_Index and the wind component take the uncut
    // distance.
    m.Lbl_GDIST.Caption(shared::Format(std::trunc(s.gdt_gd), "0"));
    m.Lbl_GCI.Caption(GC_Index(s.gdt_gd, s.gc_ref_dist));
    m.Lbl_WC.Caption(wind_component(s.mtt_tas, s.gdt_gd, s.gdt_esad));
    s.mtt_stop = -1;
    // Drops the flags above the lowest bit; that bit, set by MTT_Result, keeps later results on
    // the comparison branch.
    s.track_flags &= 1;
}

} // namespace routebuilder

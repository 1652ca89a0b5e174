#include "routebuilder/tracks/proc_mtt.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/mtt_expand.h"
#include "routebuilder/tracks/mtt_items.h"
#include "routebuilder/tracks/mtt_keep.h"
#include "routebuilder/tracks/mtt_network.h"
#include "routebuilder/tracks/mtt_options.h"
#include "routebuilder/tracks/mtt_result.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/local_clock.h"

namespace routebuilder {
namespace {

constexpr const char* kStartPrefix = "00000.0 000000000000000";
constexpr const char* kActualPrefix = "00000.0 999999999900000";
constexpr int kMapLayerFirst = 7, kMapLayerLast = 10;

// Values of one run.
struct Run {
    int head_count = 1;
    double cutoff = 0;
    bool goal_on_awy = false;
};

// The departure of the run: today at the time of Txt_DepTime ("HH.MM"), else at 10:00.
std::int64_t departure(Program& p, const std::string& text) {
    int hour = 10, minute = 0;
    const auto digit = [&text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    // "HH.MM" of a time of day; any other text (also "25.70" or "xx.yy") departs at 10:00.
    if (text.size() >= 5 && text[2] == '.' && digit(0) && digit(1) && digit(3) && digit(4)) {
        const int h = (text[0] - '0') * 10 + (text[1] - '0');
        const int mi = (text[3] - '0') * 10 + (text[4] - '0');
        if (h <= 23 && mi <= 59) {
            hour = h;
            minute = mi;
        }
    }
    return shared::Calendar_Seconds_Of({p.local_clock.today(), hour, minute, 0});
}

// What the last show_path left in LstMAP: its rows' revision then and how many rows it held,
// each the waypoint line of the path's row.
struct Shown {
    std::uint64_t revision = 0;
    int count = 0;
    bool any = false;
};

// LstMAP refilled with the waypoint lines of the path and its last row made current, as a
// Clear and an AddItem of every row leave it. A step changes the path at its end only, so the
// rows before that which stand as they would be added (the same text, no item data, no mark) are
// kept; the last row is always added again, so the current row changes (and Click runs) as
// after a Clear. While the list's texts stand as the last call left them, the rows before the
// path's last row then are known to stand: their texts are not compared again.
void show_path(const MDL_ROUT& s, const ui::ListBox& path, ui::ListBox& map, Shown& shown) {
    const int count = path.ListCount();
    const std::vector<ui::ListRow>& rows = map.rows();
    const auto line = [&](int i) { return tracks::waypoint_view(s, path.List(i)); };
    const int known = shown.any && map.rows_revision() == shown.revision ? shown.count - 1 : 0;
    int keep = 0;
    while (keep < count - 1 && keep < map.ListCount()) {
        const ui::ListRow& row = rows[static_cast<std::size_t>(keep)];
        if (row.item_data != 0 || row.selected || (keep >= known && row.text != line(keep))) break;
        ++keep;
    }
    if (keep == 0) {
        map.Clear();
    } else {
        while (map.ListCount() > keep) map.RemoveItem(map.ListCount() - 1);
        if (map.TopIndex() != 0) map.TopIndex(0);
    }
    for (int i = keep; i < count; ++i) map.AddItem(std::string(line(i)));
    map.ListIndex(map.ListCount() - 1);
    shown.revision = map.rows_revision();
    shown.count = map.ListCount();
    shown.any = true;
}

// One pass of the search; the path grows in Lst_MTT_WPT.
void search(Program& p, Frm_MTT& m, tracks::MttNetwork& net, const Run& run) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    s.mtt_stop = 0;
    s.mtt_abort = 0;
    s.mtt_rest = 0;
    if (!(s.track_flags != 0 && w.LstMAP.ListIndex() > 0)) s.uwx_used.clear();
    tracks::MttWinds::Hold hold(m.winds);
    ui::ListBox& path = t.Lst_MTT_WPT;
    net.refresh_if_due();
    // The index files stand as they were from a look at the network to the next yield; while
    // the look after a yield finds the network's files unchanged, the hold of the last step
    // goes on, its index paths resolved and its files checked once.
    std::optional<platform::request::IndexHandler::Hold> indexes;
    std::string goal_key;
    tracks::LegEnd goal_end;
    bool goal_read = false;
    std::uint64_t held = 0;
    tracks::PathKeys keys;
    Shown shown;
    do {
        indexes.emplace(p.library().index(), held);
        held = p.library().index().last_hold();
        w.Txt_Stat.Text(s.mtt_ground_mode == -1 ? "Proceeding Ground Distance Track"
                                                : "Proceeding Minimal Time Track");
        w.Refresh();
        s.work_line = path.List(path.ListCount() - 1);
        keys.sync(path, s.mtt_prefix);
        MTT_Expand(p, m, net, s.work_line, shared::Val(shared::Cols(s.work_line, 1, 8)), &keys);
        if (s.mtt_stop == -1) return;
        if (t.Lst_MTT_SEL.ListCount() > 0) {
            const std::string& best = t.Lst_MTT_SEL.List(0);
            std::string last = path.List(path.ListCount() - 1);
            shared::Put_Cols(last, 1, 8, shared::Cols(best, 1, 8));
            path.List(path.ListCount() - 1, std::move(last));
            std::string next = best;
            shared::Put_Cols(next, 1, 7, "00000.0");
            path.AddItem(std::move(next));
        } else if (path.ListCount() > run.head_count) {
            path.RemoveItem(path.ListCount() - 1);
            w.Refresh();
        } else {
            s.mtt_stop = -1;
        }
        if (path.ListCount() > 0) {
            show_path(s, path, w.LstMAP, shown);
            w.Refresh();
        }
        if (s.mtt_stop == -1) {
            p.host().MsgBox("  Could not find other valid Route or Segment !    ", ui::vbCritical,
                            "TRACK..");
            s.mtt_abort = -1;
        } else {
            const std::string last = w.LstMAP.List(w.LstMAP.ListCount() - 1);
            if (shared::Cols(last, 72, 81) == shared::Cols(w.Txt_EndAt.Text(), 72, 81)) {
                s.mtt_stop = -1;
                s.route_saved = 0;
            } else {
                // The goal's position is read again only when its text changed.
                const std::string_view goal_text = shared::Cols(w.Txt_EndAt.Text(), 50, 66);
                if (!goal_read || goal_text != goal_key) {
                    goal_key = goal_text;
                    goal_end = tracks::leg_end(w.Txt_EndAt.Text());
                    goal_read = true;
                }
                const double left = tracks::leg_distance(s, tracks::leg_end(last), goal_end);
                if (left < run.cutoff && !run.goal_on_awy) {
                    const int answer = p.host().MsgBox(
                        "  Remaining Distance actually " + shared::Format(left, "0") + " NM ..  " +
                            "\r\r" + "Leave NOW incomplete MTT ?    ",
                        ui::vbQuestion | ui::vbYesNo, "TRACK..");
                    if (answer == ui::vbYes) {
                        s.mtt_stop = -1;
                        s.mtt_rest = left;
                    }
                    s.route_saved = 0;
                }
            }
        }
        indexes.reset();
        p.host().do_events();
        // The user may have changed the network's files while the events ran.
        if (net.refresh_if_due()) held = 0;
    } while (s.mtt_stop != -1);
}

} // namespace

void Proc_MTT(Program& p, Frm_MTT& m) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    if (t.LstSID.ListCount() == 0 || t.LstARD.ListCount() == 0) {
        p.host().MsgBox("Incomplete Waypoint Pre-Setting: FROM[SID] - TO[STAR] ..   ",
                        ui::vbCritical);
        return;
    }
    if (w.LstMAP.ListCount() == 0) {
        p.host().MsgBox("No Waypoints in List : Click ENROUTE-Option to Reset !  ",
                        ui::vbExclamation, "RESET first!");
        return;
    }
    const std::string start = t.LstSID.List(t.LstSID.ListCount() - 1);
    const std::string goal = t.LstARD.List(0);
    s.gc_ref_dist =
        tracks::leg_distance(s, tracks::block_at(start, 50), tracks::block_at(goal, 50));
    // A start on the goal has nothing to go: the bar shows it done.
    w.ProgBar.Min(0);
    w.ProgBar.Max(s.gc_ref_dist > 0 ? s.gc_ref_dist : 1);
    if (s.gc_ref_dist == 0) w.ProgBar.Value(1);

    if (s.track_flags == 0) {
        if (!MTT_Options(p, m)) return;
        p.host().mouse_pointer(ui::vbArrowHourglass);
        for (int b = kMapLayerFirst; b <= kMapLayerLast; ++b) w.Toolbar1.ButtonValue(b, false);
        w.ProgBar.Value(0);
        w.Txt_Stat.Text("Preparing MTT ..");
        w.Refresh();
        s.mtt_dep_time = departure(p, m.Txt_DepTime.Text());
        t.Lst_GDT_BAK.Clear();
    }
    s.mtt_abort = 0;

    tracks::MttNetwork& net = m.network;
    net.new_run();
    Run run;
    const int selected = w.LstMAP.ListIndex();
    if (selected < 0) {
        run.head_count = 1;
        m.Lbl_UWXUsed.Caption("Zero Wind Calculation!");
        t.Lst_MTTAct.Clear();
        t.Lst_MTTAct.AddItem(kActualPrefix + start);
        t.Lst_MTT_WPT.Clear();
        t.Lst_MTT_WPT.AddItem(kStartPrefix + start);
        w.Txt_EndAt.Text(goal);
        s.work_line = std::string(s.mtt_prefix, ' ') + goal;
        MTT_Expand(p, m, net, s.work_line, -1);
        run.goal_on_awy = t.Lst_MTT_AWY.ListCount() > 0;
        run.cutoff = 100;
        if (!run.goal_on_awy) {
            const std::string answer = p.host().InputBox(
                std::string("  Destination Entry-Waypoint ") +
                    std::string(shared::Trim(shared::Cols(goal, 8, 12))) + " OFF Airway !" +
                    "\r\r" +
                    " MTT will be generated until selected Distance [NM] is reached ...   ",
                "INCOMPLETE MTT..", "100");
            run.cutoff = shared::Val(answer);
            if (run.cutoff == 0) {
                p.host().mouse_pointer(ui::vbDefault);
                w.Txt_Stat.Text("MTT aborted!");
                w.ProgBar.Value(w.ProgBar.Max());
                return;
            }
        }
        s.gdt_esad = s.gdt_eet = s.gdt_gd = -1;
        s.track_flags = 0;
    } else {
        const std::string goal_block = tracks::block_at(goal, 50);
        t.Lst_MTT_WPT.Clear();
        double flown = 0;
        for (int i = 0; i <= selected; ++i) {
            if (s.track_flags != 0 && i < t.Lst_MTTAct.ListCount()) {
                t.Lst_MTT_WPT.AddItem(t.Lst_MTTAct.List(i));
                continue;
            }
            const std::string point = w.LstMAP.List(i);
            if (i > 0)
                flown = shared::Round_Even(
                    flown + tracks::leg_distance(s, tracks::block_at(w.LstMAP.List(i - 1), 50),
                                                 tracks::block_at(point, 50)));
            std::string item = kStartPrefix + point;
            shared::Put_Cols(
                item, 9, 13,
                shared::Format(tracks::leg_distance(s, tracks::block_at(point, 50), goal_block),
                               "00000"));
            shared::Put_Cols(item, 14, 18, shared::Format(flown, "00000"));
            t.Lst_MTT_WPT.AddItem(item);
        }
        run.head_count = selected + 1;
        run.goal_on_awy = false;
        run.cutoff = 0;
    }

    const bool proceed = m.Chk_MTT.Value() != 0 && m.Chk_MTT.Enabled();
    s.mtt_kept_ground = 0;
    bool ground_first = false;
    double ground_rest = 0;
    if (s.track_flags == 0 && proceed) {
        s.mtt_ground_mode = -1;
        search(p, m, net, run);
        if (s.mtt_stop == -1 && s.mtt_abort == -1) {
            p.host().mouse_pointer(ui::vbDefault);
            return;
        }
        ground_first = true;
        ground_rest = s.mtt_rest;
        s.gdt_esad = tracks::last_field(t.Lst_MTT_WPT, 14, 18) + s.mtt_rest;
        s.gdt_eet = std::trunc(tracks::last_field(t.Lst_MTT_WPT, 19, 23) / 30);
        if (t.Lst_MTT_WPT.ListCount() > 0) {
            tracks::copy_list(t.Lst_MTT_WPT, t.Lst_MTTAct);
            tracks::copy_list(t.Lst_MTT_WPT, t.Lst_GDT_BAK);
        }
        MTT_Path_Display(p);
        s.gdt_gd = s.mtt_gd;
        m.Cmd_RestGC.Visible(true);
        run.head_count = 1;
        t.Lst_MTT_WPT.Clear();
        t.Lst_MTT_WPT.AddItem(kStartPrefix + start);
        s.track_flags |= 2;
    }
    s.mtt_ground_mode = proceed ? 0 : -1;
    search(p, m, net, run);
    if (s.mtt_stop == -1 && s.mtt_abort == -1) {
        p.host().mouse_pointer(ui::vbDefault);
        return;
    }
    if (ground_first) Keep_Better_Track(p, m, net, ground_rest);
    MTT_Result(p, m);
}

} // namespace routebuilder

// Seg_Save: the current flight as a segment file, numbered from the names already in the
// segment folder, and the numbers stamped into the report window's output lists.
#include <algorithm>
#include <optional>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/output/segment_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/compare.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "shared/numbers/format.h"
#include "shared/segment/counters.h"
#include "shared/segment/file_name.h"
#include "shared/segment/stamps.h"
#include "shared/time/day_of_year.h"

namespace planner {

namespace {

std::vector<std::string> Rows(const ui::ListControl* list) {
    std::vector<std::string> out;
    if (!list) return out;
    out.reserve(list->rows().size());
    for (const ui::ListRow& r : list->rows()) out.push_back(r.text);
    return out;
}

std::string Text(const ui::TextBox* box) {
    return box ? box->Text() : std::string();
}

// Rewrites the rows that differ (the list keeps its places and current row).
void Put_Rows(ui::ListControl* list, const std::vector<std::string>& rows) {
    if (!list) return;
    for (int i = 0; i < list->ListCount() && i < static_cast<int>(rows.size()); ++i)
        if (list->List(i) != rows[static_cast<std::size_t>(i)]) list->List(i, rows[i]);
}

// The planning mode a segment file records: an in-flight plan has a start row too, so the
// in-flight caption decides before the row; a PBR plan with fuel on board stays a PBR plan.
bool Segment_Inflight(const Program& prg) {
    return prg.fman.ifl_fuel > 0 && (prg.fman.pbr_row < 0 || Inflight_Mode(prg));
}

} // namespace

Segment_Files::Segment_Files(Program& program, Loading& loading, CalcNeighbours& neighbours)
    : prg_(program), ld_(loading), nb_(neighbours) {}

shared::Segment_File Segment_Files::Current(bool release) const {
    const MDL_FMAN& s = prg_.fman;
    const frm_MANAGER& m = prg_.frm_manager();
    const Frm_DBG& dbg = prg_.frm_dbg();
    const ReportControls& rep = nb_.report();
    shared::Segment_File f;
    f.header = s.flt_header;
    f.route = s.rte_name;
    f.aircraft = dbg.Lbl_ACFTID.Caption();
    f.fleet = dbg.Lbl_FLEET.Caption();
    f.departure = m.Lbl_DEPAPT.Caption();
    f.destination = m.Lbl_DESAPT.Caption();
    f.settings = shared::Segment_Flags({m.Opt_ALT1.Value(), m.Opt_ALT2.Value(), m.Opt_ALTno.Value(),
                                        m.Opt_ALT12.Value(), m.Chk_TKOFF.Value() == ui::vbChecked},
                                       "-SETTINGS");
    for (int i = 0; i < 5; ++i) f.alternates[static_cast<std::size_t>(i)] = m.Lst_AltApt.List(i);
    const ui::TextBox* load[] = {&m.Txt_Pass,   &m.Txt_Bagg,   &m.Txt_BaggTOT,
                                 &m.Txt_Cargo,  &m.Txt_Mail,   &m.Txt_ZFWEXP,
                                 &m.Txt_ZFWMAX, &m.Txt_TKOMAX, &m.Txt_LNDMAX};
    for (std::size_t i = 0; i < f.load.size(); ++i) f.load[i] = load[i]->Text();
    // The zero-fuel weight the plan started from: a calculation that cut it wrote the cut one
    // into the box, and a reload must cut it again the same way.
    if (!s.save_zfw.empty()) f.load[5] = s.save_zfw;
    f.cruise_mode = ld_.Cbo_CRUMod.List(ld_.Cbo_CRUMod.ListIndex());
    // The day and time planned for, so that a reload plans that day again.
    if (s.flt_date != kEmptyDate) f.planned_for = shared::Segment_Planned_For(s.flt_date);
    f.wind_mode = s.wind_mode;
    f.fix_wind = std::to_string(s.fix_wind);
    f.erops_wpt = Rows(&dbg.Lst_EWPT);
    f.erops_times = Rows(&dbg.Lst_EROTIMES);
    f.erops_scn = Rows(&dbg.Lst_ETOP);
    f.erops_outlist = Rows(&dbg.Lst_ETOUT);
    f.erops_cruise = Rows(&dbg.Lst_ETOCRS);
    const auto ticked = [](const ui::CheckBox& c) { return c.Value() == ui::vbChecked; };
    // The policy the plan was made with: an actual fuel too short for the trip selects the
    // minimum policy for the next calculation, but this file holds this plan.
    const auto policy = [&s](int k, const ui::OptionButton& o) {
        return s.plan_policy < 0 ? o.Value() : s.plan_policy == k;
    };
    f.fueling = shared::Segment_Flags({policy(0, m.Opt_FU_min), policy(1, m.Opt_FU_eco),
                                       policy(2, m.Opt_FU_rem), policy(3, m.Opt_FU_act),
                                       ticked(m.Chk_FU_CFU), ticked(m.Chk_FU_HFU),
                                       ticked(m.Chk_FU_TAXI), s.fix_wind == 1, ticked(m.Chk_FAST)},
                                      "-FUELING");
    const ui::TextBox* fuel[] = {&m.Txt_FU_rem,  &m.Txt_FU_act, &m.Txt_FU_CFU,
                                 &m.Txt_FU_CTM,  &m.Txt_FU_HFU, &m.Txt_FU_HTM,
                                 &m.Txt_FU_TAXI, &m.Txt_BIAS,   &m.Txt_FU_DENS};
    for (std::size_t i = 0; i < f.fuel.size(); ++i) f.fuel[i] = fuel[i]->Text();
    // The block holds the set-up planned, not what the dialog shows since.
    if (Segment_Inflight(prg_)) {
        f.mode.tag = "INF:";
        const double fuel_unit = s.acft_fuel_fac != 0 ? s.acft_fuel_fac : 1;
        f.mode.values = {shared::Format(s.ifl_lvl, "0"),
                         shared::Format(s.ifl_fuel / fuel_unit, s.fuel_fmt),
                         s.ifl_zfw > 0 ? shared::Format(s.ifl_zfw, s.wab_fmt) : std::string(),
                         m.Lbl_DESPT.Caption()};
    } else if (s.pbr_row >= 0) {
        f.mode.tag = "PBR:";
        f.mode.values = {shared::Format(s.pbr_row, "0"), m.Lbl_PBR.Caption(),
                         m.Lbl_DESPT.Caption()};
    } else {
        f.mode.tag = "NOR:";
    }
    if (release) {
        shared::Segment_Outputs o;
        o.main = Rows(&dbg.Lst_MAIN);
        o.alt1 = Rows(&dbg.Lst_ALT1);
        o.alt2 = Rows(&dbg.Lst_ALT2);
        o.comparison = Rows(rep.Lst_RC);
        o.short_list = Rows(rep.Lst_OS);
        o.flight_plan = Rows(rep.Lst_OUT);
        o.atc_plan = Rows(rep.Lst_ATC);
        f.outputs = std::move(o);
    }
    f.names = shared::Segment_Names{Text(prg_.report().Txt_Disp), Text(prg_.report().Txt_Pilot),
                                    Text(links.Txt_Rem1), Text(links.Txt_Rem2)};
    f.system_line = s.sysinfo_text;
    return f;
}

std::optional<std::string> Segment_Files::Seg_Save(const std::string& kind) {
    MDL_FMAN& s = prg_.fman;
    const ReportControls& rep = nb_.report();
    const bool release = kind == "RLS";
    last_name_.clear();
    write_failed_ = false;

    const std::string prefix = shared::Segment_Prefix(
        shared::Segment_Stem(rep.Lst_OS ? rep.Lst_OS->List(0) : std::string()),
        shared::Day_Of_Year(s.flt_date));
    const std::vector<std::string> names =
        prg_.install().list(shared::kSegmentFolder, prefix + "*.*");
    const bool inflight = Segment_Inflight(prg_);
    const bool pbr = s.pbr_row >= 0 && !inflight;
    shared::Segment_Numbers n{s.seg_no[0], s.seg_no[1]};
    if (!shared::Scan_Segment_Names(names, prefix, (!pbr && !inflight) || s.seg_no[0] == 0, n))
        return std::nullopt;
    int& number = release ? n.release : n.sequence;
    const std::string ext = !release ? "SEQ" : pbr ? "PBR" : inflight ? "IFT" : "RLS";
    std::string file;
    // A release is a flight's record: one of the same number (a PBR or in-flight release,
    // which the count does not see) is never replaced; the next free number is taken. The
    // folder's files of the flight's prefix were listed above, in any case: a name is free
    // when none of them is it.
    const auto taken = [&](const std::string& name) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            return platform::text::equal_nocase(n, name);
        });
    };
    do {
        if (++number > 255) return std::nullopt;
        file = shared::Segment_File_Name(prefix, number, ext);
    } while (taken(file));
    last_name_ = file;
    if (!prg_.install().folder_exists(shared::kSegmentFolder)) return std::nullopt;

    std::vector<std::string> rc = Rows(rep.Lst_RC), os = Rows(rep.Lst_OS), out = Rows(rep.Lst_OUT);
    const std::vector<std::string> old_rc = rc, old_os = os, old_out = out;
    shared::Stamp_Comparison_Rows(rc, n.sequence, n.release);
    for (std::string& r : os) shared::Stamp_Output_Row(r, n.sequence, n.release);
    for (std::string& r : out) shared::Stamp_Output_Row(r, n.sequence, n.release);
    Put_Rows(rep.Lst_RC, rc);
    Put_Rows(rep.Lst_OS, os);
    Put_Rows(rep.Lst_OUT, out);

    // No file of the folder is the new name in any letters (the listing said so): it is
    // written as spelt.
    const auto path =
        platform::fs::is_plain_name(file)
            ? std::optional<platform::fs::Path>(prg_.install().resolve(shared::kSegmentFolder) /
                                                platform::fs::native_name(file))
            : prg_.install().resolve_inside(shared::kSegmentFolder, file);
    if (!path || !prg_.install().place_of(*path).write_lines_atomic(
                     shared::Segment_Lines(Current(release), s.enc_flag == -1))) {
        // Nothing was written: the lists carry no number of a file that does not exist.
        write_failed_ = true;
        Put_Rows(rep.Lst_RC, old_rc);
        Put_Rows(rep.Lst_OS, old_os);
        Put_Rows(rep.Lst_OUT, old_out);
        return std::nullopt;
    }
    s.seg_no[0] = static_cast<std::uint8_t>(n.release);
    s.seg_no[1] = static_cast<std::uint8_t>(n.sequence);
    return file;
}

} // namespace planner

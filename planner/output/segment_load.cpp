// Seg_Load: a chosen segment file read whole and checked, then restored line by line through
// the controls, so the main window's own handling of each selection runs as a user's would.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/calc_caption.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/output/segment_files.h"
#include "platform/fs/input_file.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/file_name.h"
#include "shared/segment/segment_file.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "shared/time/day_of_year.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

void Fill_List(ui::ListControl* list, const std::vector<std::string>& rows) {
    if (!list) return;
    list->Clear();
    for (const std::string& r : rows) list->AddItem(r);
}

void Set_Text(ui::TextBox* box, const std::string& text) {
    if (box) box->Text(text);
}

// The first item equal to the text chosen; none: the choice stays.
void Choose(ui::ListControl& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text) {
            list.ListIndex(i);
            return;
        }
}

// A schedule row and a flight header name the same flight when they agree but for the last
// column: the header leaves the schedule kind of column 101 blank.
bool Same_Flight(const std::string& row, const std::string& header) {
    constexpr std::size_t kKindColumn = 100;
    return std::string_view(row).substr(0, kKindColumn) ==
           std::string_view(header).substr(0, kKindColumn);
}

// The departure time of a flight header (columns 17-21, "HH.MM"); empty when it holds none.
std::string Header_Time(const std::string& header) {
    const std::string_view t = shared::Cols(header, 17, 21);
    const auto digit = [&t](std::size_t i) { return t[i] >= '0' && t[i] <= '9'; };
    if (t.size() != 5 || t[2] != '.' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return {};
    if ((t[0] - '0') * 10 + (t[1] - '0') > 23 || t[3] > '5') return {};
    return std::string(t);
}

void Tick(ui::CheckBox& box, bool on) {
    box.Value(on ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace

// The file name without its folder, as the boxes name it.
static std::string File_Name(const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<int> Segment_Name_Number(const std::string& path) {
    const std::string name = File_Name(path);
    const auto dash = name.find('-');
    const std::string digits =
        dash == std::string::npos ? name.substr(0, 3) : name.substr(dash + 1, 3);
    const double n = shared::Val(digits);
    if (n < 0 || n > 255) return std::nullopt;
    return static_cast<int>(n);
}

void Segment_Files::Seg_Load(const std::string& kind) {
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Open;
    r.title = "Open Segment File ..";
    r.init_dir = prg_.install().suite_path("Flplan\\Segment");
    r.filter = kind == "RLS" ? "Segment Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT"
                             : "Segment Files (*.SEQ)|*.SEQ";
    r.filter_index = 1;
    const auto chosen = prg_.host().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    Load_File(*chosen, kind);
}

void Segment_Files::Refuse(const std::string& path, const std::string& why) {
    prg_.host().MsgBox(" Opening Segment-File Error !   \r\r File : " + File_Name(path) + ", " +
                           why + " ..   ",
                       ui::vbOKOnly | ui::vbExclamation, "OPEN FILE ERROR!");
}

bool Segment_Files::Load_File(const std::string& path, const std::string& kind) {
    // Everything is checked before anything is applied: a refused file changes nothing.
    const auto number = Segment_Name_Number(path);
    std::string data, error;
    const platform::fs::ReadResult read =
        number ? platform::fs::read_regular_file(prg_.install().place(path), data,
                                                 shared::kMaxSegmentFileBytes)
               : platform::fs::ReadResult::missing;
    if (read == platform::fs::ReadResult::too_large) {
        prg_.host().MsgBox(
            " Opening Segment-File Error : the file is too large (more than 1 MB) !   "
            "\r\r File : " +
                File_Name(path) + " ..   ",
            ui::vbOKOnly | ui::vbExclamation, "OPEN FILE ERROR!");
        return false;
    }
    if (read != platform::fs::ReadResult::ok) {
        Refuse(path, number ? std::string(platform::fs::read_result_text(read))
                            : std::string("no segment number in the name"));
        return false;
    }
    const bool release = kind == "RLS";
    const auto f = shared::Read_Segment(
        data, release ? shared::Segment_Kind::Release : shared::Segment_Kind::Sequence, error);
    if (!f) {
        prg_.Debug_Log("Segment file " + path + " refused, " + error);
        Refuse(path, error);
        return false;
    }
    // A flight planned on a route that is gone cannot be shown or planned again.
    if (!f->route.empty() && (!platform::fs::is_plain_name(f->route) ||
                              !prg_.install().file_exists("Flplan\\Flightplans\\" + f->route))) {
        prg_.host().MsgBox(" Segment-File " + File_Name(path) + " : Route " + f->route +
                               " not found, the file is not loaded !   ",
                           ui::vbOKOnly | ui::vbExclamation, "OPEN FILE ERROR!");
        return false;
    }
    prg_.fman.seg_no[0] = static_cast<std::uint8_t>(*number);
    Apply(*f, release);
    Restore_Departure(*f, File_Name(path));
    Check_Load_Entries(*f, File_Name(path), release);
    return true;
}

void Segment_Files::Restore_Departure(const shared::Segment_File& f, const std::string& name) {
    // The plan a file holds is its own day's, never the day the flight selection shows: the
    // departure the file records, or in an older file the day of the year its name carries (in
    // the year nearest today) at its header's departure time.
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    if (const auto planned = shared::Segment_Planned_For(f.planned_for)) {
        m.Txt_DEPTime.Text(f.planned_for.substr(11)); // "YYYY.MM.DD HH.MM", checked on reading
        m.Txt_DATE.Text(shared::Date_Str(*planned, 2));
        s.flt_date = *planned;
        return;
    }
    const auto day = shared::Segment_Name_Day(name);
    const auto date = day ? shared::Day_Nearest(*day, s.utc_now) : std::nullopt;
    if (!date) {
        prg_.host().MsgBox(" Segment-File " + name +
                               " : the file holds no day of the flight, it is planned for " +
                               m.Txt_DATE.Text() + " !   \r\r Check the date before release.   ",
                           ui::vbOKOnly | ui::vbExclamation, "SEGMENT FILE WARNING");
        return;
    }
    if (const std::string time = Header_Time(f.header); !time.empty()) m.Txt_DEPTime.Text(time);
    m.Txt_DATE.Text(shared::Date_Str(*date, 2));
    s.flt_date = *date + static_cast<shared::UtcSeconds>(
                             shared::HHMM_Min(std::string_view(m.Txt_DEPTime.Text())) * 60);
}

void Segment_Files::Check_Load_Entries(const shared::Segment_File& f, const std::string& name,
                                       bool release) {
    // The plan carries the zero-fuel weight of the file; the entries restored beside it must
    // give that weight, or they are not the load the plan was made for (a file edited by hand).
    frm_MANAGER& m = prg_.frm_manager();
    ZFW_Calc(ld_);
    const double entries = shared::Val(ld_.Lbl_ZFWEXP.Caption());
    const double plan = shared::Val(f.load[5]);
    if (std::fabs(entries - plan) < 1) return;
    const ReportControls& rep = nb_.report();
    if (release && rep.Cmd_RLS) rep.Cmd_RLS->Enabled(false);
    prg_.host().MsgBox(" Segment-File " + name + " : the load entries (PAX " + m.Txt_Pass.Text() +
                           ") give a ZFW of " + ld_.Lbl_ZFWEXP.Caption() + ", the plan of " +
                           f.load[5] + " !   \r\r The plan shown is the one of the file: " +
                           "check the entries and calculate again before release.   ",
                       ui::vbOKOnly | ui::vbExclamation, "SEGMENT FILE WARNING");
}

void Segment_Files::Apply(const shared::Segment_File& f, bool release) {
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    Frm_DBG& dbg = prg_.frm_dbg();
    const ReportControls& rep = nb_.report();

    // The flight, its route, aircraft and fleet: each selection loads what follows it.
    for (int i = 0; i < m.Lst_Flight.ListCount(); ++i)
        if (Same_Flight(m.Lst_Flight.List(i), f.header)) {
            m.Lst_Flight.ListIndex(i);
            m.Lst_Flight.Selected(i, true);
        }
    // A release made after the load carries this flight's header, whatever was calculated last.
    s.flt_header = f.header;
    for (int i = 0; i < m.Lst_COMP.ListCount(); ++i) {
        if (m.Lst_COMP.List(i) != f.route) {
            m.Lst_COMP.Selected(i, false);
        } else {
            m.Lst_COMP.ListIndex(i);
            m.Lst_COMP.Selected(i, true);
        }
    }
    Choose(m.Cbo_ACFT, f.aircraft);
    Choose(ld_.cbo_FLEET, f.fleet);

    if (shared::Segment_Flag(f.settings, 1)) m.Opt_ALT1.Value(true);
    if (shared::Segment_Flag(f.settings, 2)) m.Opt_ALT2.Value(true);
    if (shared::Segment_Flag(f.settings, 3)) m.Opt_ALTno.Value(true);
    m.Opt_ALT12.Value(shared::Segment_Flag(f.settings, 4));
    Tick(m.Chk_TKOFF, shared::Segment_Flag(f.settings, 5));
    for (int i = 0; i < static_cast<int>(f.alternates.size()); ++i) {
        if (i < m.Lst_AltApt.ListCount())
            m.Lst_AltApt.List(i, f.alternates[static_cast<std::size_t>(i)]);
        else
            m.Lst_AltApt.AddItem(f.alternates[static_cast<std::size_t>(i)]);
    }
    ui::TextBox* load[] = {&m.Txt_Pass,   &m.Txt_Bagg,   &m.Txt_BaggTOT, &m.Txt_Cargo, &m.Txt_Mail,
                           &m.Txt_ZFWEXP, &m.Txt_ZFWMAX, &m.Txt_TKOMAX,  &m.Txt_LNDMAX};
    for (std::size_t i = 0; i < f.load.size(); ++i) load[i]->Text(f.load[i]);
    if (!f.cruise_mode.empty()) Choose(ld_.Cbo_CRUMod, f.cruise_mode);
    s.wind_mode = f.wind_mode;
    s.fix_wind = static_cast<std::uint8_t>(shared::Val(f.fix_wind));

    Fill_List(&dbg.Lst_EWPT, f.erops_wpt);
    Fill_List(&dbg.Lst_EROTIMES, f.erops_times);
    Fill_List(&dbg.Lst_ETOP, f.erops_scn);
    // The next calculation runs the scenario the file brought, and the button says so.
    Calc_Caption(ld_, dbg.Lst_ETOP.ListCount() > 0);
    Fill_List(&dbg.Lst_ETOUT, f.erops_outlist);
    Fill_List(&dbg.Lst_ETOCRS, f.erops_cruise);

    ui::OptionButton* fueling[] = {&m.Opt_FU_min, &m.Opt_FU_eco, &m.Opt_FU_rem, &m.Opt_FU_act};
    for (int k = 0; k < 4; ++k)
        if (shared::Segment_Flag(f.fueling, k + 1)) fueling[k]->Value(true);
    Tick(m.Chk_FU_CFU, shared::Segment_Flag(f.fueling, 5));
    Tick(m.Chk_FU_HFU, shared::Segment_Flag(f.fueling, 6));
    Tick(m.Chk_FU_TAXI, shared::Segment_Flag(f.fueling, 7));
    s.fix_wind = shared::Segment_Flag(f.fueling, 8) ? 1 : 0;
    // A fixed wind plans with the component of its box, which the file keeps as its wind mode:
    // without it the plan would be reloaded at zero wind.
    if (s.fix_wind == 1 && f.wind_mode != "D" && f.wind_mode != "R") {
        m.Txt_WC.Text(shared::Format(shared::Val(f.wind_mode), "0"));
        m.Opt_WC.Value(true);
        s.wind_mode = f.wind_mode;
    }
    Tick(m.Chk_FAST, shared::Segment_Flag(f.fueling, 9));
    ui::TextBox* fuel[] = {&m.Txt_FU_rem,  &m.Txt_FU_act, &m.Txt_FU_CFU,
                           &m.Txt_FU_CTM,  &m.Txt_FU_HFU, &m.Txt_FU_HTM,
                           &m.Txt_FU_TAXI, &m.Txt_BIAS,   &m.Txt_FU_DENS};
    for (std::size_t i = 0; i < f.fuel.size(); ++i) fuel[i]->Text(f.fuel[i]);

    // The planning mode: normal unless the file's block says otherwise.
    s.pbr_row = -1;
    s.ifl_fuel = 0;
    if (rep.Cmd_RLS) rep.Cmd_RLS->Enabled(true);
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
    const std::vector<std::string>& v = f.mode.values;
    const std::string mode = m.Lbl_COMP.Caption();
    if (f.mode.tag == "PBR:") {
        s.pbr_row = shared::Val(v[0]);
        m.Lbl_PBR.Caption(v[1]);
        m.Lbl_DESPT.Caption(v[2]);
        m.Lbl_COMP.Caption("PBR Planning :");
    } else if (f.mode.tag == "INF:") {
        const InfltControls& in = nb_.inflt();
        Set_Text(in.Txt_OFL, v[0]);
        Set_Text(in.Txt_FUEL, v[1]);
        // Entered in fuel units; the calculation holds kilograms, as the dialog's OK converts.
        s.ifl_fuel = s.acft_fuel_fac * shared::Val(in.Txt_FUEL ? in.Txt_FUEL->Text() : v[1]);
        Set_Text(in.Txt_ZFW_EFF, v[2]);
        m.Lbl_DESPT.Caption(v[3]);
        // The rest of the set-up the dialog's OK made: the level and weight found, the start
        // row of the route, the destination and the mode.
        s.ifl_lvl = shared::Val(v[0]);
        s.ifl_zfw = shared::Val(v[2]);
        m.Lbl_PBR.Caption(m.Lbl_DESAPT.Caption());
        m.Lbl_COMP.Caption("Inflight Planning :");
    } else if (mode.rfind("PBR", 0) == 0 || mode.rfind("Inflight", 0) == 0) {
        m.Lbl_COMP.Caption("Actual Route :");
    }

    if (!release || !f.outputs) {
        Fill_List(rep.Lst_ATC, {});
        Fill_List(rep.Lst_OUT, {});
        Fill_List(rep.Lst_OS, {});
        Fill_List(rep.Lst_RC, {});
        Set_Text(rep.Txt_OUT, "");
    } else {
        const shared::Segment_Outputs& o = *f.outputs;
        Fill_List(&dbg.Lst_MAIN, o.main);
        Fill_List(&dbg.Lst_Calc, o.main);
        Fill_List(&dbg.Lst_ALT1, o.alt1);
        Fill_List(&dbg.Lst_ALT2, o.alt2);
        Fill_List(rep.Lst_RC, o.comparison);
        if (links.Comp_Key) links.Comp_Key(!o.comparison.empty());
        Fill_List(rep.Lst_OS, o.short_list);
        if (!o.short_list.empty()) {
            if (rep.Lst_OS) rep.Lst_OS->ZOrder(0);
            if (links.Show_Report) links.Show_Report();
        }
        Fill_List(rep.Lst_OUT, o.flight_plan);
        Fill_List(rep.Lst_ATC, o.atc_plan);
    }
    // The start row of an in-flight plan among the rows now loaded; the file's set-up is the
    // confirmed one.
    if (f.mode.tag == "INF:") s.pbr_row = Setup_Row(prg_, v[3]);
    Setup_Confirm(prg_);
    if (f.names) {
        Set_Text(prg_.report().Txt_Disp, f.names->disp);
        Set_Text(prg_.report().Txt_Pilot, f.names->pilot);
        Set_Text(links.Txt_Rem1, f.names->rem1);
        Set_Text(links.Txt_Rem2, f.names->rem2);
    }
    ld_.Cmd_OUT.Enabled(true);
    nb_.Output_Button(true);
}

} // namespace planner

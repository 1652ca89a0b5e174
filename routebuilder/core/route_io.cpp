/*
 * Saves the route held in the section lists to a route file and loads one back, with the messages
 * that go with each. Route_Save checks the plan, asks for a name, measures the enroute section,
 * builds the text and writes it. Route_Load reads and checks the whole file before it changes the
 * window, and Route_Open adds the resetting of the buttons and options. They share p.rout:
 * edit_mode picks folder and wording, and route_saved is -1 after a success and 0 after a failed
 * save. Enroute_Distance leaves gc_ref_dist there for Confirm_Saved, so it has to run first.
 */
#include "routebuilder/core/route_io.h"

#include "platform/fs/input_file.h"
#include "platform/fs/name_rule.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/gc_index.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/core/route_names.h"
#include "routebuilder/core/sections.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace routebuilder {
namespace {

using shared::navdb::RouteRecord;

std::string position_of(std::string_view line) {
    return shared::navdb::get(line, RouteRecord::Position);
}

// The flight levels of the attached NAT trunc file, as its reader takes them; none when the
// file is missing or shorter than its level count.
std::optional<Rows> track_levels(const Program& p, const std::string& name) {
    // Tested before the name becomes part of a path. An unset result means the levels could not be
    // read, which Route_Save treats as an error.
    if (!is_nat_trunc_name(name)) return std::nullopt;
    const auto path = p.installation().resolve_inside(kTruncFolder, name);
    std::string data;
    if (!path || !platform::fs::read_file(*path, data)) return std::nullopt;
    FileLines in(data);
    std::string header;
    Rows levels;
    if (!in.raw_line(header) || !in.section(levels)) return std::nullopt;
    return levels;
}

std::string icao_of(std::string_view apt) {
    return std::string(shared::Cols(apt, 1, 4));
}

// Replaces "None selected" by "*None" in an airport line.
std::string airport_line(const std::string& line) {
    // The whole line gives way to "*None", not just the words found in it.
    return line.find("None selected") != std::string::npos ? std::string("*None") : line;
}

} // namespace

void Save_Failed(Program& p, const char* what, const std::string& file) {
    p.host().MsgBox(std::string(what) + " could not be saved as " + file + " !   ",
                    ui::vbOKOnly | ui::vbExclamation, kSaveTitle);
}

std::string Open_Error_Text(const std::string& title) {
    return std::string(kOpenErrorText) + "\r\r   File : " + title + "   ";
}

bool Read_Route_Data(Program& p, const std::string& file, const std::string& title,
                     std::string& data, bool& said) {
    const platform::fs::ReadResult r =
        platform::fs::read_regular_file(p.installation().place(file), data, kMaxRouteFileBytes);
    // Tells the caller that the user has already had a message, so that Route_Load does not show a
    // second one. Other failures return false silently and leave the message to the caller.
    said = r == platform::fs::ReadResult::too_large;
    if (said)
        p.host().MsgBox("File " + title + " is too large for a Route (more than 1 MB) !   ",
                        ui::vbOKOnly | ui::vbCritical, kOpenErrorTitle);
    return r == platform::fs::ReadResult::ok;
}

// file_text ends each row itself; a line break left inside a row would make two lines of it and
// put the section's count wrong for the reader.
Rows Cut_Rows(const ui::ListControl& list) {
    Rows rows = rows_of(list);
    for (std::string& r : rows) r = Cut_CRLF(r);
    return rows;
}

void Confirm_Saved(Program& p, const char* what, double enroute) {
    MDL_ROUT& s = p.rout;
    s.status_text = "Route " + s.route_name + " saved ..";
    // Without a reference distance no index can be formed; the file stands all the same.
    if (s.gc_ref_dist != 0) {
        p.host().MsgBox(std::string(what) + " : Enroute Distance=" + shared::Format(enroute, "0") +
                            " NM, GCI=" + GC_Index(enroute, s.gc_ref_dist) + "   ",
                        ui::vbOKOnly | ui::vbInformation, kSaveTitle);
        Set_Section(p);
    }
    // The status text stands only while the message box is open; without a reference distance it
    // is cleared at once.
    s.status_text.clear();
}

// Returns the sum of the legs and leaves the direct distance from first to last point in
// gc_ref_dist. Legs of 60 and 80 NM between ends 100 NM apart return 140 with a reference of 100.
// An empty section gives 0 for both, and a single point has no legs, so it returns 0.
double Enroute_Distance(Program& p) {
    MDL_ROUT& s = p.rout;
    const Rows enroute = rows_of(p.frm_rdbg().LstRTD);
    s.gc_ref_dist = 0;
    if (enroute.empty()) return 0;
    // Get_Dist takes both positions joined in one string and leaves its result in dist_nm, which
    // the next call overwrites; hence the copy that follows.
    Get_Dist(s, position_of(enroute.front()) + position_of(enroute.back()));
    s.gc_ref_dist = s.dist_nm;
    double total = 0;
    for (std::size_t i = 1; i < enroute.size(); ++i) {
        Get_Dist(s, position_of(enroute[i - 1]) + position_of(enroute[i]));
        total += s.dist_nm;
    }
    return total;
}

bool Route_Save(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    // A save that fails leaves the route unsaved, whatever it was before: EXIT asks.
    const auto failed = [&s] {
        s.route_saved = 0;
        return false;
    };
    const Rows plan = Cut_Rows(t.LstFPL);
    // Fails without a message, unlike a plan that has rows but no measurements.
    if (plan.empty()) return failed();
    bool measured = false;
    // One row with something in this field is enough for the whole plan to count as measured.
    for (const std::string& r : plan)
        if (!shared::navdb::blank(r, {25, 9})) measured = true;
    if (!measured) {
        p.host().MsgBox("  Proceed Headings and Distances first!  ", ui::vbExclamation);
        return failed();
    }
    bool track_point = false;
    for (const std::string& r : plan)
        if (shared::navdb::at(r, RouteRecord::Role.first) == 'T') track_point = true;
    // A track name alone does not make an "OTS" header: the mode must be main and at least one
    // plan row must have the role 'T'.
    const bool ots = s.edit_mode == kEditMain && !s.nat_trunc_name.empty() && track_point;

    const bool main = s.edit_mode == kEditMain;
    const std::string folder = main ? kRouteFolder : kAlternateFolder;
    const std::string ext = main ? main_route_ext(s.track_flags) : ".";
    // An alternate plan's name is also formed from the first departure row and the last arrival
    // row. The counts are tested first so that List is not asked for row 0 or -1 of an empty list.
    const std::string name =
        main ? main_route_name(w.Txt_APT1.Text(), w.Txt_APT2.Text())
             : alternate_route_name(
                   w.Txt_APT1.Text(), w.Txt_APT2.Text(),
                   t.LstSID.ListCount() > 0 ? t.LstSID.List(0) : "",
                   t.LstARD.ListCount() > 0 ? t.LstARD.List(t.LstARD.ListCount() - 1) : "");
    s.route_name = name;
    ui::CommonDialog& d = w.CMDialog1;
    d.CancelError(true);
    d.DialogTitle(main ? "Save Flightplan .." : "Save Alternate Plan ..");
    d.InitDir(p.installation().suite_path(folder));
    d.Filter(std::string(main ? "Flightplans (*.*)|" : "ALT-Flightplans (*.*)|") + name + ".*");
    d.FileName(name + Get_FileNo(p.installation(), name, folder, ext));
    d.FilterIndex(1);
    d.Flags(0);
    // Cancelling is not a failed save: route_saved keeps its value, although route_name has
    // already been set.
    if (!d.ShowSave()) return false;

    const double enroute = Enroute_Distance(p);
    RouteFile f;
    f.header = route_header(ots, s.nav_cycle, s.owner_text, t.Txt_FLPRem.Text(), s.nat_trunc_name);
    f.apt1 = w.Txt_APT1.Text();
    f.apt2 = w.Txt_APT2.Text();
    f.plan = plan;
    f.departure = Cut_Rows(t.LstSID);
    f.enroute = Cut_Rows(t.LstRTD);
    f.arrival = Cut_Rows(t.LstARD);
    // Decided by the name, not by ots, so the levels are also written under a "REM" header while a
    // track name is set.
    if (s.nat_trunc_name.rfind("N!", 0) == 0) {
        f.levels = track_levels(p, s.nat_trunc_name);
        // Stops before anything is written, so a file already there under that name stays as it
        // is.
        if (!f.levels) {
            p.host().MsgBox("The flight levels of " + s.nat_trunc_name +
                                " could not be read: the Route is not saved !   ",
                            ui::vbOKOnly | ui::vbExclamation, kSaveTitle);
            return failed();
        }
    }
    // The complete text is built in memory before the file is touched, and then written in one
    // atomic step.
    const std::string text = route_file_text(f, s.data_encoded == shared::kEncoded);
    // The name the user typed is refused when no file could rightly bear it.
    if (!platform::fs::is_fit_file_name(d.FileTitle()) ||
        !p.installation().write_file_atomic(d.FileName(), text)) {
        Save_Failed(p, "The Route", d.FileTitle());
        return failed();
    }
    s.route_saved = -1;
    Confirm_Saved(p, "ROUTE SAVED", enroute);
    return true;
}

bool Route_Load(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    const bool main = s.edit_mode == kEditMain;
    ui::CommonDialog& d = w.CMDialog1;
    d.CancelError(true);
    d.DialogTitle(main ? "Open Flightplan .." : "Open Alternate Plan ..");
    d.InitDir(p.installation().suite_path(main ? kRouteFolder : kAlternateFolder));
    d.Filter(main ? "Flightplans (*.*)|*.*" : "ALT-Flightplans (*.*)|*.*");
    d.FileName("");
    d.FilterIndex(1);
    d.Flags(0);
    // Nothing but the dialog's own settings has changed up to here.
    if (!d.ShowOpen()) return false;

    // The whole file is read and checked before anything of it is taken.
    std::string data;
    RouteFile f;
    bool said = false;
    // The order matters: each step needs the result of the one before, and && stops at the first
    // that fails. f may then be partly filled, but below it is used only for the header tests
    // until good has been checked.
    bool good = Read_Route_Data(p, d.FileName(), d.FileTitle(), data, said) &&
                read_route_file(data, f) && route_records_whole(f);
    const RouteHeader h = parse_route_header(f.header);
    const bool ots = f.header.rfind("OTS", 0) == 0;
    // An "OTS" route needs a usable track name, because a later save looks up the levels by it.
    if (good && ots && !is_nat_trunc_name(h.nat_trunc_name)) good = false;
    if (!good) {
        if (!said)
            p.host().MsgBox(Open_Error_Text(d.FileTitle()), ui::vbOKOnly | ui::vbCritical,
                            kOpenErrorTitle);
        return false;
    }
    // A warning only: loading goes on with the old cycle, and a header without a cycle counts as
    // outdated.
    if (!h.cycle || *h.cycle != s.nav_cycle)
        p.host().MsgBox("The cycle date of this Route is outdated!   \r"
                        "Check the tracks or rebuild please!   ",
                        ui::vbOKOnly | ui::vbCritical, kCycleTitle);

    // Route_Open's clearing, once the file is known to be good.
    for (ui::ListBox* l : {&t.LstSID, &t.LstARD, &t.LstRTD}) l->Clear();
    w.LstMAP.Clear();
    w.picMAP.canvas().Cls();

    s.status_text = d.FileTitle();
    // A "REM" route clears the name, so that the track of the route loaded before is not carried
    // into the next save.
    s.nat_trunc_name = ots ? h.nat_trunc_name : std::string();
    // Without a departure airport the map area stays as it was. A record that is not empty has at
    // least 160 characters by now, so columns 112 to 114 exist.
    if (f.apt1.find("None selected") == std::string::npos)
        s.map_area = std::string(shared::Cols(f.apt1, 112, 114));
    w.Txt_APT1.Text(airport_line(f.apt1));
    w.Txt_APT2.Text(airport_line(f.apt2));
    const auto take = [](ui::ListBox& list, const Rows& rows) {
        // An empty section leaves its list as cleared above and does not enable it.
        if (rows.empty()) return;
        list.Clear();
        list.Enabled(true);
        for (const std::string& r : rows) list.AddItem(r);
    };
    take(t.LstSID, f.departure);
    if (!f.departure.empty()) w.CmdSID.Enabled(true);
    take(t.LstRTD, f.enroute);
    take(t.LstARD, f.arrival);
    if (!f.arrival.empty()) w.CmdARD.Enabled(true);

    // Both low bits, the value completeness_bits asks for in main mode.
    s.airports_set = 3;
    s.route_saved = -1;
    w.LstMAP.Clear();
    // Only the save command of the current mode is offered, and the trunc save is switched off
    // after a load.
    w.mnu_Rsave.Enabled(main);
    w.mnu_RALTSave.Enabled(s.edit_mode == kEditAlternate);
    w.mnu_RTRSave.Enabled(false);
    // The first four characters of each airport line joined: "EDDF" and "KJFK" give "EDDFKJFK".
    // Route_Save replaces it with the name it forms itself.
    s.route_name = icao_of(w.Txt_APT1.Text()) + icao_of(w.Txt_APT2.Text());
    w.mnu_TRACK.Enabled(true);
    w.Toolbar1.ButtonVisible(kButtonDoGc, true);
    w.Toolbar1.ButtonVisible(kButtonDoMtt, true);
    w.Cmd_MTT.Enabled(true);
    return true;
}

bool Route_Open(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    // On false the lists and the map are unchanged, because Route_Load clears them only after its
    // last check.
    if (!Route_Load(p)) return false;
    w.Pic_RTG.ZOrder(0);
    // Route_Load enables these two only for sections with rows; here both are enabled, so that an
    // empty section can be chosen as well.
    w.CmdSID.Enabled(true);
    w.CmdARD.Enabled(true);
    w.CmdSID.Caption("&DEPARTURE");
    w.CmdARD.Caption("D&ESTINATION");
    Set_Section(p);
    s.airports_set = 3;
    // Leaves none of the three sections chosen after opening.
    for (ui::OptionButton* o : {&w.Opt_SID, &w.Opt_ARD, &w.Opt_RTD}) o->Value(false);
    return true;
}

} // namespace routebuilder

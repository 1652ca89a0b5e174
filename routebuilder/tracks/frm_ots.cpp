// The organised-track window's load and activation, its set and track lists, the track-file
// writer and reader as the window uses them, the delete commands and the edit-field rules.
#include "routebuilder/tracks/frm_ots.h"

#include "platform/ui/host.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/ots_dates.h"
#include "shared/numbers/count.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/time/day_of_year.h"
#include "shared/time/utc_clock.h"

#include <cctype>

namespace routebuilder {

using tracks::Get_MonDay;
using tracks::Ymd_Text;

// Menu entries share the handler of their button, apart from mnu_NAT_PROC, which has its own. The
// handlers hold this, so the form must stay at its address while they are connected.
void Frm_OTS::wire() {
    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    Chk_All.on_click = [this] { Chk_All_Click(); };
    File_OTS.on_click = [this] { File_OTS_Click(); };
    File_OTS.on_dbl_click = [this] { File_OTS_DblClick(); };
    Cmd_OTS_INP.on_click = [this] { Cmd_OTS_INP_Click(); };
    mnu_NAT_IMP.on_click = [this] { Cmd_OTS_INP_Click(); };
    mnu_NAT_GET.on_click = [this] { Get_OTS(); };
    Lst_OTS_Type.on_click = [this] { Lst_OTS_Type_Click(); };
    Lst_OTS_T.on_click = [this] { Lst_OTS_T_Click(); };
    Cmd_DELSET.on_click = [this] { Cmd_DELSET_Click(); };
    mnu_NAT_DEL.on_click = [this] { Cmd_DELSET_Click(); };
    Cmd_DELTRC.on_click = [this] { Cmd_DELTRC_Click(); };
    mnu_NAT_TRC.on_click = [this] { Cmd_DELTRC_Click(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_ProcTRC.on_click = [this] { Cmd_ProcTRC_Click(); };
    mnu_NAT_PROC.on_click = [this] { mnu_NAT_PROC_Click(); };
    Cmd_RTE.on_click = [this] { Cmd_RTE_Click(); };
    Cmd_O_CLEAR.on_click = [this] { Cmd_O_CLEAR_Click(); };
    Txt_OTS_ID.on_change = [this] { Txt_OTS_ID_Change(); };
    Txt_OTS_Date.on_dbl_click = [this] { Txt_OTS_Date_DblClick(); };
    Txt_OTS_DateTo.on_dbl_click = [this] { Txt_OTS_DateTo_DblClick(); };
    Txt_OTS_DateTo.on_lost_focus = [this] { Txt_OTS_DateTo_LostFocus(); };
    edit_keys();
}

// Lets Enter finish a field and lead on to the next: identifier, waypoints, ELS, WLS, RTSW and
// NAR, where the chain ends. The two time fields are also tidied when they lose the focus by other
// means, while the short-text rule is applied on Enter alone.
void Frm_OTS::edit_keys() {
    // The action and the helpers are copied into the stored handlers, because these run long after
    // this function has returned and references to its locals would dangle.
    const auto on_enter = [](ui::TextBox& box, std::function<void()> action) {
        box.on_key_down = [action](int& key, int) {
            if (key == ui::vbKeyReturn) action();
        };
    };
    const auto time_field = [](ui::TextBox& box) { box.Text(tracks::Time_Field(box.Text())); };
    // Level and route texts too short to be one become "NIL"; a NAR text, empty.
    const auto at_least = [](ui::TextBox& box, const char* otherwise) {
        if (box.Text().size() < 3) box.Text(otherwise);
    };
    on_enter(Txt_OTS_FR, [this, time_field] {
        time_field(Txt_OTS_FR);
        Txt_OTS_DateTo.SetFocus();
    });
    Txt_OTS_FR.on_lost_focus = [this, time_field] { time_field(Txt_OTS_FR); };
    on_enter(Txt_OTS_TO, [this, time_field] {
        time_field(Txt_OTS_TO);
        Txt_OTS_ID.SetFocus();
    });
    Txt_OTS_TO.on_lost_focus = [this, time_field] { time_field(Txt_OTS_TO); };
    on_enter(Txt_OTS_ID, [this] { Txt_WPT.SetFocus(); });
    on_enter(Txt_WPT, [this] { Txt_ELS.SetFocus(); });
    on_enter(Txt_ELS, [this, at_least] {
        at_least(Txt_ELS, tracks::kNil);
        Txt_WLS.SetFocus();
    });
    on_enter(Txt_WLS, [this, at_least] {
        at_least(Txt_WLS, tracks::kNil);
        Txt_RTSW.SetFocus();
    });
    on_enter(Txt_RTSW, [this, at_least] {
        at_least(Txt_RTSW, tracks::kNil);
        Txt_NAR.SetFocus();
    });
    on_enter(Txt_NAR, [this, at_least] { at_least(Txt_NAR, ""); });
}

shared::UtcSeconds Frm_OTS::Get_UTC() const {
    return shared::Get_UTC_Sec(p_.library());
}

std::string Frm_OTS::import_folder() const {
    return p_.installation().folder() + "\\Weather\\ots_imp";
}

void Frm_OTS::Form_Load() {
    // The height is taken from the route frame's place before that frame is moved onto Frame_GEN
    // below; after the move its top would give another height. Centring follows the sizing, as it
    // depends on the final size.
    Height(Frame_OTS_Rte.Top() + 360);
    Width(Lst_OTS.Left());
    center_on_screen();
    Frame_OTS_Rte.Move(Frame_GEN.Left(), Frame_GEN.Top(), Frame_OTS_Rte.Width(),
                       Frame_OTS_Rte.Height());
    // Both frames now share one place, so the general frame is brought to the front to cover the
    // route frame.
    Frame_GEN.ZOrder(0);
    Txt_OTS_ID.Text("");
    Get_IMP();
    const std::string& app = p_.installation().folder();
    // The xvk folder is preferred when the installation has one; otherwise Flplan is the base.
    ots_base = p_.installation().folder_exists("xvk") ? app + "\\xvk" : app + "\\Flplan";
    // The time is read once, so the caption, the day of the year and the dates agree even when
    // midnight passes during loading.
    const shared::UtcSeconds now = Get_UTC();
    const shared::CivilDate today = shared::Civil_Of(now);
    set_date = today;
    Caption("OTS ROUTES - ACTUAL DAY OF THE YEAR IS " + shared::Day_Of_Year_Text(now));
    Txt_DayOY.Text(shared::Day_Of_Year_Text(now));
    Txt_OTS_DateTo.Text(Ymd_Text(today, '/'));
    Txt_OTS_Date.Text(Get_MonDay(today));
    Txt_OTS_FR.Text("?");
    Txt_OTS_TO.Text("?");
}

void Frm_OTS::Form_Activate() {
    File_OTS.Refresh();
    Get_IMP();
    // A filled set list is kept when the window is activated again, so the choice is not lost.
    // Processing stays off until a set is clicked.
    if (Lst_OTS_Type.ListCount() == 0) Get_OTS();
    Cmd_ProcTRC.Enabled(false);
}

// Groups the NAT files into sets by their ending: NAT_A.123 and NAT_B.123 both give *.123, which
// is listed once, at the place where it was first met.
void Frm_OTS::Get_OTS() {
    const std::vector<std::string> names =
        p_.installation().list(track_folder(), "NAT_*.*", platform::fs::Kind::Files);
    if (names.empty()) return;
    Lst_OTS_Type.Clear();
    std::vector<std::string> sets;
    for (const std::string& n : names) {
        const std::size_t dot = n.find('.');
        // A name without a dot belongs to no set, and substr would throw on the missing position.
        if (dot == std::string::npos) continue;
        const std::string set = "*" + n.substr(dot);
        bool listed = false;
        for (const std::string& s : sets) listed = listed || s == set;
        if (listed) continue;
        sets.push_back(set);
        Lst_OTS_Type.AddItem(set);
    }
}

namespace {

// A text no longer than n comes back whole, which keeps the subtraction from wrapping below zero:
// the last 3 of *.123 are 123.
std::string Last(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

} // namespace

// Shows the tracks of the chosen set and takes over its day. The entry itself, such as *.123,
// serves as the file pattern, and its last three characters as the TMI.
void Frm_OTS::Lst_OTS_Type_Click() {
    Frame_GEN.Caption("Edit NAT/NAR Data");
    const std::string set = Lst_OTS_Type.Text();
    if (set.empty()) return;
    const std::vector<std::string> names =
        p_.installation().list(track_folder(), set, platform::fs::Kind::Files);
    if (names.empty()) return;
    Lst_OTS_T.Clear();
    // The ending is compared once more, dot included, so a file that the pattern lets through with
    // another ending is left out.
    for (const std::string& n : names)
        if (Last(n, 4) == Last(set, 4)) Lst_OTS_T.AddItem(n);
    // A set without tracks cannot be processed, and the day and date fields keep their values.
    if (Lst_OTS_T.ListCount() == 0) {
        Cmd_ProcTRC.Enabled(false);
        return;
    }
    Cmd_ProcTRC.Enabled(true);
    const std::string tmi = Last(set, 3);
    Txt_DayOY.Text(tmi);
    Txt_DayOY.ForeColor(kHighlight);
    // The TMI counts the days of the message's year.
    const std::optional<shared::CivilDate> date =
        tracks::Tmi_Date(shared::Val_Whole(tmi, 0, 999).value_or(0), shared::Civil_Of(Get_UTC()));
    // Without a date, set_date and both date fields stay as they were, though the day field
    // already shows the new ending.
    if (!date) return;
    set_date = *date;
    Txt_OTS_DateTo.Text(shared::Date_Str(set_date, 4));
    Txt_OTS_Date.Text(Get_MonDay(set_date));
}

void Frm_OTS::Lst_OTS_T_Click() {
    if (Lst_OTS_T.ListIndex() < 0) return;
    T_Edit(Lst_OTS_T.Text());
}

// Reads one track file into the edit fields. A name that is not plain is not joined to the folder
// path, and like an unreadable file it leaves no lines, so the reader then works from an empty
// list.
void Frm_OTS::T_Edit(const std::string& name) {
    Lbl_WPT.Caption(name.substr(0, 3));
    std::vector<std::string> lines;
    if (platform::fs::is_plain_name(name)) {
        if (auto read = p_.installation().read_lines(track_folder() + "\\" + name))
            lines = std::move(read->lines);
    }
    const shared::UtcSeconds now = Get_UTC();
    const tracks::TrackRead r = tracks::Read_Track(
        lines, name, static_cast<int>(shared::Val_Whole(Txt_DayOY.Text(), 0, 999).value_or(0)),
        shared::Civil_Of(now));
    Txt_OTS_ID.Text(r.id);
    Txt_OTS_Date.Text(r.date ? Get_MonDay(*r.date) : "");
    Txt_OTS_DateTo.Text(r.date ? shared::Date_Str(*r.date, 4) : "");
    Txt_OTS_FR.Text(r.fr);
    Txt_OTS_TO.Text(r.to);
    Txt_WPT.Text(r.wpt.value_or(""));
    // The level, route and NAR boxes belong to NAT tracks; for another track they are hidden and
    // the function ends before filling them.
    for (ui::TextBox* t : {&Txt_WLS, &Txt_ELS, &Txt_RTSW, &Txt_NAR}) t->Visible(r.nat);
    if (!r.nat) return;
    Txt_WLS.Text(r.wls.value_or(""));
    Txt_ELS.Text(r.els.value_or(""));
    Txt_RTSW.Text(r.rtsw.value_or(""));
    Txt_NAR.Text(r.nar.value_or(""));
}

tracks::TrackFields Frm_OTS::fields() const {
    // The values go in by position and are all texts, so a swapped pair would compile without
    // complaint; the order must match the members of TrackFields.
    return {Txt_OTS_ID.Text(), Txt_WPT.Text(),   Txt_WLS.Text(),      Txt_ELS.Text(),
            Txt_RTSW.Text(),   Txt_NAR.Text(),   Txt_OTS_Date.Text(), Txt_OTS_DateTo.Text(),
            Txt_OTS_FR.Text(), Txt_OTS_TO.Text()};
}

void Frm_OTS::show_fields(const tracks::TrackFields& f) {
    Txt_OTS_ID.Text(f.id);
    Txt_WPT.Text(f.wpt);
    Txt_WLS.Text(f.wls);
    Txt_ELS.Text(f.els);
    Txt_RTSW.Text(f.rtsw);
    Txt_NAR.Text(f.nar);
    Txt_OTS_Date.Text(f.date);
    Txt_OTS_DateTo.Text(f.date_to);
    Txt_OTS_FR.Text(f.fr);
    Txt_OTS_TO.Text(f.to);
}

// Saves the fields through the function of the same name in tracks, which needs its qualifier
// here, since the plain name would find this method.
bool Frm_OTS::O_Save(const std::string& id, const std::string& direction, const std::string& tmi) {
    tracks::TrackFields f = fields();
    std::string file;
    const tracks::SaveResult r =
        tracks::O_Save(p_.installation(), track_folder(), f, id, direction, tmi, &file);
    // The save works on f and may alter these three texts, so they are shown again before the
    // result is tested, after a failed save as well.
    Txt_WLS.Text(f.wls);
    Txt_ELS.Text(f.els);
    Txt_RTSW.Text(f.rtsw);
    if (r == tracks::SaveResult::Written) return true;
    host().MsgBox(tracks::Save_Message(r, file), ui::vbExclamation | ui::vbOKOnly);
    return false;
}

// Empties the track's own texts; the dates and times stay, ready for the next track of the same
// message.
void Frm_OTS::Cmd_O_CLEAR_Click() {
    for (ui::TextBox* t : {&Txt_OTS_ID, &Txt_WPT, &Txt_WLS, &Txt_ELS, &Txt_RTSW, &Txt_NAR})
        t->Text("");
}

void Frm_OTS::Cmd_DELSET_Click() {
    if (Lst_OTS_Type.ListCount() == 0 || Lst_OTS_T.ListCount() == 0) return;
    // Sets ending in DFT are not deleted by this command.
    if (Last(Lst_OTS_Type.Text(), 3) == "DFT") return; // kept sets
    // The files deleted are those listed in Lst_OTS_T, not a fresh search by pattern. The list is
    // cleared after the loop, because the loop runs over its rows.
    for (int i = 0; i < Lst_OTS_T.ListCount(); ++i) {
        const std::string& name = Lst_OTS_T.List(i);
        if (platform::fs::is_plain_name(name))
            p_.installation().delete_file(track_folder() + "\\" + name);
    }
    Lst_OTS_T.Clear();
    Get_OTS();
}

void Frm_OTS::Cmd_DELTRC_Click() {
    if (host().MsgBox("This will Delete all OTS-Trunc Route-Files!   ",
                      ui::vbOKCancel | ui::vbExclamation) != ui::vbOK)
        return;
    const std::string folder = trunc_folder();
    // The pattern limits the deletion to names beginning with N!, so other trunc routes in the
    // folder remain.
    for (const std::string& n : p_.installation().list(folder, "N!*.*", platform::fs::Kind::Files))
        p_.installation().delete_file(folder + "\\" + n);
}

void Frm_OTS::Cmd_OK_Click() {
    Hide();
}

// Reduces the identifier to one capital letter: ab becomes A. Applying the rule to its own result
// changes nothing, so a further change event raised by the write below would settle at once.
void Frm_OTS::Txt_OTS_ID_Change() {
    std::string t = Txt_OTS_ID.Text();
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t.size() >= 2) t.resize(1);
    Txt_OTS_ID.Text(t);
}

void Frm_OTS::Txt_OTS_Date_DblClick() {
    const shared::CivilDate today = local_clock_.today();
    Txt_OTS_DateTo.Text(shared::Format(today.month, "00") + "/" + shared::Format(today.day, "00"));
}

// Enters today's local date in both fields: 7 March gives 03/07 in Txt_OTS_DateTo and Mar 07 in
// Txt_OTS_Date. Loading the window uses the UTC day instead, so the two can differ near midnight.
void Frm_OTS::Txt_OTS_DateTo_DblClick() {
    Txt_OTS_Date_DblClick();
    static constexpr const char* kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const shared::CivilDate today = local_clock_.today();
    Txt_OTS_Date.Text(std::string(kShort[today.month - 1]) + " " + shared::Format(today.day, "00"));
}

void Frm_OTS::Txt_OTS_DateTo_LostFocus() {
    const tracks::DateToResult r =
        tracks::Date_To_Lost_Focus(Txt_OTS_DateTo.Text(), local_clock_.today());
    Txt_OTS_DateTo.Text(r.date_to);
    // Without a month and day in the result, Txt_OTS_Date keeps its text.
    if (r.mon_day) Txt_OTS_Date.Text(*r.mon_day);
}

} // namespace routebuilder

// The user-data editor's load, its lists, the waypoint and airport commands and the box rules.
#include "routebuilder/tracks/frm_rdct.h"

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/list_rows.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/files.h"
#include "shared/navdb/user_records.h"
#include "shared/text/trim.h"

namespace routebuilder {

namespace files = shared::navdb::files;
using shared::navdb::AirportRecord;
using shared::navdb::Field;
using shared::navdb::get;
using shared::navdb::NavRecord;

namespace {

// Returns a string of its own, so a caller can pass the temporary result of get() and keep what
// comes back.
std::string Trimmed(std::string_view s) {
    return std::string(shared::Trim(s));
}
} // namespace

// Each handler captures this and runs the method of the same name, so the form has to stay at its
// address while events can arrive. The constructor calls this after design(), so nothing set there
// reaches these handlers.
void Frm_RDCT::wire() {
    on_load = [this] { Form_Load(); };
    Cbo_WPTLIST.on_click = [this] { Cbo_WPTLIST_Click(); };
    cbo_APT.on_click = [this] { cbo_APT_Click(); };
    Cmd_WPTCLR.on_click = [this] { Cmd_WPTCLR_Click(); };
    Opt_WPT.on_click = [this] { Opt_WPT_Click(); };
    Opt_APT.on_click = [this] { Opt_APT_Click(); };
    Cmd_Create.on_click = [this] { Cmd_Create_Click(); };
    Cmd_DELDBWPT.on_click = [this] { Cmd_DELDBWPT_Click(); };
    Cmd_DELDBAPT.on_click = [this] { Cmd_DELDBAPT_Click(); };
    Cmd_DONEDCT.on_click = [this] { Cmd_DONEDCT_Click(); };
    TxtNAV.on_key_down = [this](int& key, int shift) { TxtNAV_KeyDown(key, shift); };
    Lst_Nav.on_click = [this] { Lst_Nav_Click(); };
    Cmd_ADD.on_click = [this] { Cmd_ADD_Click(); };
    Cmd_DELSEG.on_click = [this] { Cmd_DELSEG_Click(); };
    Cmd_CLRSEG.on_click = [this] { Cmd_CLRSEG_Click(); };
    Cmd_SAVESEG.on_click = [this] { Cmd_SAVESEG_Click(); };
    Cbo_AWYLIST.on_click = [this] { Cbo_AWYLIST_Click(); };
    Cmd_DELDBSEG.on_click = [this] { Cmd_DELDBSEG_Click(); };
    normalisers();
}

// The rules run when a box loses focus, not while the user types. Each one rewrites the box with
// the normalised text, and those that bear on CREATE then refresh that button.
void Frm_RDCT::normalisers() {
    // The stored handler refers to the form's own member control, not to this lambda's parameter,
    // so it stays valid after normalisers() has returned. max is copied for the same reason.
    const auto code = [this](ui::TextBox& box, std::size_t max) {
        box.on_lost_focus = [this, &box, max] {
            box.Text(usernav::Norm_Code(box.Text(), max));
            Update_Create();
        };
    };
    code(Txt_CC, 2);
    code(Txt_AREA, 3);
    code(Txt_FIR, 4);
    code(Txt_UIR, 4);
    code(Txt_RWY, 3);
    code(Txt_IATA, 3);
    // The length limit is chosen when focus leaves, not at wiring, because the box serves both
    // modes: 4 characters for an airport, 5 for a waypoint.
    Txt_ID.on_lost_focus = [this] {
        Txt_ID.Text(usernav::Norm_Code(Txt_ID.Text(), Opt_APT.Value() ? 4 : 5));
        Update_Create();
    };
    txt_APTName.on_lost_focus = [this] {
        txt_APTName.Text(usernav::Norm_Name(txt_APTName.Text()));
    };
    const auto number = [this](ui::TextBox& box, auto rule) {
        box.on_lost_focus = [this, &box, rule] {
            box.Text(rule(box.Text()));
            Update_Create();
        };
    };
    // These helpers hand back a rule that number() stores in a handler. Each keeps a bare pointer
    // to its pattern, so the pattern must outlive the form, as the string literals below do.
    const auto degrees = [](int max, const char* pattern) {
        return
            [max, pattern](const std::string& t) { return usernav::Norm_Degrees(t, max, pattern); };
    };
    const auto minutes = [](const char* pattern) {
        return [pattern](const std::string& t) { return usernav::Norm_Minutes(t, pattern); };
    };
    // The limit and pattern go together: latitude runs to 90 with two digits, longitude and
    // variation to 180 with three.
    number(Txt_LatDeg, degrees(90, "00"));
    number(Txt_LonDeg, degrees(180, "000"));
    number(Txt_VARDEG, degrees(180, "000"));
    number(Txt_Latmin, minutes("00.00"));
    number(Txt_LonMin, minutes("00.00"));
    number(Txt_VARMIN, minutes("0"));
}

// The button shows the state at the last refresh, so Cmd_Create_Click repeats Rec_Check itself
// before it builds a record.
void Frm_RDCT::Update_Create() {
    Cmd_Create.Enabled(Rec_Check());
}

// Pairs with Idle(). A path that leaves a command early must call Idle() too, as the Cancel answer
// in Cmd_Create_Click does, or the hourglass and the status text would remain.
void Frm_RDCT::Busy(const std::string& status) {
    Lbl_Stat.Caption(status);
    host().mouse_pointer(ui::vbHourglass);
}

void Frm_RDCT::Idle() {
    Lbl_Stat.Caption("");
    host().mouse_pointer(ui::vbDefault);
}

void Frm_RDCT::Write_Failed(const std::string& file) {
    host().MsgBox("Could not write " + file + " !   " + "\r" + "The file stays as it was.",
                  ui::vbCritical, "SAVE ERROR..");
}

namespace {

// Shows the bare file name: "A\B.DAT" becomes "B.DAT", and a path without a backslash is shown
// whole.
std::string Unreadable_Text(std::string_view file, std::size_t line) {
    const std::size_t cut = file.find_last_of('\\');
    return "File : " + std::string(cut == std::string_view::npos ? file : file.substr(cut + 1)) +
           " can not be read (line " + std::to_string(line) + ") : it is left as it is ..  ";
}

} // namespace

// A successful read lifts an earlier refusal, so a repaired file becomes writable again at the
// next load. After a failed read the empty result only means that nothing can be listed; the entry
// in refused_ is what tells this apart from an empty file.
std::vector<std::string> Frm_RDCT::Records_Of(std::string_view file, bool encoded, int width) {
    std::size_t bad = 0;
    auto records = usernav::Read_User_Records(p_.installation(), file, encoded, width, bad);
    if (records) {
        if (const auto it = refused_.find(file); it != refused_.end()) refused_.erase(it);
        return std::move(*records);
    }
    // insert_or_assign stores the newest bad line number each time, but fresh is true only when
    // the file was not yet in the map. That keeps the message from returning with each User_Load.
    const auto [it, fresh] = refused_.insert_or_assign(std::string(file), bad);
    if (fresh) host().MsgBox(Unreadable_Text(file, bad), ui::vbExclamation, "FILE ERROR ..");
    return {};
}

// Unlike Records_Of, this tells the user at every call, since each call stands for a save that
// will not take place.
bool Frm_RDCT::Refused(std::string_view file) {
    const auto it = refused_.find(file);
    if (it == refused_.end()) return false;
    host().MsgBox(Unreadable_Text(file, it->second), ui::vbExclamation, "FILE ERROR ..");
    return true;
}

// The state comes from the cycle file, not from the user file beside it. statenc keeps the result
// of the latest call, so a procedure that turns to another file has to call this again first.
bool Frm_RDCT::Take_State(std::string_view cycle_file) {
    const bool encoded = usernav::Encoded(p_.installation(), cycle_file);
    statenc = encoded ? shared::kEncoded : shared::kPlain;
    return encoded;
}

// The element type is spelled out because text boxes and labels have no common pointer type that
// could be deduced.
void Frm_RDCT::Airport_Boxes(bool shown) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Txt_IATA, &Txt_ELEV, &Txt_TRANS, &Txt_RWY, &Lbl_IATA,
                                             &Lbl_ELEV, &Lbl_TRANS, &Lbl_RWY})
        c->Visible(shown);
}

// The date comes from clock_, which the constructor sets from the program's options; year and
// month alone enter the stamp.
std::string Frm_RDCT::Stamp() const {
    const shared::CivilDate d = clock_.today();
    return usernav::Creation_Stamp(d.year, d.month);
}

void Frm_RDCT::Form_Load() {
    center_on_screen();
    // Row 0 is north or east and row 1 is south or west. Rec_Show and Point_Of_Fields depend on
    // these positions, so the order of the two entries must not change.
    for (auto [list, first, second] :
         {std::tuple{&Lst_LAT, "N", "S"}, std::tuple{&Lst_LON, "E", "W"},
          std::tuple{&Lst_VAR, "E", "W"}}) {
        list->Clear();
        list->AddItem(first);
        list->AddItem(second);
        list->ListIndex(0);
    }
    WPTEMPTY = shared::navdb::user_waypoint_template().text();
    AWYEMPTY = shared::navdb::user_segment_template().text();
    APTEMPTY = shared::navdb::user_airport_template().text();
    statenc = -1;
    User_Load();
    Opt_WPT.Value(true);
}

// Rebuilds the three lists from disk. Create and delete call it after saving, so the window shows
// what the files hold: if a write failed, the changed row gives way to the old content. Everything
// is disabled first, so a list whose file is missing or has no records stays disabled, and the
// delete buttons wait for a new selection.
void Frm_RDCT::User_Load() {
    const auto& inst = p_.installation();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Cbo_WPTLIST, &Cbo_AWYLIST, &cbo_APT, &Cmd_DELDBWPT, &Cmd_DELDBSEG, &Cmd_DELDBAPT})
        c->Enabled(false);
    if (!inst.file_exists(files::UserAwy)) inst.write_file_atomic(files::UserAwy, "");

    // The encoding is taken from the matching cycle file before the user file is read, because
    // Records_Of needs it to decode the lines. A missing user file leaves the list empty and
    // disabled.
    const auto fill = [&](ui::ComboBox& list, std::string_view file, std::string_view cycle,
                          int width) {
        list.Clear();
        if (!inst.file_exists(file)) return;
        const bool encoded = Take_State(cycle);
        for (auto& line : Records_Of(file, encoded, width)) list.AddItem(std::move(line));
        list.Enabled(list.ListCount() > 0);
    };
    fill(Cbo_WPTLIST, files::UserNav, files::Nav, shared::navdb::NavRecord::Width);

    Cbo_AWYLIST.Clear();
    if (inst.file_exists(files::UserAwy)) {
        const bool encoded = Take_State(files::Awy);
        // A segment may span several records in a row, so a descriptor equal to the one before it
        // is skipped. Only neighbours are compared: A, A, B, A lists A, B, A. The flag any lets an
        // empty first descriptor through, which would otherwise equal the initial last.
        std::string last;
        bool any = false;
        for (const auto& line :
             Records_Of(files::UserAwy, encoded, shared::navdb::AirwayRecord::Width)) {
            std::string desc = get(line, shared::navdb::AirwayRecord::Descriptor);
            if (any && desc == last) continue;
            Cbo_AWYLIST.AddItem(desc);
            last = std::move(desc);
            any = true;
        }
        Cbo_AWYLIST.Enabled(Cbo_AWYLIST.ListCount() > 0);
    }
    fill(cbo_APT, files::UserApt, files::Apt, shared::navdb::AirportRecord::Width);

    // Borrows the file list box of another form to scan the folder, and leaves its path and
    // pattern changed. With no match the mode list keeps its present entries.
    ui::FileListBox& scan = p_.frm_rdbg().File1;
    scan.Path(inst.suite_path("NAVDB\\CRT"));
    scan.Pattern("*.CRT");
    scan.Refresh();
    if (scan.ListCount() == 0) return;
    Cbo_CRSMode.Clear();
    // The first two characters of each file name form the entry, so "AB1.CRT" gives "AB".
    for (int i = 0; i < scan.ListCount(); ++i) Cbo_CRSMode.AddItem(scan.List(i).substr(0, 2));
    Cbo_CRSMode.ListIndex(0);
}

// Copies the selected record into the fields and allows its deletion. An index of -1 arrives when
// the selection is dropped, and then empties the fields.
void Frm_RDCT::Cbo_WPTLIST_Click() {
    const int i = Cbo_WPTLIST.ListIndex();
    if (i < 0) {
        Rec_Clear();
        return;
    }
    const std::string rec = Cbo_WPTLIST.List(i);
    Txt_ID.Text(Trimmed(get(rec, NavRecord::Ident)));
    Rec_Show(rec);
    Cmd_DELDBWPT.Enabled(true);
    Update_Create();
}

// Fills the boxes that only airports have, then leaves the fields shared with waypoints to
// Rec_Show.
void Frm_RDCT::cbo_APT_Click() {
    const int i = cbo_APT.ListIndex();
    if (i < 0) {
        Rec_Clear();
        return;
    }
    const std::string rec = cbo_APT.List(i);
    Txt_ID.Text(Trimmed(get(rec, AirportRecord::Icao)));
    Txt_IATA.Text(Trimmed(get(rec, AirportRecord::Iata)));
    Txt_RWY.Text(Trimmed(get(rec, AirportRecord::Runway)));
    Txt_ELEV.Text(Trimmed(get(rec, AirportRecord::Elevation)));
    Txt_TRANS.Text(Trimmed(get(rec, AirportRecord::TransitionAltitude)));
    Rec_Show(rec);
    Cmd_DELDBAPT.Enabled(true);
}

// Serves both kinds of record but reads them through the NavRecord fields. It therefore relies on
// airport records holding name, position, country, area, FIR and UIR in the same columns.
void Frm_RDCT::Rec_Show(const std::string& rec) {
    txt_APTName.Text(Trimmed(get(rec, NavRecord::UserName)));
    const usernav::PositionFields f = usernav::Position_Fields(get(rec, NavRecord::Position));
    Txt_LatDeg.Text(f.lat_deg);
    Txt_Latmin.Text(f.lat_min);
    Lst_LAT.ListIndex(f.north ? 0 : 1);
    Txt_LonDeg.Text(f.lon_deg);
    Txt_LonMin.Text(f.lon_min);
    Lst_LON.ListIndex(f.east ? 0 : 1);
    Txt_VARDEG.Text(f.var_deg);
    Txt_VARMIN.Text(f.var_min);
    Lst_VAR.ListIndex(f.var_east ? 0 : 1);
    Txt_CC.Text(get(rec, NavRecord::Country));
    Txt_AREA.Text(Trimmed(get(rec, NavRecord::Area)));
    Txt_FIR.Text(Trimmed(get(rec, NavRecord::Fir)));
    Txt_UIR.Text(Trimmed(get(rec, NavRecord::Uir)));
}

// The hemisphere lists have no blank state, so they go back to row 0: N, E and E.
void Frm_RDCT::Rec_Clear() {
    for (ui::TextBox* t : {&Txt_ID, &Txt_IATA, &txt_APTName, &Txt_RWY, &Txt_LatDeg, &Txt_Latmin,
                           &Txt_LonDeg, &Txt_LonMin, &Txt_VARDEG, &Txt_VARMIN, &Txt_ELEV,
                           &Txt_TRANS, &Txt_CC, &Txt_AREA, &Txt_FIR, &Txt_UIR})
        t->Text("");
    Lst_LAT.ListIndex(0);
    Lst_LON.ListIndex(0);
    Lst_VAR.ListIndex(0);
}

// Tests for empty boxes only; ranges and formats are left to the rules set in normalisers().
// Ident, position and country are needed in both modes, while FIR, area, elevation and name are
// needed for an airport alone. Variation and UIR may stay empty.
bool Frm_RDCT::Rec_Check() const {
    for (const ui::TextBox* t :
         {&Txt_ID, &Txt_LonMin, &Txt_LonDeg, &Txt_Latmin, &Txt_LatDeg, &Txt_CC})
        if (t->Text().empty()) return false;
    if (!Opt_APT.Value()) return true;
    for (const ui::TextBox* t : {&Txt_FIR, &Txt_AREA, &Txt_ELEV, &txt_APTName})
        if (t->Text().empty()) return false;
    return true;
}

void Frm_RDCT::Cmd_WPTCLR_Click() {
    // Deselecting clears the fields through the list's Click; with nothing selected there is
    // no Click, so the fields are cleared here.
    if (Cbo_WPTLIST.ListIndex() < 0)
        Rec_Clear();
    else
        Cbo_WPTLIST.ListIndex(-1);
}

// Each mode drops the selection in the other mode's list, so no record of the other kind stays
// selected beside the emptied fields.
void Frm_RDCT::Opt_APT_Click() {
    Lbl_ID.Caption("ICAO :");
    Txt_ID.ToolTipText("Airport ICAO Code (4 letters)");
    Airport_Boxes(true);
    Rec_Clear();
    Cbo_WPTLIST.ListIndex(-1);
}

void Frm_RDCT::Opt_WPT_Click() {
    Lbl_ID.Caption("ID :");
    Txt_ID.ToolTipText("Waypoint Identifier (max. 5 letters)");
    Airport_Boxes(false);
    Rec_Clear();
    cbo_APT.ListIndex(-1);
}

// The reverse of Rec_Show: gathers the boxes into one point from which either kind of record can
// be built.
usernav::UserPoint Frm_RDCT::Point_Of_Fields() {
    usernav::UserPoint p;
    p.id = Txt_ID.Text();
    p.name = txt_APTName.Text();
    p.country = Txt_CC.Text();
    p.area = Txt_AREA.Text();
    p.fir = Txt_FIR.Text();
    p.uir = Txt_UIR.Text();
    usernav::PositionFields f;
    f.lat_deg = Txt_LatDeg.Text();
    f.lat_min = Txt_Latmin.Text();
    f.north = Lst_LAT.ListIndex() == 0;
    f.lon_deg = Txt_LonDeg.Text();
    f.lon_min = Txt_LonMin.Text();
    f.east = Lst_LON.ListIndex() == 0;
    f.var_deg = Txt_VARDEG.Text();
    f.var_min = Txt_VARMIN.Text();
    f.var_east = Lst_VAR.ListIndex() != 1;
    p.position = usernav::Position_Block(f);
    // Uses the FIR and UIR just copied into p, so it has to follow those assignments.
    p.fir_chars = usernav::Fir_Chars(p_.library().index(), p_.installation(), p.fir, p.uir);
    p.stamp = Stamp();
    p.iata = Txt_IATA.Text();
    p.runway = Txt_RWY.Text();
    p.elevation = Txt_ELEV.Text();
    p.transition = Txt_TRANS.Text();
    return p;
}

// The fields become a record, the record becomes a row of the list, and the whole list is written
// by WPT_Index or APT_Save. User_Load then reads the files back.
void Frm_RDCT::Cmd_Create_Click() {
    // A record without ident or position would be found by nothing and mislead the searches.
    if (!Rec_Check()) return;
    const bool airport = Opt_APT.Value();
    Busy(airport ? "creating airport.." : "creating waypoint..");
    const usernav::UserPoint point = Point_Of_Fields();
    if (!airport) {
        const std::string rec = usernav::User_Waypoint(point).text();
        const int i = Cbo_WPTLIST.ListIndex();
        // Read back from the finished record, so that both sides of the comparison have the stored
        // form.
        const std::string ident = Trimmed(get(rec, NavRecord::Ident));
        // The selected row is replaced only if the ident is unchanged. With ABCDE selected and
        // ABCDF typed, a second row is added and ABCDE stays.
        if (i >= 0 && Trimmed(get(Cbo_WPTLIST.List(i), NavRecord::Ident)) == ident) {
            const int answer =
                host().MsgBox(std::string("Changes in Waypoint data affect Segment data also!   ") +
                                  "\r" + "Check your Segment data!" + "\r\r" + "Release Changes ?",
                              ui::vbExclamation | ui::vbOKCancel, "CHANGES in DATA RECORDS");
            // The question comes before the list is touched, so Cancel leaves both list and file
            // as they were.
            if (answer == ui::vbCancel) {
                Idle();
                return;
            }
            Cbo_WPTLIST.List(i, rec);
        } else {
            Cbo_WPTLIST.AddItem(rec);
        }
        WPT_Index();
        // Puts the ident into the search box of the right frame, ready for use in a segment.
        TxtNAV.Text(ident);
    } else {
        const std::string rec = usernav::User_Airport(point).text();
        const int i = cbo_APT.ListIndex();
        if (i >= 0 && Trimmed(get(cbo_APT.List(i), AirportRecord::Icao)) ==
                          Trimmed(get(rec, AirportRecord::Icao)))
            cbo_APT.List(i, rec);
        else
            cbo_APT.AddItem(rec);
        APT_Save();
    }
    User_Load();
    Idle();
}

// The usage check takes the record's Key field rather than the ident shown in the box, and a
// waypoint found in a segment is kept.
void Frm_RDCT::Cmd_DELDBWPT_Click() {
    const int i = Cbo_WPTLIST.ListIndex();
    if (i < 0) return;
    Busy("delete waypoint..");
    const std::string key = get(Cbo_WPTLIST.List(i), NavRecord::Key);
    if (usernav::Used_In_Segment(p_.installation(), key)) {
        host().MsgBox(
            "This Waypiont is still used in actual segments and should not be removed !   ",
            ui::vbCritical, "DELETE DB ERROR");
    } else if (Cbo_WPTLIST.ListCount() > 1) {
        // The row must go first, because WPT_Index writes the rows that the list holds at that
        // moment.
        Cbo_WPTLIST.RemoveItem(i);
        WPT_Index();
        User_Load();
    }
    Idle();
}

// When the last airport goes, the file is deleted instead of being written without rows. User_Load
// does not run on that path, so the list and its button are disabled by hand.
void Frm_RDCT::Cmd_DELDBAPT_Click() {
    const int i = cbo_APT.ListIndex();
    if (i < 0) return;
    Busy("delete airport..");
    cbo_APT.RemoveItem(i);
    if (cbo_APT.ListCount() > 0) {
        APT_Save();
        User_Load();
    } else if (p_.installation().file_exists(files::UserApt)) {
        p_.installation().delete_file(files::UserApt);
        cbo_APT.Enabled(false);
        Cmd_DELDBAPT.Enabled(false);
    }
    Idle();
}

// With the box ticked, each user file that exists is saved or indexed once more before the window
// closes; a missing file is passed over and not created from an empty list.
void Frm_RDCT::Cmd_DONEDCT_Click() {
    if (Chk_ind.Value() == ui::vbChecked) {
        const auto& inst = p_.installation();
        if (inst.file_exists(files::UserApt)) APT_Save();
        if (inst.file_exists(files::UserNav)) WPT_Index();
        if (inst.file_exists(files::UserAwy)) SEG_Index();
    }
    Unload();
}

// Saves all rows of Cbo_WPTLIST, so callers change the list first. The refusal test must come
// before the write: a refused file is listed as empty, and saving that list would wipe its
// records. A failed write is reported here and not returned, so callers carry on.
void Frm_RDCT::WPT_Index() {
    if (Refused(files::UserNav)) return;
    Take_State(files::Nav);
    if (!usernav::WPT_Index(p_.installation(), p_.library().index(), List_Rows(Cbo_WPTLIST)))
        Write_Failed("UNAV.DAT");
}

// Passes no rows, unlike the other two: Cbo_AWYLIST holds descriptors, not whole records.
void Frm_RDCT::SEG_Index() {
    if (Refused(files::UserAwy)) return;
    Take_State(files::Awy);
    if (!usernav::SEG_Index(p_.installation(), p_.library().index())) Write_Failed("URTI.DAT");
}

// Follows the same order as WPT_Index: refusal, state, then the write of all rows in cbo_APT.
void Frm_RDCT::APT_Save() {
    if (Refused(files::UserApt)) return;
    Take_State(files::Apt);
    if (!usernav::APT_Save(p_.installation(), List_Rows(cbo_APT))) Write_Failed("UAPT.DAT");
    cbo_APT.Enabled(true);
}

} // namespace routebuilder

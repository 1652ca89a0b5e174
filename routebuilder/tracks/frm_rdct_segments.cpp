// The user-data editor's right frame: the waypoint search, assembling a direct segment, saving
// it and deleting saved segments.
#include "routebuilder/tracks/frm_rdct.h"

#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/list_rows.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/text/trim.h"

namespace routebuilder {

namespace files = shared::navdb::files;
using shared::navdb::get;

// Opens the data file for this one search and copies out each hit as its full record text. When
// the file won't open, the result is empty, which the caller can't tell from an ident without a
// match.
std::vector<std::string> Frm_RDCT::Search(std::string_view index, std::string_view data,
                                          const std::string& ident) {
    std::vector<std::string> found;
    const auto& inst = p_.installation();
    shared::navdb::RecordFile nav;
    if (!nav.open(inst.resolve(data), shared::navdb::NavRecord::Length,
                  usernav::Encoded(inst, files::Nav)))
        return found;
    for (auto& hit : shared::navdb::find_waypoints(p_.library().index(), index, ident, nav))
        found.push_back(get(hit.record, shared::navdb::Field{1, shared::navdb::NavRecord::Width}));
    return found;
}

// Brings the typed ident to exactly five characters before searching: "ab" becomes "ab   " in the
// box and "AB   " for the lookup. Trimming happens only for short texts; five typed characters are
// taken as they stand.
void Frm_RDCT::TxtNAV_KeyDown(int& key_code, int) {
    if (key_code != ui::vbKeyReturn) return;
    // The search takes the Enter: it must not press the button that has the focus afterwards.
    key_code = 0;
    std::string text = TxtNAV.Text();
    // A longer text is only cut in the box. No search runs until Enter is pressed again on the
    // shortened ident.
    if (text.size() > 5) {
        TxtNAV.Text(text.substr(0, 5));
        return;
    }
    if (text.size() < 5) {
        text = std::string(shared::Trim(text));
        text.resize(5, ' ');
        TxtNAV.Text(text);
    }
    Lst_Nav.Clear();
    const std::string ident = platform::text::to_upper(text.substr(0, 5));
    std::vector<std::string> found = Search(files::WptInd, files::Nav, ident);
    const auto& inst = p_.installation();
    // The user's waypoints of that ident stand in for the cycle's.
    if (inst.file_exists(files::UserWptInd) && inst.file_exists(files::UserNav)) {
        std::vector<std::string> user = Search(files::UserWptInd, files::UserNav, ident);
        if (!user.empty()) found = std::move(user);
    }
    for (auto& rec : found) Lst_Nav.AddItem(std::move(rec));
    if (Lst_Nav.ListCount() > 0) {
        TxtNAV.Text("");
        Lst_Nav.ListIndex(0);
        Lst_Nav.SetFocus();
        // A single hit goes straight on to Cmd_ADD, so the next Enter can add it. With several,
        // Cmd_ADD is off until Lst_Nav_Click runs for a row.
        if (Lst_Nav.ListCount() == 1) Lst_Nav_Click();
        Cmd_ADD.Enabled(Lst_Nav.ListCount() == 1);
    } else {
        host().MsgBox("No such Waypoint available in Data Base!   ", ui::vbOKOnly, "");
        TxtNAV.SetFocus();
    }
}

void Frm_RDCT::Lst_Nav_Click() {
    Cmd_ADD.Enabled(true);
    Cmd_ADD.SetFocus();
}

// Turns the selected waypoint into a segment row. Level falls back to 'B' when no option is set,
// and the route code to empty text when Cbo_CRSMode has no selection.
void Frm_RDCT::Cmd_ADD_Click() {
    const int i = Lst_Nav.ListIndex();
    if (i < 0) return;
    static constexpr char kLevels[] = {'H', 'B', 'L'};
    char level = 'B';
    for (int o = 0; o < 3; ++o)
        if (Opt_Altrange(o).Value()) level = kLevels[o];
    const int crt = Cbo_CRSMode.ListIndex();
    const std::string code = crt >= 0 ? Cbo_CRSMode.List(crt) : "";
    Lst_SEG.AddItem(usernav::Segment_Point(Lst_Nav.List(i), level, code, Stamp()).text());
    Seg_Desc();
    TxtNAV.SetFocus();
}

// Rebuilds the description and button states from Lst_SEG, so every handler that changes that list
// calls it afterwards. The area comes from the first point.
void Frm_RDCT::Seg_Desc() {
    Txt_SEG.Text("");
    Cmd_DELSEG.Enabled(false);
    Cmd_SAVESEG.Enabled(false);
    const int n = Lst_SEG.ListCount();
    if (n == 0) return;
    Txt_SEGAREA.Text(get(Lst_SEG.List(0), shared::navdb::AirwayRecord::Area));
    Txt_SEG.Text(usernav::Seg_Desc(List_Rows(Lst_SEG)));
    // Selecting the newest row makes Cmd_DELSEG take back the last point unless the user picks
    // another.
    Lst_SEG.ListIndex(n - 1);
    Cmd_CLRSEG.Enabled(true);
    // A segment needs two points; a lone one can be removed only through Cmd_CLRSEG.
    if (n >= 2) {
        Cmd_DELSEG.Enabled(true);
        Cmd_SAVESEG.Enabled(true);
    }
}

void Frm_RDCT::Cmd_DELSEG_Click() {
    const int i = Lst_SEG.ListIndex();
    if (i >= 0) Lst_SEG.RemoveItem(i);
    Seg_Desc();
}

void Frm_RDCT::Cmd_CLRSEG_Click() {
    Lst_SEG.Clear();
    Seg_Desc();
    // Seg_Desc returns early on an empty list without touching this button, so it is switched off
    // here.
    Cmd_CLRSEG.Enabled(false);
}

void Frm_RDCT::Cmd_SAVESEG_Click() {
    if (Lst_SEG.ListCount() < 2) return;
    if (Refused(files::UserAwy)) return;
    const auto& inst = p_.installation();
    const std::string desc = Txt_SEG.Text();
    Take_State(files::Awy);
    // A positive result means the description is already in the user index; the save stops before
    // anything is written.
    if (shared::navdb::run_start(p_.library().index(), 1, files::UserAwyInd,
                                 shared::navdb::lookup_form(desc, 50)) > 0) {
        host().MsgBox(std::string("Identical Segment found in User Data    ") + "\r" +
                          "Unable to save !",
                      ui::vbCritical, "SAVE ERROR..");
        return;
    }
    Busy("saving segment..");
    if (!usernav::Append_Segment(inst, List_Rows(Lst_SEG), desc)) {
        Write_Failed("UAWY.DAT");
        Idle();
        return;
    }
    // Reached only after a successful append, so the index and the lists never follow a failed
    // write.
    SEG_Index();
    User_Load();
    Cbo_AWYLIST.Enabled(true);
    Idle();
}

void Frm_RDCT::Cbo_AWYLIST_Click() {
    Cmd_DELDBSEG.Enabled(true);
}

// Changes the file first and the combo box second: if Remove_Segment fails, the row stays listed.
// Both exits after Busy call Idle.
void Frm_RDCT::Cmd_DELDBSEG_Click() {
    const int i = Cbo_AWYLIST.ListIndex();
    if (i < 0) return;
    const auto& inst = p_.installation();
    Busy("deleting segment..");
    if (!usernav::Remove_Segment(inst, Cbo_AWYLIST.List(i))) {
        Write_Failed("UAWY.DAT");
        Idle();
        return;
    }
    Cbo_AWYLIST.RemoveItem(i);
    if (Cbo_AWYLIST.ListCount() > 0) {
        SEG_Index();
    } else {
        Cbo_AWYLIST.Enabled(false);
        Cmd_DELDBSEG.Enabled(false);
        // With the last segment gone there is nothing to index, so the segment file goes together
        // with its companions instead of SEG_Index running on it.
        for (auto f : {files::UserAwy, files::UserAwyInd, files::UserRti, files::UserAwptInd})
            if (inst.file_exists(f)) inst.delete_file(f);
    }
    User_Load();
    Idle();
}

} // namespace routebuilder

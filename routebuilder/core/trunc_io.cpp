/*
 * Carries a trunc route between the editor's windows and a file in the trunc folder. Saving takes
 * the kind from the enabled airport buttons and writes the rows of the three Frm_RDBG lists as one
 * text; opening takes the kind from the file title, checks the data and then refills those lists.
 * Opening also sets the airport buttons to suit the kind, which is where a later save looks for
 * it.
 */
#include "routebuilder/core/trunc_io.h"

#include "platform/fs/name_rule.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_io.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/core/route_names.h"
#include "routebuilder/core/sections.h"
#include "shared/enc/is_enc.h"

namespace routebuilder {
namespace {

// CmdSID is asked first, so with both buttons enabled the route counts as outbound.
TruncKind kind_of_window(const Frm_ROUT& w) {
    if (w.CmdSID.Enabled()) return TruncKind::Outbound;
    if (w.CmdARD.Enabled()) return TruncKind::Inbound;
    return TruncKind::Between;
}

// The test is for a capital letter: an empty title or another first letter, a small o or i
// included, means between points.
TruncKind kind_of_title(const std::string& title) {
    if (!title.empty() && title[0] == 'O') return TruncKind::Outbound;
    if (!title.empty() && title[0] == 'I') return TruncKind::Inbound;
    return TruncKind::Between;
}

} // namespace

bool RTR_Save(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    const TruncKind kind = kind_of_window(w);
    const int n = w.LstMAP.ListCount();
    // The first and last rows of LstMAP serve as the end points; with no rows, empty texts stand
    // in, as there is no row to ask for.
    const std::string name =
        trunc_route_name(kind, w.Txt_APT1.Text(), w.Txt_APT2.Text(), n > 0 ? w.LstMAP.List(0) : "",
                         n > 0 ? w.LstMAP.List(n - 1) : "");
    s.route_name = name;
    const std::string ext = Get_FileNo(p.installation(), name, kTruncFolder, ".");
    ui::CommonDialog& d = w.CMDialog1;
    d.CancelError(true);
    d.DialogTitle("Save Trunc Route ..");
    d.InitDir(p.installation().suite_path(kTruncFolder));
    // The pattern drops the name's last character, so a name ABCDE lists ABCD*.*, and an empty
    // name lists *.*.
    d.Filter("Truncroutes (*.*)|" + name.substr(0, name.empty() ? 0 : name.size() - 1) + "*.*");
    d.FileName(name + ext);
    d.FilterIndex(1);
    d.Flags(0);
    if (!d.ShowSave()) return false;

    const double enroute = Enroute_Distance(p);
    TruncFile f;
    f.header = trunc_header(s.nav_cycle, s.owner_text);
    f.type_line = kind == TruncKind::Outbound  ? w.Txt_APT1.Text()
                  : kind == TruncKind::Inbound ? w.Txt_APT2.Text()
                                               : std::string(kTruncTypeLine);
    f.departure = Cut_Rows(t.LstSID);
    f.enroute = Cut_Rows(t.LstRTD);
    f.arrival = Cut_Rows(t.LstARD);
    const std::string text = trunc_file_text(kind, f, s.data_encoded == shared::kEncoded);
    // The name the user typed is refused when no file could rightly bear it.
    if (!platform::fs::is_fit_file_name(d.FileTitle()) ||
        !p.installation().write_file_atomic(d.FileName(), text)) {
        Save_Failed(p, "The Trunc-Route", d.FileTitle());
        s.route_saved = 0; // not in any file: EXIT asks
        return false;
    }
    Confirm_Saved(p, "TRUNC-ROUTE SAVED", enroute);
    return true;
}

bool RTR_Open(Program& p, const std::function<void()>& prepare) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    ui::CommonDialog& d = w.CMDialog1;
    d.CancelError(true);
    d.DialogTitle("Open Trunc Route ..");
    d.InitDir(p.installation().suite_path(kTruncFolder));
    d.Filter("Truncroutes (?@*.*)|?@*.*");
    d.FileName("");
    d.FilterIndex(1);
    d.Flags(0);
    if (!d.ShowOpen()) return false;

    const std::string title = d.FileTitle();
    const TruncKind kind = kind_of_title(title);
    std::string data;
    TruncFile f;
    bool said = false;
    // The chain stops at the first failure, so data that could not be read is not parsed.
    // Read_Route_Data sets said when it has told the user itself, which prevents a second message.
    if (!Read_Route_Data(p, d.FileName(), title, data, said) || !read_trunc_file(data, kind, f) ||
        !trunc_records_whole(f)) {
        if (!said)
            p.host().MsgBox(Open_Error_Text(title), ui::vbOKOnly | ui::vbCritical, kOpenErrorTitle);
        return false;
    }
    // The editor is changed from here on, so a further check that can refuse the file belongs
    // above this line.
    if (prepare) prepare();
    s.route_name.clear();
    w.CmdSID.Enabled(false);
    w.CmdARD.Enabled(false);
    w.Opt_SID.Caption("&FROM");
    w.Opt_ARD.Caption("TO");
    if (kind == TruncKind::Outbound) {
        w.CmdSID.Enabled(true);
        w.Opt_SID.Caption("SID");
    } else if (kind == TruncKind::Inbound) {
        w.CmdARD.Enabled(true);
        w.Opt_ARD.Caption("STAR");
    }
    s.status_text = title;
    for (ui::ListBox* l : {&t.LstSID, &t.LstRTD, &t.LstARD}) l->Clear();
    w.Txt_APT1.Text("");
    w.Txt_APT2.Text("");
    // The cycle is the six characters after !C. The !C test must come first: it proves that the
    // header has two characters, without which substr(2, 6) would throw. Another cycle brings a
    // warning, and the route is still opened.
    if (f.header.rfind("!C", 0) != 0 || f.header.substr(2, 6) != s.nav_cycle)
        p.host().MsgBox("The cycle date of this Trunc-Route is outdated!   \r"
                        "Check the tracks or rebuild please!   ",
                        ui::vbOKOnly | ui::vbCritical, kCycleTitle);
    if (kind == TruncKind::Outbound) w.Txt_APT1.Text(f.type_line);
    if (kind == TruncKind::Inbound) w.Txt_APT2.Text(f.type_line);
    for (const std::string& r : f.departure) t.LstSID.AddItem(r);
    for (const std::string& r : f.enroute) t.LstRTD.AddItem(r);
    for (const std::string& r : f.arrival) t.LstARD.AddItem(r);
    if (t.LstRTD.ListCount() > 0) {
        // An end list without rows borrows from the enroute list: rows A, B, C put A in LstSID and
        // C in LstARD.
        if (t.LstSID.ListCount() == 0) t.LstSID.AddItem(t.LstRTD.List(0));
        if (t.LstARD.ListCount() == 0) t.LstARD.AddItem(t.LstRTD.List(t.LstRTD.ListCount() - 1));
    }
    for (ui::Menu* m : {&w.mnu_RALTSave, &w.mnu_Rsave, &w.mnu_RTRSave}) m->Enabled(false);
    w.mnu_TRACK.Enabled(true);
    w.Toolbar1.ButtonVisible(kButtonDoGc, true);
    w.Toolbar1.ButtonVisible(kButtonDoMtt, true);
    w.Cmd_MTT.Enabled(true);
    s.route_saved = -1;
    return true;
}

} // namespace routebuilder

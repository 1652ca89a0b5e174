// TR&C: an outbound trunc route taken into the departure and en-route sections of the route
// being edited, or an inbound one into its en-route and destination sections. The file is read
// whole first; the sections change only when it read to its end.
#include <string>
#include <string_view>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "routebuilder/core/counted_section.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/text/columns.h"

namespace routebuilder {

namespace {

struct Sections {
    Rows sid, rtd, ard, trc;
};

void Fill(ui::ListBox& l, const Rows& rows) {
    l.Clear();
    for (const std::string& r : rows) l.AddItem(r);
}

// The sections as the import leaves them, group by group while the file has lines: an outbound
// file's departure records replace the route's (when it has any) and its en-route records become
// the en-route section; an inbound file's en-route records follow the route's, its destination
// records replace the route's (when it has any). The route's own en-route legs lead only once:
// taken again with every group, they would double with each one. False when the file ends
// before its counts.
bool Read_Import(std::string_view data, bool outbound, Sections& r) {
    FileLines f(data);
    std::string header, type_line;
    if (!read_trunc_head(f, header, type_line)) return false;
    r.trc.clear();
    if (!outbound) r.trc = r.rtd;
    do {
        Rows dep, enr, dst;
        if (!f.section(dep) || !f.section(enr) || !f.section(dst)) return false;
        if (outbound) {
            if (!dep.empty()) r.sid = dep;
        } else if (!dst.empty()) {
            r.ard = dst;
        }
        r.trc.insert(r.trc.end(), enr.begin(), enr.end());
        r.rtd = r.trc;
    } while (!f.at_end());
    return true;
}

} // namespace

void Rout_Handlers::trunc_file_error() {
    p_.host().MsgBox("Inbound/Outbound Truncrout Data invalid or probably old version !   ",
                     ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ..");
}

void Rout_Handlers::Cmd_TRC_IOGET_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    const bool outbound = s.route_section == kSectionDeparture;
    if (!outbound && s.route_section != kSectionArrival) return;
    // The name pattern ignores case, so "i@" finds the "I@" files.
    const std::string stem = outbound
                                 ? "O@" + std::string(shared::Cols(w.Txt_APT1.Text(), 1, 4)) + "_"
                                 : "i@" + std::string(shared::Cols(w.Txt_APT2.Text(), 1, 4)) + "_";
    w.Txt_Stat.Text(outbound ? "Select OUTBOUND Truncroute" : "Select INBOUND Truncroute");
    ui::CommonDialog& d = w.CMDialog1;
    d.CancelError(true);
    d.DialogTitle("Open In-/Outbound Trunc Route ..");
    d.InitDir(p_.installation().suite_path(kTruncFolder));
    d.Filter("Truncroutes (?@*.*)|" + stem + "*.*");
    d.FileName("");
    d.FilterIndex(1);
    d.Flags(0);
    if (!d.ShowOpen()) return;

    Sections r{rows_of(t.LstSID), rows_of(t.LstRTD), rows_of(t.LstARD), {}};
    std::string data;
    if (!platform::fs::read_file(p_.installation().resolve(d.FileName()), data) ||
        !Read_Import(data, outbound, r)) {
        trunc_file_error();
        return;
    }
    Fill(t.LstSID, r.sid);
    Fill(t.LstARD, r.ard);
    Fill(t.Lst_TRC, r.trc);
    Fill(t.LstRTD, r.rtd);
    Fill(w.LstMAP, r.rtd);
    if (w.LstMAP.ListCount() > 0) w.Opt_RTD.Value(true);
}

} // namespace routebuilder

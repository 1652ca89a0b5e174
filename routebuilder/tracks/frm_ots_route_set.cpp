// Route sets: for a city pair across the North Atlantic, outbound trunc route, NAT trunc file
// and inbound trunc route joined end to end into route files the main program lists.
#include "routebuilder/tracks/frm_ots.h"

#include "platform/ui/host.h"
#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/sections.h"
#include "routebuilder/tracks/nat_trunc.h"
#include "shared/enc/is_enc.h"
#include "shared/numbers/format.h"
#include "shared/text/trim.h"

#include <algorithm>

namespace routebuilder {

namespace {

Rows Rows_Of(const ui::ListControl& l) {
    Rows r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
    return r;
}

// Appends without clearing, which lets Route_Create join three pieces in one list.
void Fill(ui::ListControl& l, const Rows& rows) {
    for (const auto& r : rows) l.AddItem(r);
}

// The first four characters of each airport record.
std::string City_Pair(const Frm_ROUT& w) {
    // "EGLL" and "KJFK" give "EGLLKJFK", the stem of every member's file name.
    return w.Txt_APT1.Text().substr(0, 4) + w.Txt_APT2.Text().substr(0, 4);
}

// The NAR name of a trunc route: columns 1-6 of its first enroute record beginning with "N".
std::string Nar_Name(const Rows& enroute) {
    for (const auto& r : enroute)
        if (!r.empty() && r[0] == 'N') return std::string(shared::Trim(r.substr(0, 6)));
    // With the NAR test on, an empty name matches no word of the NAT piece unless that word is
    // empty too.
    return {};
}

// A trunc route's first line and, after a "!C" header, its airport record.
bool Skip_Header(FileLines& in) {
    std::string first;
    if (!in.line(first)) return false;
    // Without "!C" the line just read is the whole header. False means the data ended too early.
    return first.rfind("!C", 0) != 0 || in.line(first);
}

} // namespace

// Sorts the trunc folder by file name for the route window's two airports, then opens the window.
// With "EGLL" as first airport, names starting "O@EGLL" are outbound; "I@" with the second airport
// is inbound, and "N!" is a NAT piece. If an airport or all files are lacking, it returns without
// opening.
void Frm_OTS::Route_Set_List() {
    const Frm_ROUT& w = p_.frm_rout();
    const std::string apt1 = w.Txt_APT1.Text(), apt2 = w.Txt_APT2.Text();
    if (apt1.empty() || apt2.empty()) return;
    const auto names = p_.installation().list(trunc_folder(), "*.*", platform::fs::Kind::Files);
    if (names.empty()) return;
    // Cleared after the checks, so an early return leaves the lists alone.
    for (ui::ListBox* l : {&Lst_OUTBD, &Lst_INBD, &Lst_OTS_Sel, &Lst_OTS_RTG, &Lst_WPT}) l->Clear();
    const std::string out = "O@" + apt1.substr(0, 4), in = "I@" + apt2.substr(0, 4);
    for (const std::string& n : names) {
        if (n.substr(0, 6) == out)
            Lst_OUTBD.AddItem(n);
        else if (n.substr(0, 6) == in)
            Lst_INBD.AddItem(n);
        else if (n.substr(0, 2) == "N!")
            Lst_OTS_Sel.AddItem(n);
    }
    p_.rout.route_name = City_Pair(w);
    Cmd_RTE.Enabled(Lst_OUTBD.ListCount() > 0 && Lst_INBD.ListCount() > 0 &&
                    Lst_OTS_Sel.ListCount() > 0);
    Frame_OTS_Rte.ZOrder(0);
    // Comes last, so that the lists, the button and the front frame are ready when the window
    // opens.
    ShowModal();
}

// All three pieces are read into local rows before the lists are filled. Every early return leaves
// `nr` unchanged, which is how Cmd_RTE_Click sees that no member was written.
void Frm_OTS::Route_Create(int& nr, const std::string& outbound, const std::string& nat,
                           const std::string& inbound, bool& failed) {
    Frm_RDBG& t = p_.frm_rdbg();
    for (ui::ListBox* l : {&t.LstSID, &t.LstRTD, &t.LstARD, &Lst_FLS, &Lst_NAR}) l->Clear();
    const auto& inst = p_.installation();
    const auto piece = [&](const std::string& name, std::string& data) {
        // The name is checked before it becomes part of a path; an unsafe one counts as a missing
        // piece.
        return tracks::Safe_Name(name) && inst.read_file(trunc_folder() + "\\" + name, data);
    };
    // A piece that is missing or whose counts run past its end joins nothing.
    std::string data;
    Rows sid, rtd, ard, levels, points, nar;
    if (!piece(outbound, data)) return;
    {
        FileLines in(data);
        // An outbound piece gives its first two sections, departure and enroute. From the inbound
        // piece the first section is skipped and the next two are taken, enroute and arrival.
        if (!Skip_Header(in) || !in.section(sid) || !in.section(rtd)) return;
    }
    const std::string out_nar = Nar_Name(rtd);
    if (!piece(nat, data)) return;
    std::string header;
    {
        FileLines in(data);
        if (!in.line(header) || !in.section(levels) || !in.section(points) || !in.section(nar))
            return;
    }
    // The direction is the seventh character of the header. A shorter header gives a blank, which
    // fails the NAR test when that is on.
    const char direction = header.size() > 6 ? header[6] : ' ';
    if (!piece(inbound, data)) return;
    Rows in_rtd;
    {
        FileLines in(data);
        if (!Skip_Header(in) || !in.skip_section() || !in.section(in_rtd) || !in.section(ard))
            return;
    }
    const std::string in_nar = Nar_Name(in_rtd);
    Fill(t.LstSID, sid);
    // The order of these three calls is the order of the route: outbound, track points, inbound.
    Fill(t.LstRTD, rtd);
    Fill(t.LstRTD, points);
    Fill(t.LstRTD, in_rtd);
    Fill(t.LstARD, ard);
    Fill(Lst_FLS, levels);
    Fill(Lst_NAR, nar);

    if (Chk_NAR.Value() == ui::vbChecked) {
        // Westbound, the inbound piece's NAR must be listed with the track; eastbound, the
        // outbound piece's. Five characters of each listed word are compared, so "N123AX" counts
        // as "N123A".
        const std::string& wanted = direction == 'W' ? in_nar : out_nar;
        const bool pass = (direction == 'W' || direction == 'E') &&
                          std::any_of(nar.begin(), nar.end(), [&](const std::string& word) {
                              return word.substr(0, 5) == wanted;
                          });
        if (!pass) return;
    }
    p_.rout.edit_mode = kEditMain;
    // FPL_Create is handed nothing but the program, so the lists and the edit mode must be set
    // before the call.
    FPL_Create(p_);
    // An incomplete combination has no plan: it is no route of the set.
    if (t.LstFPL.ListCount() == 0) return;
    FPL_HDG(p_);

    const Frm_ROUT& w = p_.frm_rout();
    RouteFile f;
    f.header = route_set_header(p_.rout.nav_cycle, t.Txt_FLPRem.Text(), nat);
    f.apt1 = w.Txt_APT1.Text();
    f.apt2 = w.Txt_APT2.Text();
    // The rows are read back from the lists, not from the local copies, so the levels are written
    // in the sorted order of Lst_FLS.
    f.plan = Rows_Of(t.LstFPL);
    f.departure = Rows_Of(t.LstSID);
    f.enroute = Rows_Of(t.LstRTD);
    f.arrival = Rows_Of(t.LstARD);
    f.levels = Rows_Of(Lst_FLS);
    // For number 1 this gives "EGLLKJFK.T01". Cmd_RTE_Click builds the same name for its list of
    // written files, so change both together.
    const std::string name = City_Pair(w) + ".T" + shared::Format(nr, "00");
    if (!inst.write_file_atomic(route_folder() + "\\" + name,
                                route_file_text(f, p_.rout.data_encoded == shared::kEncoded))) {
        // The number is not used up, so the next combination tries the same name.
        failed = true;
        host().MsgBox("Could not write the route " + name + " !   " + "\r" + "(" + outbound + ", " +
                          nat + ", " + inbound + ")",
                      ui::vbCritical, "FILE ERROR ..");
        return;
    }
    ++nr;
}

// Tries each outbound piece with each NAT piece and joins them where their idents meet, then
// removes the pair's leftover members and shows the last route in the caption.
void Frm_OTS::Cmd_RTE_Click() {
    Frm_ROUT& w = p_.frm_rout();
    MDL_ROUT& s = p_.rout;
    Lst_OTS_RTG.Clear();
    const std::string pair = City_Pair(w);
    s.route_name = pair;
    // The pair names the members and the old set that goes: it must stay a plain name.
    if (!tracks::Safe_Name(pair + ".T")) {
        host().MsgBox("The airport codes " + pair + " cannot name a route file !   ",
                      ui::vbCritical, "FILE ERROR ..");
        return;
    }
    int nr = 1;
    bool failed = false;
    std::vector<std::string> written;
    for (int o = 0; o < Lst_OUTBD.ListCount(); ++o) {
        const std::string outbound = Lst_OUTBD.List(o);
        for (int n = 0; n < Lst_OTS_Sel.ListCount(); ++n) {
            const std::string nat = Lst_OTS_Sel.List(n);
            // The outbound piece must end where the track begins; the test below does the same for
            // the track's other end and the inbound piece.
            if (tracks::Piece_Ident(outbound) != tracks::Nat_First_Ident(nat)) continue;
            for (int i = 0; i < Lst_INBD.ListCount(); ++i) {
                const std::string inbound = Lst_INBD.List(i);
                if (tracks::Piece_Ident(inbound) != tracks::Piece_Ident(nat)) continue;
                const int before = nr;
                Route_Create(nr, outbound, nat, inbound, failed);
                // The count moves only after a successful write, so the names run on without gaps.
                if (nr > before) {
                    written.push_back(pair + ".T" + shared::Format(before, "00"));
                    Lst_OTS_RTG.AddItem(written.back());
                }
                // The first inbound piece that fits is the only one tried, even if Route_Create
                // wrote nothing for it.
                break;
            }
        }
    }
    // The pair's older members go once the new set stands; a failed run keeps them.
    if (!failed) {
        const auto& inst = p_.installation();
        // If T01 to T03 stood before and this run wrote T01 and T02, only T03 is deleted. A run
        // that wrote nothing without a failure removes all the older members.
        for (const auto& n : inst.list(route_folder(), pair + ".T*", platform::fs::Kind::Files))
            if (std::find(written.begin(), written.end(), n) == written.end())
                inst.delete_file(route_folder() + "\\" + n);
    }
    if (Lst_OTS_RTG.ListCount() == 0)
        host().MsgBox("No maching Truncroute-Set found for actual Conditions ...   ",
                      ui::vbCritical, "MACHING ERROR!");
    else
        w.Caption(s.caption_base + "EDIT MAIN ROUTE - " +
                  Lst_OTS_RTG.List(Lst_OTS_RTG.ListCount() - 1));
    s.edit_mode = kEditMain;
    Set_Section(p_);
    Cmd_OK.SetFocus();
}

} // namespace routebuilder

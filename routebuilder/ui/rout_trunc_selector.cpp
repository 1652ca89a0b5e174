// The trunc selector: the trunc files that go on from the current enroute point (trunc routes
// between points and the NAT trunc files of the organised tracks), the point at which to leave
// the chosen one, its legs as the candidates of ADD; T&RC, Search Trunc Files and the TRUNC
// ROUTES menu's Delete Files.
#include <string>
#include <string_view>

#include "platform/fs/files.h"
#include "platform/ui/host.h"
#include "routebuilder/core/counted_section.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/tracks/nat_trunc.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/windows/del_file_call.h"

namespace routebuilder {
namespace {

// The candidates and the points offered are cut to this many characters.
constexpr std::size_t kLegWidth = 160;
// Least map scale while the candidates of a trunc file are shown.
constexpr int kTruncMapScale = 4;

// The leading "??" of a stem stays a pattern; the rest is a point's region and ident, taken
// from a route record, and is used only when it names files of the trunc folder and nothing
// else (";" would start a second pattern).
bool Usable_Stem(std::string_view stem) {
    if (stem.substr(0, 2) == "??") stem.remove_prefix(2);
    return tracks::Safe_Name(stem) && stem.find(';') == std::string_view::npos;
}

// The en-route legs of a trunc file as the selector takes them: after the header, the type line
// (not in a NAT trunc file, whose name holds "!"), and the departure section (not between
// points) or a NAT trunc file's flight levels. False when the file ends before its counts do.
bool Read_Legs(std::string_view name, std::string_view data, Rows& legs) {
    FileLines f(data);
    std::string header, type_line;
    if (name.find('!') == std::string_view::npos) {
        if (!read_trunc_head(f, header, type_line)) return false;
    } else if (!f.raw_line(header)) {
        return false;
    }
    if (type_line != kTruncTypeLine && !f.skip_section()) return false;
    return f.section(legs);
}

} // namespace

void Rout_Handlers::wire_trunc_selector() {
    Frm_ROUT& w = p_.frm_rout();
    w.Cbo_TRC_SEL.on_click = [this] { Cbo_TRC_SEL_Click(); };
    w.Cbo_TRC_TO.on_click = [this] { Cbo_TRC_TO_Click(); };
    w.Cbo_TRC_SEL.on_key_down = [this](int& key_code, int) { Cbo_TRC_SEL_KeyDown(key_code); };
    w.Cbo_TRC_TO.on_key_down = [this](int& key_code, int) { Cbo_TRC_TO_KeyDown(key_code); };
    w.Cmd_TRCGET.on_click = [this] { Cmd_TRCGET_Click(); };
    w.mnu_RTRSearch.on_click = [this] { mnu_RTRSearch_Click(); };
    w.mnu_RTRDel.on_click = [this] { mnu_RTRDel_Click(); };
}

void Rout_Handlers::RTRload() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    ui::FileListBox& files = p_.frm_rdbg().File1;
    s.route_section = kSectionEnroute;
    files.Pattern("");
    files.Refresh();
    const bool usable = Usable_Stem(s.file_stem);
    if (usable) {
        files.Path(p_.installation().suite_path(kTruncFolder));
        files.Pattern(s.file_stem + "*.*");
    }
    w.Cbo_TRC_SEL.Clear();
    w.Cbo_TRC_TO.Clear();
    w.Cbo_TRC_TO.Enabled(false);
    w.Cmd_TRCGET.Enabled(false);
    if (usable)
        for (int i = 0; i < files.ListCount(); ++i) w.Cbo_TRC_SEL.AddItem(files.List(i));
    if (w.Cbo_TRC_SEL.ListCount() > 0) {
        w.Cbo_TRC_TO.Enabled(true);
        w.Cmd_TRCGET.Enabled(true);
        w.Pic_TRUNK.ZOrder(0);
        w.Txt_Stat.Text("Select Truncroute ..");
    } else {
        w.Pic_DIR.ZOrder(0);
    }
}

void Rout_Handlers::Cbo_TRC_SEL_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    ui::ListBox& candidates = p_.frm_rdbg().LstNEW;
    if (w.Cbo_TRC_SEL.ListIndex() < 0) return;
    w.Cbo_TRC_TO.Clear();
    w.Cbo_TRC_TO.Enabled(true);
    candidates.Clear();
    const std::string name = w.Cbo_TRC_SEL.List(w.Cbo_TRC_SEL.ListIndex());
    std::string data;
    Rows legs;
    // The whole file first: one that ends before its counts offers nothing, and the selector
    // stays as it is for another choice.
    if (!platform::fs::read_file(p_.installation().resolve(std::string(kTruncFolder) + "\\" + name),
                                 data) ||
        !Read_Legs(name, data, legs)) {
        trunc_file_error();
        return;
    }
    for (const std::string& leg : legs) {
        // An empty line is no leg to add.
        if (leg.empty()) continue;
        candidates.AddItem(leg);
        w.Cbo_TRC_TO.AddItem(leg.substr(0, kLegWidth));
    }
    if (name.rfind("N!", 0) == 0) s.nat_trunc_name = name;
    if (w.Cbo_TRC_TO.ListCount() > 0) {
        w.Cbo_TRC_TO.ListIndex(w.Cbo_TRC_TO.ListCount() - 1);
        w.Txt_Stat.Text("Select Truncroute-LEG to add");
        w.Cbo_TRC_TO.SetFocus();
    }
    if (s.map_scale < kTruncMapScale) s.map_scale = kTruncMapScale;
    p_.Map_Redraw();
    p_.Map_New();
    w.cmdADD.Enabled(true);
}

void Rout_Handlers::Cbo_TRC_TO_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    ui::ListBox& candidates = p_.frm_rdbg().LstNEW;
    const ui::ComboBox& to = w.Cbo_TRC_TO;
    // The first point, or none, takes the whole trunc route.
    int last = to.ListIndex();
    if (last <= 0) last = to.ListCount() - 1;
    candidates.Clear();
    for (int i = 0; i <= last; ++i) candidates.AddItem(to.List(i));
    if (s.map_scale < kTruncMapScale) s.map_scale = kTruncMapScale;
    p_.Map_Redraw();
    p_.Map_New();
    w.Txt_Stat.Text("Add Truncroute-LEG");
}

void Rout_Handlers::Cbo_TRC_SEL_KeyDown(int& key_code) {
    Frm_ROUT& w = p_.frm_rout();
    if (key_code != ui::vbKeyReturn) return;
    Cbo_TRC_SEL_Click();
    if (w.Cbo_TRC_TO.Enabled() && w.Cbo_TRC_SEL.ListCount() > 0) w.Cbo_TRC_TO.SetFocus();
}

void Rout_Handlers::Cbo_TRC_TO_KeyDown(int& key_code) {
    if (key_code != ui::vbKeyReturn) return;
    Cbo_TRC_TO_Click();
    cmdADD_Click();
}

void Rout_Handlers::Cmd_TRCGET_Click() {
    Frm_ROUT& w = p_.frm_rout();
    if (w.Cbo_TRC_SEL.ListCount() > 0) w.Pic_TRUNK.ZOrder(0);
}

void Rout_Handlers::mnu_RTRSearch_Click() {
    if (p_.frm_rout().Cmd_TRCGET.Enabled()) Cmd_TRCGET_Click();
}

void Rout_Handlers::mnu_RTRDel_Click() {
    shared::Show_Del_File(p_.del_file(), p_.installation(),
                          shared::DelFileCall{kTruncFolder, {"*.*"}, true});
}

} // namespace routebuilder

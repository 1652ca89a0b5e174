// The organised-track window's NAT trunc files: every track of the chosen set with its points
// looked up in nat.ind becomes a reusable route piece.
#include "routebuilder/tracks/frm_ots.h"

#include "platform/ui/host.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/tracks/nat_trunc.h"
#include "shared/enc/is_enc.h"
#include "shared/geo/track_position.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

#include <algorithm>

namespace routebuilder {

namespace files = shared::navdb::files;

std::string Frm_OTS::trunc_folder() const {
    return p_.installation().suite_path(kTruncFolder);
}

std::string Frm_OTS::route_folder() const {
    return p_.installation().suite_path(kRouteFolder);
}

std::string Frm_OTS::Nat_Record(const std::string& ident) {
    std::string rec;
    const std::int32_t recno = shared::navdb::find_track_point(p_.library().index(), ident);
    if (recno > 0) {
        shared::navdb::RecordFile nav;
        if (nav.open(p_.installation().resolve(files::Nav), shared::navdb::NavRecord::Length,
                     p_.rout.data_encoded == shared::kEncoded))
            nav.read(recno, rec);
    }
    return rec;
}

std::int16_t Frm_OTS::Get_WPT(std::string& point, const std::string& track_id) {
    // A half-degree point of today's tracks names no nav record: it is made from its position
    // and the whole-degree points beside it.
    const auto half = tracks::Half_Degree_Point(point);
    const std::string ident = half ? half->ident : tracks::Track_Ident(point);
    // A position that no ident names would be looked up as another point: the word is told.
    const std::string shown = ident.empty() ? point : ident;
    point.clear();
    if (ident.empty()) {
        host().MsgBox(std::string("Waypoint ") + shown + " not found in Area!   " + "\r\r" +
                          "Remark: the Trunc Route will not be added !  ",
                      ui::vbCritical);
        return 0;
    }
    const auto& inst = p_.installation();
    // The route builder keeps the airway file's state for its later writers.
    std::string first;
    const auto state = shared::Is_ENC(inst.resolve(files::Awy), first);
    p_.rout.data_encoded = state.value_or(shared::kPlain);
    const std::string rec = half ? tracks::Half_Degree_Record(*half, Nat_Record(half->south_ident),
                                                              Nat_Record(half->north_ident))
                                 : Nat_Record(ident);
    if (rec.empty()) {
        host().MsgBox(std::string("Waypoint ") + ident + " not found in Area!   " + "\r\r" +
                          "Remark: the Trunc Route will not be added !  ",
                      ui::vbCritical);
        return 0;
    }
    point = tracks::Track_Point(rec, track_id, ident);
    return -1;
}

namespace {

// A position written in two words ("5530N 04000W") is one point: its latitude alone would be
// looked up as another one.
void Join_Split_Positions(ui::ListBox& points) {
    for (int i = 0; i + 1 < points.ListCount(); ++i)
        if (const auto word = shared::Join_Position_Halves(points.List(i), points.List(i + 1))) {
            points.List(i, *word);
            points.RemoveItem(i + 1);
        }
}

} // namespace

std::optional<std::vector<std::string>> Frm_OTS::Proc_Trunc() {
    host().mouse_pointer(ui::vbHourglass);
    std::vector<std::string> written;
    bool failed = false;
    const auto list = [](ui::ListBox& l, const std::string& text) {
        l.Clear();
        for (auto& w : tracks::Split_Words(text)) l.AddItem(std::move(w));
    };
    for (int t = 0; t < Lst_OTS_T.ListCount(); ++t) {
        const std::string track = Lst_OTS_T.List(t);
        T_Edit(track);
        list(Lst_FLS, track.size() > 6 && track[6] == 'W' ? Txt_WLS.Text() : Txt_ELS.Text());
        list(Lst_WPT, Txt_WPT.Text());
        Join_Split_Positions(Lst_WPT);
        bool all = true;
        const std::string id = track.substr(0, 5);
        for (int i = 0; i < Lst_WPT.ListCount(); ++i) {
            std::string point = Lst_WPT.List(i);
            if (Get_WPT(point, id) != -1) all = false;
            Lst_WPT.List(i, point);
        }
        list(Lst_NAR, Txt_NAR.Text());
        if (!all) continue;
        const auto name =
            tracks::Nat_Trunc_Name(Lst_WPT.List(0), Lst_WPT.List(Lst_WPT.ListCount() - 1), track);
        if (!name) {
            host().MsgBox("The points of " + track + " give no usable file name !   " + "\r" +
                              "The Trunc Route is not stored.",
                          ui::vbCritical, "NAT TRUNC ERROR..");
            continue;
        }
        tracks::NatTrunc f;
        f.header = tracks::Nat_Trunc_Header(track, Txt_OTS_Date.Text(), Txt_OTS_FR.Text(),
                                            Txt_OTS_TO.Text(), Txt_OTS_DateTo.Text());
        for (int i = 0; i < Lst_FLS.ListCount(); ++i) f.levels.push_back(Lst_FLS.List(i));
        for (int i = 0; i < Lst_WPT.ListCount(); ++i) f.points.push_back(Lst_WPT.List(i));
        for (int i = 0; i < Lst_NAR.ListCount(); ++i) f.nar.push_back(Lst_NAR.List(i));
        const std::string text =
            tracks::Nat_Trunc_Text(f, p_.rout.data_encoded == shared::kEncoded);
        if (!p_.installation().write_file_atomic(trunc_folder() + "\\" + *name, text)) {
            failed = true;
            host().MsgBox("Could not write " + *name + " !   " + "\r" + "The Trunc Route of " +
                              track + " is not stored.",
                          ui::vbCritical, "FILE ERROR ..");
            continue;
        }
        written.push_back(*name);
    }
    host().mouse_pointer(ui::vbDefault);
    if (failed) return std::nullopt;
    return written;
}

void Frm_OTS::Cmd_ProcTRC_Click() {
    if (Lst_OTS_T.ListCount() == 0) return;
    const std::string set = Lst_OTS_Type.Text();
    const auto written = Proc_Trunc();
    // The direction's older files go once the new ones stand; a failed run keeps them.
    if (!written || set.size() < 3) return;
    // The direction comes from a track file's name: one that is no plain letter cleans nothing.
    if (!tracks::Safe_Name(std::string("N!.") + set[2])) return;
    const std::string pattern = std::string("N!*.") + set[2] + "*";
    const auto& inst = p_.installation();
    for (const std::string& n : inst.list(trunc_folder(), pattern, platform::fs::Kind::Files))
        if (std::find(written->begin(), written->end(), n) == written->end())
            inst.delete_file(trunc_folder() + "\\" + n);
}

void Frm_OTS::mnu_NAT_PROC_Click() {
    if (Lst_OTS_Type.ListIndex() >= 0) Proc_Trunc();
}

} // namespace routebuilder

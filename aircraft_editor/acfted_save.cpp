// frm_ACFTED: saving the open aircraft whole, and REC_SAVE, which keeps pending changes.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_sets.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

namespace {

aircraft::FileProblem not_written(std::string_view name) {
    return {"FILE ERROR ..", "File : " + std::string(name) + " could not be written ..  "};
}

} // namespace

aircraft::AircraftFile frm_ACFTED::Records() const {
    aircraft::AircraftFile a;
    a.main = aircraft::MainRecord{Lbl_MAIN.Caption()};
    for (int i = 0; i < Cbo_FLEET.ListCount(); ++i)
        a.fleets.push_back(aircraft::FleetRecord{Cbo_FLEET.List(i)});
    if (!Lbl_EROP.Caption().empty()) a.stops = aircraft::StopsRecord{Lbl_EROP.Caption()};
    return a;
}

bool frm_ACFTED::Write_Aircraft_File(bool encode) {
    aircraft::AircraftFile a = Records();
    const std::optional<aircraft::FileProblem> p = aircraft::Save_Aircraft_File(
        prg_.installation(), open_id_, a, shared::Trim(Txt_AUTHOR.Text()), UPASSW, encode);
    if (p) {
        Tell(*p);
        return false;
    }
    Lbl_MAIN.Caption(a.main->text); // now with its completeness mark
    return true;
}

std::optional<std::string> frm_ACFTED::Listed_File(std::string_view header, bool tell) {
    const std::string name = aircraft::Header_File_Name(header);
    if (platform::fs::is_plain_name(name)) return name;
    // A header names its own file; a name that would reach outside the aircraft folder is
    // never written.
    if (!tell) return std::nullopt;
    if (name.empty()) {
        // A file without header (an empty one) names nothing: the user learns which it is.
        for (const aircraft::PerformanceEntry& e :
             aircraft::Performance_Entries(prg_.installation(), open_id_))
            if (e.header == header) {
                host().MsgBox("File : " + e.file + " holds no Performance Header ..  ",
                              ui::vbCritical, "FILE ERROR ..");
                return std::nullopt;
            }
    }
    host().MsgBox("File : " + name + " is no file of the aircraft folder ..  ", ui::vbCritical,
                  "FILE ERROR ..");
    return std::nullopt;
}

void frm_ACFTED::ACFT_SAVE() {
    if (open_id_.empty()) return;
    const bool encode = mnu_ENC.Checked();
    const platform::fs::Installation& inst = prg_.installation();
    for (int i = 0; i < Lst_PERFED.ListCount(); ++i) {
        const std::optional<std::string> name = Listed_File(Lst_PERFED.List(i), true);
        if (!name) continue;
        if (!aircraft::Resort_File(inst.place(aircraft::Performance_File(open_id_, *name)),
                                   encode)) {
            Tell(not_written(*name));
            return;
        }
    }
    Write_Aircraft_File(encode);
}

void frm_ACFTED::REC_SAVE() {
    if (reced == 0 && dchanged == 0) return;
    if (reced == 0 && host().MsgBox("  Keep actual changes ?   ",
                                    ui::vbQuestion | ui::vbOKCancel) == ui::vbCancel) {
        dchanged = 0;
        return;
    }
    if (open_id_.empty()) {
        dchanged = 0;
        return;
    }
    const bool encode = mnu_ENC.Checked();
    if (dchanged == 2) {
        if (PERFILE.empty()) return;
        const std::optional<std::string> name = Listed_File(PERFILE, true);
        if (!name) return;
        Lst_SORT.Clear();
        for (int i = 0; i < Lst_VAL.ListCount(); ++i) Lst_SORT.AddItem(Lst_VAL.List(i));
        std::vector<std::string> values;
        for (int i = 0; i < Lst_SORT.ListCount(); ++i) values.push_back(Lst_SORT.List(i));
        const platform::fs::Place file =
            prg_.installation().place(aircraft::Performance_File(open_id_, *name));
        if (!aircraft::Write_List(file, PERFILE, values, encode)) {
            Tell(not_written(*name));
            return;
        }
        host().MsgBox(std::string(shared::RTrim(shared::Cols(PERFILE, 1, 31))) +
                          " : Records saved ! ",
                      ui::vbExclamation);
    } else {
        if (!Write_Aircraft_File(encode)) return;
        host().MsgBox("   Main/Fleet/(EROPS) Records saved !   ", ui::vbExclamation);
    }
    dchanged = 0;
}

void frm_ACFTED::Cmd_Save_Click() {
    reced = 1;
    REC_SAVE();
}

} // namespace aircraft_editor

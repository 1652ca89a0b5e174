// ACFT_DatLoad: the chosen aircraft type becomes the aircraft of the flight.
#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/aircraft/performance_format.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

void ACFT_DatLoad(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    Frm_DBG& dbg = prg.frm_dbg();
    const std::string id = dbg.Lbl_ACFTID.Caption();
    const std::string file = "Aircraft\\" + id + ".AIR";

    if (id.empty() || Scan_Folder(prg, "Aircraft", id + ".AIR").size() != 1) return;
    dbg.Lst_ETOCRS.Clear();
    if (!prg.install().file_exists(file)) {
        Warn(prg, "File : " + id + ".AIR not found ..  ", "FILE ERROR ..");
        return;
    }
    prg.Debug_Log("ACFT_DatLoad..");
    if (m.Cbo_Out_Units.ListCount() > 0) m.Cbo_Out_Units.ListIndex(0);

    const aircraft::AircraftRead read =
        aircraft::Read_Aircraft(prg.install(), id, aircraft::ReadOrder::Planner);
    ld.cbo_FLEET.Clear();
    s.stops_rec.clear();
    ld.refused_aircraft.clear();
    const auto refuse = [&](const aircraft::FileProblem& problem) {
        // The previous aircraft's main record must never pass for this one's.
        s.acft_rec.clear();
        ld.cbo_FLEET.Clear();
        ld.cbo_FLEET.Enabled(false);
        s.stops_rec.clear();
        ld.refused_aircraft = id + ".AIR";
        const std::string told = id + "\n" + problem.text;
        if (ld.aircraft_reported != told) Warn(prg, problem.text, problem.title);
        ld.aircraft_reported = told;
    };
    if (!read.file) return refuse(*read.problem);
    const aircraft::DecodedLines& lines = read.lines;
    if (lines.lines.empty())
        return refuse({"FILE ERROR ..", "File : " + id + ".AIR is empty ..  "});
    if (auto problem = aircraft::Planned_Records_Problem(id + ".AIR", lines))
        return refuse(*problem);
    ld.aircraft_reported.clear();
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        const std::string& line = lines.lines[i];
        const aircraft::RecordKind kind = aircraft::Kind_For_Planner(line);
        if (kind != aircraft::RecordKind::Author) {
            prg.Debug_Log(lines.stored[i]);
            prg.Debug_Log(line);
        }
        if (kind == aircraft::RecordKind::Main) {
            prg.Debug_Log("Main Record:");
            prg.Debug_Log(line);
        } else if (kind == aircraft::RecordKind::Fleet) {
            prg.Debug_Log("Fleet Record:");
            ld.cbo_FLEET.AddItem(line);
            prg.Debug_Log(ld.cbo_FLEET.List(ld.cbo_FLEET.ListCount() - 1));
        }
    }
    const aircraft::AircraftFile& acft = *read.file;
    const bool main_found = acft.main.has_value();
    if (main_found) s.acft_rec = acft.main->text;
    if (acft.stops && acft.stops->approved()) s.stops_rec = acft.stops->text;
    ld.cbo_FLEET.Enabled(false);
    // Without a fleet nothing of this aircraft is set up, and the previous one stays whole.
    if (ld.cbo_FLEET.ListCount() == 0) return;
    if (!main_found) {
        // Fleet records without a main record would pair the previous aircraft's limits with
        // this one's tables.
        s.acft_rec.clear();
        ld.cbo_FLEET.Clear();
        s.stops_rec.clear();
        ld.refused_aircraft = id + ".AIR";
        Warn(prg, "File : " + id + ".AIR holds no Aircraft Main Record ..  ", "FILE ERROR ..");
        return;
    }
    // A speed that distances are divided by, a take-off weight or taxi fuel of 0 or less would
    // be planned as it stands: the aircraft is not set up, and its item is named.
    if (const auto item = aircraft::Unfit_Main_Item(s.acft_rec)) {
        s.acft_rec.clear();
        ld.cbo_FLEET.Clear();
        s.stops_rec.clear();
        Warn(prg,
             "File : " + id + ".AIR, Aircraft Main Record : " + aircraft::Unfit_Item_Text(*item) +
                 " ..  ",
             "FILE ERROR ..");
        return;
    }

    ld.cbo_FLEET.Enabled(true);
    ld.cbo_FLEET.ListIndex(0);
    s.fleet_rec = ld.cbo_FLEET.List(0);
    Set_Caption(prg);

    const std::string_view code = std::string_view(id).substr(id.size() >= 3 ? id.size() - 3 : 0);
    for (int i = 0; i < m.Cbo_AIRLN.ListCount(); ++i) {
        if (shared::Cols(m.Cbo_AIRLN.List(i), 1, 3) == code) {
            m.Cbo_AIRLN.ListIndex(i);
            break;
        }
    }

    FUEL_Clear(ld);

    ld.Cbo_CRUMod.Clear();
    const std::string folder = "Aircraft\\" + id;
    prg.Debug_Log("CBO Cruise:");
    int default_index = 0;
    int index = 0;
    for (const std::string& name : Scan_Folder(prg, folder, "*.CRS")) {
        auto header = First_Line(prg, folder + "\\" + name);
        if (!header) continue;
        if (shared::Is_Encoded_Line(*header) == shared::kEncoded) {
            prg.Debug_Log(*header);
            *header = shared::ENCOUT(*header, 0, shared::kEncoded);
        }
        prg.Debug_Log(*header);
        // A cruise table whose header does not read is no cruise mode, and the aircraft is not
        // planned in another one instead.
        if (const auto damage = aircraft::Table_Damage(name, {*header})) {
            Error(prg,
                  "File : " + name + ", line 1 " + damage->what + " ..\r\r" +
                      "   Incomplete Aircraft File-Set !   ",
                  "FILE ERROR ..");
            if (ld.refused_aircraft.empty()) ld.refused_aircraft = name;
            continue;
        }
        ld.Cbo_CRUMod.AddItem(*header);
        prg.Debug_Log(ld.Cbo_CRUMod.List(ld.Cbo_CRUMod.ListCount() - 1));
        if (shared::Cols(*header, 24, 30) == "NCR.CRS") default_index = index;
        ++index;
    }

    m.Frame_COMP.Enabled(m.Lst_COMP.ListCount() > 0);
    if (ld.Cbo_CRUMod.ListCount() == 0) {
        Warn(prg, "No Cruise Mode available for this Aircraft ..  ", "FILE ERROR ..");
        return;
    }
    ld.Cbo_CRUMod.ListIndex(default_index);
    FUEL_Frame(ld);

    s.ero_cru = 0;
    s.stops_lim = 0;
    s.erops_lim = 0;
    if (!s.stops_rec.empty()) {
        const aircraft::StopsRecord stops{s.stops_rec};
        s.stops_lim = stops.stops_value();
        if (s.stops_lim > 0) s.ero_cru = -1;
        if (stops.erops_value() > 0) {
            s.ero_cru = -1;
            s.erops_lim = stops.erops_value();
        }
    }
    const std::string table(shared::RTrim(shared::Cols(s.stops_rec, 75, 81)));
    const std::string table_file = folder + "\\" + table;
    if (table.empty() || !platform::fs::is_plain_name(table) ||
        !prg.install().file_exists(table_file)) {
        s.ero_cru = 0;
    } else if (auto rows = Decoded_Lines(prg, table_file)) {
        dbg.Lst_ETOCRS.Clear();
        for (std::string& r : *rows) dbg.Lst_ETOCRS.AddItem(std::move(r));
    } else {
        // A table that cannot be read is as good as none: no STOPS/EROPS cruise without it.
        s.ero_cru = 0;
    }

    m.Opt_FU_min.Value(true);
    ld.Cmd_EROPS.Enabled(!s.stops_rec.empty());
    // The output window's button follows the STOPS/EROPS record, as it always has.
    m.Toolbar1.ButtonVisible(26, !s.stops_rec.empty());
}

} // namespace planner

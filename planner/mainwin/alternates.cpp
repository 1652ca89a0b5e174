// Choosing the airport of one alternate slot, direct or along a stored alternate route.
#include <string>
#include <vector>

#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/mainwin/alternate_route.h"
#include "planner/mainwin/main_program.h"
#include "planner/windows/frm_apt.h"
#include "platform/ui/host.h"
#include "shared/enc/line_transforms.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

// Takes the position text at columns 50 to 71, which GC_Calc is given for each end of a leg. A row
// shorter than 50 characters gives an empty string.
std::string Pos(const std::string& row) {
    return row.size() >= 50 ? row.substr(49, 22) : std::string();
}

// Writes the direct distance (+25 NM) from column 6 on and the direct marker at 5.
void Direct(std::string& row, double gc) {
    // Ten characters leave room for the marker and a distance of up to five digits. A great circle
    // of 180 gives "205", which lands in columns 6 to 8.
    if (row.size() < 10) row.resize(10, ' ');
    row[4] = '*';
    const std::string d = shared::Format(gc + 25, "000");
    for (std::size_t i = 0; i < d.size() && 5 + i < row.size(); ++i) row[5 + i] = d[i];
}

} // namespace

// Runs the whole choice for slot k: the picker first, then a great-circle distance or a stored
// route file. Slots from kDv1 on take the direct distance and are never asked for a file.
void MainProgram::Alt_Slot(int k) {
    frm_MANAGER& m = frm_manager();
    Frm_DBG& dbg = frm_dbg();
    fman.apt_target = static_cast<std::uint8_t>(k + 3);
    // Slot k and those after it are emptied before the picker opens, so leaving it without a
    // choice ends with them cleared.
    for (int i = k; i < kAltSlots; ++i) m.Lst_AltApt.List(i, kNone);
    apt_->ShowModal();
    std::string row = m.Lst_AltApt.List(k);
    if (row.find(kNone) != std::string::npos) return;
    // A row ending in '<' is taken as it is. In other rows columns 21 to 49 are copied to the end
    // first, because the blanking of columns 7 to 48 would wipe them. The padding to 48 keeps
    // replace within the string.
    if (row.empty() || row.back() != '<') {
        row += " " + std::string(shared::Cols(row, 21, 49));
        if (row.size() < 48) row.resize(48, ' ');
        row.replace(6, 42, std::string(42, ' '));
    }
    m.Lst_AltApt.List(k, row);
    apt_->Hide();
    const std::string des = m.Lbl_DESAPT.Caption();
    if (k >= kDv1) {
        Direct(row, shared::GC_Calc(Pos(des) + Pos(row)));
        m.Lst_AltApt.List(k, row);
        ALT_Buttons(*this);
        return;
    }
    std::string pattern;
    const std::string alt1 = m.Lst_AltApt.List(kAlt1);
    if (k == kAlt1) {
        pattern = des.substr(0, 4) + "*.*";
        m.Opt_ALT1.Value(true);
    } else {
        if (alt1 != kNone && alt1.substr(0, 4) == row.substr(0, 4)) {
            m.Lst_AltApt.List(kAlt2, kNone);
            host().MsgBox("This Airport is selected as Alternate 1 !  ",
                          ui::vbOKOnly | ui::vbExclamation, "INVALID ENTRY OF ALTERNATE 2");
            m.Opt_ALT1.Value(true);
            return;
        }
        // For EDDK this gives "*_EDDK*.*": the file may begin with any airport, since the second
        // alternate can be reached from the destination or from the first.
        pattern = "*_" + row.substr(0, 4) + "*.*";
    }
    const std::string folder = install().suite_path("Flplan\\Alternate");
    dbg.File1.Pattern("");
    dbg.File1.Refresh();
    dbg.File1.Path(folder);
    dbg.File1.Pattern(pattern);
    std::string answer;
    // No matching file and a cancelled dialog both leave the answer empty, and that selects the
    // direct calculation below.
    if (dbg.File1.ListCount() > 0) {
        ui::FileDialogRequest r;
        r.kind = ui::DialogKind::Open;
        r.title = "Open Alternate Plan ..";
        r.init_dir = folder;
        r.filter = "ALT Flightplans (*.*)|" + pattern;
        r.filter_index = 1;
        if (auto chosen = host().file_dialog(r)) answer = *chosen;
    }
    ui::ListBox& table = k == kAlt1 ? dbg.Lst_ALT1 : dbg.Lst_ALT2;
    if (answer.empty()) {
        table.Clear();
        std::string origin = des;
        if (k == kAlt2) {
            if (host().MsgBox("Select 2nd via 1st Calculation ?   ", ui::vbYesNo,
                              "SELECT ALT2-CALCULATION TYPE") == ui::vbYes) {
                m.Opt_ALT12.Caption("2nd via 1st");
                origin = alt1;
            } else {
                m.Opt_ALT12.Caption("Higher");
            }
        }
        Direct(row, shared::GC_Calc(Pos(origin) + Pos(row)));
        m.Lst_AltApt.List(k, row);
        if (m.Lst_AltApt.List(kAlt1) != kNone) m.Opt_ALT1.Value(true);
        ALT_Buttons(*this);
        return;
    }
    // A stored route: its rows become the alternate's route table.
    std::string name = answer;
    if (const auto slash = name.find_last_of("\\/"); slash != std::string::npos)
        name = name.substr(slash + 1);
    std::vector<std::string> records;
    std::size_t bad_line = 0;
    if (!Read_Alternate_Route(ui::resolve_path(answer), records, bad_line)) {
        // Nothing of a file that does not read is taken: the slot stays empty.
        if (bad_line > 0)
            host().MsgBox("File : " + name + ", line " + std::to_string(bad_line) +
                              " is cut short : Flightplan not loaded ..  ",
                          ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        else
            host().MsgBox("Can not open Flightplan " + name + " !   ",
                          ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR!");
        table.Clear();
        m.Lst_AltApt.List(k, kNone);
        if (m.Lst_AltApt.List(kAlt1) != kNone) m.Opt_ALT1.Value(true);
        ALT_Buttons(*this);
        return;
    }
    fman.gc_dist = 0;
    table.Clear();
    bool summing = true;
    const int ofs = fman.rte_ofs;
    for (const std::string& rec : records) {
        // Inserts rte_ofs blanks after column 49, so with the start-up value of 50 record column
        // 50 becomes column 100. Read_Alternate_Route has refused records under 160 characters, so
        // substr(49) stays in range.
        std::string r = rec.substr(0, 49) + std::string(ofs, ' ') + rec.substr(49);
        shared::Put_Cols(r, 63, 67, shared::Cols(r, 29, 33));
        table.AddItem(r);
        auto at = [&r](int col) { return col <= static_cast<int>(r.size()) ? r[col - 1] : ' '; };
        // Adding ofs reaches the record's own columns 96, 86 and 94. The first match ends the sum
        // before its own distance is added, while that row and later ones still enter the table.
        // Distances of 12.0 and 20.5 before it give 32.5.
        if (summing && at(ofs + 96) == '5' && (at(ofs + 86) == 'M' || at(ofs + 94) == 'G'))
            summing = false;
        if (summing) fman.gc_dist += shared::Val(shared::Cols(r, 29, 33));
    }
    table.AddItem(std::string(184, ' '));
    table.AddItem(std::string(184, ' '));
    if (k == kAlt2) {
        m.Opt_ALT12.Caption(name.substr(0, 4) == alt1.substr(0, 4) ? "2nd via 1st" : "Higher");
    }
    if (row.size() < 10) row.resize(10, ' ');
    // A sum of 32.5 is written as "032.5" and fills columns 6 to 10 exactly. Column 5 is left
    // alone, so the direct marker is not set here.
    shared::Put_Cols(row, 6, 10, shared::Format(fman.gc_dist, "000.0"));
    if (m.Lst_AltApt.List(kAlt1) != kNone) m.Opt_ALT1.Value(true);
    m.Lst_AltApt.List(k, row);
    ALT_Buttons(*this);
}

} // namespace planner

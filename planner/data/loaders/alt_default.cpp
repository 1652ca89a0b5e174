// ALT_LoadDefault: the destination's default alternates file into the alternates panel.
#include <algorithm>

#include "planner/data/calc_row.h"
#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/position.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

// No defaults for this destination (or none that can be read): five empty slots.
void No_Defaults(Loading& ld) {
    frm_MANAGER& m = ld.prg.frm_manager();
    m.Cmd_AltSetLoad.Enabled(false);
    m.Cmd_AltSetSave.Enabled(false);
    m.Opt_ALTno.Value(true);
    for (int i = 0; i < m.Lst_AltApt.ListCount(); ++i) m.Lst_AltApt.List(i, kNone);
}

constexpr const char* kSlotNames[kAltSlots] = {"ALT 1", "ALT 2", "DV 1", "DV 2", "T/O"};

// A stored slot is "*None" or an alternate row: an ICAO code of four letters or digits and a
// position block that reads. Anything else (a hand-edited or damaged line, a path) is no
// airport to fly to.
bool Slot_Readable(const std::string& slot) {
    if (slot == kNone) return true;
    if (slot.size() < 71) return false;
    for (char c : slot.substr(0, 4)) {
        const auto u = static_cast<unsigned char>(c);
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            return false;
    }
    return shared::navdb::position_readable(shared::Cols(slot, 50, 71));
}

} // namespace

void ALT_LoadDefault(Loading& ld) {
    Program& prg = ld.prg;
    frm_MANAGER& m = prg.frm_manager();
    Frm_DBG& dbg = prg.frm_dbg();
    const std::string des = m.Lbl_DESAPT.Caption().substr(0, 4);
    const std::string file = "Flplan\\Airports\\" + des + ".ALT";

    const bool exists =
        platform::fs::is_plain_name(des + ".ALT") && prg.install().file_exists(file);
    const auto lines = exists ? Read_Lines(prg, file) : std::nullopt;
    if (!lines) {
        ld.alt_reported.clear();
        No_Defaults(ld);
        ALT_Buttons(prg);
        return;
    }
    const std::int16_t flag =
        lines->empty() ? shared::kPlain : shared::Is_Encoded_Line(lines->front());
    std::size_t next = 0;
    // A line past the end reads as empty, so a short file gives empty slots and empty tables.
    const auto line = [&]() {
        return next < lines->size() ? shared::ENCOUT((*lines)[next++], 0, flag) : std::string();
    };

    std::vector<std::string> slots;
    std::string refused;
    for (int i = 0; i < kAltSlots; ++i) {
        std::string slot = line();
        if (slot.empty()) slot = kNone;
        if (!Slot_Readable(slot)) {
            refused += "\r   " + std::string(kSlotNames[i]) + " (line " + std::to_string(i + 1) +
                       ") can not be read and is left empty";
            slot = kNone;
        }
        slots.push_back(std::move(slot));
    }
    // One flight set-up can read the file twice (the list click, then FLIGHT SELECT): the box
    // stands once for the file as it is.
    std::string reported;
    if (!refused.empty()) {
        reported = file;
        for (const std::string& l : *lines) reported += "\n" + l;
        if (reported != ld.alt_reported)
            Warn(prg, "File : " + des + ".ALT" + refused + " ..  ", "FILE ERROR ..");
    }
    ld.alt_reported = reported;
    // A file that names no alternate is planned as no file: no alternate fuel is left out
    // behind an option that points at an empty slot.
    if (std::all_of(slots.begin(), slots.end(),
                    [](const std::string& sl) { return sl == kNone; })) {
        No_Defaults(ld);
        ALT_Buttons(prg);
        return;
    }
    m.Lst_AltApt.Clear();
    for (std::string& slot : slots) m.Lst_AltApt.AddItem(std::move(slot));
    m.Opt_ALT12.Caption(shared::Val(line()) != 0 ? "2nd via 1st" : "Higher");
    const int rte_ofs = prg.fman.rte_ofs;
    for (ui::ListBox* table : {&dbg.Lst_ALT1, &dbg.Lst_ALT2}) {
        table->Clear();
        const double count = shared::Val(line());
        if (count <= 0) continue;
        for (double i = 0; i < count && next < lines->size(); ++i) table->AddItem(line());
        table->AddItem(Reserved_Row(rte_ofs));
        table->AddItem(Reserved_Row(rte_ofs));
    }
    m.Cmd_AltSetLoad.Enabled(true);
    m.Cmd_AltSetSave.Enabled(true);
    m.Opt_ALT1.Value(true);
    ALT_Buttons(prg);
}

} // namespace planner

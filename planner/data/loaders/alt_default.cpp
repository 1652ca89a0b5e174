// ALT_LoadDefault: the destination's default alternates file into the alternates panel.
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
#include "shared/numbers/val.h"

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

    m.Lst_AltApt.Clear();
    for (int i = 0; i < kAltSlots; ++i) {
        std::string slot = line();
        m.Lst_AltApt.AddItem(slot.empty() ? std::string(kNone) : std::move(slot));
    }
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

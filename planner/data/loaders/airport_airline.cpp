// The airport list (Load_APT) and the airline and aircraft-type lists (AIRLN_Load).
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/files.h"

namespace planner {

void Load_APT(Loading& ld, std::string& missing) {
    Program& prg = ld.prg;
    ld.cboAPT.Clear();
    const platform::fs::Installation& inst = prg.install();
    if (!inst.file_exists(shared::navdb::files::Apt)) {
        missing = "apt.dat";
        return;
    }
    std::string first;
    prg.fman.enc_flag =
        shared::Is_ENC(inst.resolve(shared::navdb::files::Apt), first).value_or(shared::kPlain);
    const std::int16_t flag = prg.fman.enc_flag;
    const auto add_file = [&](std::string_view file) {
        const auto lines = Read_Lines(prg, file);
        if (!lines) return;
        for (const std::string& line : *lines) ld.cboAPT.AddItem(shared::ENCD(line, flag));
    };
    if (inst.file_exists(shared::navdb::files::UserApt)) add_file(shared::navdb::files::UserApt);
    prg.Debug_Log("Load APT..");
    add_file(shared::navdb::files::Apt);
    prg.Debug_Log("APT loaded..");
}

bool AIRLN_Load(Loading& ld) {
    Program& prg = ld.prg;
    frm_MANAGER& m = prg.frm_manager();
    const auto lines = Read_Lines(prg, "Aircraft\\AIRLN.dat");
    if (!lines) {
        // The reset reaches here without the start-up's check: same message, lists kept.
        Error(prg, Incomplete_Installation("AIRLN.dat"), "FILE OPEN ERROR ...");
        return false;
    }
    m.Cbo_AIRLN.Clear();
    for (std::size_t i = 1; i < lines->size(); ++i)
        if (!(*lines)[i].empty()) m.Cbo_AIRLN.AddItem((*lines)[i]);

    m.Cbo_ACFT.Clear();
    for (const std::string& name : Scan_Folder(prg, "Aircraft", "*.AIR")) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".AIR") != 0) continue;
        m.Cbo_ACFT.AddItem(name.substr(0, name.size() - 4));
    }
    if (ld.links.Reload_Schedule) ld.links.Reload_Schedule();
    return true;
}

} // namespace planner

// The airport list (Load_APT) and the airline and aircraft-type lists (AIRLN_Load).
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/airport_file.h"
#include "shared/navdb/files.h"
#include "shared/settings/settings_lines.h"

#include <cctype>

namespace planner {

namespace {

// An airline record begins with its three-character code of letters and digits and holds no
// control character; anything else (random bytes, a binary file) would give a company nobody
// can fly for.
bool Airline_Record(const std::string& record) {
    if (record.size() < 3 || shared::settings::Has_Control_Character(record)) return false;
    for (int i = 0; i < 3; ++i)
        if (!std::isalnum(static_cast<unsigned char>(record[i]))) return false;
    return true;
}

} // namespace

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
        std::size_t damaged = 0;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            std::string line = shared::ENCD((*lines)[i], flag);
            if (line.empty()) continue;
            // A line that is no airport record would be listed as an airport nobody can use.
            if (!shared::navdb::is_airport_line(line)) {
                if (damaged == 0) damaged = i + 1;
                continue;
            }
            ld.cboAPT.AddItem(std::move(line));
        }
        if (damaged != 0)
            Warn(prg,
                 "File : " + std::string(file) + ", line " + std::to_string(damaged) +
                     " is damaged : damaged lines are not listed ..  ",
                 "FILE ERROR ..");
        else if (lines->empty() && file == shared::navdb::files::Apt)
            Warn(prg, "File : " + std::string(file) + " holds no airport ..  ", "FILE ERROR ..");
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
    // The header is free text, but text: no control character.
    std::size_t damaged =
        !lines->empty() && shared::settings::Has_Control_Character(lines->front()) ? 1 : 0;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& record = (*lines)[i];
        if (record.empty()) continue;
        if (!Airline_Record(record)) {
            if (damaged == 0) damaged = i + 1;
            continue;
        }
        m.Cbo_AIRLN.AddItem(record);
    }
    // A damaged file is named once; its sound records are listed. A file without any (empty,
    // or a header alone) gives no company to fly for.
    if (damaged == 0 && m.Cbo_AIRLN.ListCount() == 0)
        Warn(prg, "File : Aircraft\\AIRLN.dat holds no airline ..  ", "FILE ERROR ..");
    else if (damaged != 0)
        Warn(prg,
             "File : Aircraft\\AIRLN.dat, line " + std::to_string(damaged) +
                 " is damaged : damaged lines are not listed ..  ",
             "FILE ERROR ..");

    m.Cbo_ACFT.Clear();
    for (const std::string& name : Scan_Folder(prg, "Aircraft", "*.AIR")) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".AIR") != 0) continue;
        m.Cbo_ACFT.AddItem(name.substr(0, name.size() - 4));
    }
    if (ld.links.Reload_Schedule) ld.links.Reload_Schedule();
    return true;
}

} // namespace planner

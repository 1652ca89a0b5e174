// The simulator export utility's segment-file loader over any bytes as a release file, opened
// with "&OPEN FLIGHTPLAN" in a window started afresh for each input. After each load either a whole
// plan stands (its leg lines wide enough for the phase digit, every mark of the plan an index
// into LstFPL or unset) or none at all, the plan's name can stand as a plain file name, and
// nothing is written beside the installation folder. A loaded plan is then written as the
// SquawkBox plan and the PS1.3 route: each writer succeeds, writes its own files only, and the
// route's two files hold whole records, the route file at least its header. It is written as ACS
// GPS programme and EFIS98 plans too, with every option on and off: each file only where it
// belongs; and as the GPS plan of "PROCEED GPS  &PLAN".
// Last it is made an adventure for both targets ("Auto-ATC" on, a fixed sequence of random
// numbers): no crash, and nothing is written but the scripts, the briefings, Flplan\FS2K and
// the program's log.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/fs/files.h"
#include "platform/text/lines.h"
#include "platform/ui/test_host.h"
#include "shared/ps1/ps1_records.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/trim.h"
#include "simexport/adventure/frame/adventure_files.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace {

using namespace simexport;

void check_marks(const MDL_FS& m, int lines) {
    const Fpl_Mark main[] = {kMarkToc,        kMarkTod,     kMarkDepApt,    kMarkDepEnd,
                             kMarkEnrouteEnd, kMarkArrEnd,  kMarkApprStart, kMarkFaf,
                             kMarkLanding,    kMarkMainEnd, kMarkApprEnd};
    const Fpl_Mark alt[] = {kMarkAltEnrouteEnd, kMarkAltArrEnd,  kMarkAltApprStart,
                            kMarkAltFaf,        kMarkAltLanding, kMarkAltEnd};
    for (Fpl_Mark k : main)
        if (m.FPL_Marks[k] < -1 || m.FPL_Marks[k] >= lines)
            fuzz::fail("a mark of the plan lies outside");
    if (m.FPL_Marks[kMarkLanding] < 0 || m.FPL_Marks[kMarkFaf] < 0 ||
        m.FPL_Marks[kMarkApprStart] < 0)
        fuzz::fail("a loaded plan without its approach marks");
    if (m.Alt_Choice == 0) return;
    for (Fpl_Mark k : alt)
        if (m.FPL_Marks[k] < 0 || m.FPL_Marks[k] >= lines)
            fuzz::fail("a mark of the alternate lies outside");
}

// The ACS GPS and EFIS98 writers over the loaded plan, with every combination of their options.
void run_acs_and_efis(Program& p, const platform::fs::Installation& inst) {
    frm_XVK_FS& w = p.main();
    MDL_FS& m = p.fs;
    const int alt_choice = m.Alt_Choice;
    ui::CheckBox* boxes[] = {&w.Chk_Alternate, &w.Chk_GpsProcs, &w.Chk_EfisAlt, &w.Chk_EfisGA};
    for (int bits = 0; bits < 16; ++bits) {
        for (int b = 0; b < 4; ++b)
            boxes[b]->Value((bits >> b) & 1 ? ui::vbChecked : ui::vbUnchecked);
        m.Alt_Choice = alt_choice;
        m.Cur_Sim_Path = m.FS2004_PATH;
        if (!w.Acs_GpsDO()) fuzz::fail("the ACS GPS programme was not written");
        if (!w.Efpu()) fuzz::fail("the EFIS98 plans were not written");
        if (w.Chk_Alternate.Value() == ui::vbChecked && m.Alt_Choice != 2)
            fuzz::fail("Alt_Choice not 2 after an alternate file");
    }
    const auto only = [&](const char* folder, std::initializer_list<std::string> names) {
        for (const auto& e : std::filesystem::directory_iterator(inst.resolve(folder))) {
            const std::string name = e.path().filename().string();
            bool known = false;
            for (const std::string& n : names) known = known || n == name;
            if (!known) fuzz::fail("a writer left a file of another name in its folder");
        }
    };
    only("Sims\\FS9\\ACS-GPS\\Programs", {m.Seg_Name + ".prg"});
    only("Sims\\EFIS\\FlightPlans", {m.Seg_Name + ".efpu", m.Seg_Name + "_ALT.efpu"});
    if (!inst.file_exists("Sims\\FS9\\ACS-GPS\\Programs\\" + m.Seg_Name + ".prg"))
        fuzz::fail("no ACS GPS programme under the plan's name");
}

std::size_t file_count(const platform::fs::Installation& inst, const std::string& folder) {
    return inst.list(folder, "*", platform::fs::Kind::Files).size() +
           inst.list(folder, "*", platform::fs::Kind::Folders).size();
}

// The two add-on writers that need no outside program, on what the load left.
void write_addons(const platform::fs::Installation& inst, frm_XVK_FS& w, MDL_FS& m) {
    if (m.Seg_Name.empty()) return;
    const std::string ps = "Sims\\PS13";
    if (!inst.make_folder(ps + "\\ROUTES")) fuzz::fail("the ROUTES folder cannot be made");
    m.PS_PATH = inst.suite_path(ps);
    if (!w.SQBox_Do()) fuzz::fail("the SquawkBox plan was not written");
    if (!w.PS_Do()) fuzz::fail("the PS1.3 route was not written");
    if (file_count(inst, "Flplan\\SQBOX") != 1 || file_count(inst, ps + "\\ROUTES") != 2)
        fuzz::fail("a writer left another file than its own");
    std::string rou, via;
    if (!inst.read_file(ps + "\\ROUTES\\" + m.Seg_Name + ".ROU", rou) ||
        !inst.read_file(ps + "\\ROUTES\\" + m.Seg_Name + ".VIA", via))
        fuzz::fail("the route files are not under the plan's name");
    if (rou.size() < shared::ps1::kRouteRecordBytes ||
        rou.size() % shared::ps1::kRouteRecordBytes || via.size() % shared::ps1::kViaRecordBytes)
        fuzz::fail("a route file of broken records");
    if (shared::ps1::via_record_count(via) >= shared::ps1::route_record_count(rou))
        fuzz::fail("more airway segments than waypoints");
}

// "PROCEED GPS  &PLAN" on what was loaded: the plan file stands in Flplan\FS2K under its
// plain name, with its thirteen heading lines and then waypoints numbered from 0 without a gap,
// the departure first and the destination last.
void check_gps_plan(Program& p) {
    frm_XVK_FS& w = p.main();
    w.Cmd_FS2K_Pref_Click();
    const std::string name = w.Gps_Plan_Name();
    if (name.find_first_of("\\/:*?\"<>|") != std::string::npos)
        fuzz::fail("the GPS plan's name is no plain file name");
    std::string text;
    if (!p.installation().read_file("Flplan\\FS2K\\" + name + ".PLN", text))
        fuzz::fail("no GPS plan written");
    const std::vector<std::string> lines = platform::text::split_lines(text).lines;
    if (lines.size() < 15 || lines[0] != "[flightplan]" || lines[1] != "AppXVK=True")
        fuzz::fail("the GPS plan's heading lines are not whole");
    for (std::size_t i = 13; i < lines.size(); ++i) {
        const std::string key = "waypoint." + std::to_string(i - 13) + "=";
        if (lines[i].compare(0, key.size(), key) != 0)
            fuzz::fail("the GPS plan's waypoints are not numbered on");
    }
    const std::string dep = std::string(shared::RTrim(w.Lbl_DEPAPT.Caption().substr(0, 4)));
    if (lines[13].compare(11, dep.size() + 4, dep + ", A,") != 0 ||
        lines.back().find(", A, ") == std::string::npos)
        fuzz::fail("the GPS plan does not begin and end at the airports");
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        fuzz::fail("the GPS plan's last line has no CR LF");
}

// Every file below the installation with its size and time, by relative path.
std::set<std::string> Files_Of(const std::filesystem::path& root) {
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto size = it->file_size(ec);
        const auto time = it->last_write_time(ec).time_since_epoch().count();
        out.insert(it->path().lexically_relative(root).generic_string() + "|" +
                   std::to_string(size) + "|" + std::to_string(time));
    }
    return out;
}

bool Adventure_Output(const std::string& entry) {
    for (const char* folder :
         {"Sims/DriveC/", "Sims/APLC32/", "Sims/FS2002/", "Sims/FS2000/", "Flplan/FS2K/"})
        if (entry.rfind(folder, 0) == 0) return true;
    return entry.rfind("xvk_fs_tool.log|", 0) == 0;
}

void Run_Adventures(const fuzz::Scratch& s, Program& p, const ui::TestHost& host) {
    frm_XVK_FS& w = p.main();
    MDL_FS& m = p.fs;
    const std::string sims = s.install().folder() + "/Sims/";
    m.APLC_PATH = sims + "DriveC";
    m.APLC32_PATH = sims + "APLC32";
    m.FS2002_PATH = sims + "FS2002";
    m.FS2000_PATH = sims + "FS2000";
    m.Lib_Encoded = 0;
    w.Chk_Atc.Value(1);
    unsigned n = 1;
    p.random.Replace([n]() mutable {
        n = n * 1103515245u + 12345u;
        return static_cast<double>((n >> 8) & 0xFFFFu) / 65536.0;
    });
    const std::set<std::string> before = Files_Of(s.install().root());
    for (bool fs2k : {true, false}) {
        (fs2k ? w.Opt_FS2k : w.Opt_FS98).Value(true);
        const std::size_t boxes = host.boxes().size();
        const bool written = w.Adv_Sub();
        // A script stands exactly when the run says so; a failed run tells the user.
        if (written != s.install().file_exists(Script_File(m, fs2k)))
            fuzz::fail("the adventure's result and its script disagree");
        if (!written && host.boxes().size() == boxes) fuzz::fail("a failed adventure said nothing");
    }
    for (const std::string& f : Files_Of(s.install().root()))
        if (!before.count(f) && !Adventure_Output(f)) {
            std::fprintf(stderr, "the adventure wrote %s\n", f.c_str());
            fuzz::fail("the adventure wrote outside its folders");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("Sims\\FS9\\FS9.exe", "stand-in");
    s.write("Sims\\FS9\\ACSGPSda.exe", "stand-in");
    inst.make_folder("Sims\\FS9\\ACS-GPS\\Programs");
    s.write("Sims\\EFIS\\EFIS98.exe", "stand-in");
    inst.make_folder("Sims\\EFIS\\FlightPlans");
    // Every key there, as the utility leaves the file: a missing one would read "0".
    std::string ini = "[SYSTEM]\r\n\r\n[USER]\r\n";
    for (const char* k : {"FS98_PATH", "FS2000_PATH", "FS2002_PATH", "FS2004_PATH", "FSX_PATH",
                          "APLC32_PATH", "PS_PATH", "USER_PATH", "USER_PATH_X", "USER_PATH_9"})
        ini += std::string(k) + "=\r\n";
    s.write("XVK_FS.ini", ini + "EFIS_PATH=" + inst.folder() + "/Sims/EFIS\r\n");
    s.write("registry.ini", "[Simulators]\r\nFS2004=" + inst.folder() + "/Sims/FS9\\\r\n");
    s.write("Flplan\\Segment\\FUZZ.RLS", fuzz::as_text(data, size));
    s.copy_source("demo/install/UtLib", "UtLib");
    for (const char* folder : {"Sims\\DriveC\\APLC.exe", "Sims\\APLC32\\APLC32.exe",
                               "Sims\\FS2002\\flights\\fs2kadv\\x", "Sims\\FS2000\\ADV\\OTHER\\x"})
        s.write(folder, "stand-in");
    ui::TestHost host;
    auto program = make_program({inst.root().string(), false, &host, {}});
    program->start();
    Program& p = static_cast<Program&>(*program);
    host.queue_file(inst.suite_path("Flplan\\Segment\\FUZZ.RLS"));
    frm_XVK_FS& w = p.main();
    w.CmdLoad.user_click();
    MDL_FS& m = p.fs;
    const int lines = w.LstFPL.ListCount();
    if (lines == 0) {
        for (int k = 0; k < kMarkCount; ++k)
            if (m.FPL_Marks.at[k] != -1) fuzz::fail("marks left without a plan");
        if (!m.Seg_Name.empty() || w.Lst_BRF.ListCount() != 0)
            fuzz::fail("a plan's rest left behind");
        if (w.Cmd_EXEC.Enabled()) fuzz::fail("&PROCEED enabled without a plan");
    } else {
        check_marks(m, lines);
        for (int i = 0; i < lines; ++i)
            if (w.LstFPL.List(i).size() < static_cast<std::size_t>(shared::calc::Phase.last))
                fuzz::fail("a leg line too short for its phase digit");
        if (m.Seg_Name.find_first_of("\\/:*?\"<>|") != std::string::npos)
            fuzz::fail("the plan's name is no plain file name");
        if (!w.Cmd_FS2K_Pref.Enabled()) fuzz::fail("a loaded plan without its plan button");
        write_addons(inst, w, m);
        if (!m.Seg_Name.empty()) run_acs_and_efis(p, inst);
        check_gps_plan(p);
        Run_Adventures(s, p, host);
    }
    s.check_contained();
    return 0;
}

// The simulator export utility's segment-file loader over any bytes as a release file, opened
// with "&OPEN FLIGHTPLAN" in a window started afresh for each input. After each load either a whole
// plan stands (its leg lines wide enough for the phase digit, every mark of the plan an index
// into LstFPL or unset) or none at all, the plan's name can stand as a plain file name, and
// nothing is written beside the installation folder. A plan that loads is made an adventure for
// both targets ("Auto-ATC" on, a fixed sequence of random numbers): no crash, and nothing is
// written but the scripts, the briefings, Flplan\FS2K and the program's log.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "shared/segment/calc_row_fields.h"
#include "simexport/adventure/adventure_files.h"
#include "simexport/frm_xvk_fs.h"
#include "simexport/program.h"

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
    const MDL_FS& m = p.fs;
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
        Run_Adventures(s, p, host);
    }
    s.check_contained();
    return 0;
}

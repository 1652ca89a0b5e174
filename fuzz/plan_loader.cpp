// The simulator export utility's segment-file loader over any bytes as a release file, opened
// with "&OPEN FLIGHTPLAN" in a window started afresh for each input. After each load either a whole
// plan stands (its leg lines wide enough for the phase digit, every mark of the plan an index
// into LstFPL or unset) or none at all, the plan's name can stand as a plain file name, and
// nothing is written beside the installation folder. A loaded plan is then written as the GPS
// plan of "PROCEED GPS  &PLAN".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/text/lines.h"
#include "platform/ui/test_host.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/trim.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("Sims\\FS9\\FS9.exe", "stand-in");
    s.write("registry.ini", "[Simulators]\r\nFS2004=" + inst.folder() + "/Sims/FS9\\\r\n");
    s.write("Flplan\\Segment\\FUZZ.RLS", fuzz::as_text(data, size));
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
        check_gps_plan(p);
    }
    s.check_contained();
    return 0;
}

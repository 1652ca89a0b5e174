// The simulator export utility's whole start-up over any bytes as UtLib\SUB.lib and as
// XVK_FS.ini (two parts of the input), on a scratch installation with one stand-in simulator
// folder. Lib_Encoded is -1 or 0, the window comes up, nothing is written beside the
// installation folder and only XVK_FS.ini, the log and the plan folder appear in it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("UtLib\\SUB.lib", parts[0]);
    if (parts.size() > 1) s.write("XVK_FS.ini", parts[1]);
    s.write("Sims\\FS9\\FS9.exe", "stand-in");
    s.write("registry.ini", "[Simulators]\r\nFS2004=" + inst.folder() + "/Sims/FS9\\\r\n");

    ui::TestHost host;
    auto program = simexport::make_program({inst.root().string(), false, &host, {}});
    program->start();
    auto& p = static_cast<simexport::Program&>(*program);
    if (p.fs.Lib_Encoded != -1 && p.fs.Lib_Encoded != 0)
        fuzz::fail("Lib_Encoded is neither -1 nor 0");
    if (!p.main().Visible()) fuzz::fail("the window did not come up");
    auto names = inst.list("", "*", platform::fs::Kind::Files);
    for (const std::string& f : inst.list("", "*", platform::fs::Kind::Folders)) names.push_back(f);
    for (const std::string& name : names) {
        if (name == "UtLib" || name == "Sims" || name == "registry.ini" || name == "XVK.INI" ||
            name == "XVK_FS.ini" || name == "xvk_fs_tool.log" || name == "Flplan")
            continue;
        std::fprintf(stderr, "%s\n", name.c_str());
        fuzz::fail("start-up wrote a file it does not own");
    }
    s.check_contained();
    return 0;
}

// The first-run set-up over any bytes as the set-up file XVK.CFG and as the plotter's control
// file template (two parts of the input), on a scratch installation. Nothing may be written
// outside it, the program files stay as they were, XVK.CFG goes only after a whole success
// (the named cycle's files in NAVDB and Active_Cycle written), and every line of a written
// control file ends with CR LF.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "shared/settings/ini_items.h"

namespace {

void check_control_file(const platform::fs::Installation& inst) {
    std::string bytes;
    if (!inst.file_exists("ORTELIA\\ortelia.ctl")) return;
    if (!inst.read_file("ORTELIA\\ortelia.ctl", bytes)) fuzz::fail("ortelia.ctl cannot be read");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool cr_lf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (bytes[i] == '\r' && !cr_lf) fuzz::fail("ortelia.ctl: a CR without its LF");
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            fuzz::fail("ortelia.ctl: a bare LF");
    }
    if (!bytes.empty() && bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        fuzz::fail("ortelia.ctl: the last line has no CR LF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("XVK_NAVIND", "program file");
    s.write("XVK.CFG", parts[0]);
    if (parts.size() > 1) s.write("ORTELIA\\ORTELIA_XVK.ct0", parts[1]);

    ui::TestHost host;
    auto program = datasetup::make_program({inst.root().string(), false, &host, {}});
    program->start();

    std::string bytes;
    if (!inst.read_file("XVK_NAVIND", bytes) || bytes != "program file")
        fuzz::fail("the program file XVK_NAVIND changed");
    if (!inst.file_exists("XVK.CFG")) {
        if (!program->finished()) fuzz::fail("XVK.CFG deleted, but the set-up did not end");
        // The cycle's own Cycle.inf may name another id once copied: the folder is what
        // Active_Cycle names.
        const std::string name =
            shared::settings::GET_INI_ITEM(inst, "NAVDB\\navcycle.ini", "NAVDATA", "Active_Cycle");
        if (name.rfind("xvk", 0) != 0 || !platform::fs::is_plain_name(name) ||
            !inst.folder_exists("NAVDB\\" + name))
            fuzz::fail("XVK.CFG deleted, but Active_Cycle names no cycle folder");
        for (const std::string& file : inst.list("NAVDB\\" + name)) {
            std::string ours, theirs;
            if (!inst.read_file("NAVDB\\" + name + "\\" + file, theirs) ||
                !inst.read_file("NAVDB\\" + file, ours) || ours != theirs)
                fuzz::fail("XVK.CFG deleted, but a file of the cycle is not in NAVDB");
        }
    } else if (program->finished()) {
        fuzz::fail("the set-up ended and kept XVK.CFG");
    }
    check_control_file(inst);
    s.check_contained();
    return 0;
}

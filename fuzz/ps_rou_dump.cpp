// The PS1.3 route dump over any bytes as a route file and its airway file (two parts of the
// input), laid in a PS1 folder whose name holds a ".", handed to the dump as F12 hands it. The
// dump writes TESTPS.TXT and nothing else, the listing is the one the bytes give, never longer
// than their whole records, and nothing is written beside the installation folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/fs/files.h"
#include "platform/ui/test_host.h"
#include "shared/ps1/ps1_records.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/plan/ps_rou_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    // One program for the process: the dump keeps nothing between runs.
    static ui::TestHost host;
    static std::unique_ptr<ui::Program> program = [&] {
        auto p = simexport::make_program({inst.root().string(), false, &host, {}});
        p->start();
        return p;
    }();
    auto& window = static_cast<simexport::Program&>(*program).main();

    s.write("PS1.3\\ROUTES\\FUZZ.ROU", parts[0]);
    const bool has_via = parts.size() > 1;
    if (has_via) s.write("PS1.3\\ROUTES\\FUZZ.VIA", parts[1]);
    if (!window.PS_RouDump(inst.suite_path("PS1.3\\ROUTES\\FUZZ.ROU")))
        fuzz::fail("the dump of an existing route file wrote no TESTPS.TXT");

    std::string dump;
    if (!inst.read_file("TESTPS.TXT", dump)) fuzz::fail("TESTPS.TXT cannot be read");
    const auto lines = simexport::Rou_Dump_Lines(
        parts[0], has_via ? std::optional<std::string_view>(parts[1]) : std::nullopt);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    if (dump != expected) fuzz::fail("TESTPS.TXT is not the listing of the files laid out");
    const std::size_t records = shared::ps1::route_record_count(parts[0]) +
                                (has_via ? shared::ps1::via_record_count(parts[1]) : 0);
    if (lines.size() > records) fuzz::fail("more lines than whole records");
    for (const std::string& name : inst.list("", "*", platform::fs::Kind::Files))
        if (name != "TESTPS.TXT" && name != "XVK.INI" && name != "XVK_FS.ini" &&
            name != "xvk_fs_tool.log")
            fuzz::fail("the dump wrote a file it does not own");
    s.check_contained();
    return 0;
}

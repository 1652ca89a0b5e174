// Cycle activation with any bytes as the direct-segment files dct\dctnav.dat and
// dct\dctawy.dat (two parts of the input): the set-up tool activates a cycle on a scratch
// installation. nav.dat and awy.dat must stay whole-record files, the cycle folder's records
// first, and nothing may be written outside the installation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"

namespace {

std::string records(char c, int count, int width) {
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string(static_cast<std::size_t>(width), c) + "\r\n";
    return s;
}

void check_records(const platform::fs::Installation& inst, const char* file,
                   const std::string& head, std::size_t width) {
    std::string bytes;
    if (!inst.read_file(file, bytes) || bytes.compare(0, head.size(), head) != 0 ||
        bytes.size() % (width + 2) != 0) {
        std::fprintf(stderr, "%s is no longer a file of whole records\n", file);
        std::abort();
    }
    for (std::size_t at = width; at < bytes.size(); at += width + 2)
        if (bytes.compare(at, 2, "\r\n") != 0) {
            std::fprintf(stderr, "%s: a record without its line end\n", file);
            std::abort();
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    const std::string nav = records('N', 2, 160), awy = records('W', 2, 190);
    s.write("NAVDB\\navcycle.ini", "[NAVDATA]\r\nActive_Cycle=xvk200303\r\n");
    s.write("NAVDB\\xvk200303\\nav.dat", records('n', 1, 160));
    s.write("NAVDB\\xvk200304\\nav.dat", nav);
    s.write("NAVDB\\xvk200304\\awy.dat", awy);
    s.write("dct\\dctnav.dat", parts[0]);
    if (parts.size() > 1) s.write("dct\\dctawy.dat", parts[1]);

    ui::TestHost host;
    auto program = datasetup::make_program({inst.root().string(), false, &host, {}});
    auto& f = static_cast<datasetup::Program&>(*program).frm_dataset();
    program->start();
    f.Lst_Cycles.ListIndex(1);
    f.Cmd_Activate_Click();
    check_records(inst, "NAVDB\\nav.dat", nav, 160);
    check_records(inst, "NAVDB\\awy.dat", awy, 190);
    s.check_contained();
    return 0;
}

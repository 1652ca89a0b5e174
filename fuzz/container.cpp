// Export/import containers (".XVX", the set-up file XVK.CFG, the aircraft editor's export
// files): any bytes unpacked by the set-up tool's Import_File on a scratch installation.
// Nothing may be written outside the installation, the program files must stay as they were,
// and a container that the check refuses must leave the installation untouched.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "shared/container/container_reader.h"

namespace {

std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::string data;
        if (it->is_regular_file()) platform::fs::read_file(it->path(), data);
        files[it->path().string()] = data;
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("XVK2003", "program file");
    s.write("ORTELIA\\ortelia", "program file");
    s.write("registry.ini", "[Folders]\r\n");
    s.write("Flplan\\Company\\Schedule.sdl", "old\r\n");
    const auto container = s.write("Service\\IN.XVX", fuzz::as_text(data, size));
    const bool refused = !shared::container::check_container(inst, container).empty();
    const auto before = snapshot(inst.root());

    ui::TestHost host;
    auto program = datasetup::make_program({inst.root().string(), false, &host, {}});
    auto& p = static_cast<datasetup::Program&>(*program);
    program->start();
    host.queue_answer(ui::vbNo); // keep the container
    int result = -1;
    p.frm_dataset().Import_File(result, inst.folder() + "\\Service\\IN.XVX");
    if (result != 0 && result != 1) std::abort();
    if (refused && result != 1) std::abort();

    std::string bytes;
    for (const char* f : {"XVK2003", "ORTELIA\\ortelia"})
        if (!inst.read_file(f, bytes) || bytes != "program file") {
            std::fprintf(stderr, "program file %s changed\n", f);
            std::abort();
        }
    if (refused) {
        // Only the start-up's own settings file may have appeared.
        auto after = snapshot(inst.root());
        for (auto it = after.begin(); it != after.end();)
            it = before.count(it->first) ? std::next(it) : after.erase(it);
        if (after != before) {
            std::fprintf(stderr, "a refused container changed the installation\n");
            std::abort();
        }
    }
    s.check_contained();
    return 0;
}

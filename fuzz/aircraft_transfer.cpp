// The aircraft editor's IMPORT Aircraft and EXPORT Aircraft commands, as a user runs them: the
// input's first part is an aircraft export file Aircraft\IN.XVX that IMPORT unpacks, its second
// part a file of the demo aircraft's folder that EXPORT then packs. IMPORT ends in one of its two
// boxes; one that refused changed nothing, and one that completed changed nothing but the one
// aircraft the file carries. No program file changes, and nothing is written outside the
// scratch folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"

namespace {

namespace fsys = std::filesystem;

constexpr const char* kTransferId = "A320-DEM-TVA";

// Every file (not folder) under the installation with its bytes, by the path below it.
std::map<std::string, std::string> TransferTree(const fsys::path& root) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fsys::recursive_directory_iterator(root, ec);
         it != fsys::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string data;
        platform::fs::read_file(it->path(), data);
        files[fsys::relative(it->path(), root).string()] = data;
    }
    return files;
}

std::string UpperName(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// Runs a command of the File menu with `name` chosen in its dialog; the text of its last box.
std::string RunWithChoice(aircraft_editor::Program& p, ui::TestHost& host, ui::Menu& menu,
                          const std::string& name) {
    host.queue_modal([&p, name](ui::Form&) {
        aircraft_editor::Frm_New& d = p.frm_new();
        for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i)
            if (d.Lst_ACFT.List(i) == name) d.Lst_ACFT.user_choose(i);
        d.Cmd_OK.user_click();
    });
    host.clear_boxes();
    menu.user_click();
    return host.boxes().empty() ? std::string() : host.boxes().back().text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.copy_source("demo/aircraft/ACFTED.CFG", "Aircraft\\ACFTED.CFG");
    s.copy_source("demo/aircraft/A320-DEM-TVA.AIR", "Aircraft\\A320-DEM-TVA.AIR");
    s.copy_source("demo/aircraft/A320-DEM-TVA", "Aircraft\\A320-DEM-TVA");
    s.write("XVK_ACED", "program file");
    s.write("XVK_FS.ini", "[USER]\r\n");
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    s.write("Aircraft\\IN.XVX", parts[0]);
    if (parts.size() > 1) s.write("Aircraft\\A320-DEM-TVA\\FUZZ.TXT", parts[1]);
    const auto before = TransferTree(inst.root());

    ui::TestHost host;
    ui::ProgramOptions o;
    o.install_dir = inst.root().string();
    o.host = &host;
    auto program = aircraft_editor::make_program(o);
    program->start();
    auto& p = static_cast<aircraft_editor::Program&>(*program);
    const std::string said = RunWithChoice(p, host, p.frm_acfted().mnu_ACFTImp, "IN");
    const auto after = TransferTree(inst.root());
    if (said.rfind("Import Error! Please remove incomplete Aircraft..!  ", 0) == 0) {
        if (after != before) fuzz::fail("a refused import changed the installation");
    } else if (said == "File import completed!   ") {
        // Only the files of one aircraft, Aircraft\<ID>.AIR and Aircraft\<ID>\..., changed.
        std::string id;
        for (const auto& [path, bytes] : after) {
            const auto it = before.find(path);
            if (it != before.end() && it->second == bytes) continue;
            if (path.rfind("Aircraft/", 0) != 0) fuzz::fail("an import wrote outside Aircraft");
            const std::string rest = path.substr(9);
            const auto end = rest.find('/');
            std::string name = rest.substr(0, end);
            if (end == std::string::npos) {
                if (name.size() < 4 || UpperName(name.substr(name.size() - 4)) != ".AIR")
                    fuzz::fail("an import wrote a file of Aircraft that is no aircraft file");
                name.resize(name.size() - 4);
            }
            if (!id.empty() && UpperName(name) != id) fuzz::fail("an import wrote two aircraft");
            id = UpperName(name);
        }
        for (const auto& [path, bytes] : before)
            if (!after.count(path)) fuzz::fail("an import removed a file");
    } else {
        fuzz::fail("IMPORT ended without its box");
    }
    const std::string exported = RunWithChoice(p, host, p.frm_acfted().mnu_AcftEXP, kTransferId);
    if (exported.rfind("Export Error! File ", 0) != 0 &&
        exported != "File \\Aircraft\\" + std::string(kTransferId) + ".XVX export completed!   ")
        fuzz::fail("EXPORT ended without its box");
    if (TransferTree(inst.root()).at("XVK_ACED") != "program file")
        fuzz::fail("a program file changed");
    s.check_contained();
    return 0;
}

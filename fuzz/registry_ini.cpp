// registry.ini of any bytes, read as every program reads it at start-up: each value the suite
// asks for, by its accessor and by its registry name through Get_REGPATH. Every value is one
// line of text (no line end), the drive-C: folder is absent or absolute, and the
// time-zone bias lies within a day; nothing is written outside the scratch folder.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/registry/registry.h"
#include "shared/settings/registry_path.h"

namespace {

using platform::registry::Root;

void CheckLine(const std::string& value, const char* what) {
    if (value.find_first_of("\r\n") != std::string::npos) fuzz::fail(what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write("registry.ini", fuzz::as_text(data, size));
    const auto registry = platform::registry::Registry::for_installation(inst);
    CheckLine(registry.browser_command(), "browser command");
    CheckLine(registry.documents_folder(), "documents folder");
    CheckLine(registry.system_info_tool(), "system information tool");
    const platform::fs::Path drive_c = registry.drive_c_folder();
    if (!drive_c.empty() && !drive_c.is_absolute()) fuzz::fail("a relative drive-C: folder");
    const std::optional<std::int32_t> bias = registry.time_zone_bias_minutes();
    if (bias && std::abs(*bias) > 24 * 60) fuzz::fail("a bias beyond a day");
    using Sim = platform::registry::Simulator;
    for (Sim sim : {Sim::FS98, Sim::FS2000, Sim::FS2002, Sim::FS2004, Sim::FSX})
        CheckLine(registry.simulator_folder(sim), "simulator folder");
    // The names the programs ask for at start-up.
    const char* sims = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\";
    const struct {
        Root root;
        std::string key;
        const char* value;
    } asked[] = {
        {Root::LocalMachine, std::string(sims) + "6.1", "Path"},
        {Root::LocalMachine, std::string(sims) + "7.0", "Path"},
        {Root::LocalMachine, std::string(sims) + "8.0", "EXE Path"},
        {Root::LocalMachine, std::string(sims) + "9.0", "EXE Path"},
        {Root::LocalMachine, std::string(sims) + "10.0", "SetupPath"},
        {Root::ClassesRoot, "htmlfile\\shell\\open\\command", ""},
        {Root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
         "Personal"},
    };
    for (const auto& a : asked)
        CheckLine(shared::settings::Get_REGPATH(registry, a.root, a.key, a.value), a.key.c_str());
    registry.read_number(Root::LocalMachine,
                         "System\\CurrentControlSet\\Control\\TimeZoneInformation",
                         "ActiveTimeBias");
    s.check_contained();
    return 0;
}

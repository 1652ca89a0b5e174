/*
 * Looks a program file up in the installation under its given name, then without its .exe ending,
 * and starts what it finds.
 */
#include "shared/windows/suite_programs.h"

#include "platform/fs/paths.h"
#include "platform/ui/host.h"

namespace shared {
namespace {

// Only all-lower and all-upper endings match, so "A.Exe" does not. The size test keeps a bare
// ".exe" from being cut to an empty name.
bool Has_Exe_Suffix(std::string_view name) {
    return name.size() > 4 && (name.ends_with(".exe") || name.ends_with(".EXE"));
}

} // namespace

bool Suite_Exists(const platform::fs::Installation& inst, std::string_view program_file) {
    const std::string name(program_file);
    if (inst.file_exists(name)) return true;
    return Has_Exe_Suffix(name) && inst.file_exists(name.substr(0, name.size() - 4));
}

std::string Suite_Path(const platform::fs::Installation& inst, std::string_view program_file) {
    std::string name(program_file);
    // The full name wins when both files exist; the next test covers the cut name as well.
    if (!inst.file_exists(name) && Has_Exe_Suffix(name)) name.resize(name.size() - 4);
    if (!inst.file_exists(name)) return {};
    return inst.suite_path(name);
}

bool Start_Suite(ui::Host& host, const platform::fs::Installation& inst,
                 std::string_view program_file) {
    const std::string path = Suite_Path(inst, program_file);
    return !path.empty() && host.start_program(path, ui::vbNormalFocus);
}

} // namespace shared

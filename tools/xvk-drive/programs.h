// The program files xvk-drive can run, and the factories of their program libraries.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/program.h"

namespace xvkdrive {

using Factory = std::unique_ptr<ui::Program> (*)(const ui::ProgramOptions&);

struct ProgramEntry {
    std::string_view name; // the program file's name without ".exe"
    Factory factory;       // nullptr while the program's library has none
    bool small_screen;     // the 800x600 build
};

const std::vector<ProgramEntry>& programs();

} // namespace xvkdrive

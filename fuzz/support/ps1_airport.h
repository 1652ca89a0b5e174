// The PS1 set-up the procedure and route targets share: a control file naming one PS1 folder
// for both versions, and the airport record of EGLL the fuzzed files are flown from.
#pragma once

#include <string>
#include <string_view>

#include "plotter/context.h"
#include "plotter/data/dat_bytes.h"

namespace fuzz {

struct Ps1Store : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override {
        return key == "PS13Dir" || key == "PS12Dir" ? "PS13\\" : "";
    }
};

// EGLL with runway 27 (true 270), elevation 83, 10,000 ft.
inline std::string ps1_egll_record() {
    std::string r;
    r += static_cast<char>(51);
    r += plotter::Le16Bytes(280) + plotter::Le16Bytes(0) + plotter::Le16Bytes(-277) +
         std::string(7, '\0') + "EGLL" + std::string(5, '\0');
    r += std::string(3, '\0') + plotter::Le16Bytes(270) + plotter::Le16Bytes(83) +
         plotter::Le16Bytes(10000) + std::string(18, '\0');
    return r;
}

} // namespace fuzz

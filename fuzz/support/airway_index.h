// The airway indexes of a scratch installation (RTI.dat and the airway-point index), built with
// the index builder's own steps over whatever awy.dat the input wrote.
#pragma once

#include <string>

#include "navindex/create_indices.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"

namespace fuzz {

inline void Index_Airways(const platform::fs::Installation& inst) {
    platform::request::IndexHandler handler(inst);
    navindex::IndexBuild build(inst, handler, [](const std::string&) {});
    build.awy_step();
    build.rti_step();
}

} // namespace fuzz

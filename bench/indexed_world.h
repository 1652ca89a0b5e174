// A synthetic world-scale navigation database in a fresh temporary folder, indexed with the index
// builder's own code, for the benchmarks that need a whole world to walk.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "navindex/create_indices.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/synthetic.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"

namespace bench_world {

// An installation folder, named from the stem, whose NAVDB holds `lines`, indexed; the caller
// removes it.
inline std::filesystem::path Make_Indexed_Navdb(const std::string& stem,
                                                const navindex::gen::NavdbLines& lines) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) std::abort();
    const std::filesystem::path root = tmpl;
    std::string error;
    if (!navindex::gen::write_navdb((root / "NAVDB").string(), lines, false, error)) std::abort();
    const platform::fs::Installation inst(root);
    platform::request::IndexHandler handler(inst);
    navindex::IndexBuild(inst, handler, {}).Create_Indices();
    return root;
}

// The installation folder of the synthetic world, named from the stem; the caller removes it.
inline std::filesystem::path Make_Indexed_World(const std::string& stem) {
    return Make_Indexed_Navdb(stem, navindex::gen::synthetic_world(navindex::gen::WorldSize{}));
}

} // namespace bench_world

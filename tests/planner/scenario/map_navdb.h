// A navigation database for the report map: NAVDB\nav.dat written from waypoint lines and
// NAVDB\map.ind built from it by the index builder's insert loop, in a program's index handler.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/request/index_handler.h"
#include "shared/navdb/files.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"

namespace map_test {

// False when a file could not be written or the index not closed.
inline bool Write_Map_Navdb(platform::request::IndexHandler& h, const std::filesystem::path& root,
                            const std::vector<std::string>& records) {
    std::filesystem::create_directories(root / "NAVDB");
    shared::navdb::RecordWriter w(shared::navdb::NavRecord::Width, false);
    for (const auto& r : records) w.add(r);
    if (!w.write(platform::fs::Place::in_own_folder(root / "NAVDB" / "nav.dat"))) return false;
    shared::navdb::open_empty_index(h, 2, shared::navdb::files::MapInd);
    shared::navdb::RecordFile nav;
    if (!nav.open(root / "NAVDB" / "nav.dat", 162, false)) return false;
    shared::navdb::insert_nav_keys(h, nav, {-1, -1, 2, -1});
    return h.close(2) >= 0;
}

} // namespace map_test

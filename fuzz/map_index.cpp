// The map index NAVDB\map.ind as the route builder's map walks it to draw the navaids and
// waypoints of an area: built for a small nav.dat, then damaged by the input and walked for one
// area and for all. An input starting with "W" is the whole index; any other input is a list of
// edits (two bytes of offset, one byte of value) made to the index built. Every record visited
// is one of nav.dat's, and nothing is written outside the installation.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/scratch.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/files.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"
#include "shared/navdb/user_records.h"
#include "shared/text/columns.h"

namespace {

namespace navdb = shared::navdb;

// Waypoints of three areas, in no order of the index.
void Write_Nav(const fuzz::Scratch& s) {
    navdb::RecordWriter w(navdb::NavRecord::Width, false);
    const char* areas[] = {"NAM", "EUR", "ASI"};
    for (int i = 0; i < 24; ++i) {
        std::string r = navdb::user_waypoint_template().text();
        const std::string ident = "WP" + std::to_string(10 + i);
        shared::Put_Cols(r, 8, 12, ident);
        shared::Put_Cols(r, 50, 71,
                         "0" + std::to_string(4000000 + i * 100000) + "-" +
                             std::to_string(10000000 + i * 100000) + "00000");
        shared::Put_Cols(r, 72, 81, "XA W " + ident);
        shared::Put_Cols(r, 112, 114, areas[i % 3]);
        w.add(r);
    }
    s.write(navdb::files::Nav, w.data());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    Write_Nav(s);
    navdb::RecordFile nav;
    if (!nav.open(inst.resolve(navdb::files::Nav), navdb::NavRecord::Length, false)) std::abort();
    {
        platform::request::IndexHandler h(inst);
        navdb::open_empty_index(h, 0, navdb::files::MapInd);
        navdb::insert_nav_keys(h, nav, navdb::NavIndexSlots{-1, -1, 0, -1});
        h.close(0);
    }
    const std::string_view input = fuzz::as_text(data, size);
    std::string index;
    if (!platform::fs::read_file(inst.resolve(navdb::files::MapInd), index)) std::abort();
    if (!input.empty() && input[0] == 'W') {
        index = std::string(input.substr(1));
    } else {
        for (std::size_t i = 0; i + 3 <= input.size() && !index.empty(); i += 3) {
            const std::size_t at = (static_cast<unsigned char>(input[i]) << 8 |
                                    static_cast<unsigned char>(input[i + 1])) %
                                   index.size();
            index[at] = input[i + 2];
        }
    }
    s.write(navdb::files::MapInd, index);

    platform::request::IndexHandler h(inst);
    for (const char* area : {"EUR", "ALL", "XYZ", ""}) {
        navdb::walk_area_map(h, area, nav, [&](const navdb::Hit& hit) {
            if (hit.recno < 1 || hit.recno > nav.count()) std::abort();
        });
    }
    h.close_all();
    s.check_contained();
    return 0;
}

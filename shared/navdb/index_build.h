// The insert loops of the index builds, shared by the index builder (main indexes) and the
// user-data editor (user indexes of UNAV.DAT, UAWY.DAT and URTI.DAT), which build their
// indexes in the same forms. Slots must be open (and emptied) by the caller.
#pragma once

#include "platform/request/index_handler.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"

#include <functional>
#include <string>
#include <string_view>

namespace shared::navdb {

// Opens an index in a slot and starts it empty (operations 1 and 11).
void open_empty_index(platform::request::IndexHandler& h, int slot, std::string_view path);

// Slots of the nav-record indexes; -1 leaves an index out (the user indexes have no nat.ind).
struct NavIndexSlots {
    int nav = 0; // nav.ind / unav.ind
    int wpt = 1; // wpt.ind / uwpt.ind
    int map = 2; // map.ind / umap.ind
    int nat = 3; // nat.ind, for the records that pass the organised-track filter
};

// Inserts the keys of every record of a nav-record file, with its record number.
void insert_nav_keys(platform::request::IndexHandler& h, const RecordFile& nav,
                     const NavIndexSlots& slots = {});

// Run-indexed builds: the key of each record's insert form is compared, exactly, with the one
// inserted last (50 blanks at the start), and inserted only when it differs, so each run of
// equal keys gets one entry pointing at its first record.
class RunKeys {
public:
    RunKeys(platform::request::IndexHandler& h, int slot) : h_(h), slot_(slot) {}
    void add(const std::string& key, std::int32_t recno);

private:
    platform::request::IndexHandler& h_;
    int slot_;
    std::string previous_ = std::string(50, ' ');
};

// fir.ind and def.ind: one entry per run of equal idents or airports.
void insert_fir_keys(platform::request::IndexHandler& h, int slot, const RecordFile& fir);
void insert_def_keys(platform::request::IndexHandler& h, int slot, const RecordFile& def);

// awy.ind / uawy.ind: one entry per run of equal descriptors; each record's RTI line goes to
// `rti` (plain, from the transformed record).
void insert_airway_keys(platform::request::IndexHandler& h, int slot, const RecordFile& awy,
                        RecordWriter& rti);

// awpt.ind / uawpt.ind: every RTI record whole, line end included, as its key.
void insert_rti_keys(platform::request::IndexHandler& h, int slot, const RecordFile& rti);

} // namespace shared::navdb

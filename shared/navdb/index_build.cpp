/*
 * Scans record files from their first record and inserts each record's key, in insert form, with
 * its record number. Point and RTI records insert a key each, while FIR, procedure and airway
 * records pass through RunKeys, which drops a key equal to the one before it. The scan callbacks
 * return true throughout, so a scan stops only at the end of the file or at a failed read.
 */
#include "shared/navdb/index_build.h"

#include "shared/navdb/keys.h"
#include "shared/navdb/records.h"

namespace shared::navdb {

using platform::request::IndexHandler;

void open_empty_index(IndexHandler& h, int slot, std::string_view path) {
    h.open(slot, path);
    h.empty(slot);
}

void insert_nav_keys(IndexHandler& h, const RecordFile& nav, const NavIndexSlots& slots) {
    nav.scan([&](std::int64_t n, std::string& text) {
        // Moving the text out is allowed because the scan refills its buffer before the next call.
        const NavRecord rec(std::move(text));
        const auto recno = static_cast<std::int32_t>(n);
        if (slots.nav >= 0) h.insert(slots.nav, insert_form(nav_key(rec)), recno);
        if (slots.wpt >= 0) h.insert(slots.wpt, insert_form(wpt_key(rec)), recno);
        if (slots.map >= 0) h.insert(slots.map, insert_form(map_key(rec)), recno);
        // The slot is tested first, so the filter is not run for an index left out.
        if (slots.nat >= 0 && passes_track_filter(rec))
            h.insert(slots.nat, insert_form(nat_key(rec)), recno);
        return true;
    });
}

// Only the key inserted last is compared, so equal keys must be neighbours to share an entry: keys
// A, A, B, A in records 1 to 4 give entries at 1, 3 and 4.
void RunKeys::add(const std::string& key, std::int32_t recno) {
    std::string text = insert_form(key);
    if (text == previous_) return;
    h_.insert(slot_, text, recno);
    previous_ = std::move(text);
}

void insert_fir_keys(IndexHandler& h, int slot, const RecordFile& fir) {
    RunKeys runs(h, slot);
    fir.scan([&](std::int64_t n, std::string& text) {
        runs.add(fir_key(FirRecord(std::move(text))), static_cast<std::int32_t>(n));
        return true;
    });
}

void insert_def_keys(IndexHandler& h, int slot, const RecordFile& def) {
    RunKeys runs(h, slot);
    def.scan([&](std::int64_t n, std::string& text) {
        runs.add(def_key(ProcedureRecord(std::move(text))), static_cast<std::int32_t>(n));
        return true;
    });
}

void insert_airway_keys(IndexHandler& h, int slot, const RecordFile& awy, RecordWriter& rti) {
    RunKeys runs(h, slot);
    awy.scan([&](std::int64_t n, std::string& text) {
        const AirwayRecord rec(std::move(text));
        runs.add(awy_key(rec), static_cast<std::int32_t>(n));
        // Outside the run check, so `rti` also gets a line for records whose key was dropped.
        rti.add(rti_of(rec).text());
        return true;
    });
}

void insert_rti_keys(IndexHandler& h, int slot, const RecordFile& rti) {
    rti.scan([&](std::int64_t n, std::string& text) {
        h.insert(slot, insert_form(awpt_key(RtiRecord(std::move(text)))),
                 static_cast<std::int32_t>(n));
        return true;
    });
}

} // namespace shared::navdb

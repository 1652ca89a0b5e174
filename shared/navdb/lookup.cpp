/*
 * Finds records in two steps: an index gives record numbers, then a RecordFile gives the text.
 * Range lookups walk neighbouring index entries by key prefix. Run lookups take one record number
 * from the index and read on through the record file itself, which works because the builder
 * indexes only the first record of a run. Each function that opens a slot also closes it before it
 * returns, and the find functions here all work in slot 0.
 */
#include "shared/navdb/lookup.h"

#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/records.h"

namespace shared::navdb {

using platform::request::IndexHandler;

std::vector<Hit> range_lookup(IndexHandler& h, int slot, std::string_view index_path,
                              std::string search, std::size_t prefix, const RecordFile& records) {
    std::vector<Hit> hits;
    h.open(slot, index_path);
    // Copied before `search` is moved away, because the buffer then receives each key found and no
    // longer holds the text searched for.
    const std::string wanted = get(search, Field{1, static_cast<int>(prefix)});
    std::string buffer = std::move(search);
    std::int32_t recno = 0;
    for (auto r = h.first_not_below(slot, buffer, recno); r >= 0; r = h.next(slot, buffer, recno)) {
        const std::string_view key = key_text(buffer);
        // The first key not below the search may already lie past the prefix: a search for ABC
        // that lands on ABD gives no hits.
        if (key.size() < prefix || key.substr(0, prefix) != wanted) break;
        Hit hit{recno, {}};
        if (!records.read(recno, hit.record)) break;
        hits.push_back(std::move(hit));
    }
    h.close(slot);
    return hits;
}

// The result rests on the record number alone: it is preset to 0, so a lookup that sets nothing
// reads as no run.
std::int32_t run_start(IndexHandler& h, int slot, std::string_view index_path,
                       const std::string& lookup_text) {
    h.open(slot, index_path);
    std::int32_t recno = 0;
    h.lookup_record(slot, lookup_text, recno);
    h.close(slot);
    return recno > 0 ? recno : 0;
}

// Reads consecutive records without the index, so a run must lie unbroken in the file. A start
// below 1, as run_start gives for no run, yields an empty list.
std::vector<Hit> read_run(const RecordFile& records, std::int32_t start, Field run_field,
                          std::string_view key,
                          const std::function<bool(const std::string&)>& accept) {
    std::vector<Hit> hits;
    if (start < 1) return hits;
    const std::string wanted = get(key, Field{1, run_field.width});
    for (std::int32_t n = start; n <= records.count(); ++n) {
        Hit hit{n, {}};
        if (!records.read(n, hit.record)) break;
        if (get(hit.record, run_field) != wanted) break;
        // A refused record ends the run and is not skipped, so accepted records after it are not
        // reached.
        if (accept && !accept(hit.record)) break;
        hits.push_back(std::move(hit));
    }
    return hits;
}

std::int32_t exact_lookup(IndexHandler& h, int slot, std::string_view index_path,
                          const std::string& lookup_text) {
    h.open(slot, index_path);
    std::int32_t recno = 0;
    const auto r = h.lookup(slot, lookup_text, recno);
    h.close(slot);
    return r >= 0 && recno > 0 ? recno : 0;
}

// The ident is matched with its padding: ABC is compared as ABC and two blanks, so it does not
// find ABCDE.
std::vector<Hit> find_waypoints(IndexHandler& h, std::string_view index_path,
                                std::string_view ident, const RecordFile& nav) {
    return range_lookup(h, 0, index_path, ident_search_field(ident), 5, nav);
}

std::vector<Hit> find_area_points(IndexHandler& h, std::string_view area, const RecordFile& nav) {
    return range_lookup(h, 0, files::MapInd, lookup_form(get(area, Field{1, 3}), 40), 3, nav);
}

// Gathers numbers only and reads no records. Numbers outside 1 to `records` end the walk before
// they are stored, so each one returned can be read from a file of that size.
std::vector<std::int32_t> area_map_numbers(IndexHandler& h, std::string_view area,
                                           std::int64_t records) {
    const std::string wanted = get(area, Field{1, 3});
    const bool all = wanted == "ALL";
    std::vector<std::int32_t> numbers;
    h.open(0, files::MapInd);
    std::string buffer = lookup_form(all ? std::string_view() : std::string_view(wanted), 40);
    std::int32_t recno = 0;
    for (auto r = h.first_not_below(0, buffer, recno); r >= 0; r = h.next(0, buffer, recno)) {
        if (recno < 1 || recno > records) break;
        // Stored before the area is compared, so the entry that ends the walk is kept: for CAN,
        // entries CAN, CAN, EUR give three numbers. An area without entries can thus still give
        // one number, of another area.
        numbers.push_back(recno);
        if (all) continue;
        // The key's first three characters against the area's, blank-padded as a field is.
        const std::string_view key = key_text(buffer);
        bool same = true;
        for (std::size_t i = 0; i < wanted.size() && same; ++i)
            same = (i < key.size() ? key[i] : ' ') == wanted[i];
        if (!same) break;
    }
    h.close(0);
    return numbers;
}

// The slot is closed again before the first visit, so `visit` may use it. One Hit is reused for
// all visits, so a visitor that keeps a record must copy it.
void walk_area_map(IndexHandler& h, std::string_view area, const RecordFile& nav,
                   const std::function<void(const Hit&)>& visit) {
    // The index first, then the records it names, so that a long walk reads nav.dat in one
    // pass instead of one read a record.
    Hit hit;
    for (const std::int32_t n : area_map_numbers(h, area, nav.count())) {
        if (!nav.read(n, hit.record)) return;
        hit.recno = n;
        visit(hit);
    }
}

// The index key is the whole RTI record, so its first 10 characters select every record of the
// waypoint.
std::vector<Hit> find_airway_points(IndexHandler& h, std::string_view index_path,
                                    std::string_view waypoint_key, const RecordFile& rti) {
    return range_lookup(h, 0, index_path, lookup_form(get(waypoint_key, Field{1, 10}), 50), 10,
                        rti);
}

std::vector<Hit> find_procedures(IndexHandler& h, std::string_view icao, const RecordFile& def) {
    const std::string key = get(icao, Field{1, 4});
    return read_run(def, run_start(h, 0, files::DefInd, lookup_form(key, 40)),
                    ProcedureRecord::Airport, key);
}

// With kind F, a run marked B, F, U, F gives its first two records, as the U ends the reading.
std::vector<Hit> find_fir(IndexHandler& h, std::string_view ident, char kind,
                          const RecordFile& fir) {
    const std::string key = get(ident, Field{1, 4});
    return read_run(fir, run_start(h, 0, files::FirInd, lookup_form(key, 50)), FirRecord::Ident,
                    key, [kind](const std::string& rec) {
                        const char k = at(rec, FirRecord::Kind.first);
                        return k == 'B' || k == kind;
                    });
}

std::vector<Hit> find_airway(IndexHandler& h, std::string_view index_path,
                             std::string_view descriptor, const RecordFile& awy) {
    const std::string key = get(descriptor, Field{1, 25});
    // The whole 25-character descriptor finds the start, but only its characters 15 to 25 hold the
    // run together, so following records may differ in the first 14.
    return read_run(awy, run_start(h, 0, index_path, lookup_form(key, 50)), AirwayRecord::AirwayKey,
                    key.substr(14, 11));
}

std::int32_t find_track_point(IndexHandler& h, std::string_view ident) {
    return exact_lookup(h, 0, files::NatInd, lookup_form(get(ident, Field{1, 5}), 40));
}

} // namespace shared::navdb

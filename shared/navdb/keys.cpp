/*
 * Cuts index keys out of records and wraps them in the padded forms that the builders insert and
 * the lookups search with. The order of fields in a key decides which prefix searches can find it.
 * key_text undoes the wrapping.
 */
#include "shared/navdb/keys.h"

#include "shared/navdb/number.h"

namespace shared::navdb {

std::string nav_key(const NavRecord& r) {
    return r.get(NavRecord::Key);
}

// The ident comes first, so a search on five characters finds its points in whatever region.
std::string wpt_key(const NavRecord& r) {
    return r.get(NavRecord::KeyIdent) + r.get(NavRecord::AreaPrefix) + r.get(NavRecord::KeyRegion) +
           r.get(NavRecord::KeyClass);
}

std::string map_key(const NavRecord& r) {
    return r.get(NavRecord::Area) + r.get(NavRecord::Key);
}

std::string nat_key(const NavRecord& r) {
    return r.get(NavRecord::KeyIdent);
}

std::string fir_key(const FirRecord& r) {
    return r.get(FirRecord::Ident);
}

std::string def_key(const ProcedureRecord& r) {
    return r.get(ProcedureRecord::Airport);
}

std::string awy_key(const AirwayRecord& r) {
    return r.get(AirwayRecord::Descriptor);
}

std::string awpt_key(const RtiRecord& r) {
    return r.text();
}

// "-00" reads as 0 and passes, "-05" does not. A blank area passes too, as TrackAreas ends in
// three blanks.
bool passes_track_filter(const NavRecord& r) {
    if (read_whole(r.get(Field{50, 3})) < 0) return false;
    return TrackAreas.find(r.get(NavRecord::Area)) != std::string_view::npos;
}

std::string insert_form(std::string_view key) {
    return lookup_form(key, 50);
}

std::string lookup_form(std::string_view key, int blanks) {
    std::string s(key);
    // The NUL marks where the key ends, so key_text can keep blanks that belong to the key.
    s += '\0';
    s.append(static_cast<std::size_t>(blanks), ' ');
    return s;
}

std::string ident_search_field(std::string_view ident) {
    std::string s(40, ' ');
    s.replace(0, std::min<std::size_t>(ident.size(), 5), ident.substr(0, 5));
    return s;
}

// Without a NUL the whole buffer is the key. The view points into the buffer and must not outlive
// a change to it.
std::string_view key_text(std::string_view buffer) {
    return buffer.substr(0, buffer.find('\0'));
}

} // namespace shared::navdb

/*
 * Builds user records by writing fixed marks into blank records of the kind's width, so columns
 * not set stay blank.
 */
#include "shared/navdb/user_records.h"

namespace shared::navdb {

NavRecord user_waypoint_template() {
    auto r = blank_record<NavRecord>();
    r.set(NavRecord::UserMark, "W");
    r.set(NavRecord::KeyClass, "E");
    r.set(NavRecord::UserFlags, "U F");
    r.set(NavRecord::Kind, "W");
    return r;
}

AirwayRecord user_segment_template() {
    auto r = blank_record<AirwayRecord>();
    r.set(AirwayRecord::Direct, "DCT");
    r.set(Field{21, 6}, "DCT  /");
    r.set(AirwayRecord::KeyClass, "E");
    // Spans UserPoint and UserMarks: 82 stays blank and 83-86 take "DE C", which leaves SegmentEnd
    // at 85 blank.
    r.set(Field{82, 5}, " DE C");
    r.set(AirwayRecord::UserKind, "WR");
    return r;
}

AirportRecord user_airport_template() {
    auto r = blank_record<AirportRecord>();
    r.set(AirportRecord::Class, "A");
    r.set(AirportRecord::Kind, "A");
    return r;
}

std::string user_segment_descriptor(std::string_view first_area, std::string_view first_ident,
                                    std::string_view last_ident) {
    std::string d(25, ' ');
    put(d, Field{1, 5}, "DCT /");
    put(d, Field{7, 3}, first_area);
    put(d, Field{13, 1}, ":");
    // With the text placed at AirwayRecord::Descriptor, columns 15-25 here fall on 35-45, the
    // AirwayKey: first ident, dash, last ident.
    put(d, Field{15, 5}, first_ident);
    put(d, Field{20, 1}, "-");
    put(d, Field{21, 5}, last_ident);
    return d;
}

} // namespace shared::navdb

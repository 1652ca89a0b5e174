/*
 * Reads and edits schedule lines in place by fixed columns. field and put_field pass the 1-based
 * column ranges on to Cols and Put_Cols, and the queries build on these. has_record_layout alone
 * checks the line as a whole; elsewhere missing columns come through as shorter or empty views.
 */
#include "shared/schedule/schedule_record.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace shared::schedule {

namespace {

// A run of digits read as a number; empty when any character is not a digit.
std::optional<std::int64_t> digits(std::string_view text) {
    // Without this test an empty field would read as 0.
    if (text.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

// For year_col 44 the year is in 44-47, the month in 49-50 and the day in 52-53; the separators
// between them are not looked at.
std::optional<std::int64_t> date_at(std::string_view record, int year_col) {
    const auto year = digits(Cols(record, year_col, year_col + 3));
    const auto month = digits(Cols(record, year_col + 5, year_col + 6));
    const auto day = digits(Cols(record, year_col + 8, year_col + 9));
    // The size test refuses a year cut short by the end of the line.
    if (!year || !month || !day || Cols(record, year_col, year_col + 3).size() != 4) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    if (!Date_Serial(*year, *month, *day, days)) return std::nullopt;
    return days;
}

} // namespace

std::string_view field(std::string_view record, Column c) {
    return Cols(record, c.first, c.last);
}

void put_field(std::string& record, Column c, std::string_view value) {
    Put_Cols(record, c.first, c.last, value);
}

bool has_record_layout(std::string_view line) {
    if (line.size() != static_cast<std::size_t>(kRecordLength)) return false;
    for (char ch : line) {
        // Where char is signed, bytes above 127 are negative and would fail the test below 32
        // without this cast.
        const auto u = static_cast<unsigned char>(ch);
        if (u < 32 || u == 127) return false;
    }
    for (Column c : {col::std_time, col::sta}) {
        const std::string_view t = field(line, c);
        // The length test above guarantees five characters here, so t[2] and both substr calls
        // stay in range.
        if (t[2] != '.' || !digits(t.substr(0, 2)) || !digits(t.substr(3, 2))) return false;
    }
    return true;
}

std::string aircraft_id(std::string_view record) {
    return std::string(RTrim(field(record, col::aircraft)));
}

char kind(std::string_view record) {
    const std::string_view k = field(record, col::kind);
    return k.empty() ? ' ' : k[0];
}

// A temporary flight, with its blank in column 101, therefore comes out as N.
char flight_type(std::string_view record) {
    const char k = kind(record);
    return (k == 'S' || k == 'N' || k == 'G') ? k : 'N';
}

bool operates_on(std::string_view record, int weekday) {
    // Keeps the character searched for within 1 to 7, so a dot in the field can never match.
    if (weekday < 1 || weekday > 7) return false;
    return field(record, col::weekdays).find(static_cast<char>('0' + weekday)) !=
           std::string_view::npos;
}

std::optional<std::int64_t> valid_from_day(std::string_view record) {
    return date_at(record, col::valid_from.first);
}

std::optional<std::int64_t> valid_to_day(std::string_view record) {
    return date_at(record, col::valid_to.first);
}

bool valid_on(std::string_view record, std::int64_t day) {
    const auto from = valid_from_day(record);
    const auto to = valid_to_day(record);
    return from && to && *from <= day && day <= *to;
}

// Validity dates and times are not compared, so records differing only in those count as the same
// flight.
bool same_flight(std::string_view a, std::string_view b) {
    return Cols(a, 1, 10) == Cols(b, 1, 10) && field(a, col::weekdays) == field(b, col::weekdays);
}

void put_validity(std::string& record, const CivilDate& from, const CivilDate& to) {
    put_field(record, col::valid_from, Date_Str(from, 4));
    put_field(record, col::valid_to, Date_Str(to, 4));
}

} // namespace shared::schedule

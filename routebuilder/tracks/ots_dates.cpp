/*
 * Converts between calendar dates and the texts the organised-track window shows and reads, and
 * picks the year that a bare day-of-year number belongs to. Month names go both ways through one
 * packed table, so Month_Number and Get_MonDay cannot disagree. Serial_Date carries overflowing
 * parts into a real date, and Tmi_Date builds its candidate days with it and compares them as day
 * counts. Date_To_Lost_Focus uses the same helpers to answer an edit of the date box. No state is
 * kept; today's date comes from the caller.
 */
#include "routebuilder/tracks/ots_dates.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/trim.h"

#include <cmath>

namespace routebuilder::tracks {

int Month_Number(std::string_view name) {
    if (name.size() != 3) return 0;
    // Entries are five characters wide, with the name first and its digits at offsets 3 and 4:
    // "DEC" is found at 55, where '1' and '2' give 12. The match is case-sensitive.
    for (std::size_t at = 0; at + 5 <= kMonthTable.size(); at += 5)
        if (kMonthTable.substr(at, 3) == name)
            return (kMonthTable[at + 3] - '0') * 10 + (kMonthTable[at + 4] - '0');
    return 0;
}

std::string Get_MonDay(const shared::CivilDate& date) {
    const std::string number = shared::Format(date.month, "00");
    for (std::size_t at = 0; at + 5 <= kMonthTable.size(); at += 5)
        if (kMonthTable.substr(at + 3, 2) == number)
            return std::string(kMonthTable.substr(at, 3)) + " " + shared::Format(date.day, "00");
    return " " + shared::Format(date.day, "00");
}

std::string Ymd_Text(const shared::CivilDate& date, char separator) {
    std::string text = shared::Date_Str(date, 4);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

bool Serial_Date(std::int64_t year, std::int64_t month, std::int64_t day, shared::CivilDate& out) {
    std::int64_t days = 0;
    // `out` is written only on success, so the caller's date survives a failure.
    if (!shared::Date_Serial(year, month, day, days)) return false;
    out = shared::Civil_From_Days(days);
    return true;
}

int Day_Of_Year(const shared::CivilDate& date) {
    return static_cast<int>(shared::Days_From_Civil(date.year, date.month, date.day) -
                            shared::Days_From_Civil(date.year, 1, 1)) +
           1;
}

std::optional<shared::CivilDate> Tmi_Date(std::int64_t tmi, const shared::CivilDate& today,
                                          std::optional<std::int64_t> import_year) {
    if (tmi < 0 || tmi > 366) return std::nullopt;
    const std::int64_t now = shared::Days_From_Civil(today.year, today.month, today.day);
    const std::int64_t around = import_year.value_or(today.year);
    std::optional<shared::CivilDate> best;
    std::int64_t best_distance = 0;
    // The number names no year, so the year before, the year itself and the year after are tried.
    // For TMI 365 on 1 January 2024, 2023 gives 31 December, one day back; 2024 and 2025 give days
    // far ahead, which the lead limit drops.
    for (std::int64_t year = around - 1; year <= around + 1; ++year) {
        shared::CivilDate date;
        if (!Serial_Date(year, 1, tmi, date)) continue;
        const std::int64_t day = shared::Days_From_Civil(date.year, date.month, date.day);
        if (day - now > kTmiLeadDays) continue;
        // A message read in the import year lies within a few days of that year.
        if (import_year && (day < shared::Days_From_Civil(*import_year, 1, 1) - kTmiLeadDays ||
                            day > shared::Days_From_Civil(*import_year, 12, 31) + kTmiLeadDays))
            continue;
        const std::int64_t distance = day > now ? day - now : now - day;
        if (!best || distance < best_distance) {
            best = date;
            best_distance = distance;
        }
    }
    return best;
}

std::string Time_Field(std::string_view text) {
    return shared::Format(shared::Val(text), "00.00");
}

namespace {

// A part of the date box read as a whole number, or a value outside every date when it is
// too large for one.
std::int64_t Part(std::string_view text) {
    const double v = shared::Val(text);
    // The negated test also catches a NaN, so llround gets only values that fit.
    if (!(std::fabs(v) < 1e9)) return 1000000000;
    return static_cast<std::int64_t>(std::llround(v));
}

} // namespace

DateToResult Date_To_Lost_Focus(std::string_view text, const shared::CivilDate& today) {
    const std::string_view t = shared::Trim(text);
    const std::size_t p1 = t.find('.');
    const std::size_t p2 = p1 == std::string_view::npos ? p1 : t.find('.', p1 + 1);
    if (p1 == std::string_view::npos || p2 == std::string_view::npos)
        return {Ymd_Text(today, '/'), {}};
    shared::CivilDate date{1899, 12, 30}; // the zero date
    const std::int64_t before = Part(t.substr(0, p1));
    if (before > 1000) {
        if (!Serial_Date(before, Part(t.substr(p1 + 1, p2 - p1 - 1)), Part(t.substr(p2 + 1)), date))
            return {std::string(t), std::nullopt};
    } else if (Part(t.substr(p2 + 1)) > 1000) {
        date = today;
    }
    return {std::string(t), Get_MonDay(date)};
}

} // namespace routebuilder::tracks

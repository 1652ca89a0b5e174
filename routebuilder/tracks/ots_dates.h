// The dates and times of the organised-track window: the month table of the track messages,
// the set's date texts and the edit fields' number and date rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/time/dates.h"

namespace routebuilder::tracks {

// Each three-letter month name followed by its two-digit number.
inline constexpr std::string_view kMonthTable =
    "JAN01FEB02MAR03APR04MAY05JUN06JUL07AUG08SEP09OCT10NOV11DEC12";

// The number of a three-letter month name of the table ("DEC" gives 12); 0 for any text that
// is not one of its names.
int Month_Number(std::string_view name);

// The month name and the two-digit day: "MAY 03" for 3 May.
std::string Get_MonDay(const shared::CivilDate& date);

// Four-digit year, month and day joined by `separator` ("2003/12/07").
std::string Ymd_Text(const shared::CivilDate& date, char separator);

// The date as a calendar date serial makes it (months and days carried over); false when the
// result leaves the years the calendar keeps.
bool Serial_Date(std::int64_t year, std::int64_t month, std::int64_t day, shared::CivilDate& out);

// 1 for 1 January.
int Day_Of_Year(const shared::CivilDate& date);

// How many days before the day it numbers a track message can be read: an eastbound NAT message
// is published on the day before its TMI's day.
inline constexpr int kTmiLeadDays = 7;

// The date of day `tmi` (the track message identification number: 1 for 1 January, 0 the day
// before) of the year that puts it nearest `today`, never more than kTmiLeadDays after it: TMI
// 042 read on 10 February is of this year, TMI 365 read on 1 January of last year, TMI 001 read
// on 31 December of the next. With `import_year` (the year a track file was written in), only a
// date the message can have had when it was read in that year. Nothing for a TMI above 366 or
// below 0, or when no year fits.
std::optional<shared::CivilDate> Tmi_Date(std::int64_t tmi, const shared::CivilDate& today,
                                          std::optional<std::int64_t> import_year = {});

// A time field read as a number and shown as "00.00" ("1130" gives "1130.00", "?" "00.00").
std::string Time_Field(std::string_view text);

// The date box after the focus left it: the text it keeps and what the month-and-day box then
// shows (nothing new when the box took today's date as its text, or its date cannot be made).
struct DateToResult {
    std::string date_to;
    std::optional<std::string> mon_day;
};
DateToResult Date_To_Lost_Focus(std::string_view text, const shared::CivilDate& today);

} // namespace routebuilder::tracks

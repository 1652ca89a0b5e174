// The start the user types for the terminator: "NOW", or an hour and a day such as
// "08Z 29/09/99".
#include <cstdio>
#include <optional>

#include "plotter/app/string_utils.h"
#include "plotter/overlay/terminator.h"
#include "plotter/overlay/utc_time.h"
#include "plotter/text_numbers.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

constexpr const char* BadHour = "Bad Hour Format";
// Used both for a date of the wrong shape and for a day its month does not have.
constexpr const char* BadDate = "Bad DD/MM/(YY)YY format";
constexpr const char* BadYear = "Year out of range (1901-2036)";

struct DayMonthYear {
    int day = 0, month = 0, year = 0;
};

// dd/mm/yy or dd/mm/yyyy; a two- or four-figure year below 50 is of the 2000s, 50 to 99 of the
// 1900s.
std::optional<DayMonthYear> ParseDayMonthYear(const std::string& word) {
    // The length test comes first: it makes the fixed indexes below valid and leaves two or four
    // digits for the year.
    if (word.size() != 8 && word.size() != 10) return std::nullopt;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool slash = i == 2 || i == 5;
        if (slash ? word[i] != '/' : !IsDigit(word[i])) return std::nullopt;
    }
    DayMonthYear d;
    d.day = (word[0] - '0') * 10 + (word[1] - '0');
    d.month = (word[3] - '0') * 10 + (word[4] - '0');
    d.year = TextToInteger(std::string_view(word).substr(6));
    // Only a coarse test: 31/02/99 passes here and is refused later by IsCalendarDate.
    if (d.day < 1 || d.day > 31 || d.month < 1 || d.month > 12) return std::nullopt;
    if (d.year < 50)
        d.year += 2000;
    else if (d.year < 100)
        d.year += 1900;
    return d;
}

} // namespace

// Checks the hour, then the shape of the date, the year and the calendar, and writes the members
// only after all have passed, so a refused text leaves the old start in force.
bool TTerminator::SetStartTime(std::string_view text, std::string& error) {
    std::string rest(text);
    TrimLeft(rest);
    rest = UpperText(std::move(rest));
    const std::string first = SplitFirstWord(rest);
    if (first == "NOW") {
        startText = "NOW";
        // Without a clock the previous startTime stays.
        startTime = clock_ ? clock_() : startTime;
        return true;
    }
    const bool one_digit = first.size() >= 2 && IsDigit(first[0]) && first[1] == 'Z';
    const bool two_digits =
        first.size() >= 3 && IsDigit(first[0]) && IsDigit(first[1]) && first[2] == 'Z';
    if (!one_digit && !two_digits) {
        error = BadHour;
        return false;
    }
    const int hour = TextToInteger(first);
    const std::optional<DayMonthYear> date = ParseDayMonthYear(SplitFirstWord(rest));
    if (!date) {
        error = BadDate;
        return false;
    }
    // Short years are already widened here, so 01/01/40 means 2040 and is refused. The year comes
    // before the calendar test, so 31/02/2040 reports the year.
    if (date->year < 1901 || date->year > 2036) {
        error = BadYear;
        return false;
    }
    if (!IsCalendarDate(date->year, date->month, date->day)) {
        error = BadDate;
        return false;
    }
    startTime = UtcSeconds(date->year, date->month, date->day, hour);
    char fixed[32];
    // Stores the start in one fixed form: "8z 29/09/99" becomes "08Z 29/09/1999". As this is not
    // "NOW", RefreshNow leaves startTime alone from then on.
    std::snprintf(fixed, sizeof fixed, "%02dZ %02d/%02d/%04d", hour, date->day, date->month,
                  date->year);
    startText = fixed;
    return true;
}

} // namespace plotter

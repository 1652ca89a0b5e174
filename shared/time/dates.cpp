/*
 * Converts between calendar dates, day counts and date texts, with the day count as the common
 * form. Date_Serial and Check_DATE turn months and days beyond their range into real dates by
 * counting days and converting back, so the two civil conversions must stay exact inverses.
 */
#include "shared/time/dates.h"

#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

#include <cmath>

namespace shared {

namespace {

// Rounds down where C++ division rounds towards zero: -1 over 86400 gives -1, not 0, so the second
// before 1970 falls on the day before.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

} // namespace

std::int64_t Days_From_Civil(std::int64_t year, int month, int day) {
    // January and February count with the year before, which puts the leap day at the very end of
    // the counted year.
    year -= month <= 2;
    const std::int64_t era = floor_div(year, 400);
    const std::int64_t yoe = year - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate Civil_From_Days(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floor_div(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // The corrections take out leap days before dividing: for the era's last day, 146096, (146096
    // - 100 + 4 - 1) / 365 gives 399, not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilDate d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = yoe + era * 400 + (d.month <= 2);
    return d;
}

CivilDate Civil_Of(UtcSeconds t) {
    return Civil_From_Days(floor_div(t, kSecondsPerDay));
}

bool Date_Serial(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t& days) {
    constexpr std::int64_t kLimit = 1000000000;
    if (year < 0 || year > kLimit || month < -kLimit || month > kLimit || day < -kLimit ||
        day > kLimit)
        return false;
    if (year < 30)
        year += 2000;
    else if (year < 100)
        year += 1900;
    const std::int64_t m0 = month - 1;
    year += floor_div(m0, 12);
    // Month 0 gives m0 = -1, so the year steps back by one and m becomes 12; month 14 gives
    // February of the next year.
    const int m = static_cast<int>(m0 - floor_div(m0, 12) * 12) + 1;
    if (year < 100 || year > 9999) return false;
    const std::int64_t result = Days_From_Civil(year, m, 1) + day - 1;
    // Carried days can move the date into another year, so the range is checked again before days
    // is set.
    const CivilDate check = Civil_From_Days(result);
    if (check.year < 100 || check.year > 9999) return false;
    days = result;
    return true;
}

std::string Date_Str(const CivilDate& date, int digits) {
    std::string year =
        Format(static_cast<double>(date.year), std::string(digits > 0 ? digits : 1, '0'));
    std::string text = year + "." + Format(date.month, "00") + "." + Format(date.day, "00");
    if (digits == 2) text.erase(0, 2);
    return text;
}

std::string Date_Str(UtcSeconds t, int digits) {
    return Date_Str(Civil_Of(t), digits);
}

std::string Check_DATE(std::string_view text, int digits, UtcSeconds flt_date) {
    const int d = digits;
    if (d >= 0 && Cols(text, d + 1, d + 1) == "." && Cols(text, d + 4, d + 4) == ".") {
        const double y = Round_Even(Val(Cols(text, 1, d)));
        const double m = Round_Even(Val(Cols(text, d + 2, d + 3)));
        const double dd = Round_Even(Val(Cols(text, d + 5, d + 6)));
        constexpr double kLimit = 1e9;
        // Bounds the values before the casts, since converting a double beyond the 64-bit range is
        // undefined.
        if (std::fabs(y) < kLimit && std::fabs(m) < kLimit && std::fabs(dd) < kLimit) {
            std::int64_t days = 0;
            if (Date_Serial(static_cast<std::int64_t>(y), static_cast<std::int64_t>(m),
                            static_cast<std::int64_t>(dd), days))
                return Date_Str(Civil_From_Days(days), d);
        }
    }
    return Date_Str(flt_date, d);
}

} // namespace shared

#include "plotter/geo/coord_text.h"

#include "plotter/text_numbers.h"

#include <charconv>
#include <cmath>

namespace plotter {

namespace {

double ParseCoordinate(std::string_view text, char positive, char negative, double limit) {
    bool south_or_west = false;
    const bool leading_letter = !text.empty() && (text[0] == positive || text[0] == negative);
    if (leading_letter) {
        south_or_west = text[0] == negative;
        text.remove_prefix(1);
    }
    std::size_t used = 0;
    const double value = TextToDouble(text, &used);
    // Without a leading letter it may follow the number (5230N/02000W): a west longitude read
    // as east would be drawn on the far side of the globe.
    if (!leading_letter && used > 0 && used < text.size() && text[used] == negative)
        south_or_west = true;
    if (value > limit) return OutOfRangeCoordinate;
    return south_or_west ? -value : value;
}

// "%c%0<width>.2f" of |value|, written the same whatever the locale.
std::string FormatCoordinate(double value, char positive, char negative, std::size_t width) {
    char digits[400];
    const auto r = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                 std::chars_format::fixed, 2);
    std::string number(digits, r.ptr);
    // Zero-filled as printf fills a number; a text that is not a number is filled with blanks.
    const char fill = std::isfinite(value) ? '0' : ' ';
    if (number.size() < width) number.insert(0, width - number.size(), fill);
    std::string text(1, value < 0 ? negative : positive);
    text += number;
    FixMinuteRollover(text);
    return text;
}

} // namespace

double ParseLatitude(std::string_view text) {
    return ParseCoordinate(text, 'N', 'S', 9000);
}

double ParseLongitude(std::string_view text) {
    return ParseCoordinate(text, 'E', 'W', 18000);
}

std::string FormatLatitude(double lat) {
    return FormatCoordinate(lat, 'N', 'S', 7);
}

std::string FormatLongitude(double lon) {
    return FormatCoordinate(lon, 'E', 'W', 8);
}

int FixMinuteRollover(std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return -1;
    if (point < 2 || text[point - 2] != '6' || text[point - 1] != '0')
        return static_cast<int>(point);
    text[point - 2] = '0';
    // The carry runs over at most three degree digits and stops at the hemisphere letter.
    std::size_t i = point - 2;
    for (int n = 0; n < 3 && i > 0; ++n) {
        char& c = text[--i];
        if (!IsDigit(c)) break;
        if (c < '9') {
            ++c;
            break;
        }
        c = '0';
    }
    return static_cast<int>(point);
}

} // namespace plotter

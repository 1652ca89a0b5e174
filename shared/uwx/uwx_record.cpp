/*
 * Converts wind records to and from their eight stored bytes, encodes temperatures and spells a
 * record out as fixed-width text. wind_value_text joins the zulu time, three_digits and
 * temperature_text, which takes the sign and the size from two separate functions.
 */
#include "shared/uwx/uwx_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/numbers/rounding.h"

namespace shared::uwx {

namespace {

void put16(unsigned char* out, std::int16_t v) {
    // Bytes are split by value, so the stored order does not depend on the machine's own byte
    // order.
    const auto u = static_cast<std::uint16_t>(v);
    out[0] = static_cast<unsigned char>(u & 0xFFu);
    out[1] = static_cast<unsigned char>(u >> 8);
}

std::int16_t get16(const unsigned char* in) {
    const auto u = static_cast<std::uint16_t>(in[0] | (in[1] << 8));
    return static_cast<std::int16_t>(u);
}

} // namespace

std::array<unsigned char, kRecordBytes> to_bytes(const UwxRecord& rec) {
    std::array<unsigned char, kRecordBytes> out{};
    put16(out.data(), rec.grid_step);
    put16(out.data() + 2, rec.direction);
    put16(out.data() + 4, rec.speed);
    put16(out.data() + 6, rec.temperature);
    return out;
}

UwxRecord from_bytes(const unsigned char* bytes) {
    return UwxRecord{get16(bytes), get16(bytes + 2), get16(bytes + 4), get16(bytes + 6)};
}

std::int16_t encode_temperature(double celsius) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (!std::isfinite(celsius)) return 0;
    // 15 degrees gives 2882.5, and the half goes to the even 2882.
    const double v = std::clamp(Round_Even((celsius + 273.25) * 10.0), -32768.0, 32767.0);
    return static_cast<std::int16_t>(v);
}

bool temperature_below_zero(std::int16_t stored) {
    // The sign keeps the tenths: 2732 is 273.2, just below 273.25, hence the minus in "-000".
    return stored / 10.0 - 273.25 < 0.0;
}

int temperature_magnitude(std::int16_t stored) {
    // 2882 gives 288, then 14.75, rounded to 15; 2282 gives 228, then 45.25, rounded to 45.
    const int whole = stored / 10; // remainder dropped, as the integer division of the format
    return static_cast<int>(Round_Even(std::fabs(whole - 273.25)));
}

std::string temperature_text(std::int16_t stored) {
    const int mag = temperature_magnitude(stored);
    std::string digits = std::to_string(mag);
    if (temperature_below_zero(stored)) {
        // Keep the 4-character width even for values no writer of this system stores.
        if (digits.size() > 3) digits = "999";
        return "-" + std::string(3 - digits.size(), '0') + digits;
    }
    if (digits.size() > 4) digits = "9999";
    return std::string(4 - digits.size(), '0') + digits;
}

std::string three_digits(int value) {
    const std::string d = std::to_string(std::clamp(value, 0, 999));
    return std::string(3 - d.size(), '0') + d;
}

std::string wind_value_text(std::string_view zulu, const UwxRecord& rec) {
    std::string z(zulu.substr(0, 2));
    // A short time is padded with blanks, which keeps the later fields in their columns.
    z.resize(2, ' ');
    return z + three_digits(rec.direction) + three_digits(rec.speed) +
           temperature_text(rec.temperature);
}

} // namespace shared::uwx

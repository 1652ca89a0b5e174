// The 8-byte record of an upper-wind grid file and the texts made from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shared::uwx {

inline constexpr std::size_t kRecordBytes = 8;

// Four signed 16-bit numbers, stored least significant byte first.
struct UwxRecord {
    std::int16_t grid_step = 0;   // grid spacing in whole degrees; readers take it from record 1
    std::int16_t direction = 0;   // degrees the wind blows from
    std::int16_t speed = 0;       // knots
    std::int16_t temperature = 0; // (T + 273.25) x 10, T in degrees Celsius

    bool operator==(const UwxRecord&) const = default;
};

std::array<unsigned char, kRecordBytes> to_bytes(const UwxRecord& rec);
UwxRecord from_bytes(const unsigned char* bytes);

// (T + 273.25) x 10, halves to even, held inside the 16-bit range. Whole degrees give 10 T + 2732.
std::int16_t encode_temperature(double celsius);

// True when the stored value lies below 0 degrees Celsius (v / 10 - 273.25 < 0).
bool temperature_below_zero(std::int16_t stored);

// Whole degrees of |(v / 10 with the remainder dropped) - 273.25|.
int temperature_magnitude(std::int16_t stored);

// The 4-character temperature: "0015" for 15, "-045" for -45, "-000" for the 0 of 2732.
std::string temperature_text(std::int16_t stored);

// Three zero-padded digits of a direction or speed, held to 000-999.
std::string three_digits(int value);

// The 12-character wind value of a grid point: zulu time (2), direction (3), speed (3),
// temperature (4).
std::string wind_value_text(std::string_view zulu, const UwxRecord& rec);

} // namespace shared::uwx

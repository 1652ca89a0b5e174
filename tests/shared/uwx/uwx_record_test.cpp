/*
 * Checks how a single wind record is turned into bytes and into display text, and what is read
 * from or put into database names. A record holds grid step, direction, speed and temperature, the
 * last stored as ten times the Celsius value plus 2732. Display text is made from these stored
 * numbers, so its rounding and limits are tested apart from the encoding.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "shared/uwx/uwx_names.h"
#include "shared/uwx/uwx_record.h"

using namespace shared::uwx;

namespace {

TEST(UwxRecord, FourSigned16BitNumbersLeastSignificantByteFirst) {
    // The values show both byte order and sign: 270 is 0x010E and is stored as 0E 01, -2 as FE FF.
    const UwxRecord rec{5, 270, -2, 2282};
    const auto bytes = to_bytes(rec);
    const std::array<unsigned char, 8> expected = {0x05, 0x00, 0x0E, 0x01, 0xFE, 0xFF, 0xEA, 0x08};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(from_bytes(bytes.data()), rec);
    const UwxRecord extremes{-32768, 32767, 0, -1};
    EXPECT_EQ(from_bytes(to_bytes(extremes).data()), extremes);
}

TEST(UwxRecord, TemperatureEncoding) {
    const std::pair<double, int> cases[] = {
        {-45, 2282}, {15, 2882}, {0, 2732}, {1, 2742}, {-1, 2722}, {-111, 1622}, {-273.25, 0},
    };
    for (const auto& [celsius, stored] : cases) {
        EXPECT_EQ(encode_temperature(celsius), stored) << celsius;
    }
    // Values too large for 16 bits stop at the limits instead of wrapping round to a plausible
    // temperature.
    EXPECT_EQ(encode_temperature(1e9), 32767);
    EXPECT_EQ(encode_temperature(-1e9), -32768);
}

// Fractions are cut, not rounded: 2231 is -50.1 and shows -050, 32767 is 3003.5 and shows 3003.
// Exactly 2732 gets the minus sign, 2733 does not. Below zero the digits stop at 999.
TEST(UwxRecord, TemperatureDisplay) {
    const std::pair<int, const char*> cases[] = {
        {2282, "-045"}, {2882, "0015"},  {2732, "-000"},   {2742, "0001"},
        {2722, "-001"}, {0, "-273"},     {2231, "-050"},   {2733, "0000"},
        {2730, "-000"}, {32767, "3003"}, {-32768, "-999"},
    };
    for (const auto& [stored, text] : cases) {
        EXPECT_EQ(temperature_text(static_cast<std::int16_t>(stored)), text) << stored;
    }
}

TEST(UwxRecord, WholeDegreesSurviveAWriteAndRead) {
    for (int t = -120; t <= 40; ++t) {
        const std::int16_t v = encode_temperature(t);
        EXPECT_EQ(temperature_magnitude(v), std::abs(t)) << t;
        EXPECT_EQ(temperature_below_zero(v), t <= 0) << t; // 0 degrees shows as -000
    }
}

TEST(UwxRecord, WindValueText) {
    EXPECT_EQ(wind_value_text("12", UwxRecord{5, 270, 45, 2282}), "12270045-045");
    EXPECT_EQ(wind_value_text("--", UwxRecord{5, 360, 0, 0}), "--360000-273");
    // Speed 1200 is limited to 999, since a fourth digit would shift the temperature behind it in
    // this text without separators.
    EXPECT_EQ(wind_value_text("06", UwxRecord{5, 5, 1200, 2882}), "060059990015");
    EXPECT_EQ(three_digits(-4), "000");
}

TEST(UwxNames, KindAndZuluTimeFromTheName) {
    // The ending decides: UWB in either case means kind M with no hour, and leading digits of
    // another ending give the hour. A name without an ending is kind U with "--".
    const std::tuple<const char*, char, const char*> cases[] = {
        {"MANUAL.UWB", 'M', "--"},   {"empty.uwb", 'M', "--"}, {"20260614.12Z", 'U', "12"},
        {"20260614.06U", 'U', "06"}, {"X", 'U', "--"},
    };
    for (const auto& [name, kind, zulu] : cases) {
        EXPECT_EQ(database_kind(name), kind) << name;
        EXPECT_EQ(zulu_time(name), zulu) << name;
    }
    EXPECT_EQ(download_name(2026, 6, 14, 6), "20260614.06U");
    // Spelt as the formatter spells it, in and beyond the usual fields.
    for (const int year : {0, 7, 999, 2026, 9999, 10000, -1})
        for (const int month : {0, 1, 12, 99, 100})
            for (const int hour : {0, 6, 18, 99, -6}) {
                char buf[48];
                std::snprintf(buf, sizeof buf, "%04d%02d%02d.%02dU", year, month, 31, hour);
                EXPECT_EQ(download_name(year, month, 31, hour), buf);
            }
}

} // namespace

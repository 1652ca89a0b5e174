// Whole numbers and counts read without a double in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "shared/numbers/count.h"

namespace {

// One row of the table: the text to read and the value expected from it, where nullopt means the
// text must be refused.
struct WholeCase {
    const char* text;
    std::optional<std::int64_t> value;
};

TEST(ValWhole, DigitsWithinTheRangeOnly) {
    // Both bounds belong to the range: "1000" and "-1000" are accepted, while "1001", one past the
    // top, gives nullopt rather than being clamped to 1000.
    constexpr std::int64_t lo = -1000, hi = 1000;
    const WholeCase cases[] = {
        {"12", 12},
        {"  12  ", 12},
        {"\t+7", 7},
        {"-12", -12},
        {"0000", 0},
        {"1000", 1000},
        {"-1000", -1000},
        {"1001", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"1e300", std::nullopt},
        {"1.0", std::nullopt},
        {"12x", std::nullopt},
        {"1 2", std::nullopt},
        {"x12", std::nullopt},
        {"99999999999", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const WholeCase& c : cases)
        EXPECT_EQ(shared::Val_Whole(c.text, lo, hi), c.value) << c.text;
}

TEST(ValWhole, TheEndsOfTheWideRange) {
    // A double has 53 bits of precision, so 9223372036854775807 and 9223372036854775808 would
    // round to the same value. These cases pass only if the digits are read exactly.
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(shared::Val_Whole("9223372036854775807", lo, hi), hi);
    EXPECT_EQ(shared::Val_Whole("-9223372036854775808", lo, hi), lo);
    // One step past either end no longer fits 64 bits and must give nullopt, not wrap round or
    // stick at the limit.
    EXPECT_EQ(shared::Val_Whole("9223372036854775808", lo, hi), std::nullopt);
    EXPECT_EQ(shared::Val_Whole("-9223372036854775809", lo, hi), std::nullopt);
}

TEST(ValCount, NeverNegative) {
    EXPECT_EQ(shared::Val_Count("3", 10), 3);
    EXPECT_EQ(shared::Val_Count("0", 10), 0);
    // Only the upper bound is passed in, so zero is the built-in lower one.
    EXPECT_EQ(shared::Val_Count("-1", 10), std::nullopt);
    EXPECT_EQ(shared::Val_Count("11", 10), std::nullopt);
}

} // namespace

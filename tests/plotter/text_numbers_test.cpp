/*
 * Checks how numbers are read from the front of a text: leading blanks are skipped, reading stops
 * at the first character that cannot continue the number, and the count of characters used is
 * reported. Text without a number gives 0 with 0 used, so the count tells it apart from a real
 * zero. Values out of range are held at the type's limits.
 */
#include "plotter/text_numbers.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using plotter::TextToDouble;
using plotter::TextToInteger;

TEST(TextToDouble, ReadsTheLeadingNumber) {
    struct Case {
        // A std::string, because one case holds a NUL in the middle that a plain C string would
        // end at.
        std::string text;
        double value;
        std::size_t used;
    };
    // The count includes skipped blanks and the sign: three blanks plus "-3000" make 8.
    const Case cases[] = {
        {"5530.5", 5530.5, 6},
        {"  \t-3000/", -3000, 8},
        {"+12.", 12, 4},
        {".5x", 0.5, 2},
        {"1e3", 1000, 3},
        {"2.5E-2rest", 0.025, 6},
        {"1e", 1, 1}, // an exponent without digits is not part of the number
        {"1e+", 1, 1},
        {"7.25.3", 7.25, 4}, // one point only
        {"", 0, 0},
        {"N5530", 0, 0}, // a letter first: no number
        {"-", 0, 0},
        {".", 0, 0},
        {"-.e5", 0, 0},
        {std::string("12\0"
                     "34",
                     5),
         12, 2},
    };
    for (const Case& c : cases) {
        // 99 matches no expected count, so an unwritten result shows up.
        std::size_t used = 99;
        EXPECT_EQ(TextToDouble(c.text, &used), c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

// The spellings a library conversion also takes never give a value that is not a number.
TEST(TextToDouble, NanInfinityAndHexadecimalReadAsNoNumber) {
    // The hexadecimal texts give 0 because only their leading zero counts as a number.
    const char* texts[] = {"NAN", "nan", "-NaN(1)", "INF", "-inf", "infinity", "0x1A", "0X1p4"};
    for (const char* t : texts) {
        const double v = TextToDouble(t);
        EXPECT_TRUE(std::isfinite(v)) << t;
        EXPECT_EQ(v, 0) << t;
    }
}

TEST(TextToDouble, OutOfRangeStaysFinite) {
    EXPECT_EQ(TextToDouble("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(TextToDouble("-123456e400"), -std::numeric_limits<double>::max());
    EXPECT_EQ(TextToDouble("1e-999"), 0);
    // A zero mantissa stays zero however large the exponent.
    EXPECT_EQ(TextToDouble("0.0000e99999"), 0);
    EXPECT_EQ(TextToDouble("0.001e-330"), 0);
}

TEST(TextToInteger, ReadsSignAndDigits) {
    struct Case {
        const char* text;
        int value;
        std::size_t used;
    };
    // Digits beyond the int range are still consumed: twenty nines give the maximum with 20 used.
    const Case cases[] = {
        {"55/30", 55, 2},
        {" -130", -130, 5},
        {"+7x", 7, 2},
        {"12.9", 12, 2},
        {"A55", 0, 0},
        {"", 0, 0},
        {"- 5", 0, 0},
        {"2147483647", 2147483647, 10},
        {"99999999999999999999", std::numeric_limits<int>::max(), 20},
        {"-2147483648", std::numeric_limits<int>::min(), 11},
        {"-99999999999", std::numeric_limits<int>::min(), 12},
    };
    for (const Case& c : cases) {
        std::size_t used = 99;
        EXPECT_EQ(TextToInteger(c.text, &used), c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

} // namespace

/*
 * Pins down how numbers are read from text, rounded and written by a pattern. Tables of inputs and
 * wanted results are run through one function at a time, with a few single checks for the sign of
 * zero and for non-finite values. Val and its variants go from text to number, Format and its
 * variants from number to text, and the last test joins the two directions by writing
 * pseudo-random values, reading them back and comparing them with Round_Away. Only the locale test
 * touches shared state, the LC_ALL variable, and it puts that back.
 */
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/numbers/regional.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

struct ValCase {
    const char* text;
    double want;
};

// Blanks, tabs and newlines are skipped even between digits, so "1 2 3" reads as 123, while a
// carriage return ends the reading and "\r5" gives 0. An exponent letter without digits after it
// is dropped ("1E+" is 1), D works like E ("2D2" is 200), and a value too large for a double gives
// 0 instead of infinity.
TEST(Val, ReadsTheNumberAtTheStart) {
    const ValCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42", 42},
        {"\t\n 7", 7},
        {"1 2 3", 123},
        {"-12.5", -12.5},
        {"+3", 3},
        {"- 5", -5},
        {"007", 7},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {"12AB", 12},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"2D2", 200},
        {"1E", 1},
        {"1E+", 1},
        {"3e x", 3},
        {"-0", 0},
        {"-0000800", -800},
        {"0333000", 333000},
        {"1e999", 0},
        {"\r5", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place and treats 0 and -0 as equal, which is
    // why the sign of zero has its own test.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(shared::Val(c.text), c.want) << c.text;
}

// The export utility's reading: the same, but an exponent letter ends the number.
TEST(PlainVal, StopsAtTheFirstCharacterThatIsNoDigitOrFirstPoint) {
    const ValCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  121.5", 121.5},
        {"1 2 3", 123},
        {"-12.5", -12.5},
        {"+3", 3},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {".5", 0.5},
        {".", 0},
        {"-", 0},
        {"1.2E2", 1.2},
        {"1e-2", 1},
        {"12D5", 12},
        {"2d2", 2},
        {"121.5abc", 121.5},
        {"-04236430", -4236430},
        {"0352.0", 352},
        {"\r5", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(shared::Plain_Val(c.text), c.want) << c.text;
    // The minus sign must not survive on a zero; a comparison with 0 would pass for -0.0 too, so
    // the sign bit is looked at directly.
    EXPECT_FALSE(std::signbit(shared::Plain_Val("-0.0")));
}

TEST(Val, NeverGivesNegativeZero) {
    EXPECT_FALSE(std::signbit(shared::Val("-0.0")));
}

struct RoundCase {
    double x;
    double want;
};

// Exact halves go to the even neighbour: 90.5 to 90, but 91.5 to 92. The row with 1e15 + 0.5 still
// holds an exact half, since a double of that size has bits left for eighths. The comparison
// cannot tell 0 from -0, so the row for -0.5 says nothing about the sign.
TEST(Rounding, EvenTakesHalvesToTheEvenNeighbour) {
    const RoundCase cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},          {90.5, 90}, {91.5, 92},
                               {-0.5, -0}, {-1.5, -2}, {-2.5, -2},        {2.4, 2},   {2.6, 3},
                               {-2.6, -3}, {7, 7},     {1e15 + 0.5, 1e15}};
    for (const auto& c : cases) EXPECT_EQ(shared::Round_Even(c.x), c.want) << c.x;
}

struct AwayCase {
    double x;
    int decimals;
    double want;
};

// The half is judged on the decimal digits as written, not on the binary value. 2.675 is stored
// slightly below 2.675, so rounding the stored value would give 2.67, yet 2.68 is wanted; 1.005 is
// the same case. 99.95 to one place shows the carry running through to 100.
TEST(Rounding, AwayTakesHalvesAwayFromZeroOnTheDecimalValue) {
    const AwayCase cases[] = {{2.675, 2, 2.68},   {-2.675, 2, -2.68}, {2.5, 0, 3},
                              {-2.5, 0, -3},      {1.005, 2, 1.01},   {0.125, 2, 0.13},
                              {2.4, 0, 2},        {99.95, 1, 100},    {0.0004, 3, 0},
                              {0.0005, 3, 0.001}, {1234.5, 0, 1235}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(shared::Round_Away(c.x, c.decimals), c.want) << c.x;
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* want;
};

// Zeros in a pattern set the least number of digits, never a limit: 1234 by "000" stays "1234".
// Halves go away from zero (2.5 by "000" is "003"), unlike Round_Even. A value that rounds to zero
// loses its minus (-0.004 by "0.00"), '#' shows nothing for a missing digit, other text is copied,
// and an empty pattern writes the plain number, with 0.1 + 0.2 coming out as "0.3".
TEST(Format, Patterns) {
    const FormatCase cases[] = {
        {2.675, "0.00", "2.68"},   {5, "000", "005"},
        {1234, "000", "1234"},     {12.34, "0000.0", "0012.3"},
        {-5, "0.00", "-5.00"},     {-0.004, "0.00", "0.00"},
        {0.5, "000", "001"},       {1.5, "000", "002"},
        {2.5, "000", "003"},       {-2.5, "0", "-3"},
        {59.9994, "00.0", "60.0"}, {42, "#####0", "42"},
        {0, "#####0", "0"},        {0, "#", ""},
        {0.5, "#.00", ".50"},      {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},    {12.5, ".00", "12.50"},
        {7, "00 kt", "07 kt"},     {999.96, "000.0", "1000.0"},
        {0.049, "0.0", "0.0"},     {1e20, "0", "100000000000000000000"},
        {-12, "00000", "-00012"},  {12.5, "", "12.5"},
        {0.1 + 0.2, "", "0.3"},    {-3, "", "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::Format(c.value, c.pattern), c.want) << c.value << " " << c.pattern;
}

TEST(Format, NonFiniteValuesFormatAsZero) {
    EXPECT_EQ(shared::Format(std::numeric_limits<double>::quiet_NaN(), "000.0"), "000.0");
    EXPECT_EQ(shared::Format(std::numeric_limits<double>::infinity(), "0"), "0");
}

TEST(FmtDot, AlwaysCarriesAPoint) {
    const FormatCase cases[] = {{12.34, "000.0", "012.3"},
                                {-5, "0.00", "-5.00"},
                                {1234.5, "000.0", "1234.5"},
                                {3.14159, "0.00", "3.14"}};
    for (const auto& c : cases) EXPECT_EQ(shared::Fmt_Dot(c.value, c.pattern), c.want);
}

TEST(FormatRegional, WritesThePatternsPointAsTheSeparator) {
    const struct {
        double value;
        const char* pattern;
        char sep;
        const char* want;
    } cases[] = {{7.1, "00.00", ',', "07,10"},
                 {7.1, "00.00", '.', "07.10"},
                 {-2.5, "0.0", ',', "-2,5"},
                 {1234, "0", ',', "1234"},
                 {12, "000", ',', "012"}};
    for (const auto& c : cases)
        EXPECT_EQ(shared::Format_Regional(c.value, c.pattern, c.sep), c.want) << c.pattern;
}

TEST(FormatRegional, TheUserLocaleGivesItsSeparator) {
    // Only the C locales are sure to exist; an unknown locale falls back to the point.
    const char* old = std::getenv("LC_ALL");
    // The value is copied before the first setenv, because the pointer from getenv may no longer
    // be valid once the environment changes.
    const std::string saved = old ? old : "";
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(shared::User_Decimal_Separator(), '.');
    ::setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(shared::User_Decimal_Separator(), '.');
    // Unset and empty are different states, so a variable that was missing is removed again rather
    // than set to "". Tests that run later in this process then see the environment they would
    // have had.
    if (old)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

// The text is edited in place: only the first comma becomes a point, so "1,5,3" turns into "1.5,3"
// and the reading stops at the comma that is left, giving 1.5. "1e300" fits a double but not a
// float and gives 0.
TEST(ValLoc, TakesTheFirstCommaAsThePoint) {
    struct Case {
        const char* text;
        float want;
        const char* after;
    };
    const Case cases[] = {{"0012,5", 12.5f, "0012.5"},
                          {"1.5", 1.5f, "1.5"},
                          {"1,5,3", 1.5f, "1.5,3"},
                          {"abc", 0.0f, "abc"},
                          {"1e300", 0.0f, "1e300"}};
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_FLOAT_EQ(shared::Val_Loc(text), c.want) << c.text;
        EXPECT_EQ(text, c.after);
    }
}

} // namespace

namespace {

TEST(ValLoc, ConstTextIsReadFromACopy) {
    const std::string field = "0012,5";
    EXPECT_FLOAT_EQ(shared::Val_Loc(field), 12.5f);
    EXPECT_EQ(field, "0012,5");
    // A literal becomes a temporary, which cannot bind to the form that edits its argument.
    EXPECT_FLOAT_EQ(shared::Val_Loc("1,25"), 1.25f);
}

} // namespace

namespace {

// Writing a number by a pattern and reading it back by the number-reading rule meet again
// within half a unit of the last place, across magnitudes and signs.
TEST(FormatVal, RoundTripWithinHalfAUnit) {
    // The fixed start makes the sequence repeatable. The shift by 11 keeps the upper 53 bits, as
    // many as a double holds exactly, so the division gives a value from 0 up to but not including
    // 1.
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / static_cast<double>(1ULL << 53);
    };
    const struct {
        const char* pattern;
        double unit;
    } patterns[] = {{"0", 1}, {"000.0", 0.1}, {"0.00", 0.01}, {"000000", 1}, {"0.00000", 1e-5}};
    for (int i = 0; i < 5000; ++i) {
        // The power runs from -4 to 7, so values lie between about -5 million and 5 million,
        // beyond the digits of every pattern here.
        const double x = (next() - 0.5) * std::pow(10.0, static_cast<int>(next() * 12) - 4);
        for (const auto& p : patterns) {
            const std::string text = shared::Format(x, p.pattern);
            EXPECT_NEAR(shared::Val(text), x, p.unit / 2 + std::fabs(x) * 1e-14)
                << x << " " << text;
            // The number of decimals comes from the unit: 0.01 gives -log10 = 2. The round is
            // needed because the logarithm may land just below the whole number, and the cast
            // alone would then drop one place.
            EXPECT_DOUBLE_EQ(
                shared::Val(text),
                shared::Round_Away(x, static_cast<int>(std::round(-std::log10(p.unit)))));
        }
    }
}

} // namespace

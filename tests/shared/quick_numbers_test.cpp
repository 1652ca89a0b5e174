// The quick paths of the number rules give what the general ones give, on the values a
// calculation writes and on the awkward ones around halves and limits.
#include "shared/numbers/decimal.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Values near every half and whole of several scales, exact halves of the binary kind
// (2.5), decimal halves that lie just below or above in binary (2.675, 1.005), both signs,
// and the edges of the quick range.
std::vector<double> Awkward_Values() {
    std::vector<double> v = {0.5,
                             1.5,
                             2.5,
                             -2.5,
                             2.675,
                             1.005,
                             0.125,
                             -0.004,
                             0.0005,
                             0.00049999,
                             99.95,
                             999.96,
                             59.9994,
                             2.4999999999999996,
                             2.5000000000000004,
                             1e9 - 0.5,
                             1e9,
                             1e9 + 0.5,
                             999999999.49999,
                             123456789.5,
                             4.35,
                             0.1 + 0.2,
                             1e-300,
                             -1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             5e-7,
                             4.9999999e-7,
                             1e20,
                             -1e20};
    // Each step is half a unit of some decimal place, and the offsets move the value just to
    // either side of it: 7 + 0.005 - 1e-9 must round down at two places, 7 + 0.005 + 1e-9 up. The
    // term with 3 * step reaches the next half, 7.015, where the digit before the half is odd
    // instead of even.
    for (double base : {0.0, 1.0, 7.0, 42.0, 359.0, 65535.0, 123456.0}) {
        for (double step : {0.5, 0.05, 0.005, 0.0005, 0.00005, 0.000005}) {
            for (double off : {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-4, -1e-4}) {
                v.push_back(base + step + off);
                v.push_back(-(base + step + off));
                v.push_back(base + 3 * step + off);
            }
        }
    }
    // A fixed seed gives the same values on each run with the same library, so a failure can be
    // repeated.
    std::mt19937_64 gen(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 5000; ++i) {
        // The power runs from -4 to 9, which spreads the values from tiny fractions up to the 1e9
        // edge listed above.
        const double scale = std::pow(10.0, static_cast<int>(unit(gen) * 14) - 4);
        const double x = unit(gen) * scale;
        v.push_back(i % 2 ? -x : x);
        // A decimal of a few places, as the tables and rows hold them.
        v.push_back(std::round(x * 1000) / 1000);
    }
    return v;
}

// Whole part, fraction and sign are compared separately, so a mismatch shows which one went wrong.
// The risky spots are carries, as when 59.9994 at one place becomes 60 with a zero fraction, and
// the sign of a negative value that rounds to nothing. ASSERT stops at the first mismatch instead
// of printing thousands.
TEST(QuickNumbers, FixedDigitsMatchTheGeneralWay) {
    for (double x : Awkward_Values()) {
        for (int decimals = 0; decimals <= 8; ++decimals) {
            const shared::FixedDigits quick = shared::To_Fixed(x, decimals);
            const shared::FixedDigits general = shared::To_Fixed_General(x, decimals);
            ASSERT_EQ(quick.int_part, general.int_part) << x << " " << decimals;
            ASSERT_EQ(quick.frac_part, general.frac_part) << x << " " << decimals;
            ASSERT_EQ(quick.negative, general.negative) << x << " " << decimals;
        }
    }
}

// The patterns include the two border shapes, ".0" without a digit before the point and "0."
// without one after it, besides widths smaller and larger than the values need.
TEST(QuickNumbers, PatternsOfZerosMatchTheGeneralFormatter) {
    const char* patterns[] = {"0",     "00",   "000", "0000", "00000",  "000000",
                              "000.0", "0.00", ".0",  "0.",   "00.000", "0.000000"};
    for (double x : Awkward_Values())
        for (const char* p : patterns)
            ASSERT_EQ(shared::Format(x, p), shared::Format_General(x, p)) << x << " " << p;
    // Beyond the quick path the other patterns are unchanged.
    EXPECT_EQ(shared::Format(0.5, "#.00"), ".50");
    EXPECT_EQ(shared::Format(-12, "00000"), "-00012");
    EXPECT_EQ(shared::Format(2.5, "000"), "003");
    // -0.4 rounds to zero and so loses its minus sign, while -12 above keeps its own and still
    // gets all five digits.
    EXPECT_EQ(shared::Format(-0.4, "000"), "000");
    EXPECT_EQ(shared::Format(999.96, "000.0"), "1000.0");
}

// The results must be equal to the last bit, not merely close, because both functions stand for
// the same rule and a caller must not notice which one did the reading.
TEST(QuickNumbers, ReadingMatchesTheGeneralReading) {
    // Besides signs, blanks and broken exponents, the list holds texts of 15 and 16 digits. Every
    // whole number of 15 digits fits a double exactly, but not every one of 16, so this is where a
    // shortcut through whole-number arithmetic could start to differ.
    std::vector<std::string> texts = {"",
                                      "-",
                                      ".",
                                      "000000",
                                      "-0",
                                      "-0.0",
                                      "  042",
                                      "1 2 3",
                                      "- 5",
                                      "+3",
                                      "12AB",
                                      "1,5",
                                      ".5",
                                      "5.",
                                      "1E3",
                                      "2D2",
                                      "1e",
                                      "1e999",
                                      "\r5",
                                      "123456789012345",
                                      "1234567890123456",
                                      "0.000000000000001",
                                      "9.99999999999999",
                                      "0.1",
                                      "0.3",
                                      "-5000000",
                                      "01000000",
                                      "018.0"};
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<long long> digits(0, 999999999999LL);
    std::uniform_int_distribution<int> places(0, 12);
    for (int i = 0; i < 5000; ++i) {
        const std::string d = std::to_string(digits(gen));
        // There may be more places than digits, and the subtraction below is unsigned, so without
        // this limit it would wrap around. With "4711" and 12 places, p becomes 4 and the text is
        // ".4711".
        const int p = std::min<int>(places(gen), static_cast<int>(d.size()));
        std::string t = d.substr(0, d.size() - static_cast<std::size_t>(p));
        // The point is set p digits from the right: "123456" with p = 2 gives "1234.56". With p =
        // 0 no point is written, so plain whole numbers are covered too.
        if (p > 0) t += "." + d.substr(d.size() - static_cast<std::size_t>(p));
        texts.push_back(i % 3 == 0 ? "-" + t : t);
    }
    for (const std::string& t : texts) {
        const double quick = shared::Val(t), general = shared::Val_General(t);
        ASSERT_EQ(quick, general) << t;
        // Equality holds between 0 and -0, so the sign bit is compared on its own; texts such as
        // "-0.0" would otherwise hide a difference.
        ASSERT_EQ(std::signbit(quick), std::signbit(general)) << t;
    }
}

} // namespace

// The figures of a route pass written straight into a row: each as shared::Format and
// shared::Min_HHMM write it, across the values a calculation meets and the edges of both.
#include "planner/engine/passes/row_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "shared/numbers/format.h"
#include "shared/time/hhmm.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kValues[] = {
    0,    -0.0,   0.4,     0.5,      1.5,      2.5,  12.49999, 999,          999.5,
    1000, 4321.5, 65535.4, 123456.7, 999999.5, 1e7,  1e15,     1e19,         2e19,
    1e25, -0.4,   -0.5,    -1,       -123.6,   kInf, -kInf,    std::nan(""), 4503599627370497.0};

// A row of marks, so that a write beyond a field's columns shows.
std::string Row() {
    return std::string(204, '#');
}

TEST(RowNumbers, ZerosAreWrittenAsFormatWritesThem) {
    const planner::Field fields[] = {planner::calc::Level, planner::calc::LegFuel,
                                     planner::calc::GrossWt, planner::calc::Elapsed};
    for (const planner::Field f : fields) {
        for (int zeros = 1; zeros <= 9; ++zeros) {
            for (const double v : kValues) {
                std::string want = Row(), got = Row();
                put(want, f, shared::Format(v, std::string(static_cast<std::size_t>(zeros), '0')));
                planner::Put_Zeros(got, f, v, zeros);
                EXPECT_EQ(got, want) << v << " with " << zeros << " zeros";
            }
        }
    }
}

TEST(RowNumbers, MinutesAreWrittenAndTakenIntoTheDayAsMinHhmmDoes) {
    const double minutes[] = {0,      -0.0, 0.49999, 0.5,  59.5,  60.5,         1439.6, 1440,
                              1440.5, 1441, 2881,    5000, -1,    -0.4,         -1439,  -1441,
                              -3000,  1e9,  1e30,    kInf, -kInf, std::nan(""), 754.5};
    for (const double m : minutes) {
        std::string want = Row(), got = Row();
        double want_m = m, got_m = m;
        put(want, planner::calc::Elapsed, shared::Min_HHMM(want_m));
        planner::Put_HHMM(got, planner::calc::Elapsed, got_m);
        EXPECT_EQ(got, want) << m;
        if (std::isnan(want_m))
            EXPECT_TRUE(std::isnan(got_m)) << m;
        else
            EXPECT_EQ(got_m, want_m) << m;
        EXPECT_EQ(std::signbit(got_m), std::signbit(want_m)) << m;
    }
}

} // namespace

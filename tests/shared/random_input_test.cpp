// Helpers that read fields of outside files meet arbitrary bytes: they keep their shapes and
// never fail.
#include "shared/geo/coords.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "shared/time/hhmm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

// The length runs from 0 to max_len, so empty text occurs as well. About one character in four is
// any byte from 0 to 255, zero bytes included.
std::string random_text(std::mt19937& rng, std::size_t max_len) {
    // Mostly number-like bytes, so that the readers get deep into their rules.
    static const std::string alphabet = "0123456789.,+-eEdD \t\n\r:-";
    std::uniform_int_distribution<std::size_t> len(0, max_len);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<std::size_t> from(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(len(rng), ' ');
    for (char& c : s) c = pick(rng) == 0 ? static_cast<char>(byte(rng)) : alphabet[from(rng)];
    return s;
}

TEST(RandomInput, ReadersKeepTheirShapes) {
    std::mt19937 rng(2026);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = random_text(rng, 60);
        const double v = shared::Val(t);
        EXPECT_TRUE(std::isfinite(v)) << t;

        EXPECT_EQ(shared::Kord_Str(t).size(), 25u) << t;
        EXPECT_TRUE(std::isfinite(shared::GC_Calc(t))) << t;
        EXPECT_GE(shared::GC_Calc(t), 0) << t;

        std::string row = t;
        // The two numbers run from -5 to 64 and from 0 to 89, reaching before and beyond a row of
        // at most 60 characters. The row must keep its length whatever they are.
        shared::Put_Cols(row, static_cast<int>(i % 70) - 5, static_cast<int>(i % 90),
                         random_text(rng, 20));
        EXPECT_EQ(row.size(), t.size());

        std::string hhmm = t;
        const double m = shared::HHMM_Min(hhmm);
        EXPECT_EQ(hhmm.size(), t.size());
        // A non-finite result is replaced by 0, so the next call is tested with finite minutes
        // only.
        double minutes = std::isfinite(m) ? m : 0;
        const std::string text = shared::Min_HHMM(minutes);
        EXPECT_NE(text.find('.'), std::string::npos);

        const std::string date = shared::Check_DATE(t, i % 2 ? 2 : 4, 0);
        // The width depends on the third argument alone: 2 gives eight characters and 4 gives ten,
        // even for text that holds no date.
        EXPECT_EQ(date.size(), i % 2 ? 8u : 10u) << t;
    }
}

TEST(RandomInput, FormatOfAnyValueHasThePatternsShape) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        double x;
        const std::uint64_t bits = rng();
        std::memcpy(&x, &bits, sizeof x); // any double, NaN and infinities included
        const std::string t = shared::Format(x, "000.0");
        // This has to stop the test on failure, since the next line indexes from the end. Large
        // values only make the text longer; the point stays second from last.
        ASSERT_GE(t.size(), 5u) << x;
        EXPECT_EQ(t[t.size() - 2], '.') << x;
        EXPECT_EQ(shared::Format(x, "0").find('.'), std::string::npos) << x;
    }
}

} // namespace

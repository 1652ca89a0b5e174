// FREQOUT and CheckFreq, and what the runway, crossing and via boxes make of a typed text.
#include <gtest/gtest.h>

#include <string>

#include "simexport/app/panel_boxes.h"
#include "simexport/freq/freq_text.h"

namespace {

using simexport::CheckFreq;
using simexport::FREQOUT;

// The whole part is padded with zeros to three digits, so 8.33 gives "008.330". The 121.7254 case
// holds whether the fourth decimal is rounded or cut off.
TEST(FreqText, FreqoutWritesThreeDigitsAPointAndThreeDecimals) {
    const struct {
        double f;
        const char* want;
    } cases[] = {{118.1, "118.100"},   {121.5, "121.500"},    {0, "000.000"},
                 {135.975, "135.975"}, {121.7254, "121.725"}, {8.33, "008.330"}};
    for (const auto& c : cases) EXPECT_EQ(FREQOUT(c.f), c.want) << c.f;
}

// A number is read from the start of the text and what follows it is ignored, so "118,5" stops at
// the comma and gives 118.000. The range is 118 <= f < 136; a value outside it, or text with no
// leading number, leaves an empty string.
TEST(FreqText, CheckFreqKeepsOnlyTheAirband) {
    const struct {
        const char* typed;
        const char* want;
    } cases[] = {
        {"118", "118.000"},
        {"118.1", "118.100"},
        {"135.975", "135.975"},
        {"121.8", "121.800"},
        {"  121.5", "121.500"},
        {"118,5", "118.000"},
        {"121.5abc", "121.500"},
        {"136", ""},
        {"117.99", ""},
        {"108.1", ""},
        {"abc", ""},
        {"", ""},
        {"-121.5", ""},
        {"   ", ""},
        {"121.7251", "121.725"},
        // An exponent letter ends the number: 1.2 is no airband frequency.
        {"1.2E2", ""},
        {"1.21D2", ""},
        {"121.5E0", "121.500"},
    };
    for (const auto& c : cases) {
        // CheckFreq rewrites its argument in place, so each case needs its own string.
        std::string text = c.typed;
        CheckFreq(text);
        // The brackets make blank or empty input visible in a failure message.
        EXPECT_EQ(text, c.want) << "[" << c.typed << "]";
    }
}

// Numbers 1 to 36 are padded to two digits, and a side letter L, R or C is kept in upper case.
// Another letter after the number is dropped, so "9X" gives "09", while a number out of range
// empties the whole text.
TEST(PanelBoxes, RunwayNumberAndSide) {
    const struct {
        const char* typed;
        const char* want;
    } cases[] = {{"7l", "07L"},    {"25r", "25R"}, {"36", "36"}, {"9X", "09"},  {"9c", "09C"},
                 {" 4 l ", "04L"}, {"1", "01"},    {"37", ""},   {"0", ""},     {"L7", ""},
                 {"-5", ""},       {"   ", ""},    {"rwy", ""},  {"36R", "36R"}};
    for (const auto& c : cases)
        EXPECT_EQ(simexport::Runway_Text(c.typed), c.want) << "[" << c.typed << "]";
}

// Only the first slash divides, so "a / b / c" gives via "A" and target "B / C". Without a slash
// the whole text is the via and the target is empty.
TEST(PanelBoxes, ViaAndTargetAtTheFirstSlash) {
    const struct {
        const char* typed;
        const char* box;
        const char* via;
        const char* to;
    } cases[] = {
        {"  e5 / gate b12 ", "E5 / GATE B12", "E5", "GATE B12"},
        {"N1", "N1", "N1", ""},
        {"/A7", "/A7", "", "A7"},
        {"a / b / c", "A / B / C", "A", "B / C"},
        {"k1/", "K1/", "K1", ""},
    };
    for (const auto& c : cases) {
        const simexport::Via_To v = simexport::Split_Via(c.typed);
        EXPECT_EQ(v.box, c.box) << c.typed;
        EXPECT_EQ(v.via, c.via) << c.typed;
        EXPECT_EQ(v.to, c.to) << c.typed;
    }
}

} // namespace

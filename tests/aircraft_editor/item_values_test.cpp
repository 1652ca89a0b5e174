// The forms an item editor writes by the type letter, and the numbers that do not fit.
#include <gtest/gtest.h>

#include "aircraft_editor/item_values.h"

namespace {

using aircraft_editor::Number_Value;
using aircraft_editor::Text_Value;

struct Case {
    const char* typed;
    char type;
    int length;
    std::optional<std::string> written;
};

TEST(ItemValues, NumbersByTypeAndLength) {
    const Case cases[] = {
        {"25", 'V', 4, "0025"},
        {"-5", 'V', 4, "-005"},
        {"2.6", 'V', 4, "0003"},
        {"2.5", 'V', 4, "0003"}, // halves away from zero
        {"-2.5", 'V', 4, "-003"},
        {"abc", 'V', 4, "0000"},
        {"", 'V', 4, "0000"},
        {" 7 7", 'V', 4, "0077"}, // blanks are skipped
        {"077500", 'V', 6, "077500"},
        {"-500", 'V', 6, "-00500"},
        {"2.5", 'W', 5, "02.50"},
        {"25", 'W', 5, "00025"},
        {"3.456", 'W', 5, "03.46"},
        {"2.5", 'W', 4, "2.50"},
        {"0.5", 'W', 3, ".50"},
        {"2.5", 'W', 2, "03"},
        // Refused: the form needs more columns than the item has.
        {"25000", 'V', 4, std::nullopt},
        {"-5", 'V', 1, std::nullopt},
        {"-999", 'V', 3, std::nullopt},
        {"2.50", 'W', 3, std::nullopt},
        {"123456", 'W', 5, std::nullopt},
        {"9", 'V', 1, "9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Number_Value(c.typed, c.type, c.length), c.written)
            << c.typed << " as " << c.type << c.length;
}

TEST(ItemValues, TextsAreUpperCasedAndCutToTheItem) {
    EXPECT_EQ(Text_Value("sde2e3", 12), "SDE2E3");
    EXPECT_EQ(Text_Value("white blue and gold", 10), "WHITE BLUE");
    EXPECT_EQ(Text_Value("", 3), "");
}

} // namespace

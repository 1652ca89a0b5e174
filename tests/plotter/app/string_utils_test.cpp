// The text operations the plotter's readers take their lines apart with.
#include <gtest/gtest.h>

#include "plotter/app/string_utils.h"

namespace {

TEST(StringUtils, TrimLeftRemovesBlanksOnly) {
    std::string s = "  A B";
    plotter::TrimLeft(s);
    EXPECT_EQ(s, "A B");
    s = "\t A";
    plotter::TrimLeft(s);
    EXPECT_EQ(s, "\t A");
    s = "   ";
    plotter::TrimLeft(s);
    EXPECT_EQ(s, "");
}

TEST(StringUtils, TrimRightCutsAtTheFirstLineEnd) {
    std::string s = "ABC \r\n";
    plotter::TrimRight(s);
    EXPECT_EQ(s, "ABC ");
    s = "A\nB\rC";
    plotter::TrimRight(s);
    EXPECT_EQ(s, "A");
    s = "no line end ";
    plotter::TrimRight(s);
    EXPECT_EQ(s, "no line end ");
}

TEST(StringUtils, SplitFirstWord) {
    struct Case {
        std::string text, word, rest;
    };
    const Case cases[] = {
        {"  59/10   61/20", "59/10", "61/20"},
        {"PRAWN", "PRAWN", ""},
        {"", "", ""},
        {"   ", "", ""},
        // A tab is not trimmed: the word is empty and the run of separators goes.
        {"\t \nKEY value", "", "KEY value"},
        // A carriage return is no separator.
        {"A\rB C", "A\rB", "C"},
        {"KEY\t\n value with blanks  ", "KEY", "value with blanks  "},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(plotter::SplitFirstWord(text), c.word) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

} // namespace

/*
 * Tests the helpers that read and write fixed columns of a text row, and the trimming of blanks.
 * Columns count from 1 and both ends of a range belong to it. Reads past the end come back
 * shorter, and writes leave the row's length as it was.
 */
#include "shared/text/columns.h"
#include "shared/text/trim.h"

#include <gtest/gtest.h>

namespace {

TEST(Cols, ReadsOneBasedRangesAndShortensPastTheEnd) {
    struct Case {
        const char* row;
        int first, last;
        const char* want;
    };
    // Columns 6 to 10 of a seven-character row give just "FG". A range that ends before it starts
    // is empty, and a first column of 0 reads as if it were 1.
    const Case cases[] = {{"ABCDEFG", 1, 3, "ABC"}, {"ABCDEFG", 5, 7, "EFG"},
                          {"ABCDEFG", 6, 10, "FG"}, {"ABCDEFG", 8, 9, ""},
                          {"ABCDEFG", 4, 4, "D"},   {"", 1, 5, ""},
                          {"ABCDEFG", 3, 2, ""},    {"ABCDEFG", 0, 2, "AB"}};
    for (const auto& c : cases)
        EXPECT_EQ(shared::Cols(c.row, c.first, c.last), c.want) << c.row << c.first << c.last;
}

TEST(Cols, ValueOfAMissingRangeIsZero) {
    // Columns 4 to 7 hold "0123", and the leading zero does not change the value.
    EXPECT_EQ(shared::Cols_Val("AB 0123", 4, 7), 123);
    EXPECT_EQ(shared::Cols_Val("AB", 29, 33), 0);
}

TEST(PutCols, WritesInPlaceAndNeverGrowsTheRow) {
    struct Case {
        const char* row;
        int first, last;
        const char* src;
        const char* want;
    };
    const Case cases[] = {
        {"..........", 3, 5, "XYZ", "..XYZ....."},  // exact width
        {"..........", 3, 5, "XYZW", "..XYZ....."}, // longer source is cut to the field
        {"..........", 3, 5, "X", "..X......."},    // shorter source leaves the rest
        {"......", 5, 8, "ABCD", "....AB"},         // field past the end is not grown
        {"......", 7, 9, "ABC", "......"},          // field wholly past the end
        {"......", 1, 6, "", "......"},             // empty source
    };
    for (const auto& c : cases) {
        std::string row = c.row;
        shared::Put_Cols(row, c.first, c.last, c.src);
        EXPECT_EQ(row, c.want) << c.row << " " << c.first << "-" << c.last << " " << c.src;
    }
}

TEST(Mid, StartAndLength) {
    // The third argument is a length, not a last column: 2, 3 takes columns 2 to 4. Without it the
    // rest of the text is returned.
    EXPECT_EQ(shared::Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(shared::Mid("ABCDEF", 4), "DEF");
    EXPECT_EQ(shared::Mid("ABCDEF", 7, 2), "");
    EXPECT_EQ(shared::Mid("ABCDEF", 5, 9), "EF");
}

TEST(Trim, BlanksOnly) {
    EXPECT_EQ(shared::Trim("  AB C  "), "AB C");
    EXPECT_EQ(shared::RTrim("  AB  "), "  AB");
    EXPECT_EQ(shared::LTrim("  AB  "), "AB  ");
    EXPECT_EQ(shared::Trim("   "), "");
    // Tabs are not blanks here and stay at both ends.
    EXPECT_EQ(shared::Trim("\tA\t"), "\tA\t");
}

} // namespace

// Items of a record at their dictionary columns: read trimmed, written only over their own
// columns, never beyond the record's end mark.
#include <gtest/gtest.h>

#include "shared/aircraft/record_items.h"

namespace {

// Sets just the two fields these tests vary; start is a column counted from 1.
aircraft::ItemDefinition item(int start, int length) {
    aircraft::ItemDefinition d;
    d.start = start;
    d.length = length;
    return d;
}

TEST(RecordItems, AWriteChangesOnlyItsColumns) {
    std::string r = "ABCDEFGHIJ<";
    // Columns 3 to 6 held "CDEF"; the two characters left over after "xy" become blanks, so no old
    // text remains.
    ASSERT_TRUE(aircraft::Put_Item(r, item(3, 4), "xy"));
    EXPECT_EQ(r, "ABxy  GHIJ<");
    // Columns 8 to 10 take "123", and the rest of the source is dropped before it reaches the end
    // mark.
    ASSERT_TRUE(aircraft::Put_Item(r, item(8, 3), "12345"));
    EXPECT_EQ(r, "ABxy  G123<");
    EXPECT_EQ(aircraft::Item_Text(r, item(3, 4)), "xy");
}

TEST(RecordItems, ItemsBeyondTheEndAreEmptyAndNeverStored) {
    const std::string shortrec = "ABCDEF<";
    // The mark stands at column 7. The pairs start past it, run onto it from column 6, sit on it,
    // and reach it from column 5.
    for (auto [start, length] : {std::pair{8, 2}, {6, 2}, {7, 1}, {5, 3}}) {
        std::string r = shortrec;
        EXPECT_FALSE(aircraft::Put_Item(r, item(start, length), "ZZ")) << start;
        EXPECT_EQ(r, shortrec);
        EXPECT_EQ(aircraft::Item_Text(r, item(start, length)), "") << start;
    }
    std::string r = shortrec;
    // Columns 5 and 6 end right before the mark, the furthest an item may reach here.
    EXPECT_TRUE(aircraft::Put_Item(r, item(5, 2), "ZZ"));
    EXPECT_EQ(r, "ABCDZZ<");
}

TEST(RecordItems, DefinitionsWithoutColumnsStoreNothing) {
    std::string r = "ABCDEF<";
    EXPECT_FALSE(aircraft::Put_Item(r, item(0, 2), "ZZ"));
    EXPECT_FALSE(aircraft::Put_Item(r, item(2, 0), "ZZ"));
    EXPECT_EQ(r, "ABCDEF<");
}

} // namespace

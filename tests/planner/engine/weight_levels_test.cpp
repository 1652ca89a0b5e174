/*
 * Checks the search of a list box for a line that carries a given weight, on a table out of weight
 * order and on one whose rows change between calls on the same Weight_Levels.
 */
#include "planner/engine/levels/weight_levels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/list_control.h"

namespace {

// A value line: the weight in columns 1-6, the level in columns 25-30.
std::string Row(const char* weight, const char* level) {
    std::string r(30, ' ');
    // Both texts must be six characters long: a shorter or longer weight would shift the columns
    // after it.
    r.replace(0, 6, weight);
    r.replace(24, 6, level);
    return r;
}

TEST(WeightLevels, TakesTheFirstLineAtLeastAsHeavyInTableOrder) {
    ui::ListBox table;
    table.AddItem("head");
    table.AddItem(Row("050000", "000390"));
    table.AddItem(Row("070000", "000350"));
    table.AddItem(Row("060000", "000310"));
    planner::Weight_Levels levels;
    // 50000 is too light and 70000 comes before the closer 60000, so the level is 350, not 310.
    const planner::Weight_Level* l = levels.first_at_least(table, 55000);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->level, 350);
    // An equal weight is heavy enough.
    l = levels.first_at_least(table, 50000);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->level, 390);
    EXPECT_EQ(levels.first_at_least(table, 70001), nullptr);
}

TEST(WeightLevels, ReadsTheRowsAgainWhenTheyChange) {
    ui::ListBox table;
    table.AddItem("head");
    table.AddItem(Row("050000", "000390"));
    planner::Weight_Levels levels;
    ASSERT_NE(levels.first_at_least(table, 40000), nullptr);
    EXPECT_EQ(levels.first_at_least(table, 40000)->level, 390);
    // Only the level differs; the row count and the weight stay as they were, so neither can
    // reveal the change.
    table.List(1, Row("050000", "000370"));
    ASSERT_NE(levels.first_at_least(table, 40000), nullptr);
    EXPECT_EQ(levels.first_at_least(table, 40000)->level, 370);
    table.Clear();
    table.AddItem("head");
    // The 50000 line read earlier must no longer answer.
    EXPECT_EQ(levels.first_at_least(table, 40000), nullptr);
}

} // namespace

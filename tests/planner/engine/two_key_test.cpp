// The indexed two-key lookup gives what the walk from the first line gives, on tables in the
// usual order and on tables in any order, with repeated levels, missing keys and levels below,
// at, between and above the table's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "planner/engine/tables/perf_table.h"
#include "planner/engine/tables/two_key.h"
#include "platform/ui/list_control.h"
#include "shared/text/columns.h"

namespace {

using planner::Perf_Line;
using planner::Three;
using planner::Two_Key_Index;

// Levels 50-390 by 20, weights 44-78 t by 2, temperature keys 0, 10, 20: a narrow-body's
// climb table in its usual order.
std::vector<Perf_Line> Usual_Table() {
    std::vector<Perf_Line> t;
    for (double lv = 50; lv <= 390; lv += 20)
        for (double w = 44; w <= 78; w += 2)
            for (double k = 0; k <= 20; k += 10)
                t.push_back({lv, w, k, lv / 3 + w / 10, lv / 18 + k, lv * 3 + w});
    return t;
}

void Expect_Same(const std::vector<Perf_Line>& t, std::mt19937& gen, const char* what) {
    std::vector<double> keys = {0, 10, 20, 5};
    std::vector<Two_Key_Index> indexes;
    indexes.push_back(Two_Key_Index::Build(t, false, 0));
    for (double k : keys) indexes.push_back(Two_Key_Index::Build(t, true, k));
    std::uniform_real_distribution<double> level(0, 450), weight(30, 90);
    std::vector<double> levels = {0, 49, 50, 51, 60, 70, 350, 370, 380, 390, 391, 1000};
    for (int i = 0; i < 60; ++i) levels.push_back(i % 2 ? std::round(level(gen)) : level(gen));
    const int cols[3] = {5, 4, 3};
    for (const Two_Key_Index& index : indexes) {
        for (double lv : levels) {
            for (double w : {30.0, 44.0, 45.0, 60.0, 78.0, 80.0, weight(gen)}) {
                const Three fast = planner::Two_Key(t, index, lv, w, cols);
                const Three walk = planner::Two_Key_Walk(t, index.by_key, index.key, lv, w, cols);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(fast.v[c], walk.v[c])
                        << what << ": key " << index.by_key << "/" << index.key << " level " << lv
                        << " weight " << w << " value " << c;
            }
        }
    }
}

TEST(TwoKey, IndexedLookupMatchesTheWalk) {
    std::mt19937 gen(1215);
    const std::vector<Perf_Line> usual = Usual_Table();
    Expect_Same(usual, gen, "usual order");
    Expect_Same({}, gen, "empty table");
    Expect_Same({usual[7]}, gen, "one line");

    // Weights out of order inside the blocks, a block split in two, levels going down again.
    std::vector<Perf_Line> odd = usual;
    std::reverse(odd.begin() + 60, odd.begin() + 120);
    odd.insert(odd.begin() + 300, usual.begin() + 10, usual.begin() + 40);
    odd.push_back({70, 50, 0, 1, 2, 3});
    odd.push_back({10, 50, 0, 4, 5, 6});
    Expect_Same(odd, gen, "odd order");

    for (int round = 0; round < 8; ++round) {
        std::vector<Perf_Line> shuffled = usual;
        shuffled.resize(std::uniform_int_distribution<std::size_t>(1, usual.size())(gen));
        std::shuffle(shuffled.begin(), shuffled.end(), gen);
        Expect_Same(shuffled, gen, "shuffled");
    }
}

TEST(TwoKey, InterpolatesBetweenBlocksAndWeights) {
    // FL100 and FL200, 50 t and 70 t: value = level + weight in the first field asked.
    const std::vector<Perf_Line> t = {{100, 50, 0, 150, 0, 0},
                                      {100, 70, 0, 170, 0, 0},
                                      {200, 50, 0, 250, 0, 0},
                                      {200, 70, 0, 270, 0, 0}};
    const Two_Key_Index index = Two_Key_Index::Build(t, false, 0);
    const int cols[3] = {3, 3, 3};
    struct Case {
        double level, weight, want;
    } cases[] = {
        {150, 60, 210}, // between both
        {100, 70, 170}, // on a line
        {200, 80, 270}, // heavier than the block: its heaviest line
        {250, 60, 260}, // above the table: the top block
        {50, 60, 80},   // below the table: from level 0, value 0
        {100, 40, 120}, // lighter than the block: from weight 0, value 0 (150 x 40 / 50)
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(planner::Two_Key(t, index, c.level, c.weight, cols).v[0], c.want)
            << c.level << " " << c.weight;
}

TEST(TwoKey, LevelsThatAreNoNumberAreWalked) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Perf_Line> t = {
        {100, 50, 0, 1, 0, 0}, {nan, 50, 0, 2, 0, 0}, {200, 50, 0, 3, 0, 0}};
    const Two_Key_Index index = Two_Key_Index::Build(t, false, 0);
    EXPECT_FALSE(index.usable);
    const int cols[3] = {3, 3, 3};
    struct Case {
        double level, want;
    } cases[] = {
        {50, 0.5}, // below the table: from level 0, half the first block's value
        {100, 1},  // on the first block
        {250, 3},  // above the table: the top block
        {nan, 3},  // compares with nothing: every line is below it, the last block counts
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(planner::Two_Key(t, index, c.level, 50, cols).v[0], c.want) << c.level;
    // Between 100 and 200 the line that is no number is the lower block: nothing to interpolate.
    EXPECT_TRUE(std::isnan(planner::Two_Key(t, index, 150, 50, cols).v[0]));
}

// Each field of a table's rows is the number the suite's reading of the column gives, whatever
// the text: zero-filled digits, blanks, signs, points, letters, too many digits, a short row.
TEST(PerfTable, FieldsAreReadAsTheColumnsReadThem) {
    const std::vector<std::string> fields = {"000050", "044000", "000000", "   250", "250   ",
                                             "-00040", "+00040", "0012.5", "  -3.5", "1 2 3 ",
                                             "12AB  ", "1E3   ", "      ", "99999 ", "9.9999"};
    ui::ListBox table;
    table.AddItem("CLIMB TEST               NCR.CLI 1 TOC");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string row;
        for (std::size_t f = 0; f < 6; ++f) row += fields[(i + f) % fields.size()] + "  ";
        table.AddItem(row);
    }
    table.AddItem("000123  00045");
    const planner::Perf_Table t = planner::Read_Perf_Table(table);
    ASSERT_EQ(t.lines.size(), fields.size() + 1);
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        for (int f = 0; f < 6; ++f) {
            const double want =
                shared::Cols_Val(table.List(static_cast<int>(i + 1)), 1 + 8 * f, 6 + 8 * f);
            EXPECT_EQ(t.lines[i][static_cast<std::size_t>(f)], want)
                << "row " << i << " field " << f;
            EXPECT_EQ(std::signbit(t.lines[i][static_cast<std::size_t>(f)]), std::signbit(want));
        }
    }
    EXPECT_EQ(t.lines[0][0], 50);
    EXPECT_EQ(t.lines.back()[1], 45);
    // One index per distinct key that is a number, ascending, each with that key's lines.
    std::vector<double> keys;
    for (const Perf_Line& l : t.lines)
        if (std::isfinite(l[2])) keys.push_back(l[2]);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    ASSERT_EQ(t.keys.size(), keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const Two_Key_Index want = Two_Key_Index::Build(t.lines, true, keys[n]);
        EXPECT_EQ(t.keys[n].key, keys[n]);
        EXPECT_EQ(t.keys[n].lines, want.lines) << "key " << keys[n];
        EXPECT_EQ(t.keys[n].highest, want.highest) << "key " << keys[n];
        EXPECT_EQ(t.keys[n].spans.size(), want.spans.size()) << "key " << keys[n];
    }
}

} // namespace

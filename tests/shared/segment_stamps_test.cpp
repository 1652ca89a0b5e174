// The segment file's numbers stamped into the output lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/segment/stamps.h"

namespace {

TEST(SegmentStamps, OutputRowsTakeTheNumbersAfterTheirFirstMarks) {
    const struct {
        const char* row;
        const char* want;
    } cases[] = {
        {"PLAN SEQ000 RLS000", "PLAN SEQ005 RLS002"},
        {"SEQ000 SEQ000", "SEQ005 SEQ000"}, // only the first
        {"no marks here", "no marks here"},
        {"ends in SEQ0", "ends in SEQ0"},   // the row never grows...
        {"ends in RLS01", "ends in RLS00"}, // ...what fits is written
        {"SEQRLS000", "SEQ005000"},         // the sequence number covers the "RLS"
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string r = c.row;
        shared::Stamp_Output_Row(r, 5, 2);
        EXPECT_EQ(r, c.want) << c.row;
    }
}

TEST(SegmentStamps, ComparisonRowsOfTheFirstRowsFlight) {
    std::string head(76, ' ');
    head.replace(0, 7, "TVA0051");
    head.replace(60, 6, "SEQ000");
    head.replace(68, 6, "RLS000");
    std::string other = head;
    other.replace(0, 7, "TVA0099");
    std::vector<std::string> rows = {head, "DIST 3019", other, head, "short TVA0051"};
    shared::Stamp_Comparison_Rows(rows, 7, 3);
    EXPECT_EQ(rows[0].substr(60, 14), "SEQ007  RLS003");
    EXPECT_EQ(rows[3].substr(60, 14), "SEQ007  RLS003");
    EXPECT_EQ(rows[2].substr(60, 14), "SEQ000  RLS000"); // another flight's block
    EXPECT_EQ(rows[1], "DIST 3019");
    EXPECT_EQ(rows[4], "short TVA0051"); // too short for the columns: unchanged
    std::vector<std::string> none;
    shared::Stamp_Comparison_Rows(none, 7, 3);
    EXPECT_TRUE(none.empty());
}

} // namespace

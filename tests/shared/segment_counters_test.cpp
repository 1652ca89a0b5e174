// The segment-file numbers found in the folder's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/segment/counters.h"

namespace {

using Names = std::vector<std::string>;

TEST(SegmentCounters, HighestSequenceAndReleaseOfTheStemAndDay) {
    const struct {
        Names names;
        int release, sequence;
    } cases[] = {
        {{}, 0, 0}, // an empty folder: the next file of either kind is 001
        {{"TVA0052_034-001.SEQ", "TVA0052_034-002.SEQ", "TVA0052_034-003.SEQ",
          "TVA0052_034-004.SEQ"},
         0,
         4},
        {{"TVA0052_034-002.RLS", "TVA0052_034-007.seq"}, 2, 7},
        // RLT counts whatever stands before its dash; RLS only with the prefix itself.
        {{"TVA0052_034X-009.RLT", "TVA0052_034X-011.RLS"}, 9, 0},
        // PBR and IFT names never count; another day or stem does not either.
        {{"TVA0052_034-020.PBR", "TVA0052_034-021.IFT", "TVA0052_035-030.SEQ",
          "TVA0051_034-040.RLS"},
         0,
         0},
        // A name without a dash counts 0; a number reads up to the dot.
        {{"TVA0052_034.SEQ", "TVA0052_034-05x.SEQ"}, 0, 5},
    };
    for (const auto& c : cases) {
        shared::Segment_Numbers n{99, 99};
        ASSERT_TRUE(shared::Scan_Segment_Names(c.names, "TVA0052_034", true, n));
        EXPECT_EQ(n.release, c.release) << (c.names.empty() ? "" : c.names[0]);
        EXPECT_EQ(n.sequence, c.sequence) << (c.names.empty() ? "" : c.names[0]);
    }
}

TEST(SegmentCounters, PbrAndInflightKeepTheirReleaseNumber) {
    shared::Segment_Numbers n{4, 0};
    ASSERT_TRUE(shared::Scan_Segment_Names({"TVA0052_034-009.RLS", "TVA0052_034-003.SEQ"},
                                           "TVA0052_034", false, n));
    EXPECT_EQ(n.release, 4);
    EXPECT_EQ(n.sequence, 3);
}

TEST(SegmentCounters, ANumberAbove255EndsTheSave) {
    shared::Segment_Numbers n;
    EXPECT_FALSE(shared::Scan_Segment_Names({"TVA0052_034-256.SEQ"}, "TVA0052_034", true, n));
    EXPECT_TRUE(shared::Scan_Segment_Names({"TVA0052_034-255.SEQ", "TVA0052_034-999.PBR"},
                                           "TVA0052_034", true, n));
    EXPECT_EQ(n.sequence, 255);
}

} // namespace

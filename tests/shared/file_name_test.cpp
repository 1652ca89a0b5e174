// File names made from flight data never leave their folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/fs/name_rule.h"
#include "shared/segment/file_name.h"

namespace {

TEST(FileName, CharactersThatCannotStandInANameBecomeUnderscores) {
    const struct {
        std::string in, want;
    } cases[] = {
        {"ZZZ0400", "ZZZ0400"},
        {"..\\..\\x", ".._.._x"},
        {"a/b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("A\0B\r\n\x1A\x7F", 7), "A_B____"},
        {"..", "__"},
        {".", "_"},
        {"...x", "...x"},
        {"\xC4\xE9 1", "\xC4\xE9 1"}, // 8-bit letters and blanks stay
        // A trailing blank or dot would be dropped where the files travel.
        {"KBOS to EIDW.", "KBOS to EIDW_"},
        {"TVA52 ", "TVA52_"},
        {"A. .", "A___"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string name = shared::Clean_File_Name(c.in);
        EXPECT_EQ(name, c.want) << c.in;
        // What it makes keeps the one rule for names from input.
        if (!name.empty()) {
            EXPECT_TRUE(platform::fs::is_fit_file_name(name)) << name;
        }
    }
}

TEST(FileName, SegmentStemIsTheFirstSevenCharactersOfTheShortPlan) {
    EXPECT_EQ(shared::Segment_Stem("TVA0052 KBOSEIDW.001"), "TVA0052");
    EXPECT_EQ(shared::Segment_Stem("AB12    rest"), "AB12"); // trailing blanks removed
    EXPECT_EQ(shared::Segment_Stem("  AB12 "), "  AB12");    // leading blanks stay
    EXPECT_EQ(shared::Segment_Stem("ZZ"), "ZZ");
    EXPECT_EQ(shared::Segment_Stem(""), "");
    EXPECT_EQ(shared::Segment_Stem("../../etc"), ".._.._e");
    EXPECT_EQ(shared::Segment_Stem("..     x"), "__");
}

TEST(FileName, SegmentFileNameOfStemDayNumberAndKind) {
    const std::string prefix = shared::Segment_Prefix(shared::Segment_Stem("ZZZ0400 EDDFKJFK"), 34);
    EXPECT_EQ(prefix, "ZZZ0400_034");
    EXPECT_EQ(shared::Segment_File_Name(prefix, 5, "SEQ"), "ZZZ0400_034-005.SEQ");
    EXPECT_EQ(shared::Segment_File_Name(shared::Segment_Prefix("AB", 366), 1, "RLS"),
              "AB_366-001.RLS");
}

} // namespace

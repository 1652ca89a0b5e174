#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/cp1252.h"

namespace platform::text {
namespace {

TEST(Cp1252, KnownCharacters) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"ABC", "ABC"},
        {"\x80", "\xE2\x82\xAC"},                     // euro sign
        {"\xE4\xF6\xFC", "\xC3\xA4\xC3\xB6\xC3\xBC"}, // a o u umlaut
        {"\xA0", "\xC2\xA0"},
        {"\x9F", "\xC5\xB8"},     // Y diaeresis
        {"\x81", "\xC2\x81"},     // unassigned byte: C1 control
        {"\x96", "\xE2\x80\x93"}, // en dash
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252_to_utf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_TRUE(is_valid_utf8(utf8));
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
}

TEST(Cp1252, UnmappableAndMalformedBecomeReplacement) {
    EXPECT_EQ(utf8_to_cp1252("\xE4\xB8\xAD"), "?");  // a CJK character
    EXPECT_EQ(utf8_to_cp1252("a\xFFz", '_'), "a_z"); // not UTF-8
    EXPECT_EQ(utf8_to_cp1252("\xC3"), "?");          // cut sequence
    EXPECT_EQ(utf8_to_cp1252("\xC0\x80"), "??");     // overlong NUL
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));     // surrogate
}

TEST(Compare, BytesAreUnsignedAndCaseFoldsLatinLetters) {
    EXPECT_LT(compare_bytes("A", "\xC0"), 0); // 0xC0 sorts above 'A'
    EXPECT_LT(compare_bytes(" ", "0"), 0);
    EXPECT_LT(compare_bytes("AB", "ABC"), 0);
    EXPECT_EQ(compare_bytes("AB", "AB"), 0);
    EXPECT_TRUE(equal_nocase("navdb\\APT.dat", "NAVDB\\apt.DAT"));
    EXPECT_TRUE(equal_nocase("\xE4", "\xC4"));  // a/A umlaut
    EXPECT_TRUE(equal_nocase("\x9A", "\x8A"));  // s/S caron
    EXPECT_FALSE(equal_nocase("\xF7", "\xD7")); // division and multiplication signs differ
    EXPECT_FALSE(equal_nocase("ab", "abc"));
    EXPECT_EQ(to_upper("xvk_dset.exe"), "XVK_DSET.EXE");
}

} // namespace
} // namespace platform::text

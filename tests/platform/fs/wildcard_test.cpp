/*
 * Checks file name matching with * and ? through a table of single patterns, then through lists of
 * patterns separated by semicolons.
 */
#include <gtest/gtest.h>

#include "platform/fs/wildcard.h"

namespace platform::fs {
namespace {

TEST(Wildcard, DosPatternsWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // Each ? takes exactly one character: xvk200303 has six after xvk, so five marks fail and six
    // match. "*.*" also matches a name without a dot, such as README.
    const Case cases[] = {
        {"*.dat", "APT.DAT", true},
        {"*.DAT", "apt.dat", true},
        {"*.dat", "apt.data", false},
        {"*.*", "README", true},
        {"*.*", "nav.ind", true},
        {"*", "anything.x", true},
        {"xvk?????", "xvk200303", false},
        {"xvk??????", "XVK200303", true},
        {"xvk??????", "xvk20030", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"*.ADR", "home.adr", true},
        {"EGLL*.txt", "egll_metar.TXT", true},
        {"?", "", false},
        {"", "", true},
        {"seg*.*", "SEG001", true},
        {"\xE4*", "\xC4rger.txt", true}, // a/A umlaut
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Wildcard, ListsOfPatterns) {
    EXPECT_TRUE(wildcard_match_any("*.dat;*.txt", "a.TXT"));
    // A blank after the semicolon is not part of the next pattern.
    EXPECT_TRUE(wildcard_match_any("*.dat; *.txt", "a.txt"));
    EXPECT_FALSE(wildcard_match_any("*.dat;*.txt", "a.ind"));
    // An empty list sets no restriction.
    EXPECT_TRUE(wildcard_match_any("", "a.ind"));
}

} // namespace
} // namespace platform::fs

// The one rule for a name a file gets from input.
#include <gtest/gtest.h>

#include <string>

#include "platform/fs/name_rule.h"

namespace platform::fs {
namespace {

TEST(NameRule, ControlForbiddenCharactersAndTrailingBlanksOrDotsAreRefused) {
    struct Case {
        std::string name;
        bool fit;
    };
    const Case cases[] = {
        {"KBOSEIDW.003", true},
        {"TVA52 - KBOS to EIDW.PLN", true},
        {".hidden", true},
        {"a.b.c", true},
        {std::string("A\x01"
                     "B.CLI"),
         false},
        {std::string("A\tB"), false},
        {std::string("A\x7f"), false},
        {std::string("A\0B", 3), false},
        {"a:b.003", false},
        {"a*b", false},
        {"a?b", false},
        {"a\"b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\\b", false},
        {"a/b", false},
        {"name ", false},
        {"name.", false},
        {"name. ", false},
        {"", false},
        {".", false},
        {"..", false},
        // Letters of Windows-1252 above ASCII are names like any other.
        {"Z\xfcrich.RLS", true},
    };
    for (const Case& c : cases) EXPECT_EQ(is_fit_file_name(c.name), c.fit) << c.name;
}

} // namespace
} // namespace platform::fs

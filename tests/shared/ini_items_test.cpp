/*
 * Checks reading and writing of single settings through an Installation set on a temporary folder.
 * GET_INI_ITEM yields the text "0" when the file, section or key is absent, so a caller cannot
 * tell that from a stored 0, whereas a key with nothing after its equals sign yields an empty
 * string. PUT_INI_ITEM replaces a value in place or adds what is missing.
 */
#include "shared/settings/ini_items.h"

#include <gtest/gtest.h>

#include "tests/shared/navdb/temp_folder.h"

namespace {

using shared::settings::GET_INI_ITEM;
using shared::settings::PUT_INI_ITEM;

TEST(IniItems, ReadsByTheSettingsRules) {
    navdb_test::TempFolder tmp;
    const platform::fs::Installation inst(tmp.path());
    tmp.write("NAVDB/navcycle.ini", "[NAVDATA]\r\nActive_Cycle=\r\nLong=" + std::string(300, 'x') +
                                        "\r\nNext_cycle=xvk200304\r\n");
    const std::string ini = inst.folder() + "\\navdb\\navcycle.ini";
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {
        {"NAVDATA", "Active_Cycle", ""},        // present, empty
        {"NAVDATA", "Last_Import", "0"},        // absent key
        {"OTHER", "Active_Cycle", "0"},         // absent section
        {"navdata", "NEXT_CYCLE", "xvk200304"}, // without regard to case
    };
    for (const Case& c : cases)
        EXPECT_EQ(GET_INI_ITEM(inst, ini, c.section, c.key), c.expected) << c.key;
    // A value of 300 characters comes back cut to 255.
    EXPECT_EQ(GET_INI_ITEM(inst, ini, "NAVDATA", "Long"), std::string(255, 'x'));
    EXPECT_EQ(GET_INI_ITEM(inst, inst.folder() + "\\missing.ini", "NAVDATA", "Active_Cycle"), "0");
}

TEST(IniItems, WritesMakingFileSectionAndKey) {
    navdb_test::TempFolder tmp;
    const platform::fs::Installation inst(tmp.path());
    const std::string ini = "\\navdb\\navcycle.ini";
    inst.make_folder("NAVDB");
    EXPECT_TRUE(PUT_INI_ITEM(inst, ini, "NAVDATA", "Active_Cycle", "xvk200303"));
    EXPECT_EQ(GET_INI_ITEM(inst, ini, "NAVDATA", "active_cycle"), "xvk200303");
    EXPECT_TRUE(PUT_INI_ITEM(inst, ini, "navdata", "ACTIVE_CYCLE", "xvk200304"));
    std::string data;
    ASSERT_TRUE(inst.read_file(ini, data));
    // The second write matched without regard to case and replaced the value alone: section and
    // key keep their first spelling.
    EXPECT_EQ(data, "[NAVDATA]\r\nActive_Cycle=xvk200304\r\n");
    // A damaged file reads by the same rules: lines that are no entries are passed over.
    tmp.write("NAVDB/navcycle.ini", std::string("\x01\xff garbage\r[NAVDATA\nActive_Cycle"));
    // The section lacks its closing bracket and the key its equals sign, so the item counts as
    // absent.
    EXPECT_EQ(GET_INI_ITEM(inst, ini, "NAVDATA", "Active_Cycle"), "0");
}

} // namespace

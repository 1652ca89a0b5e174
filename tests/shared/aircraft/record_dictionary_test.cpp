/*
 * Checks how the lines of an aircraft record dictionary become item definitions and header
 * templates, and how these lead to blank records and a list of broken rules. Small dictionaries
 * are built line by line with def and templ and handed to Parse_Dictionary, while LoadIni reads
 * one from an installation folder. Columns count from 1 throughout, whereas the string offsets
 * used to build the lines count from 0.
 */
#include <gtest/gtest.h>

#include "shared/aircraft/record_dictionary.h"
#include "temp_install.h"

using namespace aircraft;

namespace {

// The padding puts cols at column 41, where Parse_Item looks for three digits of start, two of
// length, then kind and type: "03602MT" is start 36, length 2, kind M, type T. The resize also
// cuts, so label and "=" together must fit in 40 characters.
std::string def(const std::string& label, const std::string& cols) {
    std::string line = label + "=";
    line.resize(40, ' ');
    return line + cols;
}

// A three-letter type makes "NCR." plus type exactly the 7 characters replaced, so the line stays
// 97 long and the tail begins at column 98.
std::string templ(const std::string& type, const std::string& tail = "<") {
    std::string t(97, ' ');
    t.replace(23, 7, "NCR." + type);
    return t + tail;
}

TEST(Dictionary, ItemFields) {
    std::optional<ItemDefinition> d = Parse_Item(def(" FUEL UNIT ", "03602MT"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->label, "FUEL UNIT");
    EXPECT_EQ(d->start, 36);
    EXPECT_EQ(d->length, 2);
    // The last column is inclusive: 36 + 2 - 1 = 37.
    EXPECT_EQ(d->last(), 37);
    EXPECT_EQ(d->kind, 'M');
    EXPECT_EQ(d->type, 'T');
    EXPECT_FALSE(d->is_cruise_file());
    EXPECT_TRUE(Parse_Item(def("STOPS TABLE [.CRS]", "04507EF"))->is_cruise_file());
    // What stands between the "=" and column 41 is not read.
    EXPECT_EQ(Parse_Item("A=" + std::string(38, 'x') + "12304FV")->start, 123);
    EXPECT_FALSE(Parse_Item("NO EQUALS SIGN                          03602MT"));
}

TEST(Dictionary, SectionsAndEdgeCases) {
    std::vector<std::string> lines = {
        "COMMENT WITHOUT EQUALS",
        def("FUEL", "03602MT"),
        def("BIAS", "03604FV"),
        def("APPROVED", "03501ET"),
        def("LOWER KIND", "04002mT"), // kind in lower case: ignored
        def("OTHER KIND", "04002XT"),
        templ("CRS"), // a template before [LIST] is no template
        "[list]",     // lower case does not end the item section
        def("W&B", "03802MT"),
        "[LIST] ", // a blank after it: not the section line either
        def("PERF", "04002MT"),
        "[LIST]",
        def("AFTER LIST", "04202MV"), // item definitions after [LIST] are ignored
        templ("CLI"),
        templ("CLI", "< "), // ends in a blank: not a template
        "NOT A TEMPLATE",
        templ("CRS"),
        templ("CLI"), // a second CLI template: the first one counts
    };
    RecordDictionary d = Parse_Dictionary(lines);
    // W&B and PERF count as well as FUEL, because neither "[list]" nor "[LIST] " closes the item
    // section.
    ASSERT_EQ(d.main_items.size(), 3u);
    EXPECT_EQ(d.main_items[0].label, "FUEL");
    EXPECT_EQ(d.main_items[1].label, "W&B");
    EXPECT_EQ(d.main_items[2].label, "PERF");
    ASSERT_EQ(d.fleet_items.size(), 1u);
    ASSERT_EQ(d.erops_items.size(), 1u);
    EXPECT_EQ(d.perf_templates.size(), 3u);
    EXPECT_EQ(d.template_for("CLI"), std::optional<std::string>(templ("CLI")));
    EXPECT_EQ(d.template_for("CRS"), std::optional<std::string>(templ("CRS")));
    EXPECT_FALSE(d.template_for("HLD"));
    // Comparing addresses shows that items() hands out the dictionary's own list, not a copy.
    EXPECT_EQ(&d.items('F'), &d.fleet_items);
    EXPECT_TRUE(d.items('x').empty());
}

TEST(Dictionary, NewRecordLength) {
    RecordDictionary d =
        Parse_Dictionary({def("A", "03602MT"), def("LAST", "13703MV"), def("B", "11010FT")});
    // Blanks up to the start column plus the length of the last definition, then "<".
    std::string main = New_Record(d.main_items);
    // LAST starts at 137 with length 3, so 140 blanks and the end mark make 141. For the fleet
    // list it is 110 + 10 + 1 = 121.
    EXPECT_EQ(main.size(), 141u);
    EXPECT_EQ(main.back(), '<');
    EXPECT_EQ(New_Record(d.fleet_items).size(), 121u);
    EXPECT_EQ(New_Record(d.erops_items), "");
}

TEST(Dictionary, MissingFile) {
    aircraft_test::TempInstall tmp;
    EXPECT_FALSE(LoadIni(tmp.inst()));
    // An empty file still loads, unlike a missing one; its faults show up in Check_Dictionary
    // instead.
    tmp.write("Aircraft\\ACFTED.CFG", "");
    std::optional<RecordDictionary> empty = LoadIni(tmp.inst());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->main_items.empty());
    EXPECT_FALSE(Check_Dictionary(*empty).empty());
}

// The shipped dictionary keeps every rule that the readers put on it.
TEST(Dictionary, DemoDictionaryKeepsTheRules) {
    std::optional<RecordDictionary> d = LoadIni(aircraft_test::Demo());
    ASSERT_TRUE(d);
    EXPECT_EQ(Check_Dictionary(*d), std::vector<std::string>{});
    EXPECT_EQ(d->main_items.size(), 23u);
    EXPECT_LE(d->fleet_items.size(), 28u);
    EXPECT_EQ(d->main_items[0].start, 36);
    EXPECT_EQ(d->main_items[2].start, 40);
    EXPECT_EQ(New_Record(d->main_items).size(), 141u);
    EXPECT_EQ(d->perf_templates.size(), 5u);
    for (const std::string& t : d->perf_templates) {
        // 97 columns and the closing "<"; offset 23 below is column 24.
        EXPECT_EQ(t.size(), 98u);
        EXPECT_EQ(t.substr(23, 4), "NCR.");
    }
}

TEST(Dictionary, CheckFindsBrokenRules) {
    std::optional<RecordDictionary> d = LoadIni(aircraft_test::Demo());
    ASSERT_TRUE(d);
    RecordDictionary broken = *d;
    broken.main_items.push_back(*Parse_Item(def("MARK", "14001MT")));
    // Start 34 with length 2 covers columns 34 and 35, so the item runs into column 35.
    broken.fleet_items.insert(broken.fleet_items.begin(), *Parse_Item(def("X", "03402FT")));
    broken.erops_items.erase(broken.erops_items.begin());
    broken.perf_templates.pop_back();
    // Built by hand, since def would cut the "=" off after a 40-character label. It parses without
    // columns, and as the new last fleet item it also breaks the furthest-right rule.
    broken.fleet_items.push_back(*Parse_Item(std::string(40, 'L') + "=" + std::string(9, ' ')));
    std::vector<std::string> found = Check_Dictionary(broken);
    const std::string long_label(40, 'L');
    const std::vector<std::string> expected = {
        "the label reaches column 41: " + long_label,
        "an item without columns: " + long_label,
        "the last item of kind F does not end furthest right",
        "a main item covers column 140: MARK",
        "a fleet item covers column 35: X",
        "no STOPS/EROPS approval item at column 35",
        "no header template NCR.HLD",
    };
    // Compares the whole list, so an extra message or a changed order of the checks fails too.
    EXPECT_EQ(found, expected);
}

} // namespace

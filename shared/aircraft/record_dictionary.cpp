/*
 * Parses the record dictionary into item definitions by record kind and header templates, builds
 * blank records from it and checks it against the columns its readers need. LoadIni reads the
 * lines and Parse_Dictionary sorts them into the lists, keeping file order, which matters because
 * New_Record takes the record length from a kind's last item. Loading does not validate:
 * Check_Dictionary is a separate call that returns its findings as texts and changes nothing.
 */
#include "shared/aircraft/record_dictionary.h"

#include <algorithm>

#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

namespace {

// items() returns a reference, so an unknown kind needs an empty list that outlives the call.
const std::vector<ItemDefinition> kNoItems;

bool covers(const ItemDefinition& d, int column) {
    // Both ends count: an item with start 35 and length 1 covers column 35 alone, and one with
    // length 0 covers nothing.
    return d.start <= column && column <= d.last();
}

// The columns that the main program and the other readers rely on, by kind.
struct Needed {
    int first;
    int last;
    const char* what;
};
constexpr Needed kMainColumns[] = {
    {36, 37, "fuel unit"},
    {38, 39, "weight and balance unit"},
    {40, 41, "performance unit"},
    {42, 42, "engine count"},
    {43, 43, "wake category"},
    {48, 51, "climb fuel factor"},
    {52, 55, "cruise fuel factor"},
    {56, 59, "descent fuel factor"},
    {60, 65, "dry operating weight"},
    {66, 71, "maximum zero-fuel weight"},
    {72, 77, "maximum take-off weight"},
    {78, 83, "maximum landing weight"},
    {84, 89, "maximum fuel"},
    {95, 97, "speed"},
    {100, 102, "second speed"},
    {105, 109, "taxi fuel"},
    {113, 114, "contingency percent"},
    {115, 119, "minimum contingency"},
    {120, 124, "maximum contingency"},
    {125, 129, "final reserve fuel"},
    {130, 131, "final reserve time"},
    {132, 134, "maximum cruise level"},
    {137, 139, "maximum passengers"},
};

// Both ends must match exactly. For columns 60-65 an item needs start 60 and length 6; a wider
// item that merely contains them does not count.
bool has_item(const std::vector<ItemDefinition>& items, int first, int last) {
    return std::any_of(items.begin(), items.end(), [&](const ItemDefinition& d) {
        return d.start == first && d.last() == last;
    });
}

} // namespace

const std::vector<ItemDefinition>& RecordDictionary::items(char kind) const {
    switch (kind) {
    case 'M':
        return main_items;
    case 'F':
        return fleet_items;
    case 'E':
        return erops_items;
    default:
        return kNoItems;
    }
}

std::optional<std::string> RecordDictionary::template_for(std::string_view type) const {
    // The comparison respects case, and the first match in file order wins. The caller gets a
    // copy.
    for (const std::string& t : perf_templates)
        if (shared::Cols(t, 28, 30) == type) return t;
    return std::nullopt;
}

std::optional<ItemDefinition> Parse_Item(std::string_view line) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    ItemDefinition d;
    d.line = std::string(line);
    d.label = std::string(shared::Trim(line.substr(0, eq)));
    // These columns are counted from the start of the line, not from the "=", so the definition
    // has to keep its fixed layout.
    d.start = static_cast<int>(shared::Cols_Val(line, 41, 43));
    d.length = static_cast<int>(shared::Cols_Val(line, 44, 45));
    std::string_view k = shared::Cols(line, 46, 46);
    std::string_view t = shared::Cols(line, 47, 47);
    // A line that ends before column 46 gets kind ' ', which Parse_Dictionary then drops.
    d.kind = k.empty() ? ' ' : k[0];
    d.type = t.empty() ? ' ' : t[0];
    return d;
}

RecordDictionary Parse_Dictionary(const std::vector<std::string>& lines) {
    RecordDictionary dict;
    // The switch goes one way: after a line that is exactly "[LIST]", no further line is read as a
    // definition, even if it contains "=".
    bool templates = false;
    for (const std::string& line : lines) {
        if (!templates) {
            if (line == "[LIST]") {
                templates = true;
                continue;
            }
            std::optional<ItemDefinition> d = Parse_Item(line);
            if (!d) continue;
            switch (d->kind) {
            case 'M':
                dict.main_items.push_back(std::move(*d));
                break;
            case 'F':
                dict.fleet_items.push_back(std::move(*d));
                break;
            case 'E':
                dict.erops_items.push_back(std::move(*d));
                break;
            default:
                break; // any other kind letter, lower case too, is not a definition
            }
        } else if (!line.empty() && line.back() == '<') {
            // The closing "<" stays part of the template and counts in the length that
            // Check_Dictionary tests.
            dict.perf_templates.push_back(line);
        }
    }
    return dict;
}

std::optional<RecordDictionary> LoadIni(const platform::fs::Installation& inst) {
    // Only a failed read gives nullopt here. Lines without any usable definition still give a
    // dictionary, with empty lists.
    std::optional<platform::text::Lines> lines = inst.read_lines(kDictionaryFile);
    if (!lines) return std::nullopt;
    return Parse_Dictionary(lines->lines);
}

std::string New_Record(const std::vector<ItemDefinition>& items) {
    if (items.empty()) return {};
    const ItemDefinition& last = items.back();
    // Start plus length is one more than the item's last column, so one blank stands between the
    // last item and the "<". An item at 137 with length 3 gives 140 blanks and "<" at column 141.
    // The floor of 0 keeps a negative sum from becoming a huge size.
    int blanks = std::max(0, last.start + last.length);
    return std::string(static_cast<std::size_t>(blanks), ' ') + "<";
}

std::vector<std::string> Check_Dictionary(const RecordDictionary& dict) {
    // Checks do not stop at the first broken rule, so one call reports as many as it finds.
    std::vector<std::string> broken;
    const auto& m = dict.main_items;
    for (char kind : {'M', 'F', 'E'})
        for (const ItemDefinition& d : dict.items(kind)) {
            // find counts from 0, so 39 is column 40, the last place for the "=" before the start
            // column at 41.
            if (d.line.find('=') >= 40) broken.push_back("the label reaches column 41: " + d.label);
            if (d.start < 1 || d.length < 1)
                broken.push_back("an item without columns: " + d.label);
        }
    for (const Needed& n : kMainColumns)
        if (!has_item(m, n.first, n.last))
            broken.push_back(std::string("no main item for the ") + n.what);
    // The size test comes first, so m[0] and m[2] are read only when they exist. This rule is
    // about position in the list, not just about the columns being defined.
    if (m.size() < 3 || m[0].start != 36 || m[2].start != 40)
        broken.push_back("the first main item must be the fuel unit, the third the "
                         "performance unit");
    for (char kind : {'M', 'F', 'E'}) {
        const auto& items = dict.items(kind);
        if (items.empty()) {
            broken.push_back(std::string("no item of kind ") + kind);
            continue;
        }
        int right = 0;
        for (const ItemDefinition& d : items) right = std::max(right, d.last());
        // New_Record sizes a record by the last item, so an earlier item reaching further right
        // would not fit into a new record.
        if (items.back().last() != right)
            broken.push_back(std::string("the last item of kind ") + kind +
                             " does not end furthest right");
    }
    for (const ItemDefinition& d : m)
        if (covers(d, kMainRecordLength))
            broken.push_back("a main item covers column 140: " + d.label);
    if (!m.empty() && m.back().last() < 139)
        broken.push_back("the last main item ends before column 139");
    for (const ItemDefinition& d : dict.fleet_items)
        if (covers(d, 35)) broken.push_back("a fleet item covers column 35: " + d.label);
    bool approval = false;
    for (const ItemDefinition& d : dict.erops_items) {
        // Column 35 must be an item of its own with length 1; a longer item that includes it is
        // reported instead of counting as the approval.
        if (d.start == 35 && d.length == 1)
            approval = true;
        else if (covers(d, 35))
            broken.push_back("a STOPS/EROPS item covers column 35: " + d.label);
    }
    if (!approval) broken.push_back("no STOPS/EROPS approval item at column 35");
    for (std::string_view type : {"CLI", "CRS", "DEC", "FLS", "HLD"}) {
        // template_for looks at columns 28-30 only and returns the first match, so a first match
        // with another prefix than "NCR." is reported even if a suitable template follows.
        std::optional<std::string> t = dict.template_for(type);
        if (!t || shared::Cols(*t, 24, 30) != "NCR." + std::string(type))
            broken.push_back("no header template NCR." + std::string(type));
        else if (t->size() != 98)
            broken.push_back("header template NCR." + std::string(type) +
                             " is not 98 characters long");
    }
    return broken;
}

} // namespace aircraft

/*
 * Judges whether a file brought in by an import may land, and gives the reason as text when it may
 * not. The target path picks the check: an aircraft file directly under Aircraft, a table one
 * folder deeper, and no check for anything else. Both checks stop at the first problem, so one
 * reason is reported even if there are more.
 */
#include "shared/aircraft/carried_file.h"

#include <optional>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/path_components.h"
#include "platform/text/compare.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "shared/aircraft/table_check.h"

namespace aircraft {
namespace {

// A reader's message ("File : NAME - no Main Record ..  ") as a reason: "NAME - no Main Record".
std::string Reason_Of(const FileProblem& p) {
    std::string t = p.text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the prefix has seven characters.
    if (t.rfind("File : ", 0) == 0) t.erase(0, 7);
    while (!t.empty() && (t.back() == ' ' || t.back() == '.')) t.pop_back();
    return t;
}

std::string Aircraft_File_Problem(std::string_view target, const platform::fs::Path& file) {
    const std::string name(target);
    std::string data;
    if (!platform::fs::read_file(file, data)) return name + " cannot be read";
    const std::optional<DecodedLines> d = Decode_Lines(data);
    if (!d) return name + " is empty";
    std::optional<AircraftFile> editor;
    // The editor's order must run first: its pass fills `editor`, and Check_Editable makes sure
    // there is a main record, which the planner's pass and the figures check after the loop
    // dereference.
    for (const ReadOrder order : {ReadOrder::Editor, ReadOrder::Planner}) {
        if (const auto p = Check_Aircraft_Lines(name, *d, order)) return Reason_Of(*p);
        AircraftFile a = Parse_Aircraft_Lines(d->lines, order);
        if (order == ReadOrder::Editor) {
            if (const auto p = Check_Editable(name, a)) return Reason_Of(*p);
            editor = std::move(a);
        } else if (!a.main || a.main->text != editor->main->text) {
            return name + " - no Main Record for the main program";
        }
    }
    if (const auto item = Unfit_Main_Item(editor->main->text))
        return name + " - Main Record : " + Unfit_Item_Text(*item);
    return {};
}

std::string Table_Problem(std::string_view target, std::string_view file_name,
                          std::string_view type, const platform::fs::Path& file) {
    const std::string name(target);
    const std::optional<PerformanceLines> read = Read_Performance_Lines(file);
    if (!read) return name + " is empty";
    // The main program finds a cruise table by the name its header gives.
    if (!platform::text::equal_nocase(Header_File_Name(read->lines.front()), file_name))
        return name + " - its first line does not name it";
    // What the main program's reader refuses, an import refuses too.
    if (const auto damage = Table_Damage(file_name, read->lines))
        return name + ", line " + std::to_string(damage->line) + " " + damage->what;
    // Reached only when Table_Damage finds nothing, so a damaged line is reported ahead of a cut
    // table.
    if (const auto cut = Table_Cut(type, read->lines)) return name + ", " + *cut;
    return {};
}

} // namespace

std::string Carried_File_Problem(std::string_view target, const platform::fs::Path& file) {
    using platform::text::equal_nocase;
    // Empty and "." components are dropped so that the count shows the depth:
    // "\Aircraft\A320-DEM-TVA\NCR.CRS" gives three parts, and its extension "CRS" goes to the
    // table test.
    std::vector<std::string_view> parts;
    for (std::string_view part : platform::fs::split_components(target))
        if (!part.empty() && part != ".") parts.push_back(part);
    if (parts.size() < 2 || !equal_nocase(parts[0], "Aircraft")) return {};
    const std::string_view name = parts.back();
    const std::size_t dot = name.rfind('.');
    // Taken after the last dot and without it; a name with no dot gets an empty extension.
    const std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    if (parts.size() == 2 && equal_nocase(ext, "AIR")) return Aircraft_File_Problem(target, file);
    if (parts.size() == 3 && Table_Read_End(ext) > 0) return Table_Problem(target, name, ext, file);
    return {};
}

} // namespace aircraft

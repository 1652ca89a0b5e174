#include "shared/aircraft/aircraft_file.h"

#include <algorithm>

#include "platform/text/compare.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_file.h"
#include "shared/text/columns.h"

namespace aircraft {

namespace {

constexpr std::string_view kFileError = "FILE ERROR ..";

FileProblem problem(std::string_view name, std::string_view what) {
    return {std::string(kFileError),
            "File : " + std::string(name) + " " + std::string(what) + " ..  "};
}

FileProblem line_problem(std::string_view name, std::size_t n, std::string_view what) {
    return problem(name, "- Line " + std::to_string(n) + " : " + std::string(what));
}

RecordKind kind_of(std::string_view line, ReadOrder order) {
    return order == ReadOrder::Editor ? Kind_For_Editor(line) : Kind_For_Planner(line);
}

bool has_end_mark(std::string_view line) {
    // The end mark stands after the last item, so past the aircraft ID at 22-33.
    return line.size() > 33 && line.find('<', 33) != std::string_view::npos;
}

std::string file_name(const platform::fs::Path& file) {
    return platform::fs::suite_name(file.filename().string());
}

} // namespace

std::optional<DecodedLines> Decode_Lines(std::string_view data) {
    platform::text::Lines split = platform::text::split_lines(data);
    if (split.lines.empty()) return std::nullopt;
    DecodedLines d;
    d.encoded = Is_Encoded_First_Line(split.lines.front());
    d.lines = Code_Lines(split.lines, d.encoded);
    d.last_line_terminated = split.last_line_terminated;
    return d;
}

AircraftFile Parse_Aircraft_Lines(const std::vector<std::string>& lines, ReadOrder order) {
    AircraftFile a;
    for (const std::string& line : lines) {
        switch (kind_of(line, order)) {
        case RecordKind::Main:
            a.main = MainRecord{line};
            break;
        case RecordKind::StopsErops:
            a.stops = StopsRecord{line};
            break;
        case RecordKind::Author:
            a.author = AuthorRecord{line};
            break;
        case RecordKind::Fleet:
            a.fleets.push_back(FleetRecord{line});
            break;
        }
    }
    return a;
}

std::optional<FileProblem> Check_Aircraft_Lines(std::string_view name, const DecodedLines& d,
                                                ReadOrder order) {
    bool has_main = false;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        const std::string& line = d.lines[i];
        std::size_t n = i + 1;
        bool open_last = n == d.lines.size() && !d.last_line_terminated;
        switch (kind_of(line, order)) {
        case RecordKind::Main:
            has_main = true;
            if (line.size() < static_cast<std::size_t>(kMainRecordLength))
                return open_last ? line_problem(name, n, "last Line cut short")
                                 : line_problem(name, n,
                                                "Main Record shorter than 140 "
                                                "characters");
            break;
        case RecordKind::Author:
            if (open_last && line.size() < static_cast<std::size_t>(kAuthorRecordLength))
                return line_problem(name, n, "last Line cut short");
            break;
        case RecordKind::StopsErops:
            if (!has_end_mark(line))
                return line_problem(
                    name, n, open_last ? "last Line cut short" : "STOPS/EROPS Record cut short");
            break;
        case RecordKind::Fleet:
            if (line.size() < 22) return line_problem(name, n, "Line too short");
            // Column 35 is blank in a fleet record: any other character marks a record of a
            // kind this file cannot hold.
            if (shared::Cols(line, 35, 35) != " " && shared::Cols(line, 35, 35) != "")
                return line_problem(name, n, "unknown Record kind");
            if (!has_end_mark(line))
                return line_problem(name, n,
                                    open_last ? "last Line cut short" : "Fleet Record cut short");
            break;
        }
    }
    if (!has_main) return problem(name, "- no Main Record");
    return std::nullopt;
}

AircraftRead Read_Aircraft_File(const platform::fs::Path& file, ReadOrder order) {
    AircraftRead r;
    std::string name = file_name(file);
    std::string data;
    if (!platform::fs::file_exists(file) || !platform::fs::read_file(file, data)) {
        r.problem = problem(name, "not found");
        return r;
    }
    std::optional<DecodedLines> d = Decode_Lines(data);
    if (!d || d->lines.front().empty()) {
        r.problem = problem(name, "is empty");
        return r;
    }
    r.problem = Check_Aircraft_Lines(name, *d, order);
    if (r.problem) return r;
    AircraftFile a = Parse_Aircraft_Lines(d->lines, order);
    a.encoded = d->encoded;
    r.file = std::move(a);
    return r;
}

AircraftRead Read_Aircraft(const platform::fs::Installation& inst, std::string_view id,
                           ReadOrder order) {
    if (!Is_Usable_ID(id)) {
        AircraftRead r;
        r.problem = problem(std::string(id) + ".AIR", "not found");
        return r;
    }
    return Read_Aircraft_File(inst.resolve(Aircraft_File(id)), order);
}

std::optional<std::string> Read_First_Line(const platform::fs::Path& file) {
    std::string data;
    if (!platform::fs::read_file(file, data)) return std::nullopt;
    std::optional<DecodedLines> d = Decode_Lines(data);
    if (!d) return std::nullopt;
    return d->lines.front();
}

char Completeness_Mark(const platform::fs::Path& folder, bool has_fleet) {
    int count = has_fleet ? 1 : 0;
    for (const std::string& name : platform::fs::list(folder)) {
        platform::fs::Path file = folder / platform::fs::native_name(name);
        std::optional<std::uintmax_t> size = platform::fs::file_size(file);
        if (!size || *size <= 10) continue;
        std::optional<std::string> header = Read_Header(file);
        if (header && shared::Cols(*header, 24, 27) == "NCR.") ++count;
    }
    return count == 6 ? 'C' : 'D';
}

std::vector<std::string> Full_Save_Lines(const AircraftFile& a, std::string_view author,
                                         std::string_view password, bool encode) {
    std::vector<std::string> lines;
    std::string main = a.main ? a.main->text : std::string();
    std::string id(shared::Cols(main, 22, 33));
    lines.push_back(main);
    for (const FleetRecord& f : a.fleets) {
        std::string t = f.text;
        shared::Put_Cols(t, 22, 33, id);
        lines.push_back(std::move(t));
    }
    if (a.stops) {
        std::string t = a.stops->text;
        shared::Put_Cols(t, 1, 11, kStopsMark);
        shared::Put_Cols(t, 22, 33, id);
        lines.push_back(std::move(t));
    }
    lines.push_back(AuthorRecord::Make(author, password, encode).text);
    return lines;
}

void Sort_Fleet(std::vector<FleetRecord>& fleets) {
    std::stable_sort(fleets.begin(), fleets.end(), [](const FleetRecord& x, const FleetRecord& y) {
        return platform::text::compare_nocase(x.text, y.text) < 0;
    });
}

std::optional<FileProblem> Save_Aircraft_File(const platform::fs::Installation& inst,
                                              std::string_view id, AircraftFile& a,
                                              std::string_view author, std::string_view password,
                                              bool encode) {
    std::string name = std::string(id) + ".AIR";
    if (!Is_Usable_ID(id)) return problem(name, "could not be written");
    if (!a.main) return problem(name, "- no Main Record");
    if (a.main->text.size() < static_cast<std::size_t>(kMainRecordLength))
        return problem(name, "- Main Record shorter than 140 characters");
    a.main->set_completeness_mark(
        Completeness_Mark(inst.resolve(Aircraft_Folder(id)), !a.fleets.empty()));
    std::vector<std::string> lines =
        Code_Lines(Full_Save_Lines(a, author, password, encode), encode);
    if (!platform::fs::write_lines_atomic(inst.resolve(Aircraft_File(id)), lines))
        return problem(name, "could not be written");
    a.encoded = encode;
    return std::nullopt;
}

std::optional<FileProblem> Save_Whole_Aircraft(const platform::fs::Installation& inst,
                                               std::string_view id, AircraftFile& a,
                                               std::string_view author, std::string_view password,
                                               bool encode) {
    if (!Is_Usable_ID(id)) return problem(std::string(id) + ".AIR", "could not be written");
    platform::fs::Path folder = inst.resolve(Aircraft_Folder(id));
    for (const std::string& name : platform::fs::list(folder)) {
        if (!Resort_File(folder / platform::fs::native_name(name), encode))
            return problem(name, "could not be written");
    }
    return Save_Aircraft_File(inst, id, a, author, password, encode);
}

} // namespace aircraft

/*
 * Reads, checks and writes aircraft files. Reading splits the data into lines, decodes them by the
 * form of the first line, looks for damage and then sorts the lines into records. The editor and
 * the planner share this path and differ in the order in which a line's kind is decided. Saving
 * goes the other way: it checks the main record, sets its completeness mark, builds the plain
 * lines, codes them and writes them. Columns count from 1 while string positions count from 0, so
 * position 33 is column 34.
 */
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

// A last line without line end that stops short of its record's end: the file was cut off.
bool cut_off(std::string_view line, RecordKind kind) {
    // Main and author records have a fixed length to measure against. For the other two kinds only
    // the end mark shows that the record is whole.
    switch (kind) {
    case RecordKind::Main:
        return line.size() < static_cast<std::size_t>(kMainRecordLength);
    case RecordKind::Author:
        return line.size() < static_cast<std::size_t>(kAuthorRecordLength);
    case RecordKind::StopsErops:
    case RecordKind::Fleet:
        return !has_end_mark(line);
    }
    return false;
}

// An empty line counts as blank too, but a line with a tab does not.
bool is_blank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

std::string file_name(const platform::fs::Path& file) {
    return platform::fs::suite_name(file.filename().string());
}

} // namespace

std::optional<DecodedLines> Decode_Lines(std::string_view data) {
    platform::text::Lines split = platform::text::split_lines(data);
    DecodedLines d;
    d.last_line_terminated = split.last_line_terminated;
    // The test needs the line as stored, and its answer holds for the whole file.
    if (!split.lines.empty()) d.encoded = Is_Encoded_First_Line(split.lines.front());
    // Saving calls the same function to encode, so the transform has to undo itself.
    d.lines = Code_Lines(split.lines, d.encoded);
    // The stored lines may be moved only now, after Code_Lines has read them.
    d.stored = std::move(split.lines);
    // What follows the last record is no record, whether it ends in a line end or not.
    while (!d.lines.empty() && is_blank(d.lines.back())) {
        // Both lists shrink together, so that an index means the same line in each.
        d.lines.pop_back();
        d.stored.pop_back();
        // A line followed by another one had its line end, so the line that is now last cannot
        // have been cut off.
        d.last_line_terminated = true;
    }
    if (d.lines.empty()) return std::nullopt;
    return d;
}

AircraftFile Parse_Aircraft_Lines(const std::vector<std::string>& lines, ReadOrder order) {
    AircraftFile a;
    for (const std::string& line : lines) {
        switch (kind_of(line, order)) {
        case RecordKind::Main:
            // Assigning replaces an earlier main record, which is how the later one wins.
            a.main = MainRecord{line};
            break;
        case RecordKind::StopsErops:
            a.stops = StopsRecord{line};
            break;
        case RecordKind::Author: {
            a.author = AuthorRecord{line};
            const std::string pw = a.author->password();
            // Passwords are collected from all author records, although only the last record is
            // kept. Records with the passwords A, none, B and A give the list A, B.
            if (!pw.empty() &&
                std::find(a.passwords.begin(), a.passwords.end(), pw) == a.passwords.end())
                a.passwords.push_back(pw);
            break;
        }
        case RecordKind::Fleet:
            a.fleets.push_back(FleetRecord{line});
            break;
        }
    }
    return a;
}

std::optional<FileProblem> Check_Aircraft_Lines(std::string_view name, const DecodedLines& d,
                                                ReadOrder order) {
    // The first line decides the stored form and holds the main record of every file written.
    if (d.lines.empty() || d.lines.front().empty()) return problem(name, "is empty");
    const std::string& last = d.lines.back();
    // A last line that has its line end is accepted at any length; only an unterminated one is
    // measured against its kind.
    if (!d.last_line_terminated && cut_off(last, kind_of(last, order)))
        return line_problem(name, d.lines.size(), "last Line cut short");
    std::string password;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        if (kind_of(d.lines[i], order) != RecordKind::Author) continue;
        const std::string pw = AuthorRecord{d.lines[i]}.password();
        // An author record without a password conflicts with nothing, since a plain file carries
        // one as well.
        if (pw.empty()) continue;
        // One aircraft has one password: a second one was put there by someone else.
        if (!password.empty() && pw != password)
            return line_problem(name, i + 1, "Author Records with different Passwords");
        password = pw;
    }
    return std::nullopt;
}

std::optional<FileProblem> Record_Kind_Problem(std::string_view line, RecordKind kind,
                                               std::string_view what) {
    // The test works on a copy, so the mark put in below does not reach the caller's record.
    std::string judged(line);
    if (kind == RecordKind::StopsErops) shared::Put_Cols(judged, 1, 11, kStopsMark);
    const RecordKind editor = Kind_For_Editor(judged);
    // The planner's order is asked only when the editor's agrees with the wanted kind, so a
    // disagreement in either order is found and the editor's is the one explained.
    const RecordKind read = editor != kind ? editor : Kind_For_Planner(judged);
    if (read == kind) return std::nullopt;
    std::string why;
    // The reason follows from the kind the line would be read as, not from the kind wanted. A
    // fleet record with an M typed into column 35 would read as a main record and gets the text
    // about column 35.
    switch (read) {
    case RecordKind::Author:
        why = "a Record beginning AUTHOR is read as the Author Record";
        break;
    case RecordKind::StopsErops:
        why = "a Record beginning STOPS/EROPS is read as the STOPS/EROPS Record";
        break;
    case RecordKind::Main:
        why = "an M in column 35 marks the Main Record";
        break;
    case RecordKind::Fleet:
        why = "the Main Record needs its M in column 35";
        break;
    }
    return FileProblem{"DATA ERROR!", "   Illegal " + std::string(what) + ": " + why + " !   "};
}

std::optional<FileProblem> Fleet_Problem(std::string_view name, std::size_t n,
                                         const FleetRecord& fleet) {
    if (fleet.fleet_id().empty()) return line_problem(name, n, "Fleet Record without Fleet ID");
    const std::string bias = fleet.fuel_bias();
    // The size test keeps out short and empty values, which all_of alone would let through. So
    // "0950" passes, while "950" and "95.0" are refused.
    const bool digits = bias.size() == 4 && std::all_of(bias.begin(), bias.end(), [](char c) {
                            return c >= '0' && c <= '9';
                        });
    if (!digits || bias == "0000")
        return line_problem(name, n, "Fuel Bias '" + bias + "' is no Fuel Bias");
    return std::nullopt;
}

std::optional<FileProblem> Planned_Records_Problem(std::string_view name, const DecodedLines& d) {
    // Position of the end mark in the first fleet record that has one; the later ones are measured
    // against it.
    std::size_t fleet_mark = std::string::npos;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        const std::string& line = d.lines[i];
        const std::size_t mark = line.size() > 33 ? line.find('<', 33) : std::string::npos;
        switch (kind_of(line, ReadOrder::Planner)) {
        case RecordKind::Main:
            // The position counts from 0, so a mark directly after 140 characters stands at
            // position 140, which is column 141. A main record without a mark passes.
            if (mark != std::string::npos && mark != static_cast<std::size_t>(kMainRecordLength))
                return line_problem(name, i + 1, "Main Record not of its length");
            break;
        case RecordKind::Fleet:
            if (auto p = Fleet_Problem(name, i + 1, FleetRecord{line})) return p;
            // A record without an end mark is neither compared nor used as the measure for others.
            if (mark == std::string::npos) break;
            // If the first mark stands at position 200 and a later one at 203, the later record is
            // refused, as three extra characters have shifted it.
            if (fleet_mark != std::string::npos && mark != fleet_mark)
                return line_problem(name, i + 1, "Fleet Record not of the length of the others");
            fleet_mark = mark;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

std::optional<FileProblem> Check_Editable(std::string_view name, const AircraftFile& a) {
    // A file without any record gets its own message, so this test must come before the one for
    // the main record alone.
    if (!a.main && a.fleets.empty() && !a.stops && !a.author) return problem(name, "is empty");
    if (!a.main) return problem(name, "- no Main Record");
    // The completeness mark of every save goes into column 140.
    if (a.main->text.size() < static_cast<std::size_t>(kMainRecordLength))
        return problem(name, "- Main Record shorter than 140 characters");
    return std::nullopt;
}

AircraftRead Read_Aircraft_File(const platform::fs::Path& file, ReadOrder order) {
    AircraftRead r;
    std::string name = file_name(file);
    std::string data;
    // A missing file is told apart from one that exists but cannot be read, so the user sees which
    // it is.
    if (!platform::fs::file_exists(file)) {
        r.problem = problem(name, "not found");
        return r;
    }
    if (!platform::fs::read_file(file, data)) {
        r.problem = problem(name, "can not be read");
        return r;
    }
    std::optional<DecodedLines> d = Decode_Lines(data);
    if (!d) {
        // A file without lines is no problem here: the result holds an aircraft without a main
        // record, so callers must test for one before they use it.
        r.file = AircraftFile{};
        return r;
    }
    r.problem = Check_Aircraft_Lines(name, *d, order);
    // Returning here leaves both the records and the lines of the result empty.
    if (r.problem) return r;
    AircraftFile a = Parse_Aircraft_Lines(d->lines, order);
    // Parsing sees only decoded lines and cannot know the stored form, so it is carried over here.
    a.encoded = d->encoded;
    r.file = std::move(a);
    // The lines are moved last, because the parsing and the encoded flag above still need them.
    r.lines = std::move(*d);
    return r;
}

AircraftRead Read_Aircraft(const platform::fs::Installation& inst, std::string_view id,
                           ReadOrder order) {
    // The ID becomes part of a path, so an unusable one is answered as a missing file without
    // touching the disk.
    if (!Is_Usable_ID(id)) {
        AircraftRead r;
        r.problem = problem(std::string(id) + ".AIR", "not found");
        return r;
    }
    return Read_Aircraft_File(inst.resolve(Aircraft_File(id)), order);
}

std::vector<std::string> Read_Passwords(const platform::fs::Installation& inst,
                                        std::string_view id) {
    std::string data;
    if (!Is_Usable_ID(id) || !platform::fs::read_file(inst.resolve(Aircraft_File(id)), data))
        return {};
    std::optional<DecodedLines> d = Decode_Lines(data);
    if (!d) return {};
    // Check_Aircraft_Lines is left out on purpose of the result: a file refused for differing
    // passwords still yields each of them.
    return Parse_Aircraft_Lines(d->lines, ReadOrder::Editor).passwords;
}

std::optional<std::string> Read_First_Line(const platform::fs::Path& file) {
    std::string data;
    if (!platform::fs::read_file(file, data)) return std::nullopt;
    std::optional<DecodedLines> d = Decode_Lines(data);
    if (!d) return std::nullopt;
    // Taking the first line needs at least one, which Decode_Lines guarantees whenever it returns
    // a value.
    return d->lines.front();
}

char Completeness_Mark(const platform::fs::Path& folder, bool has_fleet) {
    // The fleet counts as one of the six points needed for C; the files with an NCR header supply
    // the others.
    int count = has_fleet ? 1 : 0;
    for (const std::string& name : platform::fs::list(folder)) {
        platform::fs::Path file = folder / platform::fs::native_name(name);
        std::optional<std::uintmax_t> size = platform::fs::file_size(file);
        // A file of 10 bytes is passed over and one of 11 is looked into. A file whose size cannot
        // be found is passed over as well.
        if (!size || *size <= 10) continue;
        std::optional<std::string> header = Read_Header(file);
        if (header && shared::Cols(*header, 24, 27) == "NCR.") ++count;
    }
    // Five NCR files and a fleet record make 6 and give C; four files with a fleet record make 5
    // and give D.
    return count == 6 ? 'C' : 'D';
}

std::vector<std::string> Full_Save_Lines(const AircraftFile& a, std::string_view author,
                                         std::string_view password, bool encode) {
    std::vector<std::string> lines;
    std::string main = a.main ? a.main->text : std::string();
    // The main record is the source of the ID for the whole file, so fleet and STOPS/EROPS records
    // cannot keep a different one.
    std::string id(shared::Cols(main, 22, 33));
    lines.push_back(main);
    for (const FleetRecord& f : a.fleets) {
        // The ID goes into a copy; the records of the open aircraft keep their text.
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
    // Every full save ends with an author record, plain ones included, unlike the plain copy
    // Save_Aircraft_As writes.
    lines.push_back(AuthorRecord::Make(author, password, encode).text);
    return lines;
}

void Sort_Fleet(std::vector<FleetRecord>& fleets) {
    // Records that differ only in case count as equal and keep their order, so sorting again
    // changes nothing.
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
    // This makes sure that column 140 exists before the mark is put there.
    if (std::optional<FileProblem> p = Check_Editable(name, a)) return p;
    // The mark must be set before Full_Save_Lines copies the main record. It counts the
    // performance files as they stand on disk now, so changes to them have to be saved first.
    a.main->set_completeness_mark(
        Completeness_Mark(inst.resolve(Aircraft_Folder(id)), !a.fleets.empty()));
    std::vector<std::string> lines =
        Code_Lines(Full_Save_Lines(a, author, password, encode), encode);
    if (!inst.write_lines_atomic(Aircraft_File(id), lines))
        return problem(name, "could not be written");
    // The flag follows the file, so it changes only once the write has succeeded.
    a.encoded = encode;
    return std::nullopt;
}

} // namespace aircraft

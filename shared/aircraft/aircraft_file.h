// The aircraft file Aircraft\<id>.AIR: the one reader of the aircraft editor and the main
// program (plain or encoded, records told apart in the editor's or the main program's order),
// the completeness mark and the full save. Nothing in a record is validated when it is read: a
// file is refused only when it cannot be read, when its first line is empty, when its last line
// was cut off, or when its author records hold different passwords.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "shared/aircraft/aircraft_records.h"

namespace aircraft {

enum class ReadOrder { Editor, Planner };

// The records of one aircraft file. Of several main, STOPS/EROPS or author records the later
// one wins; fleet records keep the file order.
struct AircraftFile {
    bool encoded = false;
    std::optional<MainRecord> main;
    std::vector<FleetRecord> fleets;
    std::optional<StopsRecord> stops;
    std::optional<AuthorRecord> author;
    // The passwords of the author records that hold one, each once, in file order: every one
    // guards the aircraft.
    std::vector<std::string> passwords;
};

// A message for the user in the suite's form: a short upper-case title, a text ending in blanks.
struct FileProblem {
    std::string title;
    std::string text;
};

// The lines of a file after the line transform. Blank lines at the end of the file are no
// records and are left out.
struct DecodedLines {
    std::vector<std::string> lines;  // decoded
    std::vector<std::string> stored; // the same lines as they stand in the file
    bool encoded = false;
    bool last_line_terminated = true;
};

// Splits and decodes file data; the first line decides the encoding. Empty without any line.
std::optional<DecodedLines> Decode_Lines(std::string_view data);

// Sorts decoded lines into records; never fails (every unmarked line is a fleet record).
AircraftFile Parse_Aircraft_Lines(const std::vector<std::string>& lines, ReadOrder order);

// The first damage found in decoded lines, if any: an empty first line, a last line cut off
// (no line end, and short of its record's end), author records with different passwords.
// `name` is the file name for the message.
std::optional<FileProblem> Check_Aircraft_Lines(std::string_view name, const DecodedLines& d,
                                                ReadOrder order);

// A text typed into a record must never make it read back as another kind: a first word
// "AUTHOR" or "STOPS/EROPS", an "M" in column 35 where no main record stands, or a main record
// without it. Why `line`, kept as a record of `kind`, would read back otherwise in either
// reader's order, with `what` naming the entry ("Name", an item's label); none when both take
// it for what it is. A STOPS/EROPS record is judged with the mark every save gives it.
std::optional<FileProblem> Record_Kind_Problem(std::string_view line, RecordKind kind,
                                               std::string_view what);

// Why the fleet record on line `n` (from 1) of the aircraft file `name` cannot be planned with:
// no fleet ID (a blank line read as a record), or a fuel bias that is no factor (four digits
// per mille, not 0000). None for a record the main program can plan with.
std::optional<FileProblem> Fleet_Problem(std::string_view name, std::size_t n,
                                         const FleetRecord& fleet);

// What the main program needs of a file it plans with, on top of Check_Aircraft_Lines: a main
// record whose end mark, where it has one, follows the completeness mark (column 141); fleet
// records as Fleet_Problem asks, whose end marks stand in one column (one record dictionary wrote
// them all: a record with bytes put in is shifted). The first problem, with its line.
std::optional<FileProblem> Planned_Records_Problem(std::string_view name, const DecodedLines& d);

// What the editor needs of a file it opens and saves: a main record reaching column 140.
std::optional<FileProblem> Check_Editable(std::string_view name, const AircraftFile& a);

// Reading result: the records and the lines they came from, or the problem that refused the
// file (then nothing is kept). A file without any line reads as one without records.
struct AircraftRead {
    std::optional<AircraftFile> file;
    std::optional<FileProblem> problem;
    DecodedLines lines;
};

AircraftRead Read_Aircraft_File(const platform::fs::Path& file, ReadOrder order);
AircraftRead Read_Aircraft(const platform::fs::Installation& inst, std::string_view id,
                           ReadOrder order);

// The passwords that guard an aircraft (AircraftFile::passwords), also of a file that is
// otherwise refused; none when the file is missing or holds no line.
std::vector<std::string> Read_Passwords(const platform::fs::Installation& inst,
                                        std::string_view id);

// Line 1 of an aircraft file, decoded (what the simulator export utility reads).
std::optional<std::string> Read_First_Line(const platform::fs::Path& file);

// "C" when the aircraft folder holds the five NCR files with content (a header with "NCR." at
// 24-27 and more than 10 bytes stored) and the aircraft has a fleet record; else "D".
char Completeness_Mark(const platform::fs::Path& folder, bool has_fleet);

// The plain lines of a full save: the main record as it stands; the fleet records in the order
// given with columns 22-33 from the main record; the STOPS/EROPS record with its mark and the
// main record's ID; the author record (the password only when `encode`).
std::vector<std::string> Full_Save_Lines(const AircraftFile& a, std::string_view author,
                                         std::string_view password, bool encode);

// The fleet list's order: ascending text order of the whole record without regard to case.
void Sort_Fleet(std::vector<FleetRecord>& fleets);

// Puts the completeness mark into the main record and writes the aircraft file in full,
// through a temporary file. Refuses a file without main record or with one short of column 140.
std::optional<FileProblem> Save_Aircraft_File(const platform::fs::Installation& inst,
                                              std::string_view id, AircraftFile& a,
                                              std::string_view author, std::string_view password,
                                              bool encode);

} // namespace aircraft

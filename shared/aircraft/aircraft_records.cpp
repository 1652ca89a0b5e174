/*
 * Decides which kind of record a line is, then reads or overwrites its fields by one-based,
 * inclusive column numbers. The accessors keep no parsed copy: each goes back to the line's text,
 * so a write shows in the next read. Names mostly come back trimmed, while units, fuel bias and
 * key texts keep their blanks, and figures pass through Cols_Val. The two kind tests look for the
 * same marks in a different order, so they can disagree on a line that carries two of them.
 */
#include "shared/aircraft/aircraft_records.h"

#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

namespace {

// On a line shorter than the mark, substr gives just what is there, so the comparison fails
// without a length check.
bool starts_with(std::string_view line, std::string_view mark) {
    return line.substr(0, mark.size()) == mark;
}

// Only a capital "M" counts. A STOPS/EROPS record keeps its approval letter in this same column,
// so an approved one, with "Y" there, is not taken for a main record.
bool main_mark(std::string_view line) {
    return shared::Cols(line, 35, 35) == "M";
}

std::string trimmed(std::string_view line, int first, int last) {
    return std::string(shared::Trim(shared::Cols(line, first, last)));
}

// A column past the end of the line comes back as a blank, so callers cannot tell a short record
// from an empty field.
char column(std::string_view line, int c) {
    std::string_view v = shared::Cols(line, c, c);
    return v.empty() ? ' ' : v[0];
}

// The number 60 with the text "A  " gives "060/A  ". The text is not trimmed, so its blanks are
// part of the key and must match when keys are compared.
std::string key_text(double number, std::string_view text) {
    return shared::Format(number, "000") + "/" + std::string(text);
}

} // namespace

// The order matters only for a line with more than one mark: one that begins with "AUTHOR" and has
// "M" in column 35 is Author here but Main in Kind_For_Planner. Reordering the tests would change
// how such lines are read.
RecordKind Kind_For_Editor(std::string_view line) {
    if (starts_with(line, kAuthorMark)) return RecordKind::Author;
    if (starts_with(line, kStopsMark)) return RecordKind::StopsErops;
    if (main_mark(line)) return RecordKind::Main;
    return RecordKind::Fleet;
}

RecordKind Kind_For_Planner(std::string_view line) {
    if (main_mark(line)) return RecordKind::Main;
    if (starts_with(line, kStopsMark)) return RecordKind::StopsErops;
    if (starts_with(line, kAuthorMark)) return RecordKind::Author;
    return RecordKind::Fleet;
}

std::string Record_ID(std::string_view line) {
    return trimmed(line, 22, 33);
}

// The field starts as 12 blanks so that a shorter ID wipes out the rest of the old one: "B738"
// written over "A320-DEM-TVA" leaves eight blanks behind it, not "-DEM-TVA". An ID longer than 12
// characters is cut.
void Set_Record_ID(std::string& line, std::string_view id) {
    std::string field(12, ' ');
    field.replace(0, std::min<std::size_t>(id.size(), 12), id.substr(0, 12));
    shared::Put_Cols(line, 22, 33, field);
}

// Main record.
std::string MainRecord::type_name() const {
    // Leading blanks stay, unlike in fleet_id, which trims both sides.
    return std::string(shared::RTrim(shared::Cols(text, 1, 20)));
}
std::string MainRecord::aircraft_id() const {
    return Record_ID(text);
}
std::string MainRecord::fuel_unit() const {
    return std::string(shared::Cols(text, 36, 37));
}
std::string MainRecord::wab_unit() const {
    return std::string(shared::Cols(text, 38, 39));
}
std::string MainRecord::perf_unit() const {
    return std::string(shared::Cols(text, 40, 41));
}
int MainRecord::engine_count() const {
    return static_cast<int>(shared::Cols_Val(text, 42, 42));
}
char MainRecord::wake_category() const {
    return column(text, 43);
}
double MainRecord::climb_factor() const {
    return shared::Cols_Val(text, 48, 51);
}
double MainRecord::cruise_factor() const {
    return shared::Cols_Val(text, 52, 55);
}
double MainRecord::descent_factor() const {
    return shared::Cols_Val(text, 56, 59);
}
double MainRecord::dry_operating_weight() const {
    return shared::Cols_Val(text, 60, 65);
}
double MainRecord::max_zero_fuel_weight() const {
    return shared::Cols_Val(text, 66, 71);
}
double MainRecord::max_takeoff_weight() const {
    return shared::Cols_Val(text, 72, 77);
}
double MainRecord::max_landing_weight() const {
    return shared::Cols_Val(text, 78, 83);
}
double MainRecord::max_fuel() const {
    return shared::Cols_Val(text, 84, 89);
}
// Matches the first column of an item only: 95 finds the block speed, while 96, inside the same
// field, finds nothing.
std::optional<PositiveItem> Positive_Main_Item(int start) {
    for (const PositiveItem& item : kPositiveMainItems)
        if (item.start == start) return item;
    return std::nullopt;
}

std::optional<PositiveItem> Unfit_Main_Item(std::string_view main_record) {
    // A blank item reads as 0.
    for (const PositiveItem& item : kPositiveMainItems)
        if (!(shared::Cols_Val(main_record, item.start, item.start + item.length - 1) > 0))
            return item;
    return std::nullopt;
}

std::string Unfit_Item_Text(const PositiveItem& item) {
    return std::string(item.label) + " (columns " + std::to_string(item.start) + "-" +
           std::to_string(item.start + item.length - 1) + ") is not above 0";
}

double MainRecord::speed() const {
    return shared::Cols_Val(text, 95, 97);
}
double MainRecord::second_speed() const {
    return shared::Cols_Val(text, 100, 102);
}
double MainRecord::taxi_fuel() const {
    return shared::Cols_Val(text, 105, 109);
}
double MainRecord::contingency_percent() const {
    return shared::Cols_Val(text, 113, 114);
}
double MainRecord::contingency_min() const {
    return shared::Cols_Val(text, 115, 119);
}
double MainRecord::contingency_max() const {
    return shared::Cols_Val(text, 120, 124);
}
double MainRecord::final_reserve_fuel() const {
    return shared::Cols_Val(text, 125, 129);
}
double MainRecord::final_reserve_time() const {
    return shared::Cols_Val(text, 130, 131);
}
double MainRecord::max_cruise_level() const {
    return shared::Cols_Val(text, 132, 134);
}
double MainRecord::max_passengers() const {
    return shared::Cols_Val(text, 137, 139);
}
char MainRecord::completeness_mark() const {
    return column(text, 140);
}
void MainRecord::set_completeness_mark(char mark) {
    // The view covers exactly one character, so the missing terminator does no harm, and it is
    // needed only during the call.
    shared::Put_Cols(text, 140, 140, std::string_view(&mark, 1));
}

// Fleet record.
std::string FleetRecord::fleet_id() const {
    return trimmed(text, 1, 20);
}
std::string FleetRecord::shown_id() const {
    return trimmed(text, 1, 12);
}
std::string FleetRecord::fuel_bias() const {
    return std::string(shared::Cols(text, 36, 39));
}
// The ID is cut to 20 characters before it is fitted to 21, so column 21 stays blank and separates
// it from the aircraft ID at column 22. An ID of 25 characters thus loses its last five.
void FleetRecord::set_fleet_id(std::string_view id) {
    shared::Put_Cols(text, 1, 21,
                     shared::Fit(id.substr(0, std::min<std::size_t>(id.size(), 20)), 21));
}
void FleetRecord::set_fuel_bias(std::string_view bias) {
    shared::Put_Cols(text, 36, 39, shared::Fit(bias, 4));
}
// Both orders reach Fleet only after all three marks have failed. A fleet ID ends at column 20, so
// it can bring in the marks that begin a line, but an "M" in column 35 comes from the rest of the
// text. The check therefore belongs after the whole line is built, not just after the ID is
// chosen.
bool FleetRecord::reads_as_fleet() const {
    return Kind_For_Editor(text) == RecordKind::Fleet &&
           Kind_For_Planner(text) == RecordKind::Fleet;
}
std::string FleetRecord::equipment() const {
    return trimmed(text, 40, 51);
}
std::string FleetRecord::selcal() const {
    return trimmed(text, 53, 59);
}
double FleetRecord::dow_correction() const {
    return shared::Cols_Val(text, 60, 65);
}
double FleetRecord::zfw_correction() const {
    return shared::Cols_Val(text, 66, 71);
}
double FleetRecord::tow_correction() const {
    return shared::Cols_Val(text, 72, 77);
}
double FleetRecord::lw_correction() const {
    return shared::Cols_Val(text, 78, 83);
}
double FleetRecord::fuel_correction() const {
    return shared::Cols_Val(text, 84, 89);
}
std::string FleetRecord::radio() const {
    return trimmed(text, 90, 92);
}
std::string FleetRecord::survival() const {
    return trimmed(text, 95, 98);
}
std::string FleetRecord::jackets() const {
    return trimmed(text, 100, 103);
}
std::string FleetRecord::dinghies() const {
    return trimmed(text, 105, 109);
}
std::string FleetRecord::colour() const {
    return trimmed(text, 110, 119);
}

// STOPS/EROPS record.
bool StopsRecord::approved() const {
    return column(text, 35) == 'Y';
}
double StopsRecord::stops_value() const {
    return shared::Cols_Val(text, 40, 43);
}
std::string StopsRecord::stops_table() const {
    return trimmed(text, 45, 51);
}
double StopsRecord::stops_key_number() const {
    return shared::Cols_Val(text, 53, 55);
}
std::string StopsRecord::stops_key_text() const {
    return std::string(shared::Cols(text, 57, 59));
}
double StopsRecord::erops_value() const {
    return shared::Cols_Val(text, 70, 73);
}
std::string StopsRecord::erops_table() const {
    return trimmed(text, 75, 81);
}
double StopsRecord::erops_key_number() const {
    return shared::Cols_Val(text, 83, 85);
}
std::string StopsRecord::erops_key_text() const {
    return std::string(shared::Cols(text, 87, 89));
}
// Joins two separate fields, columns 53-55 and 57-59, so changing either one points the record at
// another table row.
std::string StopsRecord::stops_key() const {
    return key_text(stops_key_number(), stops_key_text());
}
std::string StopsRecord::erops_key() const {
    return key_text(erops_key_number(), erops_key_text());
}

// Author record.
std::string AuthorRecord::author() const {
    return trimmed(text, 36, 75);
}
std::string AuthorRecord::password() const {
    return trimmed(text, 90, 119);
}

// The title fills columns 1-18 and the author begins at 36, so column 35 stays blank and
// Kind_For_Planner, which tests for "M" first, still sees an author record. Without encoding the
// password is dropped, not stored as plain text, and password() then reads back empty.
AuthorRecord AuthorRecord::Make(std::string_view author, std::string_view password, bool encoded) {
    AuthorRecord r{std::string(kAuthorRecordLength, ' ')};
    shared::Put_Cols(r.text, 1, 18, kAuthorTitle);
    shared::Put_Cols(r.text, 36, 75, author);
    if (encoded && !password.empty()) shared::Put_Cols(r.text, 90, 119, password);
    return r;
}

} // namespace aircraft

// The text layout of performance files: the header with its seven column codes, the value lines
// of 8-character fields, the older 5-character layout and its widening, and the field forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aircraft {

inline constexpr int kCodeCount = 7;
inline constexpr int kFieldWidth = 8;
inline constexpr int kOldFieldWidth = 5;
inline constexpr int kWideLineLength = kCodeCount * kFieldWidth; // a widened value line

// Header fields.
std::string Header_File_Name(std::string_view header);       // 24-30, as "NCR.CRS"
std::string Header_Type(std::string_view header);            // 28-30
std::string Header_Multiplier_Text(std::string_view header); // column 32 as it stands
void Set_Header_Multiplier(std::string& header, char digit); // column 32, when the header has it
// Column code i (0-6) of an 8-character header, 8 characters (blank-padded).
std::string Header_Code(std::string_view header, int i);

// The 5-character layout of a header: columns 39-41 are not all blank.
bool Is_Old_Header(std::string_view header);
// Columns 1-33, each old code with 3 blanks added, then the rest from old column 69 on.
std::string Widen_Header(std::string_view header);

// The 5-character layout of a value line: columns 7-8 are not both blank.
bool Is_Old_Value_Line(std::string_view line);
// Field by field from the old 5-character fields; 56 characters. `climb` widens field 5 as a
// number field too.
std::string Widen_Value_Line(std::string_view line, bool climb);

// A number field: the value rounded to a whole number as six digits ("-" and five digits when
// negative), then two blanks. Empty when the value does not fit the six characters.
std::optional<std::string> Number_Field(double value);
// A correction field: three digits, the marker ('%', 'K' or blank) and four blanks. Empty when
// the value, rounded, lies outside 0-999.
std::optional<std::string> Correction_Field(double value, char marker);
// Fields 0-4 and every field whose code begins with "FUEL" are number fields.
bool Is_Number_Field(int i, std::string_view code);

// The leading number of a value line, all blanks skipped; a line whose leading number is 0 is
// not a table row.
double Leading_Number(std::string_view line);

// The column label of a code: the code with its unit put in ("GRW-KG", "TAS-KTS", ...); the code
// "TOF" is taken as "TOW". Eight characters.
std::string Column_Label(std::string_view code, std::string_view fuel_unit,
                         std::string_view perf_unit);

// A value line from one value per column: a number field where the label begins with "FUEL" or
// the field is one of the first five, else a correction field with the label's 4th character as
// marker when it is "%" or "K". Empty when a value does not fit its field.
std::optional<std::string> Value_Line(const std::vector<std::string>& labels,
                                      const std::vector<double>& values);

// The values of a value line as the editor shows them: six characters of a number field, three
// of a correction field, from the field's first character.
std::vector<double> Line_Values(std::string_view line, const std::vector<std::string>& labels);

// A header of a new list from a 5-character template: the set code over columns 24-26, the
// description at 1-22, the markers "%" at 62 and 67 when chosen, and "remark!" appended when a
// remark is given. Everything upper-cased where the user typed it.
std::string New_List_Header(std::string_view templ, std::string_view set_code,
                            std::string_view description, bool tas_per_mille, bool fuel_per_mille,
                            std::string_view remark);

// Longer than any line of a performance file, header and remark included.
inline constexpr std::size_t kMaxTableLine = 512;

// The first line of a performance file's decoded lines that is no line of the table `name`
// (line numbers from 1), with why: a header that does not name its own file, a line longer than
// any table line, a character that no table holds (a value line holds digits, blanks, signs,
// points and the markers % and K), a number field that reads as no number.
struct TableDamage {
    std::size_t line = 0;
    std::string what;
};
std::optional<TableDamage> Table_Damage(std::string_view name,
                                        const std::vector<std::string>& lines);

// Value lines in the order a list is written: ascending text order without regard to case.
void Sort_Value_Lines(std::vector<std::string>& lines);

} // namespace aircraft

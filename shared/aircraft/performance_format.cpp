/*
 * Defines the column positions of performance files and converts between text lines and values.
 * Headers and value lines exist in a 5-character and an 8-character layout; the Is_Old tests tell
 * them apart by columns that are blank in the wide form, and the Widen functions convert them.
 * Field width and meaning follow from the column code, so Value_Line, Line_Values and Table_Damage
 * share Is_Number_Field. Columns are counted from 1, code indexes from 0.
 */
#include "shared/aircraft/performance_format.h"

#include <algorithm>
#include <cmath>

#include "platform/text/compare.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

namespace {

bool all_blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// Writes `text` into `label` from the 1-based character `at`, growing the label as needed up to
// its 8 characters.
void put_into(std::string& label, int at, std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Characters that would land past the label's end are dropped, so the label keeps its
        // length.
        std::size_t pos = static_cast<std::size_t>(at - 1) + k;
        if (pos < label.size()) label[pos] = text[k];
    }
}

// A number field as the tables write it: blanks, an optional sign, digits with at most one
// point, blanks.
bool table_number(std::string_view field) {
    const std::string_view t = shared::Trim(field);
    // A blank field is accepted, since a table may leave a column empty.
    if (t.empty()) return true;
    std::size_t i = t[0] == '-' ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digit = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A sign or point alone, such as "-" or ".", has no digit and is no number.
    return digit;
}

bool table_text(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        // The cast keeps bytes above 0x7F from comparing as negative where char is signed; they
        // are accepted, while control characters and DEL are not.
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u != 0x7F;
    });
}

} // namespace

std::string Header_File_Name(std::string_view header) {
    return std::string(shared::Cols(header, 24, 30));
}
std::string Header_Type(std::string_view header) {
    return std::string(shared::Cols(header, 28, 30));
}
std::string Header_Multiplier_Text(std::string_view header) {
    return std::string(shared::Cols(header, 32, 32));
}
void Set_Header_Multiplier(std::string& header, char digit) {
    shared::Put_Cols(header, 32, 32, std::string(1, digit));
}
std::string Header_Code(std::string_view header, int i) {
    // Codes follow the 33 fixed columns: code 0 starts at column 34, code 5 at 34 + 8 * 5 = 74.
    int first = 34 + kFieldWidth * i;
    return shared::Fit(shared::Cols(header, first, first + kFieldWidth - 1), kFieldWidth);
}

bool Is_Old_Header(std::string_view header) {
    // In the 8-character layout these are the last three places of the first code, blank for a
    // code of up to five characters. In the old layout the second code starts at column 39.
    return !all_blank(shared::Cols(header, 39, 41));
}

std::string Widen_Header(std::string_view header) {
    // Padding to 33 keeps the first code at column 34 even when the header is shorter.
    std::string out = shared::Fit(shared::Cols(header, 1, 33), 33);
    for (int i = 0; i < kCodeCount; ++i) {
        int first = 34 + kOldFieldWidth * i;
        out += shared::Fit(shared::Cols(header, first, first + kOldFieldWidth - 1), kOldFieldWidth);
        out += "   ";
    }
    // The whole rest moves, also past old column 119: a remark appended to a new list's header
    // stands there, and cutting it would lose the remark and its closing "!".
    out += shared::Mid(header, 69);
    return out;
}

bool Is_Old_Value_Line(std::string_view line) {
    // A wide line has here the two blanks that close its first number field. In an old line they
    // belong to the second field, columns 6-10.
    return !all_blank(shared::Cols(line, 7, 8));
}

std::string Widen_Value_Line(std::string_view line, bool climb) {
    std::string out;
    out.reserve(kWideLineLength);
    for (int i = 0; i < kCodeCount; ++i) {
        int first = 1 + kOldFieldWidth * i;
        std::string old =
            shared::Fit(shared::Cols(line, first, first + kOldFieldWidth - 1), kOldFieldWidth);
        // A blank field stays blank instead of becoming 000000, so an empty column is not turned
        // into a value. Number fields are reformatted ("  450" becomes "000450  "), and the other
        // fields keep their text, marker included, with three blanks added.
        if (shared::Trim(old).empty()) {
            out += std::string(kFieldWidth, ' ');
        } else if (i < 5 || (i == 5 && climb)) {
            // Five old digits always fit the six of a number field.
            out += Number_Field(shared::Val(old)).value_or(std::string(kFieldWidth, ' '));
        } else {
            out += old + "   ";
        }
    }
    return out;
}

std::optional<std::string> Number_Field(double value) {
    double r = shared::Round_Away(value, 0);
    // NaN compares false with both limits, so it needs the isfinite test to be refused. The limits
    // differ because the minus sign takes one of the six places.
    if (!std::isfinite(r) || r > 999999 || r < -99999) return std::nullopt;
    // The sign comes on top of the pattern, so -42 gives "-00042" and 42 gives "000042", both six
    // characters.
    std::string digits = r < 0 ? shared::Format(r, "00000") : shared::Format(r, "000000");
    return digits + "  ";
}

std::optional<std::string> Correction_Field(double value, char marker) {
    double r = shared::Round_Away(value, 0);
    // The range is tested after rounding: 999.4 still fits as 999, 999.5 does not. With the marker
    // '%', 15 becomes "015%    ".
    if (!std::isfinite(r) || r < 0 || r > 999) return std::nullopt;
    std::string f = shared::Format(r, "000");
    f += (marker == '%' || marker == 'K') ? marker : ' ';
    f += "    ";
    return f;
}

bool Is_Number_Field(int i, std::string_view code) {
    return i < 5 || code.substr(0, 4) == "FUEL";
}

double Leading_Number(std::string_view line) {
    return shared::Val(line);
}

std::string Column_Label(std::string_view code, std::string_view fuel_unit,
                         std::string_view perf_unit) {
    std::string label = shared::Fit(code, kFieldWidth);
    // The comparisons below need the whole code, so one with a marker, such as "TAS%", gets no
    // unit and keeps its "%" as 4th character, where Value_Line looks for it.
    std::string name(shared::Trim(label));
    if (name == "TOF") {
        label = shared::Fit("TOW", kFieldWidth);
        name = "TOW";
    }
    if (name == "TOW" || name == "GRW") {
        put_into(label, 4, "-" + shared::Fit(perf_unit, 2));
    } else if (name == "FUEL") {
        put_into(label, 5, "-" + shared::Fit(fuel_unit, 2));
    } else if (name == "TAS") {
        put_into(label, 4, "-KTS");
    } else if (name == "TME") {
        put_into(label, 4, "-MIN");
    } else if (name == "TMP") {
        // The literal is split because "\xB0C" would be read as a single hex escape.
        put_into(label, 4,
                 "-\xB0"
                 "C");
    } else if (name == "TOC" || name == "TOD" || name == "CRU" || name == "DCT" || name == "MAX" ||
               name == "OPT") {
        put_into(label, 4, "-FL");
    } else if (name == "MCH") {
        put_into(label, 4, "*1000");
    }
    return label;
}

namespace {

// A label can stand in for the code here: Column_Label puts the unit after "FUEL", so the first
// four characters still match.
bool number_column(std::size_t n, const std::string& label) {
    return Is_Number_Field(static_cast<int>(n), label);
}

} // namespace

std::optional<std::string> Value_Line(const std::vector<std::string>& labels,
                                      const std::vector<double>& values) {
    std::string line;
    for (std::size_t n = 0; n < labels.size(); ++n) {
        // A column without a value is written as 0, and surplus values are ignored.
        double v = n < values.size() ? values[n] : 0;
        std::optional<std::string> field =
            number_column(n, labels[n])
                ? Number_Field(v)
                : Correction_Field(v, labels[n].size() > 3 ? labels[n][3] : ' ');
        if (!field) return std::nullopt;
        line += *field;
    }
    return line;
}

std::vector<double> Line_Values(std::string_view line, const std::vector<std::string>& labels) {
    std::vector<double> values;
    for (std::size_t n = 0; n < labels.size(); ++n) {
        int first = 1 + kFieldWidth * static_cast<int>(n);
        // Three characters leave out the marker in the 4th place of a correction field.
        int width = number_column(n, labels[n]) ? 6 : 3;
        values.push_back(shared::Cols_Val(line, first, first + width - 1));
    }
    return values;
}

std::string New_List_Header(std::string_view templ, std::string_view set_code,
                            std::string_view description, bool tas_per_mille, bool fuel_per_mille,
                            std::string_view remark) {
    std::string h(templ);
    shared::Put_Cols(h, 24, 26, platform::text::to_upper(set_code));
    // Clearing first removes template text that a shorter description would leave standing.
    shared::Put_Cols(h, 1, 22, std::string(22, ' '));
    shared::Put_Cols(h, 1, 22, platform::text::to_upper(description));
    // In the 5-character layout, columns 62 and 67 are the 4th characters of the sixth and seventh
    // codes. Widening keeps them in 4th place, where the marker is read.
    if (tas_per_mille) shared::Put_Cols(h, 62, 62, "%");
    if (fuel_per_mille) shared::Put_Cols(h, 67, 67, "%");
    if (!remark.empty()) h += platform::text::to_upper(remark) + "!";
    return h;
}

void Sort_Value_Lines(std::vector<std::string>& lines) {
    // Number fields are zero-padded, so text order puts 000900 before 012000 as numeric order
    // would. The stable sort keeps lines that compare equal in their given order.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return platform::text::compare_nocase(a, b) < 0;
    });
}

std::optional<TableDamage> Table_Damage(std::string_view name,
                                        const std::vector<std::string>& lines) {
    if (lines.empty()) return TableDamage{1, "holds no Performance Header"};
    const std::string& header = lines.front();
    if (header.size() > kMaxTableLine || !table_text(header) ||
        !platform::text::equal_nocase(shared::Trim(Header_File_Name(header)), name))
        return TableDamage{1, "holds no Performance Header"};
    const bool old = Is_Old_Header(header);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.size() > kMaxTableLine) return TableDamage{n + 1, "is too long"};
        // Numbers, blanks and the correction markers, in either layout.
        if (!std::all_of(line.begin(), line.end(), [](char c) {
                return (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '.' || c == '%' ||
                       c == 'K';
            }))
            return TableDamage{n + 1, "holds a character no table holds"};
        // The field positions below hold for the 8-character layout only. Old lines have passed
        // the length and character tests, but their fields are not examined.
        if (old || Is_Old_Value_Line(line)) continue;
        for (int i = 0; i < kCodeCount; ++i) {
            const int first = 1 + i * kFieldWidth;
            // A line may end before its last columns; fields that start beyond its end are not
            // counted as damage.
            if (static_cast<int>(line.size()) < first) break;
            const std::string code(shared::Trim(Header_Code(header, i)));
            const int width = Is_Number_Field(i, code) ? 6 : 3;
            if (!table_number(shared::Cols(line, first, first + width - 1)))
                return TableDamage{n + 1, "holds no number in field " + std::to_string(i + 1)};
        }
    }
    return std::nullopt;
}

} // namespace aircraft

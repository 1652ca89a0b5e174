// The segment file: one planned flight kept whole, as the main program writes it after each
// calculation (a sequence file) and when a flight is released (a release file, which also holds
// the calculated rows and every output list), and as the main program and the simulator export
// read it back. One item a line, CR LF after each; counted sections are a header, a count line
// and that many rows. Encoded files pass every line through the file transform except the
// empty line after the cruise mode and the rows of "[EROPS-OUTLIST]", which stay as they are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

enum class Segment_Kind { Sequence, Release };

// The planning-mode block after "[OUTPUT - LISTS]".
struct Segment_Mode {
    // "PBR:" (values: row, PBR airport caption, decision-point caption), "INF:" (values: actual
    // level, fuel and effective zero-fuel weight texts, decision-point caption) or any other
    // line, which the writer makes "NOR:" and which has no values.
    std::string tag = "NOR:";
    std::vector<std::string> values;
};

// The seven sections only release files hold, in the file's order.
struct Segment_Outputs {
    std::vector<std::string> main, alt1, alt2, comparison, short_list, flight_plan, atc_plan;
};

// Dispatcher, pilot and the two remarks.
struct Segment_Names {
    std::string disp, pilot, rem1, rem2;
};

struct Segment_File {
    std::string header;      // the flight header
    std::string route;       // the current route list item
    std::string aircraft;    // aircraft id
    std::string fleet;       // fleet id
    std::string departure;   // departure airport record
    std::string destination; // destination airport record
    std::string settings = "00000-SETTINGS";
    std::array<std::string, 5> alternates; // ALT 1, ALT 2, DV 1, DV 2, T/O
    std::array<std::string, 9> load;       // passengers .. maximum landing weight
    std::string cruise_mode;
    // The departure date and time the flight was planned for ("2026.12.17 22.30"), in the line
    // after the cruise mode, which older files (and the format's other readers) leave empty and
    // skip; empty when the file does not say.
    std::string planned_for;
    std::string wind_mode;
    std::string fix_wind = "0";
    std::vector<std::string> erops_wpt, erops_times, erops_scn, erops_outlist, erops_cruise;
    std::string fueling = "000000000-FUELING";
    std::array<std::string, 9> fuel; // remaining .. fuel density
    Segment_Mode mode;
    std::optional<Segment_Outputs> outputs; // release files only
    // Absent when the file ends right after "[END OF OUTPUT - LISTS]".
    std::optional<Segment_Names> names;
    std::optional<std::string> system_line; // the whole system-information buffer
};

// The section names as the files spell them.
inline constexpr const char* kSegAircraft = "[AIRCRAFT - SETTIGS]";
inline constexpr const char* kSegModes = "[MODES]";
inline constexpr const char* kSegOutputLists = "[OUTPUT - LISTS]";
inline constexpr const char* kSegEndOfOutputs = "[END OF OUTPUT - LISTS]";
inline constexpr const char* kSegOperatingMain = "[OPERATING - MAIN]";
inline constexpr const char* kSegOperatingAlt1 = "[OPERATING - ALT1]";
inline constexpr const char* kSegOperatingAlt2 = "[OPERATING - ALT2]";
inline constexpr const char* kSegComparison = "[COMPARISON - LIST]";
inline constexpr const char* kSegShortList = "[SHORT - LIST]";
inline constexpr const char* kSegFlightPlan = "[FLIGHTPLAN]";
inline constexpr const char* kSegAtcPlan = "[ATCPLAN]";

// Lines longer than this are refused by the reader: no field of the format comes near it.
inline constexpr std::size_t kSegmentMaxLine = 4096;

// The digit of flag `k` (1-based) of a settings or fueling flag line: true for "1".
bool Segment_Flag(std::string_view flags, int k);
// A flag line ("00000-SETTINGS", "000000000-FUELING") from its digits.
std::string Segment_Flags(const std::vector<bool>& digits, std::string_view name);

// The file's lines in order, encoded when `encoded`. A line break inside a field (a remark
// typed over two lines) becomes one blank, since every field is one line of the file.
std::vector<std::string> Segment_Lines(const Segment_File& file, bool encoded);

// No release or sequence file comes near this size: a larger one is refused unread.
inline constexpr std::uintmax_t kMaxSegmentFileBytes = 1u << 20;

// The file's lines: split at LF (a CR before it belongs to the line end); a CR anywhere else, a
// NUL in any line but the last (the system-information buffer), or a line longer than
// kSegmentMaxLine, is refused with the reason in `error`, so a file of
// CR-only line ends is never taken as one long line of fields.
bool Segment_Split(std::string_view data, std::vector<std::string>& lines, std::string& error);

// A file's lines read one at a time in order, each decoded through the file transform when the
// file is encoded (or handed as stored when asked). Every failure names the line in `error`
// (the first failure only) and answers false, so that a reader of its own order and skips
// (the simulator export's) takes the same lines, counts and sections as Read_Segment.
class Segment_Reader {
public:
    Segment_Reader(std::vector<std::string> lines, bool encoded, std::string& error);

    bool at_end() const { return i_ >= lines_.size(); }
    // The next line; false at the end of the file.
    bool next(std::string& out, bool stored = false);
    std::optional<std::string> next();
    // The next line, which must be `name`.
    bool header(const char* name);
    // A counted section's count line and that many rows: the count a plain decimal number of
    // rows that the file still holds.
    bool section(std::vector<std::string>& rows, bool stored_rows = false);
    bool fail(const std::string& why);

private:
    std::vector<std::string> lines_;
    std::size_t i_ = 0;
    std::int16_t flag_;
    std::string& error_;
};

// Reads a whole file of the kind expected. A file is encoded when its first byte has a code of
// 128 or more, whatever the data set's own setting. Gives nothing, with the reason in `error`
// ("line 14: ..."), when the file is not a segment file of that kind in every line the format
// fixes: headers, counts, flag lines, numbers, line ends (CR LF or LF; a lone CR is refused),
// line lengths, or when it ends early. `encoded` receives the file's flag.
std::optional<Segment_File> Read_Segment(std::string_view data, Segment_Kind kind,
                                         std::string& error, bool* encoded = nullptr);

// The departure a segment file records ("2026.12.17 22.30": the date "YYYY.MM.DD", a blank and
// the time "HH.MM", UTC), and back: nothing for any other text.
std::string Segment_Planned_For(std::int64_t utc_seconds);
std::optional<std::int64_t> Segment_Planned_For(std::string_view text);

// A text that reads wholly as a number (blanks around it, an optional sign, digits with an
// optional "." fraction), or is empty or blank.
bool Segment_Number_Text(std::string_view text);

} // namespace shared

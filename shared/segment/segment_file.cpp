/*
 * Converts a Segment_File to the lines of a segment file and reads one back from the file's bytes.
 * Segment_Lines sends the fields through a Writer in a fixed order; Read_Segment splits the bytes,
 * judges the encoding from the first line and takes the fields in that same order through a
 * Segment_Reader. Most fields are known only by their position, so a line added, dropped or moved
 * in one function needs the same change in the other. Reading stops at the first failed check,
 * with a message that gives the line number.
 */
#include "shared/segment/segment_file.h"

#include <cstdint>

#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/time/dates.h"

namespace shared {

namespace {

// How many "0" or "1" digits must stand before the name: a settings line looks like
// "10110-SETTINGS".
constexpr std::size_t kSettingsFlags = 5, kFuelingFlags = 9;
constexpr const char* kSettingsName = "-SETTINGS";
constexpr const char* kFuelingName = "-FUELING";

// One field as one line: each line break (CR LF, LF or CR) becomes one blank.
std::string One_Line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += ' ';
            // Skips the LF of a pair, so "A", CR, LF, "B" gives "A B" with one blank, while two
            // LFs give two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Collects the output lines. The encoding is fixed at construction and applies to line(); plain()
// bypasses it for the fields that the reader takes as stored.
class Writer {
public:
    explicit Writer(bool encoded) : flag_(encoded ? kEncoded : kPlain) {}

    void line(std::string_view text) { lines_.push_back(ENCOUT(One_Line(text), 0, flag_)); }
    void plain(std::string_view text) { lines_.push_back(One_Line(text)); }
    // Writes the name, the row count, then the rows. One_Line keeps each row to a single line, so
    // the count matches what Segment_Reader::section will take. plain_rows affects the rows only:
    // the name and count still go through line().
    void section(const char* name, const std::vector<std::string>& rows, bool plain_rows = false) {
        line(name);
        line(std::to_string(rows.size()));
        for (const std::string& r : rows) plain_rows ? plain(r) : line(r);
    }
    // Moves the lines out, so this must be the last call on the writer.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::int16_t flag_;
    std::vector<std::string> lines_;
};

bool Flag_Line(std::string_view line, std::size_t digits, std::string_view name) {
    // The length is compared first, which keeps substr and the digit loop within the line.
    if (line.size() != digits + name.size() || line.substr(digits) != name) return false;
    for (std::size_t k = 0; k < digits; ++k)
        if (line[k] != '0' && line[k] != '1') return false;
    return true;
}

bool Small_Number(std::string_view text, int limit) {
    // At most five digits, so stoi never sees more than 99999. Leading zeros are accepted: "00255"
    // passes a limit of 255.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != text.npos)
        return false;
    return std::stoi(std::string(text)) <= limit;
}

} // namespace

// Cuts the data at each LF and drops one CR before it. A closing line break adds no empty line:
// "A", CR, LF, "B", CR, LF gives two lines. Lines are appended to what the vector holds, and error
// numbers count from its size, so callers should pass it empty.
bool Segment_Split(std::string_view data, std::vector<std::string>& lines, std::string& error) {
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        // True only when no LF follows. A final line that does end in LF is recognised below by
        // end + 1 reaching the data's size.
        const bool last = end == std::string_view::npos;
        if (last) end = data.size();
        std::string_view line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // One CR at the end is already gone, so a line ending in CR CR LF is refused here as well.
        if (line.find('\r') != std::string_view::npos) {
            error = "line " + std::to_string(lines.size() + 1) + ": a CR inside the line";
            return false;
        }
        // Neither a plain line nor the line transform ever holds a NUL; only the file's last
        // line, the system-information buffer kept as the data-request library filled it, may.
        if (!last && end + 1 < data.size() && line.find('\0') != std::string_view::npos) {
            error = "line " + std::to_string(lines.size() + 1) + ": a NUL byte";
            return false;
        }
        if (line.size() > kSegmentMaxLine) {
            error = "line " + std::to_string(lines.size() + 1) + ": too long";
            return false;
        }
        lines.emplace_back(line);
        start = last ? data.size() : end + 1;
    }
    return true;
}

Segment_Reader::Segment_Reader(std::vector<std::string> lines, bool encoded, std::string& error)
    : lines_(std::move(lines)), flag_(encoded ? kEncoded : kPlain), error_(error) {}

// Gives the next line, as it stands when stored is true, otherwise through the same ENCOUT call
// that Writer uses. The position moves only on success.
bool Segment_Reader::next(std::string& out, bool stored) {
    if (at_end()) return fail("the file ends early");
    out = stored ? lines_[i_] : ENCOUT(lines_[i_], 0, flag_);
    ++i_;
    return true;
}

std::optional<std::string> Segment_Reader::next() {
    std::string s;
    if (!next(s)) return std::nullopt;
    return s;
}

bool Segment_Reader::header(const char* name) {
    std::string s;
    if (!next(s)) return false;
    // The line is consumed even when it does not match, so the message names the line that was
    // compared.
    return s == name || fail(std::string("not ") + name);
}

// Reads the count and then that many rows; the caller must already have taken the section's header
// line. stored_rows applies to the rows, never to the count.
bool Segment_Reader::section(std::vector<std::string>& rows, bool stored_rows) {
    std::string count;
    if (!next(count)) return false;
    // A plain decimal count of rows that the file still holds.
    if (count.empty() || count.size() > 9 || count.find_first_not_of("0123456789") != count.npos)
        return fail("count \"" + count + "\" is not a number of rows");
    // Nine digits at most, so stoul cannot overflow.
    const std::size_t n = std::stoul(count);
    // Checked before reserve, so a wrong count cannot ask for a huge allocation, and the calls to
    // next() in the loop cannot run out of lines. With 10 lines of which 7 are read, a count of 4
    // is refused.
    if (n > lines_.size() - i_) return fail("count " + count + " runs past the end");
    rows.clear();
    rows.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::string r;
        next(r, stored_rows);
        rows.push_back(std::move(r));
    }
    return true;
}

// Keeps the first message only, and returns false so that callers can return the call itself. i_
// counts the lines consumed, which is the 1-based number of the line last read.
bool Segment_Reader::fail(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(i_) + ": " + why;
    return false;
}

// k counts from 1, and a position outside the text reads as off. In "10110-SETTINGS" flag 3 is on
// and flag 2 is off.
bool Segment_Flag(std::string_view flags, int k) {
    return k >= 1 && static_cast<std::size_t>(k) <= flags.size() && flags[k - 1] == '1';
}

// {true, false, true} with "-FUELING" gives "101-FUELING". The number of digits is not checked
// here, but Read_Segment accepts only five for settings and nine for fueling.
std::string Segment_Flags(const std::vector<bool>& digits, std::string_view name) {
    std::string s;
    for (bool d : digits) s += d ? '1' : '0';
    s += name;
    return s;
}

std::string Segment_Planned_For(std::int64_t t) {
    // The second remainder brings times before 1970 into the day: -60 becomes 86340, written as
    // "23.59".
    const std::int64_t in_day = ((t % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    const auto two = [](std::int64_t v) {
        return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
    };
    // Seconds are dropped, so reading the text back gives the start of that minute.
    return Date_Str(t, 4) + " " + two(in_day / 3600) + "." + two(in_day / 60 % 60);
}

std::optional<std::int64_t> Segment_Planned_For(std::string_view text) {
    // "YYYY.MM.DD HH.MM", every digit where it stands and the date one of the calendar.
    static constexpr std::string_view kForm = "9999.99.99 99.99";
    if (text.size() != kForm.size()) return std::nullopt;
    // A "9" in the form stands for any digit, and other characters must match exactly. Only after
    // this may number() subtract '0' without checking.
    for (std::size_t i = 0; i < kForm.size(); ++i)
        if (kForm[i] == '9' ? text[i] < '0' || text[i] > '9' : text[i] != kForm[i])
            return std::nullopt;
    const auto number = [&text](std::size_t at, std::size_t digits) {
        int v = 0;
        for (std::size_t i = at; i < at + digits; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hours = number(11, 2), minutes = number(14, 2);
    if (year < 1900 || month < 1 || month > 12 || day < 1 || hours > 23 || minutes > 59)
        return std::nullopt;
    // The day has no upper limit so far. A day beyond the month's end runs on into a later month,
    // and converting back then gives a different day number.
    const std::int64_t days = Days_From_Civil(year, month, day);
    if (Civil_From_Days(days).day != day) return std::nullopt; // 31 April
    // Seconds since 1970-01-01 with no time-zone shift: "1970.01.02 01.30" gives 86400 + 5400 =
    // 91800.
    return days * kSecondsPerDay + hours * 3600 + minutes * 60;
}

// Accepts an optional sign, digits and at most one dot, with blanks on either side. "-12.5 "
// passes; ".", "1E3" and "- 5" do not.
bool Segment_Number_Text(std::string_view text) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    blanks();
    // An empty or all-blank field is accepted as a number.
    if (i == text.size()) return true;
    if (text[i] == '+' || text[i] == '-') ++i;
    bool digits = false, dot = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            // A second dot or any other character ends the number; only blanks may follow it.
            break;
        }
    }
    blanks();
    return digits && i == text.size();
}

// Produces the lines in the order that Read_Segment expects. The outputs, names and system line
// are optional, everything else is always written, with empty fields as lines of their own so that
// positions hold.
std::vector<std::string> Segment_Lines(const Segment_File& f, bool encoded) {
    Writer w(encoded);
    for (const std::string* s :
         {&f.header, &f.route, &f.aircraft, &f.fleet, &f.departure, &f.destination, &f.settings})
        w.line(*s);
    for (const std::string& a : f.alternates) w.line(a);
    w.line(kSegAircraft);
    for (const std::string& l : f.load) w.line(l);
    w.line(kSegModes);
    w.line(f.cruise_mode);
    // Not encoded even in an encoded file; Read_Segment takes it with stored = true. The rows of
    // [EROPS-OUTLIST] are handled the same way.
    w.plain(f.planned_for);
    w.line(f.wind_mode);
    w.line(f.fix_wind);
    w.section("[EROPS-WPT]", f.erops_wpt);
    w.section("[EROPS-TIMES]", f.erops_times);
    w.section("[EROPS-SCN]", f.erops_scn);
    w.section("[EROPS-OUTLIST]", f.erops_outlist, true);
    w.section("[EROPS-CRUISE]", f.erops_cruise);
    w.line(f.fueling);
    for (const std::string& l : f.fuel) w.line(l);
    w.line(kSegOutputLists);
    w.line(f.mode.tag);
    for (const std::string& v : f.mode.values) w.line(v);
    // These seven sections must keep the order of the sections table in Read_Segment, which
    // compares each header.
    if (f.outputs) {
        const Segment_Outputs& o = *f.outputs;
        w.section(kSegOperatingMain, o.main);
        w.section(kSegOperatingAlt1, o.alt1);
        w.section(kSegOperatingAlt2, o.alt2);
        w.section(kSegComparison, o.comparison);
        w.section(kSegShortList, o.short_list);
        w.section(kSegFlightPlan, o.flight_plan);
        w.section(kSegAtcPlan, o.atc_plan);
    }
    w.line(kSegEndOfOutputs);
    if (f.names) {
        for (const std::string* s :
             {&f.names->disp, &f.names->pilot, &f.names->rem1, &f.names->rem2})
            w.line(*s);
        // Written only after the four names, because the reader takes the first four lines after
        // the end marker as names and the fifth as this one.
        if (f.system_line) w.line(*f.system_line);
    }
    return w.take();
}

// kind decides whether the output sections are expected: a release must hold all seven, and any
// other kind must go straight to the end marker.
std::optional<Segment_File> Read_Segment(std::string_view data, Segment_Kind kind,
                                         std::string& error, bool* encoded_out) {
    error.clear();
    std::vector<std::string> lines;
    if (!Segment_Split(data, lines, error)) return std::nullopt;
    if (lines.empty() || lines.front().empty()) {
        error = "line 1: no flight header";
        return std::nullopt;
    }
    // The first line is judged as stored, before any decoding, and the answer holds for the whole
    // file.
    const bool encoded = Is_Encoded_Line(lines.front()) == kEncoded;
    // Set as soon as the encoding is known, so it is valid even if a later check fails; if the
    // split or the header test fails it is left untouched.
    if (encoded_out) *encoded_out = encoded;
    Segment_Reader r(std::move(lines), encoded, error);
    Segment_File f;
    std::string skipped;

    for (std::string* s :
         {&f.header, &f.route, &f.aircraft, &f.fleet, &f.departure, &f.destination, &f.settings})
        if (!r.next(*s)) return std::nullopt;
    if (!Flag_Line(f.settings, kSettingsFlags, kSettingsName)) {
        r.fail("not a settings flag line");
        return std::nullopt;
    }
    for (std::string& a : f.alternates)
        if (!r.next(a)) return std::nullopt;
    if (!r.header(kSegAircraft)) return std::nullopt;
    for (std::string& l : f.load)
        if (!r.next(l)) return std::nullopt;
    // "[MODES]" and the empty line after the cruise mode are not compared.
    if (!r.next(skipped) || !r.next(f.cruise_mode) || !r.next(f.planned_for, true) ||
        !r.next(f.wind_mode) || !r.next(f.fix_wind))
        return std::nullopt;
    // An empty departure time is allowed; only a filled one must parse.
    if (!f.planned_for.empty() && !Segment_Planned_For(f.planned_for)) {
        r.fail("\"" + f.planned_for + "\" is no departure date and time");
        return std::nullopt;
    }
    if (!Small_Number(f.fix_wind, 255)) {
        r.fail("fixed-wind flag \"" + f.fix_wind + "\" is not a number from 0 to 255");
        return std::nullopt;
    }
    if (!r.header("[EROPS-WPT]") || !r.section(f.erops_wpt)) return std::nullopt;
    // The other EROPS headers are read without comparing.
    if (!r.next(skipped) || !r.section(f.erops_times)) return std::nullopt;
    if (!r.next(skipped) || !r.section(f.erops_scn)) return std::nullopt;
    if (!r.next(skipped) || !r.section(f.erops_outlist, true)) return std::nullopt;
    if (!r.next(skipped) || !r.section(f.erops_cruise)) return std::nullopt;
    if (!r.next(f.fueling)) return std::nullopt;
    if (!Flag_Line(f.fueling, kFuelingFlags, kFuelingName)) {
        r.fail("not a fueling flag line");
        return std::nullopt;
    }
    for (std::string& l : f.fuel)
        if (!r.next(l)) return std::nullopt;
    if (!r.header(kSegOutputLists) || !r.next(f.mode.tag)) return std::nullopt;
    // The tag fixes how many value lines follow. Any other tag is accepted and has none.
    const std::size_t values = f.mode.tag == "PBR:" ? 3 : f.mode.tag == "INF:" ? 4 : 0;
    f.mode.values.resize(values);
    for (std::string& v : f.mode.values)
        if (!r.next(v)) return std::nullopt;
    // Digits only, which the stoul on the same value further down relies on.
    if (f.mode.tag == "PBR:" && !Small_Number(f.mode.values[0], 32767)) {
        r.fail("PBR row \"" + f.mode.values[0] + "\" is not a row number");
        return std::nullopt;
    }
    if (f.mode.tag == "INF:") {
        // Only the first three values must be numbers, and blank ones pass; the fourth is taken as
        // it is.
        for (int k = 0; k < 3; ++k)
            if (!Segment_Number_Text(f.mode.values[k])) {
                r.fail("in-flight value \"" + f.mode.values[k] + "\" is not a number");
                return std::nullopt;
            }
    }
    if (kind == Segment_Kind::Release) {
        Segment_Outputs o;
        const struct {
            const char* name;
            std::vector<std::string>* rows;
        } sections[] = {{kSegOperatingMain, &o.main},   {kSegOperatingAlt1, &o.alt1},
                        {kSegOperatingAlt2, &o.alt2},   {kSegComparison, &o.comparison},
                        {kSegShortList, &o.short_list}, {kSegFlightPlan, &o.flight_plan},
                        {kSegAtcPlan, &o.atc_plan}};
        for (const auto& s : sections)
            if (!r.header(s.name) || !r.section(*s.rows)) return std::nullopt;
        // The decision row of a PBR release must be a row of its main route.
        if (f.mode.tag == "PBR:" && std::stoul(f.mode.values[0]) >= o.main.size()) {
            // Rows count from 0, so a main route of 20 rows allows 0 to 19.
            r.fail("PBR row " + f.mode.values[0] + " lies beyond the route");
            return std::nullopt;
        }
        f.outputs = std::move(o);
    }
    if (!r.header(kSegEndOfOutputs)) return std::nullopt;
    // A file may end at the marker. If anything follows, all four names must be there, and f.names
    // stays unset otherwise.
    if (!r.at_end()) {
        Segment_Names n;
        for (std::string* s : {&n.disp, &n.pilot, &n.rem1, &n.rem2})
            if (!r.next(*s)) return std::nullopt;
        f.names = std::move(n);
        if (!r.at_end()) f.system_line = r.next();
    }
    return f;
}

} // namespace shared

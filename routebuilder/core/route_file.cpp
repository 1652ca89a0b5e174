/*
 * Turns route files and trunc route files into text and back. The writers gather plain lines,
 * sections through append_section, and file_text then encodes and ends each line. The readers walk
 * the data with FileLines in the same order, so a change to the order of sections has to be made
 * on both sides. Reading checks the counts and the line structure only; route_records_whole and
 * trunc_records_whole judge the records and have to be called separately.
 */
#include "routebuilder/core/route_file.h"

#include "platform/fs/paths.h"
#include "platform/text/lines.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/position.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder {
namespace {

std::string file_text(std::vector<std::string>& lines, bool encoded) {
    std::string out;
    for (const std::string& l : lines) {
        // Each line is transformed by itself and the CR LF added afterwards, so line ends stay
        // plain in an encoded file.
        out += encoded ? shared::ENCOUT(l, 0, shared::kEncoded) : l;
        out += "\r\n";
    }
    return out;
}

} // namespace

std::string route_header(bool ots, std::string_view cycle, std::string_view owner,
                         std::string_view route_text, std::string_view nat_trunc_name) {
    // Cycle "ABCDEF", owner "ME" and text " X Y" give "REM!CABCDEF!AME!V  X Y". The cycle is not
    // padded, and parse_route_header takes six characters from column 6, so another length would
    // not come back as it was written.
    std::string h = ots ? "OTS" : "REM";
    h += "!C";
    h += cycle;
    h += "!A";
    h += owner;
    h += "!V ";
    h += route_text;
    // Joined without a separator: the "N!" that begins the name is what parse_route_header
    // searches for.
    if (ots) h += nat_trunc_name;
    return h;
}

std::string route_set_header(std::string_view cycle, std::string_view route_text,
                             std::string_view nat_trunc_name) {
    std::string h = "OTS!C";
    h += cycle;
    h += " ";
    h += route_text;
    h += nat_trunc_name;
    return h;
}

std::string route_file_text(const RouteFile& f, bool encoded) {
    std::vector<std::string> lines{f.header, f.apt1, f.apt2};
    append_section(lines, f.plan);
    append_section(lines, f.departure);
    append_section(lines, f.enroute);
    append_section(lines, f.arrival);
    // Unset levels leave the section out altogether, while an empty list is still passed to
    // append_section.
    if (f.levels) append_section(lines, *f.levels);
    return file_text(lines, encoded);
}

RouteHeader parse_route_header(std::string_view header) {
    RouteHeader h;
    if (shared::Mid(header, 4, 2) == "!C") h.cycle = std::string(shared::Mid(header, 6, 6));
    // The name follows the route text: an owner name ending in "N" must not be taken for it.
    const auto via = header.find("!V");
    // A header from route_set_header has no "!V", and the search then runs from its start.
    // Otherwise it begins just behind the "!V": with owner "ANN" the header holds "ANN!V", whose
    // "N!" is passed over.
    const auto nat = header.find("N!", via == std::string_view::npos ? 0 : via + 2);
    if (nat != std::string_view::npos) h.nat_trunc_name = std::string(header.substr(nat));
    return h;
}

namespace {

// A section as the writer puts it: a count line of digits alone, then that many lines.
bool whole_section(FileLines& in, Rows* out) {
    std::string count;
    // With a null out the lines are counted and dropped. On failure the rows read so far stay in
    // out, so the caller must not use them.
    if (!in.line(count)) return false;
    const std::string_view digits = shared::Trim(count);
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    // At most nine digits get here, so the value is 999999999 at the highest, which fits a 32-bit
    // long, and stol cannot throw. A sign has already been refused as a non-digit.
    const long n = std::stol(std::string(digits));
    for (long i = 0; i < n; ++i) {
        std::string l;
        if (!in.line(l)) return false;
        if (out) out->push_back(std::move(l));
    }
    return true;
}

} // namespace

namespace {

// The main program reads a route record to the end of a waypoint line.
constexpr std::size_t kRecordWidth = 160;

bool record_printable(std::string_view r) {
    for (char c : r)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// A section's record that reaches the end of its layout is a procedure's head row or a point
// with the position it is flown to.
bool section_record_reads(std::string_view r) {
    if (!record_printable(r)) return false;
    // The length test has to come first: substr throws when its start lies beyond the end, and the
    // later tests start at 7 and 49. Any printable record under 160 characters passes here.
    return r.size() < kRecordWidth || r.substr(7, 5) == "*Proc" ||
           shared::navdb::position_readable(r.substr(49, 22));
}

bool sections_whole(std::initializer_list<const Rows*> sections) {
    for (const Rows* rows : sections)
        for (const std::string& r : *rows)
            if (!section_record_reads(r)) return false;
    return true;
}

} // namespace

bool route_records_whole(const RouteFile& f) {
    // Stricter than section_record_reads: a record that is not empty must have the full 160
    // characters.
    const auto whole = [](const std::string& r) {
        return r.empty() || (r.size() >= kRecordWidth && record_printable(r));
    };
    for (const std::string* apt : {&f.apt1, &f.apt2})
        if (apt->find("None selected") == std::string::npos && !whole(*apt)) return false;
    for (const Rows* rows : {&f.departure, &f.enroute, &f.arrival})
        for (const std::string& r : *rows)
            if (!whole(r)) return false;
    // Length and control characters are settled by now; this call adds the test for a head row or
    // a readable position.
    return sections_whole({&f.departure, &f.enroute, &f.arrival});
}

bool trunc_records_whole(const TruncFile& f) {
    // Records shorter than 160 characters pass, unlike in route_records_whole, and the header line
    // is not looked at.
    return record_printable(f.type_line) && sections_whole({&f.departure, &f.enroute, &f.arrival});
}

bool read_route_file(std::string_view data, RouteFile& out) {
    FileLines in(data);
    std::string header;
    if (!in.raw_line(header)) return false;
    if (in.flag() == shared::kEncoded) {
        // The old encoded header kept only its first five characters transformed.
        if (header.size() >= 6 && static_cast<unsigned char>(header[5]) > 127)
            header = shared::ENCOUT(header, 0, shared::kEncoded);
        else
            header = shared::ENCOUT(header.substr(0, 5), 0, shared::kEncoded) +
                     header.substr(header.size() < 5 ? header.size() : 5);
    }
    out.header = header;
    if (!in.line(out.apt1) || !in.line(out.apt2)) return false;
    // The plan is counted but not kept, so out.plan stays as it was. The first section that fails
    // stops the reading and leaves out partly filled.
    return whole_section(in, nullptr) && whole_section(in, &out.departure) &&
           whole_section(in, &out.enroute) && whole_section(in, &out.arrival);
}

Rows read_nat_trunc_points(std::string_view data) {
    FileLines in(data);
    std::string header;
    Rows points;
    if (in.raw_line(header) && in.skip_section()) in.section(points);
    return points;
}

bool is_nat_trunc_name(std::string_view name) {
    // "N!" alone is refused; at least one character must follow.
    return name.size() > 2 && name.substr(0, 2) == "N!" && platform::fs::is_plain_name(name);
}

std::string trunc_header(std::string_view cycle, std::string_view owner) {
    std::string h = "!C";
    h += cycle;
    h += "!A";
    h += owner;
    return h;
}

std::string trunc_file_text(TruncKind kind, const TruncFile& f, bool encoded) {
    std::vector<std::string> lines{f.header, f.type_line};
    // Between points the two terminal sections are left out without even a count line, so a file
    // must be read with the kind it was written with.
    if (kind != TruncKind::Between) append_section(lines, f.departure);
    append_section(lines, f.enroute);
    if (kind != TruncKind::Between) append_section(lines, f.arrival);
    return file_text(lines, encoded);
}

bool read_trunc_head(FileLines& in, std::string& header, std::string& type_line) {
    std::string first;
    if (!in.line(first) || first.empty()) return false;
    // Without "!C" the header argument is left untouched, not cleared, so the caller should pass
    // in an empty string.
    if (first.rfind("!C", 0) != 0) {
        type_line = std::move(first);
        return true;
    }
    header = std::move(first);
    return in.line(type_line);
}

bool read_trunc_file(std::string_view data, TruncKind kind, TruncFile& out) {
    FileLines in(data);
    if (!read_trunc_head(in, out.header, out.type_line)) return false;
    const auto section = [&in](Rows& into) {
        // Collected apart first, so a section that breaks off adds none of its rows to the result;
        // sections read before it stay there.
        Rows rows;
        if (!in.section(rows)) return false;
        for (std::string& r : rows)
            if (!r.empty()) into.push_back(std::move(r));
        return true;
    };
    const bool terminal = kind != TruncKind::Between;
    // The end is tested only between rounds: a file that stops after its type line is good and has
    // no rows, but one that stops inside a round fails. Further rounds append to the same lists.
    while (!in.at_end()) {
        if (terminal && !section(out.departure)) return false;
        if (!section(out.enroute)) return false;
        if (terminal && !section(out.arrival)) return false;
    }
    return true;
}

} // namespace routebuilder

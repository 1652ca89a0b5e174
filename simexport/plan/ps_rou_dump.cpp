/*
 * Turns a stored route and its airway file into text lines and writes them to TESTPS.TXT.
 * PS_RouDump reads both files into memory, derives the airway file's path through Via_Path and
 * hands the bytes to Rou_Dump_Lines, which decodes record by record and formats through the
 * helpers above it. The helpers work on single records and keep no state; an empty optional from
 * one of them ends the listing at that point. Message boxes and file access stay in PS_RouDump.
 */
#include "simexport/plan/ps_rou_dump.h"

#include <cstdlib>

#include "platform/fs/input_file.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/ps1/ps1_records.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"

namespace simexport {

namespace {

namespace ps1 = shared::ps1;

// A single byte, the degree sign in Latin-1 and Windows-1252; in UTF-8 it would not stand alone.
constexpr char kDegree = '\xB0';

// PS1.3 routes hold a few hundred records of a few dozen bytes.
constexpr std::uintmax_t kMaxRouteBytes = 1u << 20;

// A field shown as a character: its code must be one.
std::optional<char> Character(int code) {
    // Codes 128 to 255 pass too and are kept as one raw byte.
    if (code < 0 || code > 255) return std::nullopt;
    return static_cast<char>(code);
}

std::optional<std::string> Header_Line(const ps1::RouteHeader& h) {
    std::string line;
    for (int code :
         {int(h.departure_1), int(h.departure_2), int(h.departure_3), int(h.departure_4)}) {
        const auto c = Character(code);
        if (!c) return std::nullopt;
        line += *c;
    }
    // Wider than the stored 16 bits: ten times a large altitude still shows what the file holds.
    line += " - " + ps1::text_of(h.destination);
    // Altitudes are stored in tens: 500 is shown as 05000.
    line += " TRALT:" + shared::Format(int(h.transition_altitude) * 10, "00000");
    line += " SPD:" + shared::Format(h.speed, "00000");
    line += std::string(" CST:") + h.constraint;
    line += " TYP:" + shared::Format(h.leg_type, "00");
    // Cruise is in tens of feet, so 3500 becomes FL350.
    line += " CRU:FL" + shared::Format(h.cruise / 10.0, "000");
    return line;
}

// The sign of a stored value picks its layout. A negative degree value goes through the
// three-digit format alone, while others get a leading "0": latitude 47 gives 047, longitude 8
// gives 0008.
std::string Waypoint_Line(const ps1::LegRecord& r) {
    std::string line;
    if (r.lat_degrees < 0)
        line += shared::Format(r.lat_degrees, "000");
    else
        line += "0" + shared::Format(r.lat_degrees, "00");
    line += kDegree + shared::Format(std::abs(r.lat_tenths / 10.0), "00.0") + "  ";
    if (r.lon_degrees < 0)
        line += shared::Format(r.lon_degrees, "000");
    else
        line += "0" + shared::Format(r.lon_degrees, "000");
    line += kDegree + shared::Format(std::abs(r.lon_tenths / 10.0), "00.0") + "  ";
    line += ps1::text_of(r.ident);
    // The sign marks the kind of altitude: -3500 is printed as FL350, while 450 is printed as 0450
    // plus a fixed "0", that is 04500.
    if (r.altitude < 0)
        line += " ALT:FL" + shared::Format(-int(r.altitude) / 10.0, "000");
    else
        line += " ALT:" + shared::Format(r.altitude, "0000") + "0";
    // One field holds two units: up to 400 it is printed as it stands, above that as thousandths
    // of Mach, so 780 gives 0.78.
    if (r.speed <= 400)
        line += " SPD:" + shared::Format(r.speed, "00000");
    else
        line += " MACH:" + shared::Format(r.speed / 1000.0, "0.00");
    line += std::string(" CST:") + r.constraint;
    line += " TYP:" + shared::Format(r.leg_type, "00");
    line += " HDG:" + shared::Format(r.heading, "000");
    return line;
}

std::optional<std::string> Airway_Line(const ps1::ViaRecord& v) {
    // The length comes from the file, so it is checked before it is used to copy from the
    // fixed-size name.
    if (v.name_length > v.airway.size()) return std::nullopt;
    std::string field(v.airway.size(), ' ');
    // Overwrites as many blanks as it inserts, so the field keeps its full width and "TO WPT:"
    // starts in the same column for short and long names.
    field.replace(0, v.name_length, v.airway.data(), v.name_length);
    return field + "TO WPT:" + shared::Format(v.last_record, "000");
}

} // namespace

std::string Via_Path(std::string_view route_path) {
    const std::size_t name = route_path.find_last_of("\\/") + 1; // npos + 1 is 0
    const std::size_t dot = route_path.rfind('.');
    // A dot before the file name belongs to a folder: "PS1.3\ABC" becomes "PS1.3\ABC.VIA", not
    // "PS1.VIA".
    const std::string_view stem =
        dot != std::string_view::npos && dot >= name ? route_path.substr(0, dot) : route_path;
    return std::string(stem) + ".VIA";
}

std::vector<std::string> Rou_Dump_Lines(std::string_view rou, std::optional<std::string_view> via) {
    std::vector<std::string> lines;
    const auto header = ps1::read_header(rou);
    if (!header) return lines;
    auto line = Header_Line(*header);
    if (!line) return lines;
    lines.push_back(std::move(*line));
    const std::size_t n = ps1::route_record_count(rou);
    // Record 1 is the header, so legs start at 2; a file with only a header skips the loop. The
    // unchecked dereference relies on recno staying within the record count.
    for (std::size_t recno = 2; recno <= n; ++recno)
        lines.push_back(Waypoint_Line(*ps1::read_leg(rou, recno)));
    if (!via) return lines;
    const std::size_t m = ps1::via_record_count(*via);
    // Airway records have no header before them and count from 1.
    for (std::size_t recno = 1; recno <= m; ++recno) {
        line = Airway_Line(*ps1::read_via(*via, recno));
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

bool frm_XVK_FS::PS_RouDump(const std::string& file) {
    const platform::fs::Installation& inst = prg_.installation();
    // No route file, no dump: the earlier TESTPS.TXT stays, and the chosen file is named.
    std::string rou, via;
    const auto read = platform::fs::read_regular_file(inst.resolve(file), rou, kMaxRouteBytes);
    if (read != platform::fs::ReadResult::ok) {
        host().MsgBox("Route File " + Shown_File(inst, file) + " can not be opened (" +
                          std::string(platform::fs::read_result_text(read)) + ") ..  ",
                      ui::vbExclamation, "OPEN FILE ERROR ..");
        return false;
    }
    const std::string via_path = Via_Path(file);
    // A missing or unreadable airway file is no error: the listing then ends after the waypoints.
    const bool has_via =
        platform::fs::read_regular_file(inst.resolve(via_path), via, kMaxRouteBytes) ==
        platform::fs::ReadResult::ok;
    const std::vector<std::string> lines =
        Rou_Dump_Lines(rou, has_via ? std::optional<std::string_view>(via) : std::nullopt);
    // An empty listing is written as well, so a readable route file without a usable header still
    // replaces the earlier dump and returns true.
    if (inst.write_lines_atomic("TESTPS.TXT", lines)) return true;
    host().MsgBox(Not_Written(inst, "TESTPS.TXT"), ui::vbExclamation, "FILE ERROR ..");
    return false;
}

} // namespace simexport

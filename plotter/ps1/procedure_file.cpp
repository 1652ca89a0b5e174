/*
 * Turns each fixed-length record into two parallel results: a leg in procedure.legs and a worded
 * line in procedure.text. The checks on the file as a whole (its name, that it opens, its length)
 * come before the first record is taken, so a refusal there leaves the procedure untouched. After
 * that a bad position ends the read at once, while a bad heading or speed is replaced and counted
 * against a small allowance. The caller sets procedure.route_kind beforehand, as it decides
 * whether the first record is a leg or the airport pair.
 */
#include "plotter/ps1/procedure_file.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <system_error>

#include "platform/fs/input_file.h"
#include "platform/ui/host.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/ps1/ps1_bytes.h"
#include "plotter/text_words.h"
#include "shared/ps1/ps1_records.h"

namespace plotter {

// False for the types that end on an altitude, a DME distance, a radial or an intercepted course:
// the same ones AppendProcedureText words with UNTIL or TO INTERCEPT, so a new type has to be
// sorted in both places. A type not listed here counts as having a fix.
bool LegHasOwnFix(std::int32_t type) {
    switch (type) {
    case 11:
    case 12:
    case 13:
    case 14:
    case 21:
    case 22:
    case 31:
    case 32:
    case 41:
    case 42:
    case 51:
    case 52:
    case 61:
    case 62:
    case 63:
    case 64:
    case 71:
    case 72:
    case 81:
    case 82:
        return false;
    default:
        return true;
    }
}

std::ostream& PrintDepArr(std::ostream& out, const DepArr& leg) {
    out << "TYPE " << leg.type << " FIX " << leg.fix << " L/L ";
    PrintPosition(out, leg.pos);
    out << " Speed " << leg.speed << " Alt " << leg.alt << " AltRestr " << leg.altRestr << " Hdg "
        << leg.hdg << '\n';
    out << "HEX " << leg.hex << "  TEXT " << leg.text << '\n';
    return out;
}

void AppendProcedureText(std::string& text, int type, std::string_view fix, int heading,
                         int altitude_value) {
    char head[32];
    std::snprintf(head, sizeof head, "[%02d] ", type);
    char hdg[16];
    std::snprintf(hdg, sizeof hdg, "%03d", heading);
    std::string alt;
    FormatAltitude(altitude_value, alt);
    const std::string f(fix);
    std::string line = head;
    // Turning types come in pairs, odd for left and even for right (31 and 32, 45 and 46). Each
    // group of cases tests for its even numbers, and what remains reads LEFT.
    const auto side = [](bool right) { return right ? std::string("RIGHT") : std::string("LEFT"); };
    switch (type) {
    case 1:
    case 49:
    case 59:
    case 89:
        line += "DIRECT " + f;
        break;
    case 11:
    case 61:
    case 12:
    case 62:
        line += "TURN " + side(type == 12 || type == 62) + " HEADING " + hdg + " UNTIL " + alt;
        break;
    case 13:
    case 63:
    case 14:
    case 64:
        line += "TURN " + side(type == 14 || type == 64) + " TO TRACK " + hdg + " UNTIL " + alt;
        break;
    case 21:
    case 71:
    case 22:
    case 72:
        line += "TURN " + side(type == 22 || type == 72) + " TO HEADING " + hdg + " UNTIL " + f +
                " DME";
        break;
    case 31:
    case 32:
        line +=
            "TURN " + side(type == 32) + " TO HEADING " + hdg + " UNTIL CROSSING " + f + " RADIAL";
        break;
    case 41:
    case 51:
    case 81:
    case 42:
    case 52:
    case 82:
        line += "TURN " + side(type == 42 || type == 52 || type == 82) + " TO HEADING " + hdg +
                " TO INTERCEPT " + f + " COURSE";
        break;
    case 45:
    case 55:
    case 85:
    case 46:
    case 56:
    case 86:
        line += "TURN " + side(type == 46 || type == 56 || type == 86) + " DIRECT " + f;
        break;
    // An unknown type still gets its line, holding just the bracketed number, so the text keeps
    // one line per leg.
    default:
        break;
    }
    text += line + '\n';
}

namespace {

bool IsDocumentationPath(std::string_view path) {
    static constexpr const char* Marks[] = {".txt",   ".TXT",   ".doc",    ".DOC",
                                            "README", "readme", "READ.ME", "read.me"};
    for (const char* mark : Marks)
        if (path.find(mark) != std::string_view::npos) return true;
    return false;
}

} // namespace

bool ReadPs1ProcedureFile(ui::Host& host, std::string_view path_text,
                          const platform::fs::Path& path, std::istream& in,
                          Ps1Procedure& procedure) {
    const std::string caption(path_text);
    if (IsDocumentationPath(path_text)) {
        host.MsgBoxTitled("SKIPPING TXT/DOC FILE: " + caption, ui::vbOKOnly, "");
        return false;
    }
    {
        // A second opening, used for the size alone, so the read position of `in` is not
        // disturbed.
        platform::fs::InputFile named(path);
        if (!named) {
            host.MsgBoxTitled(caption, ui::vbOKOnly, "CAN'T OPEN FILE:");
            return false;
        }
        const auto length = named.size();
        // An empty file passes, as 0 leaves no remainder; the read then gives true with no legs.
        if (length % shared::ps1::kRouteRecordBytes != 0) {
            host.MsgBoxTitled("BAD SID/STAR/APP/ROUTE FILE FORMAT - WRONG RECORD LENGTH",
                              ui::vbOKOnly | ui::vbCritical, "");
            return false;
        }
    }
    int allowance = 3;
    int previous_heading = 0;
    // One bad value uses the allowance; false when it is used up.
    const auto spend = [&] {
        // Counted down before the test: three bad values take the allowance to 2, 1 and 0 and
        // pass, the fourth takes it to -1 and ends the read. Heading and speed share it, so a leg
        // with both bad costs two.
        if (--allowance >= 0) return true;
        host.MsgBoxTitled("TOO MANY ERRORS - GIVING UP", ui::vbOKOnly, "");
        return false;
    };
    std::array<unsigned char, shared::ps1::kRouteRecordBytes> r{};
    for (long count = 1;; ++count) {
        // The length was found to be whole records above, so a failed read is taken as the regular
        // end.
        if (!in.read(reinterpret_cast<char*>(r.data()), r.size())) return true;
        if (count == 1 && procedure.route_kind == 1) {
            std::string airport;
            // The first airport's letters are not adjacent: they stand in bytes 0, 1, 3 and 5, the
            // second airport's in bytes 7 to 10. This record makes no leg and no text line.
            for (int i : {0, 1, 3, 5}) airport += UpperLetter(static_cast<char>(r[i]));
            airport +=
                "-" + UpperText(std::string_view(reinterpret_cast<const char*>(r.data()) + 7, 4));
            procedure.airport = airport;
            continue;
        }
        const shared::ps1::LegRecord rec = shared::ps1::leg_from_bytes(r.data());
        std::string ident =
            UpperText(std::string_view(reinterpret_cast<const char*>(r.data()) + 7, 7));
        // The name ends at the first underscore or zero byte; without either all seven bytes stay.
        // The length 2 is needed, as the zero byte in the literal would otherwise end the set
        // after the underscore.
        ident = ident.substr(0, ident.find_first_of(std::string("_\0", 2)));
        Position pos;
        // Degrees 51 with tenths 287 give 5100 + 28.7 = 5128.7, that is 51 degrees 28.7 minutes.
        SetPosition(pos, ps1::Ps1Coordinate(rec.lat_degrees, rec.lat_tenths),
                    ps1::Ps1Coordinate(rec.lon_degrees, rec.lon_tenths));
        if (IsInvalidPosition(pos)) {
            host.MsgBoxTitled("BAD LAT/LNG IN FILE AT WPT:  " + ident, ui::vbOKOnly, caption);
            return false;
        }
        // Read as unsigned, so one test catches negative values too: -1 becomes 65535 and is over
        // 360.
        int heading = static_cast<std::uint16_t>(rec.heading);
        if (heading > 360) {
            host.MsgBoxTitled("BAD HEADING IN FILE AT WPT:  " + ident + "\nSET TO PREVIOUS",
                              ui::vbOKOnly, caption);
            // Still 0 when the first leg is the bad one. The replacement is stored as the previous
            // heading in its turn, so a run of bad legs repeats the last good value.
            heading = previous_heading;
            if (!spend()) return false;
        }
        const int altitude = static_cast<std::uint16_t>(rec.altitude);
        int speed = rec.speed;
        if (speed < -999 || speed > 999) {
            host.MsgBoxTitled("BAD IAS IN FILE AT WPT:  " + ident + "\nSET TO 250", ui::vbOKOnly,
                              caption);
            speed = 250;
            if (!spend()) return false;
        }
        // Comes after the checks, so the line shows the replaced heading, and a leg that ends the
        // read leaves neither a line nor an entry.
        AppendProcedureText(procedure.text, rec.leg_type, ident, heading, altitude);
        DepArr leg;
        leg.type = rec.leg_type;
        leg.fix = ident;
        leg.pos = pos;
        leg.speed = speed;
        FormatAltitude(altitude, leg.alt);
        leg.altRestr = rec.constraint;
        leg.hdg = heading;
        procedure.legs.push_back(std::move(leg));
        previous_heading = heading;
    }
}

} // namespace plotter

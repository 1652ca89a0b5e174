#include "simexport/writers/ps_route_writer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/fs/atomic_writer.h"
#include "shared/numbers/val.h"
#include "shared/ps1/ps1_records.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/columns.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/plan/plan_levels.h"

namespace simexport {

namespace {

namespace calc = shared::calc;
namespace ps1 = shared::ps1;
using shared::navdb::AirportRecord;

char Lower_Char(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Character `col` (1-based) of a text; a blank beyond its end.
char Char_At(std::string_view text, std::size_t col) {
    return col >= 1 && col <= text.size() ? text[col - 1] : ' ';
}

// The header's speed in knots; a leg's speed field holds knots below 400, and the code of
// Mach 0.87 for a true air speed from 400 on at the Mach levels.
constexpr std::int16_t kHeaderSpeed = 250;
constexpr std::int16_t kKnotsBelow = 400;
constexpr std::int16_t kMachCode = 870;
// Knots of a leg between the speed limit and the Mach levels flown at a Mach speed above: a
// climb or descent speed.
constexpr std::int16_t kClimbKnots = 300;

std::int16_t Int16(double v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// Minutes in tenths from the first three fraction digits of a degree field (thousandths of a
// degree): 0.6 tenths each. Six times a whole number ends in an even digit, so the tenths never
// fall on a half and the eastern rounding to the nearest is plain. The north and the south are
// rounded down, the south towards minus infinity, as PS1 reads them.
std::int16_t Tenths(int thousandths, bool negative, bool nearest) {
    const int six = 6 * thousandths;
    if (negative) return static_cast<std::int16_t>(-((six + 9) / 10));
    return static_cast<std::int16_t>(nearest ? (six + 5) / 10 : six / 10);
}

ps1::RouteHeader Header(std::string_view dep_apt, std::string_view des_apt,
                        std::string_view cruise_fl) {
    ps1::RouteHeader h;
    h.departure_1 = static_cast<std::uint8_t>(Lower_Char(Char_At(dep_apt, 1)));
    h.departure_2 = static_cast<unsigned char>(Lower_Char(Char_At(dep_apt, 2)));
    h.departure_3 = static_cast<unsigned char>(Lower_Char(Char_At(dep_apt, 3)));
    h.departure_4 = static_cast<unsigned char>(Lower_Char(Char_At(dep_apt, 4)));
    h.destination.fill('_');
    for (std::size_t pos = 1; pos <= 4; ++pos)
        if (Char_At(des_apt, pos) != ' ')
            h.destination[pos - 1] = Lower_Char(Char_At(des_apt, pos));
    const double ta =
        shared::Plain_Val(shared::navdb::get(dep_apt, AirportRecord::TransitionAltitude));
    h.transition_altitude = Int16(std::floor(ta / 10));
    h.speed = kHeaderSpeed;
    h.constraint = 'x';
    h.leg_type = 12;
    h.cruise = Int16(shared::Plain_Val(cruise_fl) * 10);
    return h;
}

ps1::LegRecord Leg(std::string_view s) {
    ps1::LegRecord r;
    const bool south = Char_At(s, 100) == '-';
    const double lat_deg = shared::Cols_Plain_Val(s, 101, 102);
    r.lat_degrees = static_cast<std::int8_t>(south ? -lat_deg : lat_deg);
    r.lat_tenths = Tenths(static_cast<int>(shared::Cols_Plain_Val(s, 103, 105)), south, false);
    const bool west = Char_At(s, 108) == '-';
    const double lon_deg = shared::Cols_Plain_Val(s, 109, 111);
    r.lon_degrees = Int16(west ? -lon_deg : lon_deg);
    r.lon_tenths = Tenths(static_cast<int>(shared::Cols_Plain_Val(s, 112, 114)), west, !west);
    r.ident.fill('_');
    for (std::size_t pos = 1; pos <= 5; ++pos)
        if (Char_At(s, 7 + pos) != ' ') r.ident[pos - 1] = Lower_Char(Char_At(s, 7 + pos));
    r.altitude = Int16(shared::Cols_Plain_Val(s, 21, 23) * 10);
    r.speed = Int16(shared::Cols_Plain_Val(s, 86, 89));
    r.constraint = 'x';
    switch (Char_At(s, 145)) {
    case 'D':
        r.leg_type = 49;
        break;
    case 'E':
        r.leg_type = 59;
        break;
    case 'F':
        r.leg_type = 89;
        break;
    default:
        r.leg_type = 1;
    }
    r.heading = Int16(shared::Cols_Plain_Val(s, 25, 27));
    return r;
}

// The airway segment being flown: characters 1-7 its name, 8-12 the last ident on it.
ps1::ViaRecord Via(std::string field, int last_record) {
    ps1::ViaRecord v;
    v.last_record = static_cast<std::int16_t>(last_record);
    if (field.compare(0, 3, "DCT") == 0) field.replace(0, 7, "direct ");
    for (std::size_t pos = 1; pos <= 7; ++pos)
        if (field[pos - 1] != ' ') v.name_length = static_cast<std::uint8_t>(pos);
    for (std::size_t i = 0; i < 12; ++i) v.airway[i] = field[i] == ' ' ? '_' : Lower_Char(field[i]);
    return v;
}

} // namespace

std::int16_t PS_Leg_Speed(double level, double tas, std::int16_t before) {
    // A leg the calculation did not fly (a go-around) has no speed: it keeps the knots flown
    // before it, never a stop in the air; after a leg flown at Mach the header's speed.
    double knots = tas > 0 ? tas : before > 0 && before < kKnotsBelow ? before : kHeaderSpeed;
    if (knots >= kKnotsBelow) knots = level >= Mach_From_Level() ? kMachCode : kClimbKnots;
    if (level < Speed_Limit_Level() && knots > Speed_Limit_Knots()) knots = Speed_Limit_Knots();
    return Int16(knots);
}

PS_Route PS_Route_Files(const std::vector<std::string>& fpl, int first, int last,
                        std::string_view dep_apt, std::string_view des_apt,
                        std::string_view cruise_fl) {
    PS_Route out;
    ps1::append(out.rou, Header(dep_apt, des_apt, cruise_fl));
    int record = 1;
    std::string previous(5, ' ');
    std::string field(12, ' ');
    std::int16_t speed = 0;
    const int end = std::min(last, static_cast<int>(fpl.size()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) {
        const std::string_view s = fpl[static_cast<std::size_t>(i)];
        if (calc::blank(s, {100, 104}) || shared::Cols(s, 1, 3) == "APT") continue;
        const std::string ident = shared::Fit(shared::Cols(s, 8, 12), 5);
        if (ident == previous) continue;
        previous = ident;
        ps1::LegRecord leg = Leg(s);
        leg.speed = PS_Leg_Speed(shared::Cols_Plain_Val(s, 21, 23), leg.speed, speed);
        speed = leg.speed;
        ps1::append(out.rou, leg);
        ++record;
        const std::string way = shared::Fit(shared::Cols(s, 1, 7), 7);
        if (way != field.substr(0, 7) || field.compare(0, 3, "DCT") == 0) {
            if (field.find_first_not_of(' ') >= 7) {
                field = shared::Fit(shared::Cols(s, 1, 12), 12);
            } else {
                ps1::append(out.via, Via(field, record - 1));
                field.replace(0, 7, way);
            }
        } else {
            field.replace(7, 5, ident);
        }
    }
    return out;
}

bool frm_XVK_FS::PS_Do() {
    const MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    std::vector<std::string> fpl;
    for (int i = 0; i < LstFPL.ListCount(); ++i) fpl.push_back(LstFPL.List(i));
    const Fpl_Marks& mk = m.FPL_Marks;
    const bool procs = Chk_PSVIA.Value() == ui::vbChecked;
    const int first = procs ? 0 : mk[kMarkDepEnd];
    const int last = procs ? mk[kMarkMainEnd] : mk[kMarkEnrouteEnd] + 1;
    const PS_Route route =
        PS_Route_Files(fpl, first, last, Lbl_DEPAPT.Caption(), Lbl_DESAPT.Caption(), m.Cruise_FL);

    // Both files are written whole beside the old pair and renamed over it only when both are
    // complete, so a failed write never leaves a route without its airway file or half a record.
    const std::string base = m.PS_PATH + "\\ROUTES\\" + m.Seg_Name;
    const std::string rou = base + ".ROU", via = base + ".VIA";
    if (!inst.folder_exists(m.PS_PATH + "\\ROUTES")) {
        File_Error(rou);
        return false;
    }
    platform::fs::AtomicWriter rou_file, via_file;
    if (!rou_file.open(inst.place(rou)) || !rou_file.write(route.rou)) {
        File_Error(rou);
        return false;
    }
    if (!via_file.open(inst.place(via)) || !via_file.write(route.via) || !via_file.commit()) {
        File_Error(via);
        return false;
    }
    if (!rou_file.commit()) {
        File_Error(rou);
        return false;
    }
    return true;
}

} // namespace simexport

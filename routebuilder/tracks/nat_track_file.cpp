/*
 * Checks a track's edit fields, writes them as a six-line file, and reads such a file back. O_Save
 * fills in missing texts, refuses unfit fields, then takes the name from Track_File_Name and the
 * first line from Track_Header. Read_Track relies on the same column positions and line order, so
 * a change on the writing side must be made on the reading side too. The reader corrects the year,
 * because the one in the header need not be the year of the track.
 */
#include "routebuilder/tracks/nat_track_file.h"

#include "routebuilder/tracks/ots_dates.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder::tracks {
namespace {

constexpr const char* kInvalid = "Invalid Waypoint Data Setting !";

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string Save_Message(SaveResult result, std::string_view file) {
    switch (result) {
    case SaveResult::Written:
        return {};
    case SaveResult::Incomplete:
        return "Incomplete Data-Record Setting !";
    case SaveResult::Invalid:
        return kInvalid;
    case SaveResult::Undecided:
        return std::string(kInvalid) + "\r\r   Decide between West- and Eastbound ..!    ";
    case SaveResult::NotWritten:
        return "The track file " + std::string(file) + " could not be written !   ";
    }
    return {};
}

// The date goes in first because the stamps are built from its columns 12 to 17. With the date
// 2031/06/12 and the times 11.30 and 19.00, columns 10 to 17 hold 20310612 and the stamps are
// 3106121130 and 3106121900. The separators of date and times are skipped, so their kind does not
// matter.
std::string Track_Header(const TrackFields& f, std::string_view id) {
    std::string h(kHeaderWidth, ' ');
    shared::Put_Cols(h, 1, 6, "NAT_" + std::string(shared::Trim(id)));
    const std::string date = std::string(shared::Cols(f.date, 1, 4)) +
                             std::string(shared::Cols(f.date, 6, 7)) +
                             std::string(shared::Cols(f.date, 9, 10));
    shared::Put_Cols(h, 10, 17, date);
    const std::string yymmdd(shared::Cols(h, 12, 17));
    auto stamp = [&](const std::string& time) {
        return yymmdd + std::string(shared::Cols(time, 1, 2)) +
               std::string(shared::Cols(time, 4, 5));
    };
    shared::Put_Cols(h, 21, 30, stamp(f.fr));
    shared::Put_Cols(h, 32, 41, stamp(f.to));
    return h;
}

std::optional<std::string> Track_File_Name(std::string_view id, std::string_view direction,
                                           std::string_view tmi) {
    if (id.size() != 1 || id[0] < 'A' || id[0] > 'Z') return std::nullopt;
    if (direction != "E" && direction != "W") return std::nullopt;
    // A TMI such as "12A", which Tmi_Of can return, is refused here.
    if (!tmi.empty() &&
        (tmi.size() != 3 || !Is_Digit(tmi[0]) || !Is_Digit(tmi[1]) || !Is_Digit(tmi[2])))
        return std::nullopt;
    return "NAT_" + std::string(id) + "." + std::string(direction) + std::string(tmi);
}

SaveResult O_Save(const platform::fs::Installation& inst, std::string_view folder, TrackFields& f,
                  std::string_view id, std::string_view direction, std::string_view tmi,
                  std::string* file) {
    // Must come before the checks, which compare with "NIL" and would take an empty text for
    // levels. The change to f remains when the track is refused.
    for (std::string* t : {&f.wls, &f.els, &f.rtsw})
        if (t->empty()) *t = kNil;
    if ((f.wls == kNil && f.els == kNil) || f.nar.empty() || f.wpt.empty())
        return SaveResult::Incomplete;
    const std::string_view letter = shared::Trim(id);
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return SaveResult::Invalid;
    const bool east = f.els != kNil && f.wls == kNil;
    const bool west = f.wls != kNil && f.els == kNil;
    // Both level texts being "NIL" was refused above as incomplete, so this catches a track with
    // levels in both directions.
    if (!east && !west) return SaveResult::Undecided;
    if (direction != "E" && direction != "W") return SaveResult::Undecided;
    const std::optional<std::string> name = Track_File_Name(letter, direction, tmi);
    // Letter and direction have passed their checks by now, so what fails here is the TMI.
    if (!name) return SaveResult::Invalid;
    const std::string path = std::string(folder) + "\\" + *name;
    // Set just before writing; a track refused earlier leaves the caller's string untouched.
    if (file) *file = path;
    // Read_Track finds these texts by their position, so the order is part of the file format.
    const std::vector<std::string> lines = {
        Track_Header(f, letter), f.wpt, f.wls, f.els, f.rtsw, f.nar};
    inst.make_folder(folder);
    return inst.write_lines_atomic(path, lines) ? SaveResult::Written : SaveResult::NotWritten;
}

TrackRead Read_Track(const std::vector<std::string>& lines, std::string_view name, int shown_day,
                     const shared::CivilDate& today) {
    TrackRead r;
    if (lines.empty()) return r;
    const std::string& h = lines[0];
    r.id = std::string(shared::Trim(shared::Cols(h, 5, 6)));
    // The bounds keep the conversion to an integer defined; a value outside them, or no number at
    // all, becomes 0.
    const auto number = [&](int first, int last) {
        const double v = shared::Cols_Val(h, first, last);
        return v > -1e9 && v < 1e9 ? static_cast<std::int64_t>(v) : 0;
    };
    // The header holds the year of import: the TMI's own year replaces it (a day no message
    // read in that year can have is dated by today alone).
    std::int64_t year = number(10, 13);
    std::optional<shared::CivilDate> tmi;
    // The day is tried first in the header's year, then against today alone. When neither gives a
    // date, or shown_day is below 1, the header's year is used.
    if (shown_day >= 1) tmi = Tmi_Date(shown_day, today, year);
    if (shown_day >= 1 && !tmi) tmi = Tmi_Date(shown_day, today);
    if (tmi)
        year = tmi->year;
    else if (year > today.year)
        --year;
    shared::CivilDate date;
    // A header cut short, or one whose figures make no date, leaves the date unset.
    if (h.size() >= 17 && Serial_Date(year, number(14, 15), number(16, 17), date)) r.date = date;
    // Skips the yymmdd part of the stamp in columns 21 to 30: 3106121130 gives "11.30".
    if (h.size() >= 30)
        r.fr = std::string(shared::Cols(h, 27, 28)) + "." + std::string(shared::Cols(h, 29, 30));
    if (h.size() >= 41)
        r.to = std::string(shared::Cols(h, 38, 39)) + "." + std::string(shared::Cols(h, 40, 41));
    if (lines.size() > 1) r.wpt = lines[1];
    r.nat = name.substr(0, 3) == "NAT";
    if (!r.nat) return r;
    std::optional<std::string>* rest[] = {&r.wls, &r.els, &r.rtsw, &r.nar};
    for (std::size_t i = 0; i < 4 && i + 2 < lines.size(); ++i) *rest[i] = lines[i + 2];
    return r;
}

} // namespace routebuilder::tracks

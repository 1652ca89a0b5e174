// Composing NAVDB record files from source tables, and writing them plain or encoded.
#pragma once

#include "navindex/gen/source.h"

#include <functional>
#include <string>
#include <vector>

namespace navindex::gen {

// Record texts without line ends, in file order.
struct NavdbLines {
    std::string cycle;
    std::vector<std::string> nav, apt, fir, def, awy;
    // The direct segments: nav records of their own points and their airway records.
    std::vector<std::string> dctnav, dctawy;
};

// Magnetic variation in degrees, west positive, at a position in degrees (north and east
// positive).
using VariationModel = std::function<double(double lat, double lon)>;

// False with a message when a table names an unknown or ambiguous point, or two airways
// share an airway key. With a `variation` model every point and airport (the oceanic and
// direct points too) carries the model's value instead of its table's.
bool compose(const SourceData& src, NavdbLines& out, std::string& error,
             const VariationModel& variation = {});

// Writes nav.dat, apt.dat, fir.dat, def.dat, awy.dat and Cycle.inf into folder (created when
// missing); record files pass the navigation-data transform when `encoded`.
bool write_navdb(const std::string& folder, const NavdbLines& lines, bool encoded,
                 std::string& error);

// Writes the direct segments dctnav.dat and dctawy.dat into folder (created when missing), in
// the same state (plain or encoded) as the record files they are appended to.
bool write_directs(const std::string& folder, const NavdbLines& lines, bool encoded,
                   std::string& error);

// Record builders used by the composer and the synthetic world.
std::string nav_line(const SourcePoint& p);
std::string airport_line(const SourceAirport& a);
std::string fir_line(const SourceFirPoint& f);
// The 25-character descriptor: name at 1-5 ("DCT /" for directs), area at 7-9, ":" at 13,
// the first point's ident at 15-19, "-" at 20 and the last point's ident at 21-25.
std::string airway_descriptor(const std::string& name, const std::string& area,
                              const std::string& first, const std::string& last);
// One airway record for the point whose nav line is `point`.
std::string airway_line(const SourceAirway& a, const std::string& descriptor,
                        const std::string& point, bool last_point);
std::string procedure_line(const SourceProcedure& p, const SourceLeg& leg,
                           const std::string& fix_line);

} // namespace navindex::gen

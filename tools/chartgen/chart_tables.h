// The sections of the demo chart beyond its fixes: facility boundaries from the demo FIRs,
// published routes and the coast outline, each as its records and their count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chartgen {

struct NamedFix {
    std::string name;
    double lat, lon; // ddmm.mm
};

struct Section {
    std::string bytes;
    std::uint32_t count = 0;
};

// Each table gives its section, or false with the reason in `error`.
// firs.csv: ident,kind,lat,lon (degrees), one boundary per run of one ident.
bool BoundarySection(const std::string& firs_csv, Section& out, std::string& error);
// routes.csv: name,group,way,points (fix names or lat/lon in degrees).
bool RouteSection(const std::string& routes_csv, const std::vector<NamedFix>& fixes, Section& out,
                  std::string& error);
// coast.csv: part,lat,lon (degrees); a new part starts a new line.
bool TerrainSection(const std::string& coast_csv, Section& out, std::string& error);

// The data rows of a CSV table: comment lines and the header line left out.
std::vector<std::vector<std::string>> CsvRows(const std::string& path);

} // namespace chartgen

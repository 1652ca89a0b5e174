// Building one demo file (a route file or a default alternates file) from a line of the route
// list and the composed navigation records.
//
// Route line:  ROUTE <file> <DEP> <DES> <item>...
//   SID:<name>           departure procedure of DEP          (departure section)
//   DAPT                 DEP itself as the first route point  (departure section)
//   AWY:<name>:<to>      along an airway from the last point to <to>   (enroute section)
//   DCT:<ident>[:<RG>]   direct to a point                    (enroute section)
//   STAR:<name>          arrival route of DES                 (arrival section)
//   APP:<name>           approach of DES, its go-around and, where the go-around ends off the
//                        arrival, the approach flown again    (arrival section)
//   AFIX:<ident>[:<RG>]  a point of the arrival section
//   AAPT                 DES itself as the last route point   (arrival section)
// Alternates line:  ALT <DES> <ALT1> [<ALT2>]   direct alternates of DES
// Scenario line:  SCENARIO <file> <ICAO>:<IN>/<OUT>...   a STOPS/EROPS scenario of Flplan\EROPS,
//   departure first, destination last; IN and OUT are "", "S", "E" or "SE"
#pragma once

#include "navindex/gen/compose.h"

#include <map>
#include <string>
#include <vector>

namespace demoroutes {

class Database {
public:
    explicit Database(const navindex::gen::NavdbLines& db);
    const std::string* airport(const std::string& icao) const;
    // A point by ident, with its region when the ident is not unique.
    const std::string* point(const std::string& ident, const std::string& region,
                             std::string& error) const;
    const std::string* point_by_key(const std::string& key) const;
    std::vector<const std::string*> procedure(const std::string& icao,
                                              const std::string& name) const;
    // The go-around legs of an approach of the airport.
    std::vector<const std::string*> go_around(const std::string& icao,
                                              const std::string& approach) const;
    std::vector<const std::string*> airway(const std::string& name) const;
    const std::string& cycle() const { return db_.cycle; }

private:
    const navindex::gen::NavdbLines& db_;
};

struct Output {
    std::string folder; // "Flplan/Flightplans", "Flplan/Airports" or "Flplan/EROPS"
    std::string name;
    std::vector<std::string> lines;
    std::string text; // the whole file, when it is written as a whole (route files)
};

bool build(const Database& data, const std::string& line, Output& out, std::string& error);

} // namespace demoroutes

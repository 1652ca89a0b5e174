// The magnetic variation the source tables' points and airports carry: the plotter's model at
// the date the tables' cycle takes effect. The navigation data (navgen) and the demo's route
// files (demoroutes) are composed with it, so a route's records are the database's own.
#pragma once

#include <string>

#include "navindex/gen/compose.h"
#include "navindex/gen/cycle_date.h"
#include "navindex/gen/source.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/magnetic_variation.h"

namespace navgen {

// False with a message when the cycle of the tables read from `folder` has no date.
inline bool Source_Variation(const navindex::gen::SourceData& src, const std::string& folder,
                             navindex::gen::VariationModel& model, std::string& error) {
    double year = 0;
    if (!navindex::gen::cycle_decimal_year(src.cycle, year)) {
        error = folder + "/cycle.txt: no cycle date for \"" + src.cycle + "\"";
        return false;
    }
    // Both the model and the records count westerly variation positive.
    model = [year](double lat, double lon) {
        return plotter::MagneticVariation(plotter::DegreesToDdmm(lat), plotter::DegreesToDdmm(lon),
                                          year);
    };
    return true;
}

} // namespace navgen

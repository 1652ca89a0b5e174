// Conversions between the plotter's coordinate form, signed ddmm.mm (degrees x 100 + minutes),
// and decimal degrees or radians. Every geometric routine of the plotter goes through them.
// They do not normalise: minutes of 60 or more, and the invalid marker, convert like any number.
#pragma once

namespace plotter {

double DdmmToDegrees(double ddmm);
double DegreesToDdmm(double degrees);
double RadiansToDdmm(double radians);
double DdmmToRadians(double ddmm);

} // namespace plotter

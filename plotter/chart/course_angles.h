// Angle arithmetic of the chart's constructions: courses in degrees, longitudes in ddmm.mm.
#pragma once

namespace plotter {

// Into (0, 360]: 0 gives 360.
double NormalizeCourse(double x);
// b - a brought into (-180, 180]; -180 becomes 180.
double AngleDifference(double a, double b);
// The signed turn from heading a to heading b (both 0..360); exactly opposite headings give
// +180, except 180 to 0, which gives -180.
double HeadingChange(double a, double b);
// True when b lies within the tolerance of a or of a's reciprocal.
bool CoursesAligned(double a, double b, double tolerance);
// True when a and c lie on the same side of b.
bool SameSideOf(double a, double b, double c);
// Longitude comparisons that know the date line: a longitude east of it is not yet "east of"
// one west of it.
bool IsAtOrEastOf(double a, double b);
bool IsAtOrWestOf(double a, double b);

} // namespace plotter

// Where the sun stands in the zenith at an instant: a low-precision solar ephemeris (mean
// elements, Kepler's equation, the main perturbations and nutation terms, apparent sidereal
// time), good to about a hundredth of a degree over the twentieth and twenty-first centuries.
#pragma once

namespace plotter {

struct SubSolar {
    double lat = 0; // decimal degrees, north positive
    double lon = 0; // decimal degrees, east positive, -180 to 180
};

// Days from 1900 January 0.5 of a date whose day may carry a fraction.
double DayNumber1900(int year, int month, double day);

// The value as it travels between the ephemeris's steps: whole degrees (or hours), whole
// minutes and seconds rounded to a tenth, without a carry when the seconds round to 60.
double Sexagesimal(double value);

SubSolar SubSolarPoint(int year, int month, int day, int hour, int minute, int second);

} // namespace plotter

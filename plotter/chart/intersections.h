// The navigation constructions of the chart: where two great-circle segments or two courses
// cross, where a course meets a circle, and the geometry of a turn. Positions in ddmm.mm,
// courses degrees true, distances NM. Without a result the points stay at 19999.9.
#pragma once

#include <ostream>

#include "plotter/geo/position.h"

namespace plotter {

// The segment P1-P2 against P3-P4: true when they meet, with the point and its distance from
// P1 (11000 without a result). A count of 0 or less means 200 rounds. `trace`, when given,
// receives a line on each way the search ends early.
bool IntersectSegments(const Position& p1, const Position& p2, const Position& p3,
                       const Position& p4, int count, Position& point, double& distance,
                       std::ostream* trace = nullptr);

// Two courses from two points, each followed 3 times the points' distance (100 to 700 NM).
bool IntersectCourses(const Position& p1, double course1, const Position& p2, double course2,
                      int count, Position& point, double& distance, std::ostream* trace = nullptr);

// Points where the course from P (less the correction) meets the circle round Q: 0, 1 or 2,
// the nearer first.
int IntersectCourseWithCircle(const Position& p, double course, double correction,
                              const Position& centre, double radius, Position& first,
                              Position& second);

// A turn at the given speed from the present course to the new one, 25 degrees of bank: the
// roll-out point and the turn's centre. Changes of 6 degrees or less give P for both.
void ComputeTurn(const Position& p, double present, bool right, double new_course, int speed,
                 Position& roll_out, Position& centre);

} // namespace plotter

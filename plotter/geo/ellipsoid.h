// Courses and distances shown to the user, on the GRS 80 ellipsoid.
#pragma once

namespace plotter {

// Initial true course (0..360) at point 1, distance (NM of 6076.115 ft) and the course from
// point 2 back to point 1 (above 0, up to 360), by Vincenty's inverse formula. Equal points give
// 0, 0, 0. Nearly antipodal points that do not converge within 100 rounds take the values of
// the last round. `rounds`, when given, receives the number of rounds run.
void GeodesicInverse(double lat1, double lon1, double lat2, double lon2, double& course,
                     double& distance, double& reverse_course, int* rounds = nullptr);

} // namespace plotter

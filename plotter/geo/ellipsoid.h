// Courses and distances shown to the user, on the GRS 80 ellipsoid.
#pragma once

namespace plotter {

// Initial true course (0..360) at point 1, distance (NM of 6076.115 ft) and the course from
// point 2 back to point 1 (above 0, up to 360), by Vincenty's inverse formula. Equal points give
// 0, 0, 0. Nearly antipodal points, where the formula's iteration does not settle within 100
// rounds, are solved by a search over the starting course instead (the last round's values
// would be up to 100 km and 90 degrees off). `rounds`, when given, receives the number of
// rounds of the iteration run.
void GeodesicInverse(double lat1, double lon1, double lat2, double lon2, double& course,
                     double& distance, double& reverse_course, int* rounds = nullptr);

} // namespace plotter

// The airway selector of the enroute section: the airways and directs through the current
// point, from the navigation database and the user's own data.
#pragma once

namespace routebuilder {

class Program;

// Fills cboAWY with the descriptors of the airways through the current point (the line
// insert_index of the route list, its last line, or the departure's last point while the list
// is empty), filtered by "High" and "Low"; with "Allow Directs" the directs follow all
// airways. Leaves the point's waypoint key in awpt_key. An empty current line changes nothing.
void Get_AWY(Program& p);

} // namespace routebuilder

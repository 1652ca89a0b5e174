// The route builder edits one section at a time; Set_Section rebuilds the editor for the
// section named by route_section.
#pragma once

namespace routebuilder {

class Program;

// Loads the active section into the route list, fills the selectors, sets the map centre and
// scale and redraws the map, recomputes the great-circle reference while the track functions
// are enabled, and sets the window caption.
void Set_Section(Program& p);

} // namespace routebuilder

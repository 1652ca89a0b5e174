#include "routebuilder/core/great_circle_track.h"

namespace routebuilder {

void GC_Track(Program& /*p*/) {}

} // namespace routebuilder

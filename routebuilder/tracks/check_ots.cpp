#include "routebuilder/tracks/check_ots.h"

namespace routebuilder {

// Route sets are not generated yet, so the menu entry keeps the state the route commands gave
// it.
void Check_OTS(Program& /*p*/) {}

} // namespace routebuilder

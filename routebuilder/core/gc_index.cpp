/*
 * Turns two distances into a whole-number percentage text; 412 against 400 gives "103".
 */
#include "routebuilder/core/gc_index.h"

#include "shared/numbers/format.h"

namespace routebuilder {

std::string GC_Index(double enroute, double reference) {
    return shared::Format(reference != 0 ? 100 * enroute / reference : 0, "0");
}

} // namespace routebuilder

/*
 * Tells from a leg's type number whether it has its own fix; the procedure reader leaves both
 * arguments untouched and returns false.
 */
#include "plotter/data/ps1_procedure.h"

namespace plotter {

bool LegHasOwnFix(std::int32_t type) {
    switch (type) {
    case 11:
    case 12:
    case 13:
    case 14:
    case 21:
    case 22:
    case 31:
    case 32:
    case 41:
    case 42:
    case 51:
    case 52:
    case 61:
    case 62:
    case 63:
    case 64:
    case 71:
    case 72:
    case 81:
    case 82:
        return false;
    // Any unlisted number, 0 and negatives included, counts as having one.
    default:
        return true;
    }
}

bool ReadPs1ProcedureFile(std::istream& in, Ps1Procedure& procedure) {
    (void)in;
    (void)procedure;
    return false;
}

} // namespace plotter

// The airport list of the airport picker and the procedure selectors of the route builder
// window, filled from the navigation database. Lst_DAT receives the procedure records listed,
// Lst_IND the names in listing order; the selectors' pick handlers take the legs from them.
#pragma once

namespace routebuilder {

class Program;

// cboAPT: every airport record, the user's (uapt.dat) first, then apt.dat.
void Get_APT(Program& p);
// Departure procedures (cbo_DEF1) and transitions (cbo_DEF2) of proc_airport.
void Get_SID(Program& p);
// Arrival routes (cbo_DEF1), approaches and go-arounds (cbo_DEF2) of proc_airport.
void Get_STAR(Program& p);
// Only the go-arounds of proc_airport (cbo_DEF2); nothing at all without proc_airport.
void Get_GA(Program& p);
// cbo_DEF2 again from Lst_IND: every name that is neither a departure procedure nor an
// arrival route.
void DEF_All(Program& p);

} // namespace routebuilder

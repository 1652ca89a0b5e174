// What follows an autorouter pass: the path shown in the route list, and the result stage
// that compares the track found with the earlier ones and keeps or restores one.
#pragma once

namespace routebuilder {

class Program;
class Frm_MTT;

// The path of the pass in LstMAP without its start point; mtt_gd its ground distance.
void MTT_Path_Display(Program& p);

// What follows a main pass that was not abandoned: the track's figures beside the earlier
// ones on the result dialog, then the track kept (YES) or the last kept one restored (NO), and
// written into the enroute section and the route list.
void MTT_Result(Program& p, Frm_MTT& m);

// The result dialog's "Reset GDT": after a confirmation the ground-distance track of the run
// takes the place of the track found, with its figures.
void Reset_GDT(Program& p, Frm_MTT& m);

} // namespace routebuilder

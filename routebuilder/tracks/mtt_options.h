// The autorouter's options stage: the dialog shown in options mode before a search.
#pragma once

namespace routebuilder {

class Program;
class Frm_MTT;

// Loads the dialog (the first time), sets it up for gc_ref_dist and shows it modally. False
// when the user cancelled; otherwise the buttons are captioned for the result that follows.
bool MTT_Options(Program& p, Frm_MTT& m);

} // namespace routebuilder

/*
 * Brings the main window's controls into line with the data held by the program: entry
 * completeness, alternate buttons and options, and the window title. Results go to flt_complete
 * and to the controls themselves, and nothing is returned. FLT_Check and ALT_Buttons both set the
 * SAVE button, but ALT_Buttons can only switch it on, so the order of the two calls decides its
 * final state.
 */
#include "planner/data/flight_entry.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

void FLT_Check(Program& prg) {
    frm_MANAGER& m = prg.frm_manager();
    MDL_FMAN& s = prg.fman;
    // Starts as complete; a failed test can only lower it to 0, so the order of the tests does not
    // matter.
    s.flt_complete = 1;
    if (shared::Val(m.Txt_FltNr.Text()) == 0) s.flt_complete = 0;
    if (s.airline_code.empty()) s.flt_complete = 0;
    if (m.Cbo_ACFT.ListIndex() < 0) s.flt_complete = 0;
    if (m.Lbl_DEPAPT.Caption() == kNone || m.Lbl_DESAPT.Caption() == kNone) s.flt_complete = 0;
    if (m.Txt_DEPTime.Text().empty()) s.flt_complete = 0;
    if (m.Txt_Tin.Text().empty()) m.Txt_Tin.Text("10");
    if (m.Txt_Toff.Text().empty()) m.Txt_Toff.Text("10");
    m.Cmd_AltSetSave.Enabled(s.flt_complete == 1);
}

void ALT_Buttons(Program& prg) {
    frm_MANAGER& m = prg.frm_manager();
    auto filled = [&m](int row) { return m.Lst_AltApt.List(row) != kNone; };
    for (int i = 0; i < kAltSlots; ++i) {
        if (!m.Cmd_ALT.exists(i)) continue;
        m.Cmd_ALT(i).Enabled(true);
        // A slot opens once the one before it is filled; the take-off slot stands outside this
        // chain. With only row 0 filled, buttons 0, 1 and 4 stay enabled and 2 and 3 are switched
        // off.
        if (i > 0 && i < kTakeOffAlt && !filled(i - 1)) m.Cmd_ALT(i).Enabled(false);
    }
    m.Opt_ALT1.Enabled(false);
    m.Opt_ALT2.Enabled(false);
    m.Opt_ALT12.Enabled(false);
    m.Chk_TKOFF.Enabled(false);
    if (filled(kAlt1)) {
        m.Opt_ALT1.Enabled(true);
        m.Cmd_AltSetSave.Enabled(true);
    }
    if (filled(kAlt2)) {
        m.Opt_ALT2.Enabled(true);
        m.Cmd_AltSetSave.Enabled(true);
    }
    if (filled(kAlt1) && filled(kAlt2)) {
        m.Opt_ALT12.Enabled(true);
        // Must follow the enabling of Opt_ALT2 above, which it takes back.
        if (m.Opt_ALT12.Caption() == "2nd via 1st") m.Opt_ALT2.Enabled(false);
    }
    if (filled(kTakeOffAlt)) {
        m.Chk_TKOFF.Enabled(true);
        m.Cmd_AltSetSave.Enabled(true);
    }
}

void Set_Caption(Program& prg) {
    const MDL_FMAN& s = prg.fman;
    const std::string& acft = prg.frm_dbg().Lbl_ACFTID.Caption();
    std::string t = acft;
    if (!acft.empty() && !s.fleet_rec.empty())
        t += " / " + std::string(shared::RTrim(shared::Cols(s.fleet_rec, 1, 20)));
    if (!s.city_pair.empty()) {
        // The first and last four characters are the two airports: "EDDFKJFK" gives "EDDF - KJFK".
        // A text of four or fewer appears whole on both sides.
        const std::string_view cp = s.city_pair;
        t += " ] - [ " + std::string(cp.substr(0, 4)) + " - " +
             std::string(cp.size() > 4 ? cp.substr(cp.size() - 4) : cp);
    }
    prg.frm_manager().Caption(s.main_title + " -- [ " + t + " ]");
}

} // namespace planner

// Adv_Gen: the order in which one leg's lines are decided and written.
#include "simexport/adventure/legs/leg_writer.h"

#include <cmath>

#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "simexport/adventure/frame/atc_com.h"
#include "simexport/adventure/legs/leg_fields.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/freq/freq_text.h"
#include "simexport/plan/plan_levels.h"

namespace simexport {

namespace calc = shared::calc;

Leg_Writer::Leg_Writer(Program& prg, Adv_Script& out) : w_(prg.main()), m_(prg.fs), out_(out) {}

bool Leg_Writer::alternate() const {
    return m_.Alt_Choice == 3;
}

bool Leg_Writer::Same_Point(int a, int b) const {
    const ui::ListBox& fpl = w_.LstFPL;
    if (a < 0 || b < 0 || a >= fpl.ListCount() || b >= fpl.ListCount()) return false;
    const std::string& x = fpl.List(a);
    const std::string& y = fpl.List(b);
    return !Blank_Text(Leg_Text(x, calc::Lat)) &&
           Leg_Text(x, calc::Ident) == Leg_Text(y, calc::Ident) &&
           Leg_Text(x, calc::Lat) == Leg_Text(y, calc::Lat) &&
           Leg_Text(x, calc::Lon) == Leg_Text(y, calc::Lon);
}

void Leg_Writer::Adv_Gen(int n) {
    ui::ListBox& fpl = w_.LstFPL;
    const std::string L = fpl.List(n);
    fpl.ListIndex(n);
    const bool alt = alternate();
    const Fpl_Marks& k = m_.FPL_Marks;

    // A direct alternate: its airport is its one line, the approach start and the landing
    // point at once. It is flown as a leg of its own: the approach controller, the heading to
    // the airport, then the approach there.
    const int start = alt ? k[kMarkAltApprStart] : k[kMarkApprStart];
    const bool direct = alt && n == start && n == k[kMarkMainEnd] + 1 && n == k[kMarkAltLanding] &&
                        Leg_Text(L, calc::AirportMark) == "APT";
    // The en-route part's last point is often the arrival's first: the point is flown once,
    // and handed over once. The second line names the point just flown to; the first hands
    // over to no new sector where the second hands over to the approach there.
    const bool again = n == flown_ + 1 && Same_Point(n - 1, n);
    flown_ = n;
    // The approach controller takes over at the leg the loader chose, near the field; after it
    // no centre is called.
    const auto approach_hand_off = [&](int i) {
        return alt ? shared::Plain_Val(w_.Txt_FreqAApp.Text()) != 0 && i == m_.Hand_Off_Alt
                   : shared::Plain_Val(w_.Txt_FreqDApp.Text()) != 0 && i == m_.Hand_Off_Main;
    };
    const bool handed_on = Same_Point(n, n + 1) && approach_hand_off(n + 1);

    // The controller part: the departure's, the approach's, or a new FIR's.
    bool contact = false;
    auto approach = [&](const ui::TextBox& app, const std::string& airport) {
        Hand_Off_Wait(n, alt ? k[kMarkAltLanding] : k[kMarkLanding]);
        m_.Com_Next = "2";
        std::string f = app.Text();
        m_.Com_F = ATC_FREQ(f);
        m_.Atc_Unit = airport.substr(0, 4);
        using shared::navdb::AirportRecord;
        const std::string ta = shared::navdb::get(airport, AirportRecord::TransitionAltitude);
        m_.Trans_Alt = shared::navdb::blank(airport, AirportRecord::TransitionAltitude)
                           ? "50"
                           : shared::Format(std::floor(shared::Plain_Val(ta) / 100), "000");
        contact = true;
    };
    if (n == m_.Enroute_Start) {
        if (shared::Plain_Val(w_.Txt_FreqSDep.Text()) != 0) {
            m_.Com_Next = "1";
            std::string f = w_.Txt_FreqSDep.Text();
            m_.Com_F = ATC_FREQ(f);
            out_.Line("");
            out_.Line("; -------------------------");
            out_.Line(";      COM-Departure");
            out_.Line("; -------------------------");
            out_.Line("comnext=1");
            out_.Line("comf=" + m_.Com_F);
            out_.Line("gosub comset");
        }
        out_.Line("navtyp=2");
        out_.Line("");
    } else if (!alt && approach_hand_off(n)) {
        approach(w_.Txt_FreqDApp, w_.Lbl_DESAPT.Caption());
    } else if (alt && (approach_hand_off(n) ||
                       (direct && shared::Plain_Val(w_.Txt_FreqAApp.Text()) != 0))) {
        approach(w_.Txt_FreqAApp, w_.Lbl_ALTAPT.Caption());
    } else {
        const int landing = alt ? k[kMarkAltLanding] : k[kMarkLanding];
        const int hand_off = alt ? m_.Hand_Off_Alt : m_.Hand_Off_Main;
        const int centres_end = hand_off >= 0 && hand_off < landing ? hand_off : landing;
        const std::string fir = Leg_Text(L, calc::Fir);
        if (n < centres_end && !again && !handed_on && !Vector_Leg(L) && !Blank_Text(fir) &&
            fir != m_.Atc_Unit) {
            int x = 0;
            w_.Atc_Gen(x, L);
            contact = x != 0;
        }
    }
    if (contact) w_.Adv_Com(out_);

    // The approach chatter, three legs before an approach start or a route's end.
    if (w_.Chk_ChAPP.Value() == 1 && n > 5 &&
        (n == k[kMarkApprStart] - 3 || n == k[kMarkMainEnd] - 3 || n == k[kMarkAltApprStart] - 3 ||
         n == k[kMarkAltEnd] - 3)) {
        out_.Line("chaton=1");
        out_.Line("chx=0");
        out_.Line("chcomft=" + FREQOUT(shared::Plain_Val(w_.Txt_FreqDTwr.Text())));
    }

    // The labels the missed approaches jump back to.
    if (!alt && n == k[kMarkMissedFrom] + 1) {
        if (w_.Chk_Alternate.Value() != 0) {
            out_.Line("if altnstatus=2 then");
            out_.Line("  goto alternate");
            out_.Line("endif");
            out_.Line("");
        }
        out_.Line("final:");
        out_.Line("");
    }
    if (alt && n == k[kMarkAltMissedFrom] + 1) {
        out_.Line("finala:");
        out_.Line("");
    }

    // The descent call, one leg before the approach starts; light aircraft make none.
    if (m_.Acft_Type == 1 && n == (alt ? k[kMarkAltApprStart] : k[kMarkApprStart]) - 1) {
        out_.Play(0, "w5_andsc");
        out_.Wait(0);
        out_.Line("");
    }

    // The fix block: the approach start's, or the waypoint's.
    const int faf = alt ? k[kMarkAltFaf] : k[kMarkFaf];
    if (n == start) {
        if (direct) {
            Ind_WPT(L);
            out_.Line("gosub wpinit");
            Waypoint_DO(L);
        }
        Ind_Final(L);
        if (start < faf) {
            out_.Line("final=1");
            m_.Fin_State = 1;
            out_.Line("gosub fininit");
        } else {
            // Nothing more for this leg: the caller's loop ends here.
            m_.Fin_State = 2;
            return;
        }
    } else if (again) {
        // Already there: the hand-off above, if any, was all this line had to add.
        fpl.ListIndex(-1);
        return;
    } else {
        Ind_WPT(L);
        out_.Line("gosub wpinit");
    }

    // The navigation block by the leg code.
    const std::string code = Leg_Text(L, calc::LegCode);
    if (code == "O") {
        Vector_Or_Waypoint(L);
        Outbound_DO(L);
    } else if (code == "P") {
        Turn_HDG(L);
        Ind_WPT(L);
        out_.Line("gosub wpinit");
        Vector_Or_Waypoint(L);
    } else if (code == "T") {
        Turn_HDG(L);
    } else if (code == "R") {
        Rest_Alt(L);
    } else {
        Vector_Or_Waypoint(L);
    }
    fpl.ListIndex(-1);
}

void Leg_Writer::Hand_Off_Wait(int n, int landing) {
    const ui::ListBox& fpl = w_.LstFPL;
    if (n < 1 || n >= fpl.ListCount() || landing < 0 || landing >= fpl.ListCount()) return;
    const std::string& field = fpl.List(landing);
    const std::string& point = fpl.List(n);
    // Where the leg begins farther out than a pilot is handed over, it is flown on until then.
    if (Leg_Distance(fpl.List(n - 1), field) <= kHandOffNm || Leg_Distance(point, field) < 0)
        return;
    out_.Line("; -------------------");
    out_.Line("while ground_distance(" + Leg_Position(field) + ")>" +
              shared::Format(kHandOffNm, "0"));
    out_.Line("  h=radial(" + Leg_Position(point) + ")");
    out_.Line("  gosub fcheck");
    out_.Line("  gosub fout");
    out_.Line("endwhile");
    out_.Line("");
}

void Leg_Writer::Vector_Or_Waypoint(std::string_view L) {
    if (Leg_Text(L, calc::NoVectors) != "D" && Vector_Leg(L))
        Vector_DO(L);
    else
        Waypoint_DO(L);
}

} // namespace simexport

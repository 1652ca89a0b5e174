/*
 * Connects the flight-entry controls of the main window to the planning state. wire_panels
 * installs the handlers. These correct each field as it is edited or left, recompute the totals
 * that depend on it, and call the loaders through the shared Loading object. Control values and
 * fman are the common state: the calculate button checks the setting, builds the flight header
 * from the controls into fman and only then starts the calculation. The free functions above
 * wire_panels do the fixed-column, clock-time and scenario work its handlers or other callers
 * need.
 */
#include "planner/mainwin/panels.h"

#include <cmath>

#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/calc_caption.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/mainwin/main_program.h"
#include "planner/windows/frm_apt.h"
#include "planner/windows/frm_metar.h"
#include "platform/ui/host.h"
#include "shared/enc/line_transforms.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"

namespace planner {

namespace {

std::string Cols(const std::string& s, int first, int last) {
    return std::string(shared::Cols(s, first, last));
}

// Rounds in the current floating-point mode; in the default one a half goes to the even neighbour,
// so 32.5 gives 32 and 33.5 gives 34.
double Round_Even(double v) {
    return std::nearbyint(v);
}

} // namespace

void flt_header_build(MainProgram& prg) {
    frm_MANAGER& m = prg.frm_manager();
    // Starting from blanks keeps each field at its fixed column even when a list has no selection
    // and its part is left out.
    std::string h(101, ' ');
    const int airline = m.Cbo_AIRLN.ListIndex();
    const std::string company = airline >= 0 ? m.Cbo_AIRLN.List(airline) : std::string();
    shared::Put_Cols(h, 1, 6, Cols(company, 1, 6));
    shared::Put_Cols(h, 7, 10, shared::Format(shared::Val(m.Txt_FltNr.Text()), "0000"));
    shared::Put_Cols(h, 12, 15, m.Lbl_DEPAPT.Caption().substr(0, 4));
    shared::Put_Cols(h, 17, 21, m.Txt_DEPTime.Text());
    shared::Put_Cols(h, 24, 27, m.Lbl_DESAPT.Caption().substr(0, 4));
    shared::Put_Cols(h, 29, 33, m.Txt_DESTime.Text());
    const int row = m.Lst_Flight.ListIndex();
    // Columns 36 to 65 come from the chosen flight row only when the type field holds an S;
    // otherwise they stay blank, even if a row is still selected.
    if (m.Txt_Scheduled.Text().find('S') != std::string::npos && row >= 0)
        shared::Put_Cols(h, 36, 65, Cols(m.Lst_Flight.List(row), 36, 65));
    shared::Put_Cols(h, 68, 87, Cols(company, 9, 28));
    const int acft = m.Cbo_ACFT.ListIndex();
    if (acft >= 0) shared::Put_Cols(h, 89, 100, m.Cbo_ACFT.List(acft));
    prg.fman.flt_header = h;
}

void Scenario_Choice(MainProgram& prg) {
    frm_MANAGER& m = prg.frm_manager();
    Loading& ld = prg.loading();
    ui::ListBox& etop = prg.frm_dbg().Lst_ETOP;
    // The caption is reset before the window opens and set again only at the end, so leaving with
    // an empty list or a mismatched scenario keeps it in the reset state.
    Calc_Caption(ld, false);
    if (prg.links.show_stops) prg.links.show_stops();
    if (etop.ListCount() == 0) return;
    const int sel = m.Lst_COMP.ListIndex();
    const std::string route = sel >= 0 ? m.Lst_COMP.List(sel) : std::string();
    const std::string first = etop.List(0).substr(0, 4);
    const std::string last = etop.List(etop.ListCount() - 1).substr(0, 4);
    // The scenario's first and last rows must begin with the two airport codes in columns 1-4 and
    // 5-8 of the selected route.
    if (Cols(route, 1, 4) != first || Cols(route, 5, 8) != last) {
        // The scenario is named with its ends: one cut short or chosen for another city pair
        // shows here which file it was.
        prg.host().MsgBox("Invalid ETOPS Scenario for this Route ...   \r\rGenerate File in "
                          "ETOPS-Window first!\r\r Scenario File " +
                              prg.frm_dbg().Lbl_ETOPFILE.Caption() + " : " + first + " to " + last +
                              "   ",
                          ui::vbOKOnly | ui::vbCritical, "DATA ERROR!");
        // Emptying the list drops the rejected scenario, so its rows cannot stay behind for the
        // wrong route.
        etop.Clear();
        return;
    }
    Calc_Caption(ld, true);
}

// The sign has a column of its own and the magnitude is formatted without it, so the text stays
// four characters wide up to 999 either way.
std::string Fixed_Wind_Text(double v) {
    return v >= 0 ? " " + shared::Format(v, "000") : "-" + shared::Format(-v, "000");
}

// std_value is a clock time written as a decimal, 22.30 meaning 22:30. With distance 1005 and
// climb speed 440, t is 120.5 minutes; adding 1350 and 2.5 gives 1473, less a day 33, and the
// result is "00.30". The 2.5 together with the cut to a multiple of five rounds to the nearest
// five minutes. Without a positive speed only the 20 minutes count, which also avoids dividing by
// zero.
std::string STA_Estimate(double std_value, double distance, double clb_spd) {
    const double t = clb_spd > 0 ? 44 * distance / clb_spd + 20 : 20;
    const double h = std::floor(std_value);
    const double std_min = (std_value - h) * 100 + h * 60;
    double a = t + std_min + 2.5;
    if (a >= 1440) a -= 1440;
    a = Round_Even(a);
    const double hh = std::floor(a / 60);
    const double sta = hh + (5 * std::floor((a - 60 * hh) / 5)) / 100;
    std::string text = shared::Format(sta, "00.00");
    // The third character becomes a point whatever separator Format wrote, keeping the HH.MM form.
    if (text.size() > 2) text[2] = '.';
    return text;
}

// Everything else of the panels is wired here.
void MainProgram::wire_panels() {
    frm_MANAGER& m = frm_manager();
    // The handlers keep references, not copies, so ld_ must be set before this call and the object
    // must outlive the handlers.
    Loading& ld = *ld_;
    MDL_FMAN& s = fman;

    m.Cmd_DEP.on_click = [this, &m] {
        // The target must be set before the modal window opens; the check after it runs once the
        // window has closed. Cmd_DES does the same with target 2.
        fman.apt_target = 1;
        apt_->ShowModal();
        FLT_Check(*this);
        m.Cmd_DES.SetFocus();
    };
    m.Cmd_DES.on_click = [this, &m] {
        fman.apt_target = 2;
        apt_->ShowModal();
        FLT_Check(*this);
        m.Txt_FltNr.SetFocus();
    };
    m.Cmd_FLIGHT.on_click = [this, &m] {
        FLT_Check(*this);
        const std::string dep = m.Lbl_DEPAPT.Caption(), des = m.Lbl_DESAPT.Caption();
        // The positions occupy characters 50 to 71 of each airport caption; a shorter caption has
        // no full position, so the arrival time is left as it stands.
        if (dep.size() >= 71 && des.size() >= 71) {
            const double d = shared::GC_Calc(dep.substr(49, 22) + des.substr(49, 22));
            m.Txt_DESTime.Text(STA_Estimate(shared::Val(m.Txt_DEPTime.Text()), d, fman.clb_spd));
        }
        if (Flight_Setting_Complete()) FLT_Select(*ld_);
    };
    m.Cmd_FLProf.on_click = [&ld] { FLProf_Set(ld); };
    ld.Cmd_EROPS.on_click = [this] { Scenario_Choice(*this); };
    ld.Cmd_OUT.on_click = [this] {
        if (links.show_report) links.show_report();
    };
    ld.Cmd_PBR.on_click = [this] {
        if (links.PBR_Setup) links.PBR_Setup();
    };
    ld.Cmd_INFLT.on_click = [this] {
        if (links.INFLT_Setup) links.INFLT_Setup();
    };
    ld.Cmd_Calc.on_click = [this] {
        // A plan without company, aircraft or airports would go out without them.
        if (!Flight_Setting_Complete()) return;
        fman.map_zoom = 8;
        if (links.map_text_view) links.map_text_view();
        flt_header_build(*this);
        if (links.CALC_Start) links.CALC_Start();
    };

    // Alternates panel.
    // Asked for by the user: a damaged slot is reported again.
    m.Cmd_AltSetLoad.on_click = [&ld] {
        ld.alt_reported.clear();
        ALT_LoadDefault(ld);
    };
    m.Cmd_AltSetClr.on_click = [this, &m] {
        const std::string des = m.Lbl_DESAPT.Caption().substr(0, 4);
        const std::string file = "Flplan\\Airports\\" + des + ".ALT";
        // The question appears only if a default file exists. Answering No keeps the file, but the
        // slots on the panel are cleared all the same.
        if (install().file_exists(file) &&
            host().MsgBox("Delete default file for " + des + "?    ", ui::vbYesNo | ui::vbQuestion,
                          "DELETE FILE..") == ui::vbYes)
            install().delete_file(file);
        m.Lst_AltApt.Clear();
        // Each slot gets a placeholder row instead of none, because saving reads all kAltSlots
        // rows by index.
        for (int i = 0; i < kAltSlots; ++i) m.Lst_AltApt.AddItem(kNone);
        frm_dbg().Lst_ALT1.Clear();
        frm_dbg().Lst_ALT2.Clear();
        m.Cmd_AltSetLoad.Enabled(false);
        m.Cmd_AltSetSave.Enabled(false);
        m.Opt_ALTno.Value(true);
        ALT_Buttons(*this);
    };
    m.Cmd_AltSetSave.on_click = [this, &m] {
        Frm_DBG& dbg = frm_dbg();
        // A slot marked with an asterisk has no alternate to keep a route for, so its table is
        // emptied before the tables are written.
        if (m.Lst_AltApt.List(kAlt1).find('*') != std::string::npos) dbg.Lst_ALT1.Clear();
        if (m.Lst_AltApt.List(kAlt2).find('*') != std::string::npos) dbg.Lst_ALT2.Clear();
        std::vector<std::string> lines;
        for (int i = 0; i < kAltSlots; ++i) {
            std::string row = m.Lst_AltApt.List(i);
            // Columns 12 to 23 are blanked in the saved copy only; the row on the panel keeps
            // them.
            if (row != kNone) shared::Put_Cols(row, 12, 23, std::string(12, ' '));
            lines.push_back(row);
        }
        lines.push_back(m.Opt_ALT12.Caption().find("via") != std::string::npos ? "1" : "0");
        for (ui::ListBox* t : {&dbg.Lst_ALT1, &dbg.Lst_ALT2}) {
            // Each table is written as a count and then its rows, without the last two: seven rows
            // give "5" and five lines, an empty table gives "-2" and no lines.
            lines.push_back(shared::Format(t->ListCount() - 2, "0"));
            for (int i = 0; i < t->ListCount() - 2; ++i) lines.push_back(t->List(i));
        }
        // Encoding comes last, once the slot rows, the via flag and both tables are in place, so
        // every line passes through it.
        for (std::string& l : lines) l = shared::ENCOUT(l, 0, fman.enc_flag);
        const std::string file =
            "Flplan\\Airports\\" + m.Lbl_DESAPT.Caption().substr(0, 4) + ".ALT";
        if (!install().write_lines_atomic(file, lines))
            host().MsgBox("Could not write " + file + " !   ", ui::vbOKOnly | ui::vbCritical,
                          "FILE WRITE ERROR ...");
    };
    m.Cmd_ALT.on_click = [this](int k) { Alt_Slot(k); };

    // Entry fields.
    m.Txt_FltNr.on_change = [&m] {
        if (m.Txt_FltNr.Text().size() > 4) m.Txt_FltNr.Text(m.Txt_FltNr.Text().substr(0, 4));
    };
    m.Txt_FltNr.on_lost_focus = [this, &m] {
        m.Txt_FltNr.Text(shared::Format(shared::Val(m.Txt_FltNr.Text()), "0000"));
        FLT_Check(*this);
    };
    m.Txt_DATE.on_lost_focus = [this, &m] {
        m.Txt_DATE.Text(shared::Check_DATE(m.Txt_DATE.Text(), 2, fman.flt_date));
        FLT_Check(*this);
    };
    m.Txt_DEPTime.on_lost_focus = [this, &m] {
        const std::string t = m.Txt_DEPTime.Text();
        const double v = shared::Val(t);
        // The length test must precede the look at the third character. "9.30" lacks the point
        // there and "24.30" exceeds 24, so both become "12.00", while "12.5" becomes "12.50".
        if (t.size() < 3 || t[2] != '.' || v > 24) {
            m.Txt_DEPTime.Text("12.00");
        } else {
            std::string f = shared::Format(v, "00.00");
            if (f.size() > 2) f[2] = '.';
            m.Txt_DEPTime.Text(f);
        }
        FLT_Check(*this);
    };
    m.Txt_DEPTime.on_key_down = [&m](int& k, int) {
        if (k == ui::vbKeyReturn) m.Txt_FltNr.SetFocus();
    };
    m.Txt_Scheduled.on_change = [&m] {
        std::string t = m.Txt_Scheduled.Text();
        // An empty field is allowed so that the user can clear it and type another letter.
        if (t.empty()) return;
        char c = t[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != 'S' && c != 'N' && c != 'G') c = 'N';
        // Writing only when the text differs ends the chain if the assignment raises another
        // change: "s" becomes "S", "x" becomes "N", and then nothing more happens.
        if (t != std::string(1, c)) m.Txt_Scheduled.Text(std::string(1, c));
    };
    // The label is read after ZFW_Calc so that the entry field shows the new figure. The handlers
    // below capture this local function by value, since it is gone once wiring ends.
    auto weights = [this, &m, &ld] {
        ZFW_Calc(ld);
        m.Txt_ZFWEXP.Text(ld.Lbl_ZFWEXP.Caption());
        (void)this;
    };
    m.Txt_Pass.on_change = [&m] {
        const double max = shared::Val(m.Lbl_PassMAX.Caption());
        if (shared::Val(m.Txt_Pass.Text()) > max) m.Txt_Pass.Text(m.Lbl_PassMAX.Caption());
    };
    m.Txt_Pass.on_lost_focus = [&m, &s, weights] {
        // A zero factor counts as 1 to avoid dividing by zero. With 150 passengers, 20 each and a
        // factor of 1000 the total is 3; it replaces a total typed by hand.
        const double fac = s.wab_fac != 0 ? s.wab_fac : 1;
        m.Txt_BaggTOT.Text(shared::Format(
            shared::Val(m.Txt_Bagg.Text()) * shared::Val(m.Txt_Pass.Text()) / fac, s.wab_fmt));
        weights();
    };
    m.Txt_Bagg.on_lost_focus = [&m, &s, weights] {
        const double fac = s.wab_fac != 0 ? s.wab_fac : 1;
        // The figure per passenger is rounded first, and the total is then taken from the rounded
        // text, so the two fields agree.
        m.Txt_Bagg.Text(shared::Format(shared::Val(m.Txt_Bagg.Text()), "0"));
        m.Txt_BaggTOT.Text(shared::Format(
            shared::Val(m.Txt_Pass.Text()) * (shared::Val(m.Txt_Bagg.Text()) / fac), s.wab_fmt));
        weights();
    };
    for (ui::TextBox* t : {&m.Txt_BaggTOT, &m.Txt_Cargo, &m.Txt_Mail})
        t->on_lost_focus = [t, &s, weights] {
            t->Text(shared::Format(shared::Val(t->Text()), s.wab_fmt));
            weights();
        };
    // Enter moves in a ring through passengers, baggage, cargo and mail, then back to passengers.
    m.Txt_Pass.on_key_down = [&m](int& k, int) {
        if (k == ui::vbKeyReturn) m.Txt_Bagg.SetFocus();
    };
    m.Txt_Bagg.on_key_down = [&m](int& k, int) {
        if (k == ui::vbKeyReturn) m.Txt_Cargo.SetFocus();
    };
    m.Txt_Cargo.on_key_down = [&m](int& k, int) {
        if (k == ui::vbKeyReturn) m.Txt_Mail.SetFocus();
    };
    m.Txt_Mail.on_key_down = [&m](int& k, int) {
        if (k == ui::vbKeyReturn) m.Txt_Pass.SetFocus();
    };
    m.Txt_CruFL.on_change = [&m] {
        // The maximum's own text is copied in, so a repeated change finds the value within the
        // limit and stops.
        if (shared::Val(m.Txt_CruFL.Text()) > shared::Val(m.Lbl_CruMAX.Caption()))
            m.Txt_CruFL.Text(m.Lbl_CruMAX.Caption());
    };
    m.Txt_CruFL.on_lost_focus = [&m] {
        const double v = shared::Val(m.Txt_CruFL.Text());
        // Zero or unreadable input leaves the field empty rather than showing a level of 0.
        m.Txt_CruFL.Text(v != 0 ? shared::Format(v, "0") : "");
    };
    m.Txt_CruFL.on_key_down = [&ld](int& k, int) {
        if (k == ui::vbKeyReturn) FLProf_Set(ld);
    };
}

} // namespace planner

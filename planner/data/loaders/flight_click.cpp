// The flight list's and the route list's handling: a schedule record becomes the flight, and
// the selected routes are loaded.
#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/schedule/schedule_record.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "shared/time/hhmm.h"

namespace planner {

// The selected record is taken apart by column into the form's fields, and FLT_Check and
// FLT_Select run last, on the filled form. Without a selected row nothing changes.
void Loading::Lst_Flight_Click() {
    frm_MANAGER& m = prg.frm_manager();
    MDL_FMAN& s = prg.fman;
    if (m.Lst_Flight.ListIndex() < 0) return;
    const std::string rec = m.Lst_Flight.List(m.Lst_Flight.ListIndex());
    namespace col = shared::schedule::col;
    const std::string dep(shared::schedule::field(rec, col::departure));
    const std::string des(shared::schedule::field(rec, col::destination));

    // Both captions must be blank before the search below: its early exit tests them, and a code
    // missing from the list would otherwise leave the previous flight's airport standing.
    m.Lbl_DEPAPT.Caption("");
    m.Lbl_DESAPT.Caption("");
    // The list is filled on first need and then kept. If the airport file is missing, the list
    // stays empty and so do both captions.
    if (cboAPT.ListCount() == 0) {
        prg.host().mouse_pointer(ui::vbHourglass);
        std::string missing;
        Load_APT(*this, missing);
        prg.host().mouse_pointer(ui::vbDefault);
    }
    for (int i = 0; i < cboAPT.ListCount(); ++i) {
        const std::string& apt = cboAPT.List(i);
        const std::string_view icao = shared::Cols(apt, 1, 4);
        if (icao == dep) m.Lbl_DEPAPT.Caption(apt);
        if (icao == des) m.Lbl_DESAPT.Caption(apt);
        if (!m.Lbl_DEPAPT.Caption().empty() && !m.Lbl_DESAPT.Caption().empty()) break;
    }

    m.Txt_FltNr.Text(
        shared::Format(shared::Val(shared::schedule::field(rec, col::flight_number)), "0000"));
    m.Txt_DEPTime.Text(std::string(shared::schedule::field(rec, col::std_time)));
    m.Txt_DESTime.Text(std::string(shared::schedule::field(rec, col::sta)));
    // The date comes from the current UTC time, not from the record, so each click resets the
    // flight date.
    s.flt_date = s.utc_now;
    m.Txt_DATE.Text(shared::Date_Str(s.flt_date, 2));
    std::string sta = m.Txt_DESTime.Text(), std_time = m.Txt_DEPTime.Text();
    // 0830 to 1015 gives 615 - 510 = 105. An arrival after midnight gives a negative number, as
    // 2330 to 0115 with 75 - 1410 = -1335, which goes to Min_HHMM as it is.
    double minutes = shared::HHMM_Min(sta) - shared::HHMM_Min(std_time);
    m.Txt_EET.Text(shared::Min_HHMM(minutes));

    // An empty column 101 stays empty, S, N and G are kept, and any other character becomes N.
    const std::string_view kind = shared::Cols(rec, 101, 101);
    m.Txt_Scheduled.Text(kind.empty()                                  ? std::string()
                         : (kind == "S" || kind == "N" || kind == "G") ? std::string(kind)
                                                                       : std::string("N"));

    const std::string id = shared::schedule::aircraft_id(rec);
    // ACFT_DatLoad builds its file name from this caption, not from the combo box; it is set
    // before the selection there changes.
    prg.frm_dbg().Lbl_ACFTID.Caption(id);
    int found = -1;
    for (int i = 0; i < m.Cbo_ACFT.ListCount() && found < 0; ++i)
        if (m.Cbo_ACFT.List(i) == id) found = i;
    if (found >= 0) {
        m.Cbo_ACFT.ListIndex(found);
    } else {
        m.Cbo_ACFT.ListIndex(0);
        Error(prg, "Default Aircraft not available! - Update Schedule!  ",
              "MISSING AIRCRAFT in DATA!");
    }

    const std::string_view code = shared::Cols(rec, 1, 3);
    for (int i = 0; i < m.Cbo_AIRLN.ListCount(); ++i) {
        if (shared::Cols(m.Cbo_AIRLN.List(i), 1, 3) == code) {
            m.Cbo_AIRLN.ListIndex(i);
            break;
        }
    }
    FLT_Check(prg);
    FLT_Select(*this);
}

namespace {

// The short-route level: the descent table's level whose descent still fits into a quarter of
// the ground distance (the first data row's when none does); nothing without data rows.
std::optional<double> Short_Route_Level(const ui::ListBox& dec, double gnd_dist) {
    if (dec.ListCount() < 2) return std::nullopt;
    double kept = shared::Cols_Val(dec.List(1), 1, 6);
    // The scan ends at the first row that does not fit, which relies on rows sorted by rising
    // descent distance. With a ground distance of 200 the limit is 50: rows of 20, 45 and 60 give
    // the level of the 45 row, and exactly 50 no longer fits.
    for (int i = 1; i < dec.ListCount(); ++i) {
        if (shared::Cols_Val(dec.List(i), 17, 22) >= gnd_dist / 4) break;
        kept = shared::Cols_Val(dec.List(i), 1, 6);
    }
    return kept;
}

} // namespace

void Loading::Lst_COMP_Click() {
    frm_MANAGER& m = prg.frm_manager();
    MDL_FMAN& s = prg.fman;
    const int selected = m.Lst_COMP.SelCount();
    if (selected == 0) return;
    // The commands that work on a loaded route are locked first. The calculation is released again
    // below, the output is not.
    Cmd_Calc.Enabled(false);
    m.Toolbar1.ButtonVisible(25, false);
    Cmd_OUT.Enabled(false);
    m.Toolbar1.ButtonVisible(26, false);
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
    Cmd_PBR.Enabled(false);
    Cmd_INFLT.Enabled(false);
    Cmd_EROPS.Enabled(false);
    if (selected == 1) {
        m.Lbl_COMP.Caption("Actual Route :");
        m.Chk_FAST.Enabled(false);
        Cmd_EROPS.Enabled(!s.stops_rec.empty());
        Cmd_PBR.Enabled(true);
        Cmd_INFLT.Enabled(true);
    } else {
        m.Lbl_COMP.Caption("Compare Routes :");
        m.Chk_FAST.Enabled(true);
    }

    // Holds the first route that failed. It is cleared after the loop once any route has loaded,
    // so a name still there means that every selected route failed.
    unread_route.clear();
    bool any_loaded = false;
    for (int i = 0; i < m.Lst_COMP.ListCount(); ++i) {
        if (!m.Lst_COMP.Selected(i)) continue;
        const std::int16_t loaded = RTE_Load(*this, static_cast<std::int16_t>(i));
        if (loaded < 0) {
            if (unread_route.empty()) unread_route = m.Lst_COMP.List(i);
            // A file that could not be read has said so itself; only a refused route is a
            // mismatch of its data.
            if (loaded == kRouteRefused)
                Error(prg,
                      "Data Missmatch in File : " + m.Lst_COMP.List(i) +
                          "   \r\rSkip the Calculation !",
                      "");
            continue;
        }
        const ui::ListBox& dec = prg.frm_dbg().Lst_DEC;
        const auto level = Short_Route_Level(dec, s.gnd_dist);
        // A route is short when its level lies below that of the table's last row: with a table
        // ending at 390 and a descent that fits up to 250, 250 is entered. In a comparison the
        // last loaded route decides what the level field and the check box show.
        if (level && *level < shared::Cols_Val(dec.List(dec.ListCount() - 1), 1, 6)) {
            m.Txt_CruFL.Text(shared::Format(*level, "0"));
            // Tested before the box is ticked below, so consecutive short routes in a comparison
            // warn only once.
            if (m.Chk_SelFL.Value() == 0)
                Warn(prg, "Short Route : Check Automatic Cuise-Level Default !   ",
                     "Short Route :");
            FLProf_Set(*this);
            m.Chk_SelFL.Value(1);
        } else {
            m.Txt_CruFL.Text("");
            m.Chk_SelFL.Value(0);
        }
        if (m.Cbo_FLProf.ListCount() > 0) m.Cbo_FLProf.ListIndex(0);
        Cmd_Calc.Enabled(true);
        m.Toolbar1.ButtonVisible(25, true);
        any_loaded = true;
    }
    // A comparison goes on without a route that could not be loaded; when none could,
    // CALCULATION says so when it is pressed.
    if (any_loaded) unread_route.clear();
    if (!unread_route.empty()) {
        Cmd_Calc.Enabled(true);
        m.Toolbar1.ButtonVisible(25, true);
    }
    m.Frame_FLSel.Enabled(true);
}

} // namespace planner

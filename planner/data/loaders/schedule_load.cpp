// The main page, the flight fields, the schedule load, the flight set-up and the newest
// weather files.
#include "planner/data/actual_schedule.h"
#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/numbers/val.h"
#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/dates.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

std::string First4(const std::string& s) {
    return s.substr(0, 4);
}

// STA - STD of the entry fields as "HH.MM" within one day.
std::string Elapsed_Text(frm_MANAGER& m) {
    std::string sta = m.Txt_DESTime.Text();
    std::string std_time = m.Txt_DEPTime.Text();
    double minutes = shared::HHMM_Min(sta) - shared::HHMM_Min(std_time);
    return shared::Min_HHMM(minutes);
}

// Empty text fails, and so do signs, blanks and decimal points, so the Val calls that follow a
// check get bare digits.
bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "hh.mm" of a day: the time fields are read as hours and minutes, so anything else would plan
// another time than the one written.
bool Time_Readable(std::string_view t) {
    // The length test has to come first, as it keeps t[2] and the substr calls inside the text.
    // "23.59" passes; "9.30" fails on length and "24.00" on the hour.
    if (t.size() != 5 || t[2] != '.' || !Digits(t.substr(0, 2)) || !Digits(t.substr(3, 2)))
        return false;
    return shared::Val(t.substr(0, 2)) <= 23 && shared::Val(t.substr(3, 2)) <= 59;
}

// "yyyy.mm.dd", a day that the calendar has (31.02 is not carried into March).
bool Date_Readable(std::string_view d) {
    if (d.size() != 10 || d[4] != '.' || d[7] != '.' || !Digits(d.substr(0, 4)) ||
        !Digits(d.substr(5, 2)) || !Digits(d.substr(8, 2)))
        return false;
    const auto year = static_cast<std::int64_t>(shared::Val(d.substr(0, 4)));
    const int month = static_cast<int>(shared::Val(d.substr(5, 2)));
    const int day = static_cast<int>(shared::Val(d.substr(8, 2)));
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    // The date must survive the way to a day number and back. 2023.02.29 passes the range test
    // above but comes back as 1 March and is refused.
    const shared::CivilDate back =
        shared::Civil_From_Days(shared::Days_From_Civil(year, month, day));
    return back.year == year && back.month == month && back.day == day;
}

bool Record_Readable(std::string_view rec) {
    namespace col = shared::schedule::col;
    using shared::schedule::field;
    return Time_Readable(field(rec, col::std_time)) && Time_Readable(field(rec, col::sta)) &&
           Date_Readable(field(rec, col::valid_from)) && Date_Readable(field(rec, col::valid_to));
}

} // namespace

// Puts the entry fields into their state before a flight is chosen. s.utc_now must be set by then:
// the cycle check and the date shown by FLT_Reset both use it.
void MAINPAGE(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    prg.host().mouse_pointer(ui::vbHourglass);
    std::string first(256, ' '), second(256, ' '), third(256, ' ');
    prg.request().get_system_info(first, second, third);
    s.sysinfo_text = second;

    m.Caption(s.main_title + " - MAINPAGE..");
    m.Lbl_DEPAPT.Caption(kNone);
    m.Lbl_DESAPT.Caption(kNone);
    m.Txt_Scheduled.Text("N");
    m.Lst_AltApt.Clear();
    for (int i = 0; i < kAltSlots; ++i) m.Lst_AltApt.AddItem(kNone);

    for (ui::Frame* f : {&m.Frame_ALT, &m.Frame_WaB, &m.Frame_FLSel, &m.Frame_FUEL, &m.Frame_COMP})
        f->Enabled(false);
    m.Opt_ALTno.Value(true);
    prg.frm_dbg().Lbl_ACFTID.Caption("");

    // The notice stays on unless the cycle file is read and its first line is recent enough. In
    // June 2025 the left side below is 202506, so that line must read above 202475; an empty one
    // counts as 0 and leaves the notice on.
    s.info_only = -1;
    if (auto cycle = Read_Lines(prg, "NAVDB\\Cycle.inf")) {
        s.navdb_cycle = cycle->empty() ? std::string() : cycle->front();
        const shared::CivilDate now = shared::Civil_Of(s.utc_now);
        if (static_cast<double>(now.year * 100 + now.month) < shared::Val(s.navdb_cycle) + 31)
            s.info_only = 0;
    }
    s.main_title += " - NAVDB Cycle: " + s.navdb_cycle + " ";

    FUEL_Clear(ld);
    FLT_Reset(ld);
    ALT_Buttons(prg);

    s.wind_mode.clear();
    m.Txt_WC.Text("");
    s.rr_min = 20;
    s.fix_wind = 1;
    s.uwx_hour = 0;
    m.Opt_WC.Value(true);

    m.Cbo_Out_Units.Clear();
    for (const char* u : {"DEFAULT", "LB", "LB and GA", "KG", "TO"}) m.Cbo_Out_Units.AddItem(u);
    m.Cbo_Out_Units.ListIndex(0);
    m.Cbo_Out_Units.Enabled(false);

    ld.cboAPT.ListIndex(-1);
    prg.host().mouse_pointer(ui::vbDefault);
}

void FLT_Reset(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    s.flt_complete = 0;
    m.Lst_Flight.Clear();
    m.Txt_FltNr.Text("0001");
    // Equal times agree with the elapsed time of 00.00 set below.
    m.Txt_DEPTime.Text("12.00");
    m.Txt_DESTime.Text("12.00");
    m.Lbl_STA.Caption(kScheduledArrival);
    m.Txt_EET.Text("00.00");
    // Before any flight is chosen the date shown is today's UTC date.
    const shared::UtcSeconds date = s.flt_date != kEmptyDate ? s.flt_date : s.utc_now;
    m.Txt_DATE.Text(shared::Date_Str(date, 2));
    m.Frame_FLSel.Enabled(false);
}

// Fills the flight list by mode: 0 takes the chosen company's records that operate on the weekday
// and are valid on the flight date, 1 filters by weekday alone, and 2 takes every readable record.
// Without a company, mode 1 warns and leaves the list as it was, while mode 0 lists nothing.
void SCHED_Load(Loading& ld, std::uint8_t mode) {
    Program& prg = ld.prg;
    frm_MANAGER& m = prg.frm_manager();
    if (mode == 1 && m.Cbo_AIRLN.ListIndex() < 0) {
        Warn(prg, "Select Company first ..  ", "SCHEDULE ERROR ..");
        return;
    }
    // The flight date: YY.MM.DD of the date field; a date that does not read is today.
    const std::string& t = m.Txt_DATE.Text();
    std::int64_t day = 0;
    if (!shared::Date_Serial(static_cast<std::int64_t>(shared::Val(shared::Mid(t, 1, 2))),
                             static_cast<std::int64_t>(shared::Val(shared::Mid(t, 4, 2))),
                             static_cast<std::int64_t>(shared::Val(shared::Mid(t, 7, 2))), day))
        day = prg.fman.utc_now / shared::kSecondsPerDay;
    // Monday is 1 and Sunday 7. Day 0 is 1970-01-01, a Thursday: (0 + 7 + 3) % 7 + 1 = 4. Adding 7
    // after the first remainder keeps days before 1970 in range, so day -1 gives 3.
    const int weekday = static_cast<int>(((day % 7) + 7 + 3) % 7) + 1;
    const std::string company =
        m.Cbo_AIRLN.ListIndex() >= 0
            ? std::string(shared::Cols(m.Cbo_AIRLN.List(m.Cbo_AIRLN.ListIndex()), 1, 3))
            : std::string();

    // Cleared before the read, so a failed read leaves no flights of an earlier load on show.
    m.Lst_Flight.Clear();
    const shared::schedule::ScheduleRecords read = Read_Actual_Schedule(prg);
    if (read.status == shared::schedule::ScheduleStatus::not_found)
        Warn(prg, "File : Schedule.sdl not found ..  ", "FILE ERROR ..");
    if (read.status != shared::schedule::ScheduleStatus::ok) return;
    std::string left_out;
    for (const std::string& rec : read.records) {
        // The weekday and company tests come before the readability test, so the warning names
        // just those records that this choice concerns. The validity test comes after it, because
        // it needs dates that read.
        if (mode != 2 && !shared::schedule::operates_on(rec, weekday)) continue;
        if (mode == 0 && (company.empty() || shared::Cols(rec, 1, 3) != company)) continue;
        // A record whose times or dates do not read would be planned on other ones than written.
        if (!Record_Readable(rec)) {
            left_out += "\r   " + std::string(shared::RTrim(shared::Cols(rec, 1, 33)));
            continue;
        }
        if (mode == 0 && !shared::schedule::valid_on(rec, day)) continue;
        m.Lst_Flight.AddItem(rec);
    }
    if (!left_out.empty())
        Warn(prg,
             "Schedule.sdl : records with a date or time that is not valid are left out :" +
                 left_out + "   ",
             "SCHEDULE ERROR ..");
    if (m.Lst_Flight.ListCount() > 0) m.Lst_Flight.ListIndex(0);
    m.Frame_ALT.Enabled(false);
}

// Sets up planning for the flight in the entry fields; the airport captions and both times must be
// filled in before the call.
void FLT_Select(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    Frm_DBG& dbg = prg.frm_dbg();

    m.Txt_EET.Text(Elapsed_Text(m));
    m.Lbl_STA.Caption(kScheduledArrival);
    // Captions that begin with EDDF and LIRF give EDDFLIRF, and the scan below then looks for
    // EDDFLIRF.* files.
    s.city_pair = First4(m.Lbl_DEPAPT.Caption()) + First4(m.Lbl_DESAPT.Caption());
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
    const auto routes = Scan_Folder(prg, "Flplan\\Flightplans", s.city_pair + ".*");

    m.Chk_SelFL.Value(0);
    dbg.Lst_ETOP.Clear();
    m.Lst_COMP.Clear();
    // The name refers to an item of Lst_COMP, which has just been emptied.
    s.rte_name.clear();
    dbg.Lst_ALT1.Clear();
    dbg.Lst_ALT2.Clear();
    m.Frame_COMP.Enabled(false);

    if (!routes.empty()) {
        for (const std::string& r : routes) m.Lst_COMP.AddItem(r);
        m.Frame_COMP.Enabled(true);
        // Emptied before the selection, so that any name found in it afterwards comes from this
        // click and not from an earlier flight.
        ld.unread_route.clear();
        m.Lst_COMP.Selected(0, true);
        // The route list's click has loaded route 0; a file it could not read has said so
        // once and is not read again.
        if (ld.unread_route.empty()) RTE_Load(ld, 0);
        // Cleared a second time, after the route load, so that nothing set during the load stays.
        m.Lbl_PBR.Caption("");
        m.Lbl_DESPT.Caption("");
        m.Txt_WC.Text("");
        if (ld.links.Clear_Report_Remarks) ld.links.Clear_Report_Remarks();
    }

    m.Frame_ALT.Enabled(true);
    ld.Cmd_OUT.Enabled(false);
    m.Toolbar1.ButtonVisible(26, false);
    // Enabled again first, since an earlier flight may have left it disabled. An unset link counts
    // as no file missing.
    m.Opt_Alias.Enabled(true);
    // The alias winds need all four preselected wind files.
    if (ld.links.Wind_File_Missing && ld.links.Wind_File_Missing()) {
        // Moves the choice to Opt_DB before the alias option is disabled; otherwise the disabled
        // option would stay selected.
        if (m.Opt_Alias.Value()) m.Opt_DB.Value(true);
        m.Opt_Alias.Enabled(false);
    }

    FLT_Check(prg);
    Set_Caption(prg);
    ALT_LoadDefault(ld);
    ld.mnu_GETSEG.Enabled(true);
    ZFW_Calc(ld);
    // Must follow ZFW_Calc, so that the field takes the caption as that call leaves it.
    m.Txt_ZFWEXP.Text(ld.Lbl_ZFWEXP.Caption());

    s.save_zfw.clear();
    s.save_fuelmax.clear();
    // The button and toolbar entry 25 both offer the calculation and have to be reset together.
    ld.Cmd_Calc.Caption("&CALCULATION");
    m.Toolbar1.ButtonImage(25, 18);
    m.Toolbar1.ButtonToolTip(25, "NORMAL CALCULATION !");
    if (ld.links.Clear_Scenario_Airports) ld.links.Clear_Scenario_Airports();
}

std::string METAR_Last(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    const auto newest = [&](const char* pattern) {
        const auto names = Scan_Folder(prg, "Weather\\METAR", pattern);
        // Taking the last name as the newest relies on the scan returning names in ascending order
        // and on names that start with the date, year first.
        return names.empty() ? std::string() : names.back();
    };
    // All three names are stored before the early return, so the other two kinds are up to date
    // even when there is no METAR file.
    s.metar_newest = newest("*.??M");
    s.staf_newest = newest("*.??S");
    s.ltaf_newest = newest("*.??L");
    if (s.metar_newest.empty()) return "LAST METAR DOWNLOAD: none";
    const std::string_view n = s.metar_newest;
    // Mid counts from 1: the year is at 1, the month at 5, the day at 7 and the hour at 10, with
    // position 9 skipped. A name starting 20240315_18 reads "15.03.2024 - 18 Zulu".
    return "LAST METAR DOWNLOAD: " + std::string(shared::Mid(n, 7, 2)) + "." +
           std::string(shared::Mid(n, 5, 2)) + "." + std::string(shared::Mid(n, 1, 4)) + " - " +
           std::string(shared::Mid(n, 10, 2)) + " Zulu";
}

} // namespace planner

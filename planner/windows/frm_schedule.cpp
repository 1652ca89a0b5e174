/*
 * Drives the window in which flight records are put together, listed and changed. A record travels
 * in a circle: a click on a line of Lst_Schedule spreads its columns over the input controls, and
 * DO_REC gathers the controls into REC, which ADD appends and APPLY writes back over the chosen
 * line. Form_Load has to run first, since it fills the two combo boxes and the season dates that
 * the other handlers read. The flag `changed` is raised by DO_REC and by a deletion, and decides
 * whether closing asks first. The free functions at the top normalise times and weekdays and
 * estimate an arrival time.
 */
#include "planner/windows/frm_schedule.h"

#include <cmath>
#include <vector>

#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/schedule/do_rec.h"
#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// The records are lines of fixed columns, so the lists need a font of equal character widths to
// keep the columns under each other.
ui::Font Schedule_Font() {
    ui::Font f;
    f.name = "Courier New";
    f.size = 9;
    return f;
}

// A combo box without a choice has ListIndex -1 and yields an empty string, so callers need no
// index check of their own.
std::string Selected(const ui::ComboBox& c) {
    return c.ListIndex() >= 0 ? c.List(c.ListIndex()) : std::string();
}

} // namespace

// Brings a typed time to the form hh.mm, with "12.00" for whatever does not fit. The point must be
// the third character: "07.30" stays, while "7.30" and "0730" both become "12.00". Since 24.30 is
// above 24 it is refused, but "24.00" passes.
std::string Schedule_Time(const std::string& text) {
    const double v = shared::Val(text);
    // The length is tested before text[2] is read; a shorter text would be indexed past its end.
    if (v > 24 || text.size() < 3 || text[2] != '.' || shared::Cols_Val(text, 4, 5) > 59)
        return "12.00";
    std::string t = shared::Format(v, "00.00");
    // Position 2 is overwritten so that the separator is a point whatever Format wrote there; the
    // check above and the record both count on it.
    if (t.size() == 5) t[2] = '.';
    return t;
}

// Puts each weekday digit found at its own place and a point at the others: "531" gives "1.3.5..".
// Order, repeats and other characters in the input do not matter, and a result passed in again
// comes out unchanged.
std::string Schedule_Days(const std::string& text) {
    std::string days = ".......";
    for (int d = 1; d <= 7; ++d)
        if (text.find(static_cast<char>('0' + d)) != std::string::npos)
            days[static_cast<std::size_t>(d - 1)] = static_cast<char>('0' + d);
    return days;
}

// Adds a flying time and fixed allowances to a departure time in hh.mm and returns the arrival in
// hh.mm, cut to a step of five minutes. An empty result means no estimate. The test on speed is
// written as a negation so that a NaN is turned away too.
std::string Estimated_Arrival(const std::string& std_time, double distance, double speed) {
    // A speed of 0 (or none) would divide by it: no estimate.
    if (!(speed > 0)) return {};
    const double dep = shared::Val(std_time);
    const double h = std::floor(dep);
    // The part after the point is minutes, not a fraction of an hour: 7.30 gives 7 * 60 + 30 =
    // 450.
    const double s = h * 60 + (dep - h) * 100;
    // With a departure at 12.00, distance 1005 and speed 400 this is 720 + 110.55 + 22.5 = 853.05
    // minutes.
    double t = s + 44 * distance / speed + 20 + 2.5;
    // An arrival after midnight wraps to the next day's clock: 23.30 with the same flight gives
    // 1543.05, hence 103.05 and in the end "01.40". One day is taken off at most.
    if (t >= 1440) t -= 1440;
    // Rounded before the floors below, so that a tiny residue from the hh.mm fraction cannot push
    // a value just under a limit down to the step before it.
    t = shared::Round_Even(t);
    const double H = std::floor(t / 60);
    // 853 minutes give H = 14 and 13 minutes over, which are cut to 10; H + M / 100 is then 14.10.
    const double M = 5 * std::floor((t - 60 * H) / 5);
    std::string out = shared::Format(H + M / 100, "00.00");
    if (out.size() == 5) out[2] = '.';
    return out;
}

Frm_SCHEDULE::Frm_SCHEDULE(Program& program, const ui::ComboBox& airports)
    : ui::Form(program.host(), "Frm_SCHEDULE"), prg_(program), airports_(airports) {
    Design();
    Wire();
}

void Frm_SCHEDULE::Design() {
    Caption("SCHEDULE PLANNER");
    Move(0, 0, 11160, 8910);
    BorderStyle(3);
    // Without a control box the window is left by Cmd_SchedExit or mnu_exit, and both run
    // Close_Planner with its question about unsaved changes.
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    struct MenuItem {
        ui::Menu* menu;
        const char* name;
        const char* caption;
    };
    struct MenuTitle {
        MenuItem title;
        std::vector<MenuItem> items;
    };
    // Each title stands with its own items, so a new entry needs one row here and a handler in
    // Wire. A caption of "-" makes a separator line.
    const MenuTitle bar[] = {
        {{&mnu_file, "mnu_file", "    FILE                  "},
         {{&mnu_new, "mnu_new", "NEW Schedule"},
          {&s1, "s1", "-"},
          {&mnu_Load, "mnu_Load", "OPEN  Schedule"},
          {&mnu_LoadM, "mnu_LoadM", "MERGE Schedule with current"},
          {&mnu_Save, "mnu_Save", "SAVE Schedule as.."},
          {&mnu_Delete, "mnu_Delete", "DELETE Schedule"},
          {&s2, "s2", "-"},
          {&mnu_exit, "mnu_exit", "CLOSE"}}},
        {{&mnu_act, "mnu_act", "ACTUAL Schedule                  "},
         {{&mnu_actLoad, "mnu_actLoad", "OPEN Actual Schedule"},
          {&mnu_actSave, "mnu_actSave", "SAVE as Actual Schedule"},
          {&s3, "s3", "-"},
          {&mnu_PA, "mnu_PA", "AUTO Set Actual Season Dates"},
          {&mnu_PS, "mnu_PS", "AUTO Set Next Summer Dates"},
          {&mnu_PW, "mnu_PW", "AUTO Set Next Winter Dates"}}},
        {{&mnu_HELP, "mnu_HELP", "?"}, {{&mnu_QHELP, "mnu_QHELP", "QUICK - HELP"}}},
    };
    for (const auto& [title, items] : bar) {
        // The title is added before its items, which name it as their parent.
        add(*title.menu, title.name);
        title.menu->Caption(title.caption);
        for (const MenuItem& it : items) {
            add(*it.menu, it.name);
            it.menu->Caption(it.caption);
            it.menu->Parent(title.menu);
        }
    }

    add(Lst_Schedule, "Lst_Schedule");
    Lst_Schedule.Font(Schedule_Font());
    Lst_Schedule.ToolTipText("Working Schedule ...");
    Lst_Schedule.Move(120, 120, 10800, 3900);
    add(Frame_FLT, "Frame_FLT");
    Frame_FLT.Caption("Flight Data Input :  ");
    Frame_FLT.Move(120, 4140, 10800, 3180);
    struct Box {
        ui::Control* c;
        const char* name;
        int left, top, width, height;
    };
    const Box boxes[] = {
        {&Cbo_AIRLN, "Cbo_AIRLN", 1200, 300, 3600, 315},
        {&Cbo_ACFT, "Cbo_ACFT", 5880, 300, 4800, 315},
        {&Cmd_DEP, "Cmd_DEP", 120, 780, 1500, 375},
        {&Lbl_DEPAPT, "Lbl_DEPAPT", 1680, 840, 900, 285},
        {&Cmd_DES, "Cmd_DES", 2760, 780, 1500, 375},
        {&Lbl_DESAPT, "Lbl_DESAPT", 4320, 840, 900, 285},
        {&Txt_FltNr, "Txt_FltNr", 6900, 780, 900, 315},
        {&Txt_DAYS, "Txt_DAYS", 9000, 780, 1200, 315},
        {&Txt_FROM, "Txt_FROM", 1680, 1380, 1380, 315},
        {&Txt_TO, "Txt_TO", 4500, 1380, 1320, 315},
        {&Txt_DEPTime, "Txt_DEPTime", 6900, 1380, 900, 315},
        {&Txt_DESTime, "Txt_DESTime", 9000, 1380, 900, 315},
        {&Cmd_STA, "Cmd_STA", 9000, 1800, 1500, 375},
        {&Opt_SCHED, "Opt_SCHED", 120, 1980, 1500, 255},
        {&Opt_NOSCHED, "Opt_NOSCHED", 1680, 1980, 1680, 255},
        {&Opt_TMP, "Opt_TMP", 3420, 1980, 1500, 255},
        {&Cmd_CLEAN, "Cmd_CLEAN", 120, 2520, 1500, 420},
        {&Cmd_SchedDel, "Cmd_SchedDel", 1800, 2520, 1500, 420},
        {&Cmd_OK, "Cmd_OK", 3480, 2520, 1500, 420},
        {&Cmd_SchedAdd, "Cmd_SchedAdd", 5160, 2520, 1500, 420},
    };
    for (const Box& b : boxes) {
        add(*b.c, b.name);
        // The places in the table count from the corner of Frame_FLT, not of the window; without
        // the container the boxes would lie over the schedule list.
        b.c->Container(&Frame_FLT);
        b.c->Move(b.left, b.top, b.width, b.height);
    }
    // Each caption ends where its box begins.
    struct Caption_At {
        const char* text;
        int left, top, width;
    };
    const Caption_At captions[] = {
        {"Company :", 120, 330, 1020},
        {"Type :", 5040, 330, 780},
        {"Flight Nr. [XXXX] :", 5400, 810, 1440},
        {"Days:12...67", 7920, 810, 1020},
        {"From:[yyyy.mm.dd]", 120, 1410, 1500},
        {"To:   [yyyy.mm.dd]", 3120, 1410, 1380},
        {"STD [hh.mm]", 5880, 1410, 960},
        {"STA [hh.mm]", 7980, 1410, 960},
    };
    // Counts the captions as they are created, so the loop that gives them their container follows
    // the table's length by itself.
    int k = 0;
    for (const Caption_At& c : captions) {
        ui::Label& l = Label1.add(k++);
        l.Caption(c.text);
        l.Move(c.left, c.top, c.width, 255);
    }
    add(Label1, "Label1");
    for (int i = 0; i < k; ++i) Label1(i).Container(&Frame_FLT);
    add(Cmd_ACT, "Cmd_ACT");
    add(Cmd_SchedExit, "Cmd_SchedExit");
    Cmd_ACT.Move(120, 7440, 2400, 420);
    Cmd_SchedExit.Move(8520, 7440, 2400, 420);

    Cbo_AIRLN.Style(ui::vbComboDropdownList);
    Cbo_AIRLN.Font(Schedule_Font());
    Cbo_AIRLN.ToolTipText("Select Company ...");
    Cbo_ACFT.Style(ui::vbComboDropdownList);
    Cbo_ACFT.Font(Schedule_Font());
    Cbo_ACFT.ToolTipText("Select Default Aircraft ...");
    Cmd_DEP.Caption("&DEPARTURE");
    Cmd_DEP.ToolTipText("Select Departure Airport");
    Cmd_DES.Caption("DES&TINATION");
    Cmd_DES.ToolTipText("Select Destination Airport");
    Lbl_DEPAPT.Font(Schedule_Font());
    Lbl_DESAPT.Font(Schedule_Font());
    Txt_DAYS.Text("1234567");
    Txt_DAYS.ToolTipText("Days of Week [1234567]..");
    Txt_FROM.ToolTipText("Flight valable from [Date]");
    Txt_TO.ToolTipText("Flight valable until [Date]");
    Txt_DEPTime.ToolTipText("Departure Time [UDT]");
    Txt_DESTime.ToolTipText("Arrival Time exp. [UDT]");
    Cmd_STA.Caption("&CALC STA ");
    Cmd_STA.ToolTipText("Calculation of approximate STA ...");
    Opt_SCHED.Caption("Scheduled");
    Opt_NOSCHED.Caption("Non Scheduled");
    Opt_TMP.Caption("Temporary");
    Cmd_CLEAN.Caption("CLEA&N");
    Cmd_CLEAN.ToolTipText("Clean up Input fields..");
    Cmd_SchedDel.Caption("DE&LETE");
    Cmd_SchedDel.ToolTipText("Delete highlighted Data Record from Schedule");
    Cmd_OK.Caption("A&PPLY");
    Cmd_OK.ToolTipText("Apply Data to the actual Record ..");
    Cmd_SchedAdd.Caption("&ADD");
    Cmd_SchedAdd.ToolTipText("Add Data Record to Schedule..");
    Cmd_ACT.Caption("&SAVE AS ACTUAL");
    Cmd_SchedExit.Caption("D&ONE");
}

// Ties the controls to their handlers. A button and a menu entry for the same action share one
// method, so both ways behave alike.
void Frm_SCHEDULE::Wire() {
    on_load = [this] { Form_Load(); };
    Cbo_ACFT.on_click = [this] { Choose_Company_Of_Aircraft(); };
    Lst_Schedule.on_click = [this] { Lst_Schedule_Click(); };
    Cmd_SchedAdd.on_click = [this] { Cmd_SchedAdd_Click(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_SchedDel.on_click = [this] { Cmd_SchedDel_Click(); };
    Cmd_CLEAN.on_click = [this] { Cmd_CLEAN_Click(); };
    Cmd_STA.on_click = [this] { Arrival_Estimate(); };
    Cmd_SchedExit.on_click = [this] { Close_Planner(); };
    mnu_exit.on_click = [this] { Close_Planner(); };
    Cmd_ACT.on_click = [this] { Save_Actual(); };
    mnu_actSave.on_click = [this] { Save_Actual(); };
    mnu_new.on_click = [this] { mnu_new_Click(); };
    mnu_Load.on_click = [this] { mnu_Load_Click(); };
    mnu_LoadM.on_click = [this] { mnu_LoadM_Click(); };
    mnu_Save.on_click = [this] { mnu_Save_Click(); };
    mnu_Delete.on_click = [this] { mnu_Delete_Click(); };
    mnu_actLoad.on_click = [this] { mnu_actLoad_Click(); };
    mnu_PA.on_click = [this] { mnu_PA_Click(); };
    mnu_PS.on_click = [this] { mnu_PS_Click(); };
    mnu_PW.on_click = [this] { mnu_PW_Click(); };
    mnu_QHELP.on_click = [this] { mnu_QHELP_Click(); };
    Cmd_DEP.on_click = [this] {
        // pick_airport takes no argument, so the target number has to be set before the call: 9
        // goes with the departure, 10 with the destination.
        prg_.fman.apt_target = 9;
        if (pick_airport) pick_airport();
        if (Visible()) Cmd_DES.SetFocus();
    };
    Cmd_DES.on_click = [this] {
        prg_.fman.apt_target = 10;
        if (pick_airport) pick_airport();
        if (Visible()) Txt_FltNr.SetFocus();
    };

    // Enter moves along the entry order; leaving a box checks it.
    const std::pair<ui::TextBox*, ui::Control*> order[] = {
        {&Txt_FltNr, &Txt_DAYS},   {&Txt_DAYS, &Txt_DEPTime}, {&Txt_DEPTime, &Txt_DESTime},
        {&Txt_DESTime, &Txt_FROM}, {&Txt_FROM, &Txt_TO},      {&Txt_TO, &Cmd_SchedAdd},
    };
    for (const auto& [box, next] : order) {
        // The lambda needs a plain variable here: before C++20 a structured binding cannot be
        // captured.
        ui::Control* to = next;
        box->on_key_down = [this, to](int& k, int) {
            if (k != ui::vbKeyReturn || !Visible()) return;
            // The Enter only moves on: it must not press "&ADD" when the focus lands there.
            k = 0;
            to->SetFocus();
        };
    }
    Txt_FltNr.on_change = [this] {
        // Cuts the text to four characters. Should setting the text raise the change event again,
        // the second pass finds four characters and stops.
        if (Txt_FltNr.Text().size() >= 5) Txt_FltNr.Text(Txt_FltNr.Text().substr(0, 4));
    };
    Txt_FltNr.on_lost_focus = [this] {
        // Pads to four digits: "12" becomes "0012", an empty box "0000".
        Txt_FltNr.Text(shared::Format(shared::Val(Txt_FltNr.Text()), "0000"));
    };
    Txt_DAYS.on_lost_focus = [this] { Txt_DAYS.Text(Schedule_Days(Txt_DAYS.Text())); };
    Txt_DEPTime.on_lost_focus = [this] {
        // The time is normalised first because Arrival_Estimate reads it back from the box. The
        // estimate then replaces the arrival time that was shown.
        Txt_DEPTime.Text(Schedule_Time(Txt_DEPTime.Text()));
        if (!Lbl_DEPAPT.Caption().empty() && !Lbl_DESAPT.Caption().empty()) Arrival_Estimate();
    };
    Txt_DESTime.on_lost_focus = [this] { Txt_DESTime.Text(Schedule_Time(Txt_DESTime.Text())); };
    // `b` is captured by value: the loop variable is gone by the time the focus leaves a box.
    for (ui::TextBox* b : {&Txt_FROM, &Txt_TO})
        b->on_lost_focus = [this, b] {
            b->Text(shared::Check_DATE(b->Text(), 4, prg_.fman.flt_date));
        };
}

shared::CivilDate Frm_SCHEDULE::Today() const {
    return prg_.local_clock.today();
}

// Relies on dffr and dfto being set, which Form_Load does before its call; Cmd_CLEAN_Click comes
// here again to restore the dates.
void Frm_SCHEDULE::Show_Season_Defaults() {
    Txt_FROM.Text(shared::Date_Str(dffr, 4));
    Txt_TO.Text(shared::Date_Str(dfto, 4));
}

void Frm_SCHEDULE::Form_Load() {
    // The height is set first because the centring below computes with it.
    Height(8910);
    Top((host().screen_height() - Height()) / 2);
    Left((host().screen_width() - Width()) / 2);
    // The companies are copied from the manager window's list, so that list must be filled before
    // this window loads. Both combo boxes are cleared first, so loading again does not double
    // their entries.
    const frm_MANAGER& m = prg_.frm_manager();
    Cbo_AIRLN.Clear();
    for (int i = 0; i < m.Cbo_AIRLN.ListCount(); ++i) Cbo_AIRLN.AddItem(m.Cbo_AIRLN.List(i));
    Cbo_ACFT.Clear();
    // The main record of every aircraft file, decoded, in the main program's reading order.
    for (const std::string& id : aircraft::Aircraft_List(prg_.install())) {
        std::string data;
        // A file that cannot be read or decoded, or that has no main record, is passed over and
        // the rest still load.
        if (!prg_.install().read_file(aircraft::Aircraft_File(id), data)) continue;
        const auto lines = aircraft::Decode_Lines(data);
        if (!lines) continue;
        const aircraft::AircraftFile f =
            aircraft::Parse_Aircraft_Lines(lines->lines, aircraft::ReadOrder::Planner);
        // The whole record text is the entry, because the aircraft's id, speed and company code
        // are later taken out of it.
        if (f.main) Cbo_ACFT.AddItem(f.main->text);
    }
    changed = false;
    Txt_FltNr.Text("0001");
    Txt_DEPTime.Text("12.00");
    Txt_DESTime.Text("12.00");
    const shared::schedule::Season season = shared::schedule::current_season(Today());
    dffr = season.from;
    dfto = season.to();
    Show_Season_Defaults();
    // When no actual schedule can be read, the window opens with the defaults set above and the
    // list is left alone.
    if (const auto lines = Read_Actual()) {
        Fill(*lines);
        Caption(std::string(kScheduleTitle) + "Schedule.sdl");
        changed = false;
        // No line is chosen after filling, so there is nothing to delete until Lst_Schedule_Click
        // enables the button.
        Cmd_SchedDel.Enabled(false);
    }
}

std::vector<std::string> Frm_SCHEDULE::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Lst_Schedule.ListCount(); ++i) lines.push_back(Lst_Schedule.List(i));
    return lines;
}

// Replaces the whole list but leaves `changed` and the buttons to the caller, as Form_Load shows.
void Frm_SCHEDULE::Fill(const std::vector<std::string>& lines) {
    Lst_Schedule.Clear();
    for (const std::string& l : lines) Lst_Schedule.AddItem(l);
}

// Builds REC from the controls as they stand, without checking them: the boxes are checked when
// they lose the focus. It also raises `changed`, so call it only when REC will really go into the
// list.
void Frm_SCHEDULE::DO_REC() {
    shared::schedule::ScheduleEntry e;
    e.scheduled = Opt_SCHED.Value();
    e.non_scheduled = Opt_NOSCHED.Value();
    e.temporary = Opt_TMP.Value();
    if (Cbo_AIRLN.ListIndex() >= 0) e.company = Selected(Cbo_AIRLN);
    if (Cbo_ACFT.ListIndex() >= 0) e.aircraft = Selected(Cbo_ACFT);
    e.flight_number = Txt_FltNr.Text();
    e.departure = Lbl_DEPAPT.Caption();
    e.departure_time = Txt_DEPTime.Text();
    e.destination = Lbl_DESAPT.Caption();
    e.arrival_time = Txt_DESTime.Text();
    e.days = Txt_DAYS.Text();
    e.valid_from = Txt_FROM.Text();
    e.valid_to = Txt_TO.Text();
    REC = shared::schedule::DO_REC(e);
    changed = true;
}

// Matches the last three characters of the aircraft record with the first three of each company
// entry; a record ending in "ABC" chooses the first company that starts with "ABC". Without a
// match the choice stays as it is.
void Frm_SCHEDULE::Choose_Company_Of_Aircraft() {
    const std::string rec(shared::Trim(Selected(Cbo_ACFT)));
    if (rec.empty()) return;
    const std::string code = rec.size() >= 3 ? rec.substr(rec.size() - 3) : rec;
    for (int i = 0; i < Cbo_AIRLN.ListCount(); ++i)
        if (Cbo_AIRLN.List(i).substr(0, 3) == code) {
            Cbo_AIRLN.ListIndex(i);
            return;
        }
}

// Needs both airports and a chosen aircraft, and returns without touching the arrival time when
// one is lacking.
void Frm_SCHEDULE::Arrival_Estimate() {
    const std::string dep(shared::Trim(Lbl_DEPAPT.Caption()));
    const std::string des(shared::Trim(Lbl_DESAPT.Caption()));
    if (dep.empty() || des.empty() || Cbo_ACFT.ListIndex() < 0) return;
    std::string from, to;
    // Stops as soon as both airports are found. The two tests are independent, so one entry can
    // serve as departure and destination at once.
    for (int i = 0; i < airports_.ListCount() && (from.empty() || to.empty()); ++i) {
        // `code` is a view into this string, which therefore has to live through the whole pass.
        const std::string& a = airports_.List(i);
        const std::string_view code = shared::Cols(a, 1, 4);
        if (from.empty() && code == Lbl_DEPAPT.Caption())
            from = std::string(shared::Cols(a, 50, 71));
        if (to.empty() && code == Lbl_DESAPT.Caption()) to = std::string(shared::Cols(a, 50, 71));
    }
    // Columns 50 to 71 are 22 characters; fewer mean that the airport was not found or its line is
    // too short. GC_Calc gets both pieces joined, 44 characters with the departure first.
    if (from.size() < 22 || to.size() < 22) return;
    const double distance = shared::GC_Calc(from + to);
    // The distance is also left in the program's shared state, so an estimate here changes gc_dist
    // for its other readers.
    prg_.fman.gc_dist = distance;
    const aircraft::MainRecord plane{Selected(Cbo_ACFT)};
    const std::string sta = Estimated_Arrival(Txt_DEPTime.Text(), distance, plane.speed());
    if (!sta.empty()) Txt_DESTime.Text(sta);
}

// Spreads the chosen record over the input controls, the reverse of DO_REC. The column positions
// come from the shared schedule record, so both directions must keep to the same layout.
void Frm_SCHEDULE::Lst_Schedule_Click() {
    const int i = Lst_Schedule.ListIndex();
    if (i < 0) return;
    const std::string r = Lst_Schedule.List(i);
    namespace col = shared::schedule::col;
    const auto field = [&r](shared::schedule::Column c) {
        return std::string(shared::schedule::field(r, c));
    };
    Lbl_DEPAPT.Caption(field(col::departure));
    Lbl_DESAPT.Caption(field(col::destination));
    Txt_FltNr.Text(shared::Format(shared::Val(field(col::flight_number)), "0000"));
    Txt_DAYS.Text(field(col::weekdays));
    Txt_FROM.Text(field(col::valid_from));
    Txt_TO.Text(field(col::valid_to));
    Txt_DEPTime.Text(field(col::std_time));
    Txt_DESTime.Text(field(col::sta));
    const std::string id = shared::schedule::aircraft_id(r);
    for (int k = 0; k < Cbo_ACFT.ListCount(); ++k)
        if (aircraft::MainRecord{Cbo_ACFT.List(k)}.aircraft_id() == id) {
            Cbo_ACFT.ListIndex(k);
            break;
        }
    // The company is chosen after the aircraft on purpose: if choosing the aircraft has set a
    // company through Cbo_ACFT.on_click, the one in the record still wins.
    const std::string company(shared::LTrim(r).substr(0, 3));
    for (int k = 0; k < Cbo_AIRLN.ListCount(); ++k)
        if (Cbo_AIRLN.List(k).substr(0, 3) == company) {
            Cbo_AIRLN.ListIndex(k);
            break;
        }
    // The last character tells the kind of flight: S scheduled, N non scheduled, anything else
    // temporary. The empty case is split off because back() on an empty string is undefined.
    const char kind = r.empty() ? ' ' : r.back();
    if (kind == 'S')
        Opt_SCHED.Value(true);
    else if (kind == 'N')
        Opt_NOSCHED.Value(true);
    else
        Opt_TMP.Value(true);
    for (ui::CommandButton* b : {&Cmd_SchedAdd, &Cmd_SchedDel, &Cmd_OK}) b->Enabled(true);
}

void Frm_SCHEDULE::Cmd_SchedAdd_Click() {
    DO_REC();
    Lst_Schedule.AddItem(REC);
    // The new line becomes the chosen one, so an APPLY right after it changes that line.
    Lst_Schedule.ListIndex(Lst_Schedule.ListCount() - 1);
}

void Frm_SCHEDULE::Cmd_OK_Click() {
    // No line chosen: nothing to replace.
    const int i = Lst_Schedule.ListIndex();
    if (i < 0) return;
    // Called after the index check, so that APPLY without a chosen line does not raise `changed`.
    DO_REC();
    Lst_Schedule.List(i, REC);
}

void Frm_SCHEDULE::Cmd_SchedDel_Click() {
    const int i = Lst_Schedule.ListIndex();
    if (i < 0) return;
    Lst_Schedule.RemoveItem(i);
    changed = true;
    // After the removal no record stands behind the input controls; the three buttons stay off
    // until a click on a line enables them.
    for (ui::CommandButton* b : {&Cmd_SchedDel, &Cmd_SchedAdd, &Cmd_OK}) b->Enabled(false);
}

// Resets the airports, times, days, dates and flight number. The company, the aircraft, the kind
// of flight and the list keep their state, and `changed` is not raised.
void Frm_SCHEDULE::Cmd_CLEAN_Click() {
    Lbl_DEPAPT.Caption("");
    Lbl_DESAPT.Caption("");
    Txt_DEPTime.Text("12.00");
    Txt_DESTime.Text("12.00");
    Txt_DAYS.Text("1234567");
    Show_Season_Defaults();
    Txt_FltNr.Text("0");
}

void Frm_SCHEDULE::Close_Planner() {
    // The question comes only with unsaved changes. Cancel keeps the window open, while OK closes
    // it and drops them.
    if (changed && host().MsgBox("Exit Schedule Planner without saving changes ?   ",
                                 ui::vbOKCancel | ui::vbQuestion) == ui::vbCancel)
        return;
    Unload();
}

} // namespace planner

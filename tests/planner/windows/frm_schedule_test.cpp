// The schedule planner on a fresh copy of the main-window fixture installation: loading, the
// entry boxes, the arrival estimate, the record list, the seasons, the file commands and help.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/windows/frm_schedule.h"
#include "shared/aircraft/line_codec.h"
#include "shared/schedule/season.h"
#include "shared/text/columns.h"
#include "tests/planner/mainwin/mainwin_fixture.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using mainwin_test::Started;
using shared::CivilDate;

using test_support::Slurp;

// Seconds since 1970-01-01 at 12.00 of the given date, the unit the program's clock is set with.
// Noon keeps twelve hours between the instant and either midnight, so the date stays clearly the
// one named.
std::int64_t Local_Noon(int y, int m, int d) {
    return shared::Days_From_Civil(y, m, d) * shared::kSecondsPerDay + 12 * 3600;
}

// Four-digit year form, as in "2003.03.30", so that season results compare directly with the text
// of the date boxes and of the records.
std::string Date(const CivilDate& d) {
    return shared::Date_Str(d, 4);
}

// A schedule record of the fixture's company and aircraft.
std::string Record(const std::string& nr, const std::string& days, char kind,
                   const std::string& from = "2026.10.25", const std::string& to = "2027.03.27") {
    // The columns, counted from 1, are what the tests below read back: company from 1, flight
    // number 7-10, departure airport 12-15 and time 17-21, destination 24-27 and time 29-33, days
    // 36-42, dates 44-53 and 56-65, airline name 68-88, aircraft 89-100. This holds only while nr
    // has four characters, days seven and each date ten.
    std::string r = "TVA   " + nr + " EGLL 07.00  EDDF 08.20  " + days + " " + from + "  " + to +
                    "  TRAVENOR AIRWAYS     A320-DEM-TVA";
    // The kind is column 101 and closes the record: 'S' and 'N' are rewritten by the season
    // commands, a blank marks a temporary record that they leave alone.
    r += kind;
    return r;
}

// One planner run on its own copy of the installation. The constructor only prepares the folder,
// so a test can plant or alter files before start() lets the program read them. p stays null until
// start(), so w() may be called only after it.
struct Planner {
    Started s;
    planner::MainProgram* p = nullptr;
    fs::path company;
    explicit Planner(const std::string& name, std::int64_t today = Local_Noon(2026, 12, 15))
        : s(name) {
        company = s.dir / "Flplan" / "Company";
        // The default day, 15 December 2026, lies inside the winter season that Record() uses for
        // its default dates.
        today_ = today;
    }
    planner::MainProgram& start() {
        p = &s.make();
        // The clock has to be set before p->start(): the planner takes its current season from
        // today's date while loading, and with the real date the expected seasons would drift.
        p->local_clock = shared::LocalClock::Fixed_Or_System(today_);
        p->start();
        return *p;
    }
    planner::Frm_SCHEDULE& w() { return p->schedule(); }
    std::int64_t today_;
    // Counts the message boxes with exactly this text since the run began, trailing blanks
    // included. The host keeps the boxes already shown, so a repeated question raises the count
    // rather than starting again from one.
    int Boxes(const std::string& text) const {
        int n = 0;
        for (const ui::MessageRequest& b : s.host.boxes()) n += b.text == text;
        return n;
    }
};

TEST(ScheduleLoad, CompaniesAircraftSeasonAndTheActualSchedule) {
    Planner pl("sched_load");
    // An encoded aircraft file is decoded; a lower-case ".air" is not read.
    std::vector<std::string> lines;
    {
        // Read in binary with the CR stripped by hand, so the lines are bare text on every
        // platform and can be encoded and written again with their own CRLF.
        std::ifstream in(pl.s.dir / "Aircraft" / "A320-DEM-TVA.AIR", std::ios::binary);
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
    }
    ASSERT_FALSE(lines.empty());
    std::string main = lines[0];
    // Only the aircraft name in columns 22-33 and the description in columns 1-20 differ from the
    // plain file. Both texts fill their columns exactly, 12 and 20 characters, so the rest of the
    // line keeps its place.
    shared::Put_Cols(main, 22, 33, "B737-ENC-NRD");
    shared::Put_Cols(main, 1, 20, "ENCODED TWIN        ");
    std::vector<std::string> enc = {main};
    for (std::size_t i = 1; i < lines.size(); ++i) enc.push_back(lines[i]);
    {
        // Written before pl.start(), because the aircraft list is filled while the program loads.
        std::ofstream out(pl.s.dir / "Aircraft" / "B737-ENC-NRD.AIR", std::ios::binary);
        for (const std::string& l : aircraft::Code_Lines(enc, true)) out << l << "\r\n";
    }
    // The content is a valid aircraft line, so only the lower-case extension can keep this file
    // out of the list.
    std::ofstream(pl.s.dir / "Aircraft" / "x.air", std::ios::binary) << lines[0] << "\r\n";
    planner::MainProgram& p = pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    ASSERT_TRUE(w.Loaded());
    const planner::frm_MANAGER& m = p.frm_manager();
    ASSERT_EQ(w.Cbo_AIRLN.ListCount(), m.Cbo_AIRLN.ListCount());
    for (int i = 0; i < m.Cbo_AIRLN.ListCount(); ++i)
        EXPECT_EQ(w.Cbo_AIRLN.List(i), m.Cbo_AIRLN.List(i));
    // Two entries: the fixture's own aircraft and the encoded one. The x.air file would have made
    // a third.
    ASSERT_EQ(w.Cbo_ACFT.ListCount(), 2);
    EXPECT_EQ(w.Cbo_ACFT.List(0), lines[0]);
    // The list holds the decoded first line, identical to the text before Code_Lines, so later
    // column reads work the same for plain and encoded files.
    EXPECT_EQ(w.Cbo_ACFT.List(1), main);
    EXPECT_EQ(w.Txt_FltNr.Text(), "0001");
    EXPECT_EQ(w.Txt_DEPTime.Text(), "12.00");
    EXPECT_EQ(w.Txt_DESTime.Text(), "12.00");
    // 2026-12-15 lies in the winter from 2026-10-25 to 2027-03-27.
    EXPECT_EQ(w.Txt_FROM.Text(), "2026.10.25");
    EXPECT_EQ(w.Txt_TO.Text(), "2027.03.27");
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 2);
    EXPECT_EQ(w.Caption(), "SCHEDULE PLANNER : Schedule.sdl");
    // No record is selected after loading, so there is nothing to delete yet.
    EXPECT_FALSE(w.Cmd_SchedDel.Enabled());
    EXPECT_FALSE(w.changed);
}

TEST(ScheduleBoxes, ChecksOfTheEntryBoxes) {
    struct TimeCase {
        const char* in;
        const char* out;
    };
    // A short entry is completed on the right, so 12.5 becomes 12.50, but 7.30 lacks the two-digit
    // hour and falls back to 12.00. 24.00 is the latest time accepted; 24.01 and the minute 60
    // fall back as well, as does a colon in place of the point.
    for (const TimeCase& c : {TimeCase{"7.30", "12.00"},
                              {"12.5", "12.50"},
                              {"24.00", "24.00"},
                              {"24.01", "12.00"},
                              {"12:30", "12.00"},
                              {"ab", "12.00"},
                              {"09.45", "09.45"},
                              {"10.60", "12.00"}})
        EXPECT_EQ(planner::Schedule_Time(c.in), c.out) << c.in;
    // Each digit goes to the position of its own weekday and the other positions become points:
    // 135 fills places 1, 3 and 5. Characters other than 1 to 7 are dropped.
    EXPECT_EQ(planner::Schedule_Days("135"), "1.3.5..");
    EXPECT_EQ(planner::Schedule_Days("7"), "......7");
    EXPECT_EQ(planner::Schedule_Days("x1234567y"), "1234567");

    Planner pl("sched_boxes");
    planner::MainProgram& p = pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    // The flight date is set one day after the clock's 15 December, so the fallback checked for
    // Txt_TO shows which of the two dates is used.
    p.fman.flt_date = shared::Days_From_Civil(2026, 12, 16) * shared::kSecondsPerDay;
    // The boxes are checked when they lose the focus. The text is therefore set while the box has
    // it, and moving the focus to another control runs the check; the result is what the box holds
    // afterwards.
    auto leave = [&](ui::TextBox& box, const std::string& text) {
        box.SetFocus();
        box.Text(text);
        w.Cmd_STA.SetFocus();
        return box.Text();
    };
    EXPECT_EQ(leave(w.Txt_FltNr, "7"), "0007");
    EXPECT_EQ(leave(w.Txt_FltNr, ""), "0000");
    // No focus change here: the limit of four characters applies as soon as the text is set, and
    // the surplus digit is cut from the end.
    w.Txt_FltNr.Text("12345");
    EXPECT_EQ(w.Txt_FltNr.Text(), "1234");
    EXPECT_EQ(leave(w.Txt_DAYS, "135"), "1.3.5..");
    EXPECT_EQ(leave(w.Txt_DESTime, "7.30"), "12.00");
    // A month or day out of range is carried over, not refused: month 13 of 2003 is January 2004,
    // and day 40 of that January is 9 February.
    EXPECT_EQ(leave(w.Txt_FROM, "2003.13.40"), "2004.02.09");
    // Text that can't be read as a date at all is replaced by the flight date.
    EXPECT_EQ(leave(w.Txt_TO, "no date"), "2026.12.16");
}

TEST(ScheduleArrival, EstimateTable) {
    struct Case {
        const char* std_time;
        double distance, speed;
        const char* sta;
    };
    // In minutes, the estimate is departure + 22.5 + distance * 44 / speed, then rounded. The
    // second row's distance makes the flight part exactly 100: 1380 + 22.5 + 100 = 1502.5, which
    // passes midnight and shows as 01.00. With distance 0 there remain 742.5 minutes, shown as
    // 12.20. A speed of 0 gives an empty text instead of a division by zero.
    const Case cases[] = {
        {"12.00", 500, 280, "13.40"},
        {"23.00", 100 * 280 / 44.0, 280, "01.00"},
        {"12.00", 0, 280, "12.20"},
        // t = 1439.6 before rounding: 1440, shown as 24.00.
        {"23.00", (1439.6 - 1402.5) * 280 / 44.0, 280, "24.00"},
        {"12.00", 500, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(planner::Estimated_Arrival(c.std_time, c.distance, c.speed), c.sta) << c.sta;
}

TEST(ScheduleArrival, InTheWindow) {
    Planner pl("sched_sta");
    pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    w.Cbo_ACFT.ListIndex(0);
    // The same airport at both ends makes the distance 0, so the result is the table's 12.20 and
    // depends on neither the airport positions nor the aircraft's speed.
    w.Lbl_DEPAPT.Caption("EGLL");
    w.Lbl_DESAPT.Caption("EGLL");
    w.Txt_DEPTime.Text("12.00");
    w.Cmd_STA.user_click();
    EXPECT_EQ(w.Txt_DESTime.Text(), "12.20");
    // A missing airport or aircraft, or no speed, changes nothing.
    w.Txt_DESTime.Text("15.55");
    // 15.55 is a marker that the estimate would overwrite; it survives because ZZZZ is no known
    // airport.
    w.Lbl_DESAPT.Caption("ZZZZ");
    w.Cmd_STA.user_click();
    EXPECT_EQ(w.Txt_DESTime.Text(), "15.55");
    w.Lbl_DESAPT.Caption("EDDF");
    w.Cmd_STA.user_click();
    // With a known airport the same click does write a time, which proves that the marker stood
    // only because of ZZZZ. The value itself depends on the installation's airport and aircraft
    // data, so just the change is checked.
    EXPECT_NE(w.Txt_DESTime.Text(), "15.55");
    w.Txt_DESTime.Text("15.55");
    std::string slow = w.Cbo_ACFT.List(0);
    // The speed is read from columns 95-97 of the selected list line, so changing that line is
    // enough and the aircraft file stays as it is.
    shared::Put_Cols(slow, 95, 97, "000");
    w.Cbo_ACFT.List(0, slow);
    w.Cmd_STA.user_click();
    EXPECT_EQ(w.Txt_DESTime.Text(), "15.55");
}

TEST(ScheduleList, ClickAddApplyDeleteCleanAndClosing) {
    Planner pl("sched_list");
    pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    // APPLY before any line is chosen replaces nothing.
    const std::string first = w.Lst_Schedule.List(0);
    w.Cmd_OK.user_click();
    EXPECT_EQ(w.Lst_Schedule.List(0), first);
    EXPECT_FALSE(w.changed);
    // Loading leaves the button disabled, so it is enabled by hand to reach the delete command
    // without a selection.
    w.Cmd_SchedDel.Enabled(true);
    w.Cmd_SchedDel.user_click(); // nothing selected: nothing removed
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 2);

    // Selecting a line copies its record into the entry fields and looks up its aircraft and
    // airline in their lists. The commands below work from these fields, not from the line.
    w.Lst_Schedule.ListIndex(1);
    EXPECT_EQ(w.Lbl_DEPAPT.Caption(), "EDDF");
    EXPECT_EQ(w.Txt_FltNr.Text(), "0002");
    EXPECT_TRUE(w.Opt_SCHED.Value());
    EXPECT_EQ(w.Cbo_ACFT.ListIndex(), 0);
    EXPECT_EQ(w.Cbo_AIRLN.List(w.Cbo_AIRLN.ListIndex()).substr(0, 3), "TVA");
    EXPECT_TRUE(w.Cmd_SchedDel.Enabled());

    w.Txt_FltNr.Text("0777");
    w.Cmd_SchedAdd.user_click();
    ASSERT_EQ(w.Lst_Schedule.ListCount(), 3);
    EXPECT_EQ(w.Lst_Schedule.ListIndex(), 2);
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(2), 7, 10), "0777");
    // 101 is the full record length, kind included. A shorter line would shift or lose the columns
    // that loading and the season commands rely on.
    EXPECT_EQ(w.Lst_Schedule.List(2).size(), 101u);
    EXPECT_TRUE(w.changed);

    // The line has to be selected before the time is typed: the selection fills every field and
    // would overwrite an earlier entry.
    w.Lst_Schedule.ListIndex(0);
    w.Txt_DEPTime.Text("06.30");
    w.Cmd_OK.user_click();
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(0), 17, 21), "06.30");
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 3);

    // The selection goes with the deleted line, so delete, add and apply are all disabled until
    // another line is chosen.
    w.Cmd_SchedDel.user_click();
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 2);
    EXPECT_FALSE(w.Cmd_SchedDel.Enabled());
    EXPECT_FALSE(w.Cmd_SchedAdd.Enabled());
    EXPECT_FALSE(w.Cmd_OK.Enabled());

    w.Cmd_CLEAN.user_click();
    EXPECT_EQ(w.Lbl_DEPAPT.Caption(), "");
    EXPECT_EQ(w.Txt_DAYS.Text(), "1234567");
    // CLEAN takes the dates from the season the window holds in dffr, not from the record shown
    // last.
    EXPECT_EQ(w.Txt_FROM.Text(), Date(w.dffr));
    EXPECT_EQ(w.Txt_FltNr.Text(), "0");

    // Closing asks while changed; Cancel keeps the window.
    const std::string question = "Exit Schedule Planner without saving changes ?   ";
    // Answers are queued before the click that needs them, as the question is answered while the
    // click is still running. The two clicks thus use Cancel first and OK second.
    pl.s.host.queue_answer(ui::vbCancel);
    w.Cmd_SchedExit.user_click();
    EXPECT_TRUE(w.Loaded());
    EXPECT_EQ(pl.Boxes(question), 1);
    pl.s.host.queue_answer(ui::vbOK);
    w.Cmd_SchedExit.user_click();
    EXPECT_FALSE(w.Loaded());
    // A fresh load clears the changed mark, so the next exit closes at once and the count of
    // questions stays at 2.
    w.Load();
    w.Cmd_SchedExit.user_click(); // unchanged: no question
    EXPECT_EQ(pl.Boxes(question), 2);
    EXPECT_FALSE(w.Loaded());
}

TEST(ScheduleSeasons, LastSundays) {
    // 31 March or October on each weekday, 2003-2009.
    struct Case {
        int year, month, day;
    };
    // The March rows put the 31st on every weekday except Sunday: in 2003 it is a Monday, giving
    // the 30th, and in 2007 a Saturday, giving the 25th. October 2004 supplies the Sunday, where
    // the 31st itself is the answer.
    for (const Case& c : {Case{2003, 3, 30},
                          {2004, 3, 28},
                          {2005, 3, 27},
                          {2006, 3, 26},
                          {2007, 3, 25},
                          {2008, 3, 30},
                          {2009, 3, 29},
                          {2003, 10, 26},
                          {2004, 10, 31},
                          {2026, 10, 25}}) {
        const CivilDate d = shared::schedule::Last_Sun(c.year, c.month);
        EXPECT_EQ(d.day, c.day) << c.year << "-" << c.month;
    }
    namespace s = shared::schedule;
    // A season ends on the day before the next one starts: the last Sunday of October 2003 is the
    // 26th, so the summer runs to the 25th. Seen from May, the next summer belongs to the
    // following year but the next winter to the same one.
    const CivilDate may{2003, 5, 1};
    EXPECT_EQ(Date(s::current_season(may).from), "2003.03.30");
    EXPECT_EQ(Date(s::current_season(may).to()), "2003.10.25");
    EXPECT_EQ(Date(s::next_summer(may).from), "2004.03.28");
    EXPECT_EQ(Date(s::next_summer(may).to()), "2004.10.30");
    EXPECT_EQ(Date(s::next_winter(may).from), "2003.10.26");
    EXPECT_EQ(Date(s::next_winter(may).to()), "2004.03.27");
    // The day before and the day of the last Sundays.
    EXPECT_EQ(Date(s::current_season({2003, 3, 29}).from), "2002.10.27");
    // The change falls on the Sunday itself: 29 March still belongs to the winter that began in
    // 2002, 30 March to the summer.
    EXPECT_EQ(Date(s::current_season({2003, 3, 30}).from), "2003.03.30");
    EXPECT_EQ(Date(s::current_season({2003, 10, 25}).from), "2003.03.30");
    EXPECT_EQ(Date(s::current_season({2003, 10, 26}).from), "2003.10.26");
    EXPECT_EQ(Date(s::current_season({2003, 10, 26}).to()), "2004.03.27");
    // "Next" means strictly after the given day. On 29 March 2003 the next summer starts tomorrow;
    // on 26 October 2003 that day's winter is already current, so the next one starts in 2004.
    EXPECT_EQ(Date(s::next_summer({2003, 3, 29}).from), "2003.03.30");
    EXPECT_EQ(Date(s::next_winter({2003, 10, 26}).from), "2004.10.31");
}

TEST(ScheduleSeasons, CommandsRewriteSeasonRecordsOnly) {
    Planner pl("sched_season", Local_Noon(2003, 5, 1));
    pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    w.Lst_Schedule.Clear();
    // One record of each kind, all with the same 2026 dates, so any difference afterwards comes
    // from the kind in column 101. The last item is too short to have date columns and must pass
    // through unchanged.
    w.Lst_Schedule.AddItem(Record("0001", "1234567", 'S'));
    w.Lst_Schedule.AddItem(Record("0002", "1234567", ' '));
    w.Lst_Schedule.AddItem(Record("0003", "1234567", 'N'));
    w.Lst_Schedule.AddItem("SHORT LINE");
    w.changed = false;
    // With the clock on 1 May 2003, mnu_PS writes the next summer, mnu_PW the next winter and
    // mnu_PA the current season. Columns 44-65 span both dates and the two blanks between them.
    w.mnu_PS.user_click();
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(0), 44, 65), "2004.03.28  2004.10.30");
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(2), 44, 65), "2004.03.28  2004.10.30");
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(1), 44, 65), "2026.10.25  2027.03.27");
    EXPECT_EQ(w.Lst_Schedule.List(3), "SHORT LINE");
    EXPECT_EQ(w.Txt_FROM.Text(), "2004.03.28");
    EXPECT_EQ(w.Txt_TO.Text(), "2004.10.30");
    EXPECT_TRUE(w.changed);
    w.mnu_PW.user_click();
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(0), 44, 65), "2003.10.26  2004.03.27");
    // The dates are replaced outright, not shifted from what the record held, so the commands can
    // follow one another in any order.
    w.mnu_PA.user_click();
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(0), 44, 65), "2003.03.30  2003.10.25");
    // Only temporary records: nothing changes, and the list is not marked.
    w.Lst_Schedule.RemoveItem(2);
    w.Lst_Schedule.RemoveItem(0);
    w.changed = false;
    w.mnu_PS.user_click();
    EXPECT_FALSE(w.changed);
}

TEST(ScheduleFiles, OpenMergeNewSaveAndDelete) {
    Planner pl("sched_files");
    pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    const fs::path summer = pl.company / "summer.sdl";
    {
        std::ofstream out(summer, std::ios::binary);
        // The season shown after opening comes from the first scheduled record with readable
        // dates. The temporary record with 2026 dates, the "xx" month and the later 2004 record
        // must each fail to set it, so only record 0010 gives the expected value.
        out << Record("0001", "1234567", ' ') << "\r\n"
            << Record("0009", "1.3.5..", 'S', "2003.xx.30", "2003.10.25") << "\r\n"
            << Record("0010", "1.3.5..", 'S', "2003.03.30", "2003.10.25") << "\r\n"
            << Record("0011", "1.3.5..", 'S', "2004.03.28", "2004.10.30") << "\r\n";
    }
    pl.s.host.queue_file(summer.string());
    w.mnu_Load.user_click();
    ASSERT_EQ(w.Lst_Schedule.ListCount(), 4);
    // The unreadable dates set no season; the next scheduled line does.
    EXPECT_EQ(w.Txt_FROM.Text(), "2003.03.30");
    EXPECT_EQ(w.Txt_TO.Text(), "2003.10.25");
    EXPECT_EQ(Date(w.dffr), "2003.03.30");
    EXPECT_EQ(w.Caption(), "SCHEDULE PLANNER : summer.sdl");
    EXPECT_FALSE(w.changed);
    // CLEAN now restores the season of the opened file, although by the clock the current season
    // is the winter of 2026.
    w.Cmd_CLEAN.user_click();
    EXPECT_EQ(w.Txt_FROM.Text(), "2003.03.30");

    pl.s.host.queue_file(summer.string());
    // Merging the file that is already shown adds no second copy of its records, yet the list
    // still counts as changed.
    w.mnu_LoadM.user_click();
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 4);
    EXPECT_TRUE(w.changed);

    // SAVE AS: the name rules.
    struct Case {
        std::string chosen, written;
    };
    // The point in the folder name must not be taken for the start of an extension: copy4 has to
    // become my.dir/copy4.sdl.
    fs::create_directories(pl.company / "my.dir");
    const Case cases[] = {
        {(pl.company / "copy").string(), (pl.company / "copy.sdl").string()},
        {(pl.company / "copy2.txt").string(), (pl.company / "copy2.sdl").string()},
        {(pl.company / "copy3.sdl").string(), (pl.company / "copy3.sdl").string()},
        {(pl.company / "my.dir" / "copy4").string(),
         (pl.company / "my.dir" / "copy4.sdl").string()},
    };
    for (const Case& c : cases) {
        pl.s.host.queue_file(c.chosen);
        w.mnu_Save.user_click();
        // Byte for byte the same as the opened file: the merge kept the order, and saving writes
        // the records unaltered with CRLF.
        EXPECT_EQ(Slurp(c.written), Slurp(summer)) << c.written;
        EXPECT_FALSE(w.changed);
    }

    // DELETE asks first; Cancel keeps the file.
    pl.s.host.queue_file((pl.company / "copy.sdl").string());
    pl.s.host.queue_answer(ui::vbCancel);
    w.mnu_Delete.user_click();
    EXPECT_TRUE(fs::exists(pl.company / "copy.sdl"));
    EXPECT_EQ(pl.s.host.boxes().back().text, "Remove Schedule File copy.sdl ?    ");
    pl.s.host.queue_file((pl.company / "copy.sdl").string());
    pl.s.host.queue_answer(ui::vbOK);
    w.mnu_Delete.user_click();
    EXPECT_FALSE(fs::exists(pl.company / "copy.sdl"));
    // Through a link to a folder outside the installation nothing is deleted; a link to a file
    // outside goes as a link.
    const fs::path outside = pl.s.dir.string() + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside / "x.sdl") << "outside\r\n";
    fs::create_directory_symlink(outside, pl.company / "Out");
    fs::create_symlink(outside / "x.sdl", pl.company / "link.sdl");
    // The first path reaches a real file through a linked folder, the second is itself a link.
    // Both get OK as the answer, so Cancel can't be what preserves the outside file.
    for (const fs::path& f : {pl.company / "Out" / "x.sdl", pl.company / "link.sdl"}) {
        pl.s.host.queue_file(f.string());
        pl.s.host.queue_answer(ui::vbOK);
        w.mnu_Delete.user_click();
    }
    EXPECT_EQ(Slurp(outside / "x.sdl"), "outside\r\n");
    // symlink_status looks at the link and does not follow it, so the check concerns link.sdl
    // itself and not the file it points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(pl.company / "link.sdl")));
    fs::remove(pl.company / "Out");
    fs::remove_all(outside);

    // NEW starts with the entry fields' flight and the current season.
    w.Txt_FltNr.Text("0555");
    w.Opt_SCHED.Value(true);
    // The new record takes its flight from the fields but its dates from the clock's season,
    // although opening the file had put 2003 dates in the boxes.
    w.mnu_new.user_click();
    ASSERT_EQ(w.Lst_Schedule.ListCount(), 1);
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(0), 7, 10), "0555");
    EXPECT_EQ(shared::Cols(w.Lst_Schedule.List(0), 44, 65), "2026.10.25  2027.03.27");
    EXPECT_TRUE(w.changed);
}

TEST(ScheduleFiles, SaveAsActualAndOpenActual) {
    Planner pl("sched_actual");
    planner::MainProgram& p = pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    const fs::path actual = pl.company / "Schedule.sdl";
    const std::string before = Slurp(actual);
    w.Lst_Schedule.AddItem(Record("0777", "1.3.5..", 'S'));
    w.changed = true;
    w.Cmd_ACT.user_click();
    // One record more is 101 columns plus CR and LF, 103 bytes; the records already there keep
    // their length.
    EXPECT_EQ(Slurp(actual).size(), before.size() + 103);
    // Saving as the actual schedule also brings the main program's flight list up to date, so the
    // new flight appears there without a restart.
    ASSERT_EQ(p.frm_manager().Lst_Flight.ListCount(), 3);
    EXPECT_EQ(shared::Cols(p.frm_manager().Lst_Flight.List(2), 7, 10), "0777");
    EXPECT_FALSE(w.changed);

    // A failed write leaves the file, the flight list and the changed mark.
    w.Lst_Schedule.AddItem(Record("0888", "1.3.5..", 'S'));
    w.changed = true;
    fs::remove(actual);
    fs::create_directory(actual); // a folder in its place: the write fails
    w.Cmd_ACT.user_click();
    // The planner now shows four records but the flight list still has three: it follows the file,
    // and only after a write that succeeded.
    EXPECT_EQ(p.frm_manager().Lst_Flight.ListCount(), 3);
    EXPECT_TRUE(w.changed);
    fs::remove(actual);

    // OPEN Actual Schedule without the file: nothing; with it, its lines.
    w.mnu_actLoad.user_click();
    // The four lines are the fixture's two, 0777 and the unsaved 0888; without a file to open, the
    // list isn't cleared.
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 4);
    std::ofstream(actual, std::ios::binary) << Record("0001", "1234567", 'S') << "\r\n";
    // A caption that differs from the actual schedule's name makes it visible that this command
    // leaves the caption alone.
    w.Caption("SCHEDULE PLANNER : other.sdl");
    w.mnu_actLoad.user_click();
    EXPECT_EQ(w.Lst_Schedule.ListCount(), 1);
    EXPECT_FALSE(w.changed);
    EXPECT_EQ(w.Caption(), "SCHEDULE PLANNER : other.sdl");
}

TEST(ScheduleFiles, AFailedSaveSaysWhichFileAndClosingStillAsks) {
    Planner pl("sched_save_fail");
    planner::MainProgram& p = pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    const fs::path summer = pl.company / "summer.sdl";
    std::ofstream(summer, std::ios::binary) << Record("0010", "1.3.5..", 'S') << "\r\n";
    pl.s.host.queue_file(summer.string());
    w.mnu_Load.user_click();
    ASSERT_EQ(w.Lst_Schedule.ListCount(), 1);
    ASSERT_FALSE(w.changed);
    // Kept to show later that no failed save reached the main program's flight list.
    const std::string flights = p.frm_manager().Lst_Flight.List(0);

    struct Case {
        const char* what;
        std::function<void()> save;
        std::string box;
    };
    const fs::path actual = pl.company / "Schedule.sdl";
    // Each action runs against the same open planner, so the order counts: the last one replaces
    // the actual schedule with a non-empty folder. The message names the file with its final
    // extension, so "copy" is reported as copy.sdl.
    const Case cases[] = {
        {"save as into a missing folder",
         [&] {
             pl.s.host.queue_file((pl.company / "NONE" / "copy").string());
             w.mnu_Save.user_click();
         },
         "Schedule File could not be written : copy.sdl   "},
        {"save as a name with a TAB",
         [&] {
             pl.s.host.queue_file((pl.company / "co\tpy").string());
             w.mnu_Save.user_click();
         },
         "Schedule File could not be written : co\tpy.sdl   "},
        {"save as actual over a folder",
         [&] {
             fs::remove(actual);
             fs::create_directories(actual / "in the way");
             w.Cmd_ACT.user_click();
         },
         "Schedule File could not be written : Schedule.sdl   "},
    };
    for (const Case& c : cases) {
        // Cleared before each attempt, so a mark that is set afterwards comes from the failed save
        // itself and not from an earlier edit.
        w.changed = false;
        const std::size_t boxes = pl.s.host.boxes().size();
        c.save();
        ASSERT_EQ(pl.s.host.boxes().size(), boxes + 1) << c.what;
        EXPECT_EQ(pl.s.host.boxes().back().text, c.box) << c.what;
        EXPECT_EQ(pl.s.host.boxes().back().title, "FILE ERROR ..") << c.what;
        EXPECT_TRUE(w.changed) << c.what;
        EXPECT_EQ(p.frm_manager().Lst_Flight.List(0), flights) << c.what;
        // Closing asks, and Cancel keeps the planner open.
        pl.s.host.queue_answer(ui::vbCancel);
        w.Cmd_SchedExit.user_click();
        EXPECT_EQ(pl.s.host.boxes().back().text,
                  "Exit Schedule Planner without saving changes ?   ")
            << c.what;
        EXPECT_TRUE(w.Loaded()) << c.what;
    }
    // A failed save leaves nothing behind: the folder isn't created on the way, nor a file under
    // the refused name.
    EXPECT_FALSE(fs::exists(pl.company / "NONE"));
    EXPECT_FALSE(fs::exists(pl.company / "co\tpy.sdl"));
}

TEST(ScheduleFiles, AFileThatHoldsNoScheduleIsRefusedWhole) {
    Planner pl("sched_junk");
    planner::MainProgram& p = pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    const fs::path actual = pl.company / "Schedule.sdl";
    const std::string actual_before = Slurp(actual);
    ASSERT_FALSE(actual_before.empty());
    // A copy of the lines, taken before any file is opened, against which the list is compared
    // after every refusal.
    const std::vector<std::string> shown = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < w.Lst_Schedule.ListCount(); ++i) v.push_back(w.Lst_Schedule.List(i));
        return v;
    }();
    ASSERT_FALSE(shown.empty());
    const std::string caption = w.Caption();

    std::string junk;
    // Repeatable bytes, not random ones: the odd step of 7919 runs through all 256 values before
    // repeating. The first byte is 13, a CR.
    for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    std::string cut = Record("0010", "1.3.5..", 'S') + "\r\n" + Record("0011", "1.3.5..", 'S');
    // Takes 30 characters off the second record, leaving 71 of 101. The first record is intact, so
    // the test shows that one bad line refuses the whole file.
    cut.resize(cut.size() - 30);
    std::string shifted = Record("0010", "1.3.5..", 'S');
    // Index 16 is column 17, the departure time. The replacement has the same five characters, so
    // the length stays 101 and only a check of the content can refuse the line.
    shifted.replace(16, 5, "7h10 ");
    struct Case {
        const char* name;
        std::string data;
        std::string box;
    };
    const Case cases[] = {
        {"junk.sdl", junk,
         "Schedule File junk.sdl can not be read : line 1 is no schedule record ..  "},
        {"cut.sdl", cut,
         "Schedule File cut.sdl can not be read : line 2 is no schedule record ..  "},
        {"shift.sdl", shifted + "\r\n",
         "Schedule File shift.sdl can not be read : line 1 is no schedule record ..  "},
    };
    for (const Case& c : cases) {
        std::ofstream(pl.company / c.name, std::ios::binary) << c.data;
        // Opening and merging must refuse alike: a merge that added the good first line of cut.sdl
        // would show up in the count of lines.
        for (ui::Menu* cmd : {&w.mnu_Load, &w.mnu_LoadM}) {
            w.changed = false;
            pl.s.host.queue_file((pl.company / c.name).string());
            cmd->user_click();
            ASSERT_FALSE(pl.s.host.boxes().empty());
            EXPECT_EQ(pl.s.host.boxes().back().text, c.box);
            EXPECT_EQ(pl.s.host.boxes().back().title, "FILE ERROR ..");
            ASSERT_EQ(w.Lst_Schedule.ListCount(), static_cast<int>(shown.size())) << c.name;
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(w.Lst_Schedule.List(static_cast<int>(i)), shown[i]);
            EXPECT_EQ(w.Caption(), caption);
            EXPECT_FALSE(w.changed);
        }
    }
    // SAVE AS ACTUAL after a refused open writes what was shown before, never the junk.
    w.Cmd_ACT.user_click();
    EXPECT_EQ(Slurp(actual), actual_before);
    // A junk actual schedule keeps no flight: OPEN Actual Schedule names its first line that is
    // no record (the first line is blank: the junk begins with a CR) and keeps the list.
    std::ofstream(actual, std::ios::binary) << junk;
    // Counted after the save above and before the junk is opened, so the comparison at the end
    // covers only the refused open.
    const int flights = p.frm_manager().Lst_Flight.ListCount();
    w.mnu_actLoad.user_click();
    EXPECT_EQ(pl.s.host.boxes().back().text,
              "Schedule File Schedule.sdl : line 2 is damaged : 0 flights kept ..  ");
    EXPECT_EQ(w.Lst_Schedule.ListCount(), static_cast<int>(shown.size()));
    EXPECT_EQ(p.frm_manager().Lst_Flight.ListCount(), flights);
}

TEST(ScheduleHelp, BrowserWithThePageOrTheMissingPageMessage) {
    Planner pl("sched_help");
    planner::MainProgram& p = pl.start();
    planner::Frm_SCHEDULE& w = pl.w();
    // The page does not exist yet, so the click ends in the message; it is created only afterwards
    // for the second click.
    w.mnu_QHELP.user_click();
    EXPECT_EQ(pl.Boxes("Missing Help file: Could not open HELP!   "), 1);
    fs::create_directories(pl.s.dir / "Help");
    std::ofstream(pl.s.dir / "Help" / "SCHEDULE.html") << "<html></html>";
    p.fman.browser_cmd = "xdg-open";
    // The count before the click shows that exactly one process is started, whatever was started
    // earlier.
    const std::size_t starts = pl.s.host.started().size();
    w.mnu_QHELP.user_click();
    ASSERT_EQ(pl.s.host.started().size(), starts + 1);
    // The command line is the browser command, a blank and the page's path. The path is built with
    // the same resolve() of the installation, which turns the backslash name into a real path of
    // the host.
    EXPECT_EQ(pl.s.host.started().back(),
              "xdg-open " + p.install().resolve("Help\\SCHEDULE.html").string());
}

} // namespace

// The start-up on a damaged actual schedule: the main list and the schedule planner read the
// same records, and one box names the first damaged line and the flights kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "mainwin_fixture.h"
#include "planner/data/frm_manager.h"
#include "planner/windows/frm_schedule.h"
#include "platform/ui/types.h"
#include "shared/schedule/schedule_record.h"

namespace {

using mainwin_test::Started;

// Flight `n` of the fixture's company: 101 columns, EGLL - EDDF every day.
std::string Record(int n) {
    std::string number = std::to_string(n);
    number.insert(0, 4 - number.size(), '0');
    return "TVA   " + number +
           " EGLL 07.00  EDDF 08.20  1234567 2026.10.25  2027.03.27  TRAVENOR AIRWAYS     "
           "A320-DEM-TVAS";
}

std::string Lines(int first, int last) {
    std::string out;
    for (int n = first; n <= last; ++n) out += Record(n) + "\r\n";
    return out;
}

struct DamagedCase {
    const char* name;
    std::string data; // the file's bytes; none: a folder in its place
    int kept;
    const char* box; // "" none
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedSchedule : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSchedule, OneBoxNamesTheLineAndBothListsKeepTheSameFlights) {
    const DamagedCase& c = GetParam();
    Started s(std::string("sched_") + c.name);
    const auto file = s.dir / "Flplan" / "Company" / "Schedule.sdl";
    if (c.data.empty()) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
    } else {
        std::ofstream(file, std::ios::binary) << c.data;
    }
    planner::MainProgram& p = s.make();
    p.start();
    ASSERT_FALSE(p.host().ended());

    std::vector<std::string> schedule_boxes;
    for (const ui::MessageRequest& b : s.host.boxes())
        if (b.text.find("Schedule") != std::string::npos) schedule_boxes.push_back(b.text);
    if (*c.box) {
        EXPECT_EQ(schedule_boxes, std::vector<std::string>{c.box});
    } else {
        EXPECT_TRUE(schedule_boxes.empty()) << schedule_boxes.front();
    }

    const planner::frm_MANAGER& m = p.frm_manager();
    planner::Frm_SCHEDULE& w = p.schedule();
    ASSERT_EQ(m.Lst_Flight.ListCount(), c.kept);
    ASSERT_EQ(w.Lst_Schedule.ListCount(), c.kept);
    for (int i = 0; i < c.kept; ++i) {
        EXPECT_EQ(m.Lst_Flight.List(i).size(), 101u) << i;
        EXPECT_EQ(w.Lst_Schedule.List(i), m.Lst_Flight.List(i)) << i;
    }

    // Opening the planner later, or OPEN Actual Schedule, shows the same records without naming
    // the damage again.
    const std::size_t boxes = s.host.boxes().size();
    w.Unload();
    w.Load();
    EXPECT_EQ(w.Lst_Schedule.ListCount(), c.kept);
    w.mnu_actLoad.user_click();
    EXPECT_EQ(w.Lst_Schedule.ListCount(), c.kept);
    for (int i = 0; i < w.Lst_Schedule.ListCount(); ++i)
        EXPECT_TRUE(shared::schedule::has_record_layout(w.Lst_Schedule.List(i))) << i;
    EXPECT_EQ(s.host.boxes().size(), boxes);
}

std::string Cut(std::string text, std::size_t drop) {
    text.resize(text.size() - drop);
    return text;
}

// Record `n` with columns from `col` (1-based) on replaced by `text`, its length kept: a line
// of a record's length whose fields do not stand where a record has them.
std::string Garbled(int n, std::size_t col, std::string_view text) {
    std::string rec = Record(n);
    rec.replace(col - 1, text.size(), text);
    return rec;
}

// Record `n` moved one column to the right, its last column lost.
std::string Shifted(int n) {
    return (" " + Record(n)).substr(0, 101);
}

std::string Overwritten() {
    std::string text = Lines(1, 4);
    text[103 + 40] = '\x01'; // within the second record
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Startup, DamagedSchedule,
    ::testing::Values(
        DamagedCase{"cut_mid_record", Lines(1, 11) + Record(12).substr(0, 50), 11,
                    "Schedule File Schedule.sdl : line 12 is damaged : 11 flights kept ..  "},
        DamagedCase{"cut_before_its_line_end", Cut(Lines(1, 3), 2 + 20), 2,
                    "Schedule File Schedule.sdl : line 3 is damaged : 2 flights kept ..  "},
        DamagedCase{"run_into_the_next", Cut(Lines(1, 2), 2) + Lines(3, 5), 3,
                    "Schedule File Schedule.sdl : line 2 is damaged : 3 flights kept ..  "},
        DamagedCase{"written_over", Overwritten(), 3,
                    "Schedule File Schedule.sdl : line 2 is damaged : 3 flights kept ..  "},
        DamagedCase{"departure_time_not_hh_mm",
                    Lines(1, 2) + Garbled(3, 17, "07:00") + "\r\n" + Lines(4, 5), 4,
                    "Schedule File Schedule.sdl : line 3 is damaged : 4 flights kept ..  "},
        DamagedCase{"arrival_time_blank", Lines(1, 1) + Garbled(2, 29, "     ") + "\r\n", 1,
                    "Schedule File Schedule.sdl : line 2 is damaged : 1 flight kept ..  "},
        DamagedCase{"shifted_by_a_column", Lines(1, 3) + Shifted(4) + "\r\n" + Lines(5, 6), 5,
                    "Schedule File Schedule.sdl : line 4 is damaged : 5 flights kept ..  "},
        DamagedCase{"one_kept", Record(1) + "\r\n" + Record(2).substr(0, 99) + "\r\n", 1,
                    "Schedule File Schedule.sdl : line 2 is damaged : 1 flight kept ..  "},
        DamagedCase{"blank_lines_are_no_damage", "\r\n" + Lines(1, 2) + "\r\n" + Lines(3, 3), 3,
                    ""},
        DamagedCase{"whole", Lines(1, 12), 12, ""},
        DamagedCase{"unreadable", "", 0, "Schedule File Schedule.sdl can not be read ..  "}),
    [](const ::testing::TestParamInfo<DamagedCase>& i) { return std::string(i.param.name); });

} // namespace

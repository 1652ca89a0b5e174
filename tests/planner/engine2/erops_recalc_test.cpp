// The EROPS re-calculation and the equal-time-point check of the calculation command, with a
// stand-in for the scenario calculation that the output driver runs: it asks for extra fuel
// and leaves its equal-time-point lines.
#include <string>
#include <vector>

#include "planner/engine/command/calc_command.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

class ScenarioWindows : public planner::CalcWindows {
public:
    ScenarioWindows(planner::Program& p, planner::Loading& l) : CalcWindows(p, l), p_(p) {}

    double extra_fuel = 0;
    std::vector<std::string> etp_lines;
    int out_gens = 0;
    double ero_fuel_seen = -1; // ero_fuel as the second run's first Out_Gen found it

    void Out_Gen() override {
        CalcWindows::Out_Gen();
        planner::Program& p = p_;
        if (++out_gens == 2) ero_fuel_seen = p.fman.ero_fuel;
        p.fman.ero_fuel = extra_fuel;
        p.frm_dbg().Lst_ETOUT.Clear();
        for (const auto& l : etp_lines) p.frm_dbg().Lst_ETOUT.AddItem(l);
    }

private:
    planner::Program& p_;
};

// An airport line of an equal-time point: ident at 7-10, figure at 13-16.
std::string Apt(const char* ident, const char* figure) {
    return std::string("      ") + ident + "  " + figure;
}

} // namespace

struct EtpCase {
    const char* name;
    double extra_fuel;
    std::vector<std::string> lines;
    const char* box; // "" no box
};

TEST_F(CalcTest, EropsRecalculationAndEqualTimePoints) {
    const std::string etp = "ETP:";
    const EtpCase cases[] = {
        {"no extra fuel, no check", 0, {etp, Apt("LPLA", "0100"), Apt("CYYT", "0190")}, ""},
        {"5 apart pass", 300, {etp, Apt("LPLA", "0123"), Apt("CYYT", "0128")}, ""},
        {"6 apart fail",
         300,
         {etp, Apt("LPLA", "0128"), Apt("CYYT", "0122")},
         "Could not proceed valid ETP between LPLA and CYYT!     \r\nPlease check your "
         "Scenario..   "},
        {"only the first failing point",
         300,
         {"HEADER", etp, Apt("EINN", "0050"), Apt("LPLA", "0052"), etp, Apt("LPLA", "0060"),
          Apt("CYQX", "0070"), etp, Apt("CYQX", "0010"), Apt("CYYT", "0090")},
         "Could not proceed valid ETP between LPLA and CYQX!     \r\nPlease check your "
         "Scenario..   "},
        // Lines past the end of the list read as empty: figures 0 and 0.
        {"point at the end", 300, {Apt("EINN", "0050"), etp}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioWindows sw(prg(), ld());
        sw.report_window.Load();
        sw.extra_fuel = c.extra_fuel;
        sw.etp_lines = c.lines;
        ASSERT_TRUE(Choose_Flight("0061"));
        host().queue_answer(ui::vbNo); // a minimum-fuel question, should one come
        const std::size_t before = host().boxes().size();
        planner::CALC_Start(cx(), sw);
        std::vector<ui::MessageRequest> etp_boxes;
        for (std::size_t i = before; i < host().boxes().size(); ++i)
            if (host().boxes()[i].title == "ETOPS ERROR - INVALID SCENARIO")
                etp_boxes.push_back(host().boxes()[i]);
        const std::string status = sw.report_window.Txt_OUT.Text();
        const bool recalc = c.extra_fuel != 0;
        EXPECT_EQ(sw.out_gens, recalc ? 2 : 1);
        EXPECT_EQ(status.find("\r\nEROPS-RECALCULATION :\r\n") != std::string::npos, recalc);
        if (recalc) {
            // The second run loads the scenario's extra fuel.
            EXPECT_EQ(sw.ero_fuel_seen, c.extra_fuel);
        }
        if (*c.box) {
            ASSERT_EQ(etp_boxes.size(), 1u);
            EXPECT_EQ(etp_boxes[0].text, c.box);
            EXPECT_EQ(ui::message_icon(etp_boxes[0].style), ui::vbCritical);
        } else {
            EXPECT_TRUE(etp_boxes.empty());
        }
        EXPECT_TRUE(sw.report_window.Visible());
        cx().Lst_ALTWARN = win().report_window.controls().Lst_ALTWARN;
        host().clear_events();
    }
}

} // namespace engine2_test

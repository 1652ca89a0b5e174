// The output driver. After each calculation Out_Gen marks the outputs as information only,
// writes the arrival and elapsed times back to the main window, runs the STOPS/EROPS scenario,
// settles the remark and unit texts, makes the route sums and the wind-component check list,
// feeds the report templates of the planning mode to the line interpreter, appends the closing
// line of END.CFG, and saves the flight and its simulator plan through the program's hooks.
// RC_Report appends the comparison summary of the route just calculated.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/engine/command/calc_neighbours.h"
#include "planner/output/report_context.h"

namespace planner {

class Program;

// What the driver calls in libraries beside it; the program's assembly sets them, and an
// empty one is a step that does not run.
struct Output_Hooks {
    // The STOPS/EROPS scenario calculation: fills Lst_EROMAP, Lst_EROWARN and ero_fuel; false
    // when the scenario could not be calculated, so the remark still says so.
    std::function<bool()> EROPS_Calc;
    // Saves a segment file of the kind given ("SEQ").
    std::function<void(const std::string& kind)> Seg_Save;
    // Writes the simulator flight plan.
    std::function<void()> Sim_PLN;
};

// The longest line a report template holds: a longer one is damage, not text.
inline constexpr std::size_t kTemplateLineLimit = 32767;

// The number (from 1) of the first template line before its "/END" that no text holds (a
// control character, or longer than kTemplateLineLimit); 0 when every one is text.
std::size_t First_Damaged_Template_Line(const std::vector<std::string>& lines);

class Output_Driver : public OutputPass {
public:
    // The report numbers take the decimal separator of the user's numeric locale.
    Output_Driver(Program& program, CalcNeighbours& neighbours);

    void Out_Gen() override;
    void RC_Report(int route_index) override;

    Output_Hooks hooks;

    // The decimal separator of the report numbers.
    char Decimal_Separator() const { return cx_.sep; }
    void Decimal_Separator(char sep) { cx_.sep = sep; }

    // The interpreter's context, for callers that interpret lines of their own.
    Report_Context& context() { return cx_; }

private:
    // Feeds the template's lines to the interpreter up to its "/END" line; a missing template
    // gives nothing, a damaged one a box naming its line and nothing else.
    void Run_Template(std::string_view name, std::int16_t flag);
    // The first END.CFG line for the mode letter, as the closing line of the flight plan.
    void Closing_Line(char mode);
    void Unit_Texts();

    Program& prg_;
    CalcNeighbours& nb_;
    Report_Context cx_;
};

} // namespace planner

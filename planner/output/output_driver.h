// The output driver in its first form. Out_Gen marks every output as information only and
// writes the calculated arrival time and elapsed time back into the main window; the report
// templates come later. RC_Report appends the comparison summary of the route just calculated
// to the report window's comparison list.
#pragma once

#include "planner/engine/command/calc_neighbours.h"

namespace planner {

class Program;

class Output_Driver : public OutputPass {
public:
    Output_Driver(Program& program, CalcNeighbours& neighbours);

    void Out_Gen() override;
    void RC_Report(int route_index) override;

private:
    Program& prg_;
    CalcNeighbours& nb_;
};

} // namespace planner

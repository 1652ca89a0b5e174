// TVA 0052 Boston - Dublin on the demo installation with a scenario of Flplan\EROPS, for the
// tests of the scenario calculation.
#pragma once

#include <string>

#include "planner/engine/command/calc_command.h"
#include "planner/scenario/scenario_file.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace scenario_test {

class Tva0052Test : public engine2_test::CalcTest {
protected:
    // The flight chosen and the lines of the scenario file in Lst_ETOP.
    void With_Scenario(const std::string& file) {
        ASSERT_TRUE(Choose_Flight("0052"));
        const auto f = planner::Read_Scenario(root_ / "Flplan" / "EROPS" / file);
        ASSERT_TRUE(f);
        dbg().Lst_ETOP.Clear();
        for (const auto& l : f->lines) dbg().Lst_ETOP.AddItem(l);
    }
    // The calculation command, answering No to the question of a departure time passed.
    void Calculate() {
        host().queue_answer(ui::vbNo);
        planner::CALC_Start(cx(), win());
    }
};

} // namespace scenario_test

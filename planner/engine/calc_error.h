// The one failure path of a calculation. A procedure deep in a pass that cannot go on (a grid
// file missing or short, a grid step of 0, a true air speed of 0, a ground speed of 0 or below,
// an empty performance table) throws CalcError with a text that says what is missing. The
// calculation's entry point runs under Calc_Guard: the guard catches the failure, puts the
// tables back as they were before the run and shows one message box titled
// "CALCULATION ERROR.." through the host. Nothing reaches the event loop.
//
// Usage by a calculation command:
//
//     if (!Calc_Guard(cx, [&] { DES_Calc(cx); RTE_Calc(cx, cx.prg.fman.pass_wt); })) return;
//
// Guards nest: an inner guard reports and restores; the outer one sees a normal return (false
// from the inner guard), so a command checks the result and stops.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace planner {

struct Calc_Context;

inline constexpr const char* kCalcErrorTitle = "CALCULATION ERROR..";

class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

// Ends the calculation: throws CalcError(what).
[[noreturn]] void Calc_Fail(const std::string& what);

// The message text of a failure: the text with the run of blanks that ends the suite's texts.
std::string Calc_Error_Text(const std::string& what);

// The tables a calculation writes, as they were when the snapshot was taken: the route tables
// of Frm_DBG, the alternate rows, the entered cruise level and the level warnings.
class Calc_Snapshot {
public:
    explicit Calc_Snapshot(Calc_Context& cx);
    void restore() const;

private:
    Calc_Context& cx_;
    std::vector<std::vector<std::string>> tables_;
    std::string cru_fl_text_;
};

// Runs `run`. On a CalcError (or any other failure thrown inside it) the tables are restored
// from a snapshot taken before the run and the box "CALCULATION ERROR.." (critical icon) says
// what is missing. True when `run` completed.
bool Calc_Guard(Calc_Context& cx, const std::function<void()>& run);

} // namespace planner

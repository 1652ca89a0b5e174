// Every plan the main program releases is a legal plan. The sweep plans the demo's flights (as
// its schedule lists them) in the planning modes, fuel policies, output units and both builds
// of the main program, reads each printed flight plan as a dispatcher would and holds it
// against the dispatcher's sums: the block fuel of its parts, the fuel and weights against
// their limits, the fuel left where the plan lands against the reserves still owed, the route
// log against the trip, every warning's figure in the page's unit, and the segment file that
// reloads to the same plan.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/engine/command/calc_command.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/mainwin/panels.h"
#include "planner/output/atc_message.h"
#include "planner/output/segment_files.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

enum class Mode { Normal, Comparison, Pbr, Inflight, Erops, PbrChangedWithoutOk, InflightReopened };
enum class Policy { Minimum, Actual, Remaining, Economic, EconomicHeavy, Company };
enum class Units { Kg, Lb, Gallons };

const char* Name(Mode m) {
    switch (m) {
    case Mode::Normal:
        return "normal";
    case Mode::Comparison:
        return "comparison";
    case Mode::Pbr:
        return "PBR";
    case Mode::Inflight:
        return "in-flight";
    case Mode::Erops:
        return "STOPS/EROPS re-run";
    case Mode::PbrChangedWithoutOk:
        return "PBR set-up changed without OK";
    case Mode::InflightReopened:
        return "in-flight set-up re-opened without OK";
    }
    return "";
}
const char* Name(Policy p) {
    switch (p) {
    case Policy::Minimum:
        return "minimum";
    case Policy::Actual:
        return "actual";
    case Policy::Remaining:
        return "remaining";
    case Policy::Economic:
        return "economic";
    case Policy::EconomicHeavy:
        return "economic at max ZFW";
    case Policy::Company:
        return "company fuel";
    }
    return "";
}
const char* Name(Units u) {
    return u == Units::Kg ? "KG" : u == Units::Lb ? "LB" : "LB and GA";
}

// The figure that follows the label field (30 characters) of a fuel-plan row, and the one
// after it.
std::vector<std::string> Figures(const std::string& row) {
    std::vector<std::string> f;
    std::istringstream in(row.size() > 30 ? row.substr(30) : std::string());
    for (std::string t; in >> t;) f.push_back(t);
    return f;
}

bool Number(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    return true;
}

double Minutes(const std::string& hhmm) {
    const auto dot = hhmm.find('.');
    if (dot == std::string::npos) return shared::Val(hhmm) * 60;
    return shared::Val(hhmm.substr(0, dot)) * 60 + shared::Val(hhmm.substr(dot + 1));
}

struct LogRow {
    std::string text;
    bool closing = false;
};

// One fuel plan of the printed flight plan: its fuel rows, weights and route log.
struct PrintedPlan {
    std::map<std::string, double> fuel;  // by label: TAXI, TRIP, CONT, FRES, ALT1, ...
    std::map<std::string, double> limit; // weight limits by label
    double trip_time = 0;
    std::vector<std::string> log;
    std::string closing;
    bool complete = false;
};

std::vector<PrintedPlan> Read_Plans(const std::vector<std::string>& out) {
    std::vector<PrintedPlan> plans;
    PrintedPlan* p = nullptr;
    int alternates = 0;
    bool in_log = false;
    for (const std::string& row : out) {
        const std::string label(shared::Trim(row.substr(0, std::min<std::size_t>(30, row.size()))));
        const std::vector<std::string> f = Figures(row);
        const double v = !f.empty() && Number(f[0]) ? shared::Val(f[0]) : 0;
        if (row.rfind("FUEL PLAN", 0) == 0) {
            plans.emplace_back();
            p = &plans.back();
            alternates = 0;
            in_log = false;
            continue;
        }
        if (!p) continue;
        if (row.rfind("FLIGHTPLAN:", 0) == 0 || row.rfind("PBR-FLIGHTPLAN:", 0) == 0) {
            in_log = true;
            continue;
        }
        if (in_log) {
            if (row.rfind("AWY", 0) == 0 || row.rfind("---", 0) == 0) continue;
            if (shared::Trim(row).empty()) {
                if (!p->log.empty()) in_log = false;
                continue;
            }
            if (row.rfind("* ", 0) == 0) continue; // TOC/TOD marks
            p->log.push_back(row);
            continue;
        }
        const auto put = [&](const char* key) { p->fuel[key] = v; };
        if (label == "TAXI")
            put("TAXI");
        else if (label.rfind("TRIP TO", 0) == 0) {
            put("TRIP");
            p->trip_time = f.size() > 1 ? Minutes(f[1]) : 0;
        } else if (label.find("CONTINGENCY") != std::string::npos)
            put("CONT");
        else if (label == "FINAL RESERVE")
            put("FRES");
        else if (label.rfind("ALTERNATE", 0) == 0) {
            ++alternates;
            p->fuel["ALT" + std::to_string(alternates)] = v;
        } else if (label == "DIVERSION")
            put("DIV");
        else if (label == "COMPANY FUEL")
            put("COMP");
        else if (label == "HOLDING FUEL")
            put("HOLD");
        else if (label.rfind("STOPS/EROPS", 0) == 0)
            put("ERO");
        else if (label == "MIN BLOCK FUEL")
            put("MIN");
        else if (label == "ACTUAL BLOCK FUEL")
            put("ACT");
        else if (label == "EXTRA FUEL")
            put("EXTRA");
        else if (label == "ZERO FUEL WEIGHT" || label == "TAKE-OFF FUEL" ||
                 label == "TAKE-OFF WEIGHT" || label == "LANDING WEIGHT") {
            p->fuel[label] = v;
            if (f.size() > 1 && Number(f[1])) p->limit[label] = shared::Val(f[1]);
        } else if (label == "TRIP FUEL")
            put("TRIP W");
        else if (label == "REMAINING FUEL") {
            put("REM");
            p->complete = true;
        }
    }
    return plans;
}

} // namespace

struct SweepCase {
    std::string flight;
    Mode mode;
    Policy policy;
    Units units;
    bool small_screen;
    bool reload;
    int wind = 0; // a fixed wind component (negative: headwind)
};

std::string Describe(const SweepCase& c) {
    return "TVA" + c.flight + " " + Name(c.mode) + " " + Name(c.policy) + " " + Name(c.units) +
           (c.small_screen ? " XVK2003_L" : " XVK2003") +
           (c.wind != 0 ? " wind " + std::to_string(c.wind) : "");
}

// The scenario step of the output driver as the STOPS/EROPS calculation leaves it: extra fuel
// the first run asks for, which the re-run plans with.
class SweepWindows : public planner::CalcWindows {
public:
    SweepWindows(planner::Program& p, planner::Loading& l) : CalcWindows(p, l), p_(p) {}
    double erops_fuel = 0;
    void Out_Gen() override {
        CalcWindows::Out_Gen();
        if (erops_fuel > 0 && p_.fman.ero_fuel == 0) p_.fman.ero_fuel = erops_fuel;
    }

private:
    planner::Program& p_;
};

// One demo installation for the whole suite; each case plans on a fresh program context.
class PlanRulesSweep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("travenor_sweep_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        planner_test::Lay_Out_Demo(root_);
        fs::create_directories(root_ / "Weather" / "UWX");
        fs::create_directories(root_ / "Flplan" / "Segment");
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }
    void TearDown() override { Stop(); }

    void Stop() {
        segments_.reset();
        cx_.reset();
        out_.reset();
        win_.reset();
        ld_.reset();
        prg_.reset();
    }
    // A fresh program whose clock reads `now`; `clean` empties the segment folder too (a
    // flight's files are numbered up to 255 a day).
    void Start(bool small_screen, bool clean = true, std::int64_t now = kNow) {
        Stop();
        if (clean) {
            fs::remove_all(root_ / "Flplan" / "Segment");
            fs::create_directories(root_ / "Flplan" / "Segment");
        }
        host_ = std::make_unique<ui::TestHost>();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = host_.get();
        o.small_screen = small_screen;
        prg_ = std::make_unique<planner::Program>(o);
        ld_ = planner::install_loading_handlers(*prg_);
        prg_->Init_State();
        prg_->request().set_clock([now] { return now; });
        prg_->fman.utc_now = now;
        prg_->fman.main_title = small_screen ? "XVK2003_L" : "XVK2003";
        prg_->frm_dbg().Load();
        prg_->frm_manager().Load();
        win_ = std::make_unique<SweepWindows>(*prg_, *ld_);
        win_->report_window.Load();
        out_ = std::make_unique<planner::Output_Driver>(*prg_, *win_);
        win_->outputs = out_.get();
        cx_ = std::make_unique<planner::Calc_Context>(*prg_, *ld_);
        segments_ = std::make_unique<planner::Segment_Files>(*prg_, *ld_, *win_);
        out_->hooks.Seg_Save = [this](const std::string& kind) { segments_->Seg_Save(kind); };
        planner::MAINPAGE(*ld_);
        std::string missing;
        planner::Load_APT(*ld_, missing);
        planner::AIRLN_Load(*ld_);
        planner::SCHED_Load(*ld_, 2);
    }
    planner::frm_MANAGER& m() { return prg_->frm_manager(); }
    planner::MDL_FMAN& s() { return prg_->fman; }
    planner::Frm_REPORT& rep() { return win_->report_window; }

    // The flights of the demo schedule that have a route to plan.
    std::vector<std::string> Demo_Flights() {
        Start(false);
        std::set<std::string> seen;
        std::vector<std::string> flights;
        for (int i = 0; i < m().Lst_Flight.ListCount(); ++i) {
            const std::string n = m().Lst_Flight.List(i).substr(6, 4);
            if (seen.insert(n).second && Choose_Flight(n)) flights.push_back(n);
        }
        return flights;
    }

    bool Choose_Flight(const std::string& number) {
        const int row = Choose_Schedule_Flight(m(), number);
        if (row < 0) return false;
        // The flight header the main window's calculation button makes: the schedule row
        // without its kind column.
        std::string header = m().Lst_Flight.List(row);
        header.resize(100, ' ');
        s().flt_header = header + " ";
        return true;
    }

    // A row of the route's calculation rows with a position, about `share` of the way.
    int Route_Row(double share, int last) {
        const ui::ListBox& rows = prg_->frm_dbg().Lst_Calc;
        for (int r = static_cast<int>(last * share); r <= last && r < rows.ListCount(); ++r)
            if (!shared::Trim(planner::get(rows.List(r), planner::calc::Position)).empty() &&
                !shared::Trim(planner::get(rows.List(r), planner::calc::Ident)).empty())
                return r;
        return -1;
    }

    // The PBR dialog confirmed with a row about 60 per cent of the way and the first alternate
    // (or the destination) as PBR airport; the row, -1 when the route has none.
    int Confirm_Pbr() {
        planner::Frm_INFLT& d = win_->inflt_window;
        planner::PBR_Setup(*cx_, *win_);
        const int row = Route_Row(0.6, d.Lst_RTG.ListCount() - 1);
        if (row < 0) return row;
        d.Lst_RTG.ListIndex(row);
        const std::string& alt = m().Lst_AltApt.List(0);
        d.Lbl_PBR_APT.Caption(alt.size() >= 71 ? alt : m().Lbl_DESAPT.Caption());
        d.Cmd_IN_OK_Click();
        return row;
    }
    // The in-flight dialog confirmed half way at FL350 with 35 per cent of the tanks.
    int Confirm_Inflight(double capacity) {
        planner::Frm_INFLT& d = win_->inflt_window;
        planner::INFLT_Setup(*cx_, *win_);
        const int row = Route_Row(0.5, d.Lst_RTG.ListCount() - 1);
        if (row < 0) return row;
        d.Lst_RTG.ListIndex(row);
        d.Txt_OFL.Text("350");
        d.Txt_FUEL.Text(shared::Format(std::floor(capacity * 0.35), "0"));
        d.Cmd_IN_OK_Click();
        return row;
    }

    // Sets up and plans one case as a dispatcher would; false when the flight has no such case
    // (a comparison needs two routes).
    bool Plan(const SweepCase& c) {
        Start(c.small_screen);
        if (!Choose_Flight(c.flight)) return false;
        m().Cbo_Out_Units.ListIndex(c.units == Units::Kg ? 3 : c.units == Units::Lb ? 1 : 2);
        // The fixed wind as the main window's wind option sets it.
        m().Txt_WC.Text(std::to_string(c.wind));
        m().Opt_WC.Value(true);
        s().wind_mode = planner::Fixed_Wind_Text(c.wind);
        s().fix_wind = 1;
        const double capacity = shared::Val(m().Lbl_FULDMAX.Caption());
        switch (c.policy) {
        case Policy::Minimum:
            m().Opt_FU_min.Value(true);
            break;
        case Policy::Actual:
            m().Opt_FU_act.Value(true);
            m().Txt_FU_act.Text(shared::Format(std::floor(capacity * 0.55), "0"));
            break;
        case Policy::Remaining:
            m().Opt_FU_rem.Value(true);
            m().Txt_FU_rem.Text("500");
            break;
        case Policy::EconomicHeavy:
            // Cargo up to 100 kg below the maximum zero-fuel weight, as the entries give it.
            m().Txt_Cargo.Text(shared::Format(shared::Val(m().Txt_ZFWMAX.Text()) - 100 -
                                                  shared::Val(m().Txt_ZFWEXP.Text()),
                                              "0"));
            planner::ZFW_Calc(*ld_);
            m().Txt_ZFWEXP.Text(ld_->Lbl_ZFWEXP.Caption());
            [[fallthrough]];
        case Policy::Economic:
            m().Opt_FU_eco.Value(true);
            break;
        case Policy::Company:
            m().Opt_FU_min.Value(true);
            m().Chk_FU_CFU.Value(ui::vbChecked);
            break;
        }
        planner::Frm_INFLT& d = win_->inflt_window;
        switch (c.mode) {
        case Mode::Normal:
            break;
        case Mode::Comparison:
            if (m().Lst_COMP.ListCount() < 2) return false;
            m().Lst_COMP.Selected(1, true);
            m().Chk_FAST.Value(ui::vbChecked);
            break;
        case Mode::Pbr:
            if (Confirm_Pbr() < 0) return false;
            break;
        case Mode::Inflight:
            if (Confirm_Inflight(capacity) < 0) return false;
            break;
        case Mode::Erops:
            win_->erops_fuel = 300;
            break;
        case Mode::PbrChangedWithoutOk: {
            // A confirmed PBR plan, then the dialog again: another row and airport, no OK.
            const int row = Confirm_Pbr();
            const int other = Route_Row(0.75, d.Lst_RTG.ListCount() - 1);
            if (row < 0 || other <= row) return false;
            // Planned twice: a short actual fuel plans the next calculation with minimum fuel.
            for (int k = 0; k < 2; ++k) {
                host_->queue_answer(ui::vbNo);
                planner::CALC_Start(*cx_, *win_);
            }
            confirmed_ = Figures_Of(Read_Plans(Out()));
            planner::PBR_Setup(*cx_, *win_);
            d.Lst_RTG.ListIndex(other);
            d.pick_airport = [&] { d.Lbl_PBR_APT.Caption(m().Lbl_DESAPT.Caption()); };
            d.Cmd_PBR_APT_Click();
            break;
        }
        case Mode::InflightReopened: {
            const int row = Confirm_Inflight(capacity);
            if (row < 0) return false;
            host_->queue_answer(ui::vbNo);
            planner::CALC_Start(*cx_, *win_);
            // The dialog again, a row chosen, closed without OK.
            planner::INFLT_Setup(*cx_, *win_);
            d.Lst_RTG.ListIndex(row + 1);
            d.Hide();
            break;
        }
        }
        host_->clear_events();
        host_->queue_answer(ui::vbNo); // the minimum-fuel question, should it come
        planner::CALC_Start(*cx_, *win_);
        return true;
    }

    std::vector<std::string> Out() {
        std::vector<std::string> r;
        for (int i = 0; i < rep().Lst_OUT.ListCount(); ++i) r.push_back(rep().Lst_OUT.List(i));
        return r;
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> r;
        for (int i = 0; i < rep().Lst_WARN.ListCount(); ++i) r.push_back(rep().Lst_WARN.List(i));
        return r;
    }

    // The alternate fuel the plan owes under the alternate option chosen.
    double Alternate_Fuel(const PrintedPlan& p) {
        const auto f = [&](const char* k) {
            const auto it = p.fuel.find(k);
            return it == p.fuel.end() ? 0.0 : it->second;
        };
        if (m().Opt_ALT1.Value()) return f("ALT1");
        if (m().Opt_ALT2.Value()) return f("ALT2");
        if (m().Opt_ALT12.Value()) return std::max(f("ALT1"), f("ALT2")) + f("DIV");
        return f("ALT1");
    }

    void Check(const SweepCase& c) {
        const std::vector<PrintedPlan> plans = Read_Plans(Out());
        ASSERT_FALSE(plans.empty()) << "no flight plan printed";
        const std::vector<std::string> warn = Warnings();
        std::string warned;
        for (const auto& w : warn) warned += "\n  " + w;
        // A printed figure is rounded to the unit: a sum of n of them is within n/2 units.
        const double unit = 1;
        for (std::size_t k = 0; k < plans.size(); ++k) {
            const PrintedPlan& p = plans[k];
            const bool last = k + 1 == plans.size();
            SCOPED_TRACE("fuel plan " + std::to_string(k + 1) + " of " +
                         std::to_string(plans.size()));
            ASSERT_TRUE(p.fuel.count("MIN")) << "no MIN BLOCK FUEL";
            auto f = [&](const char* key) {
                const auto it = p.fuel.find(key);
                return it == p.fuel.end() ? 0.0 : it->second;
            };
            // The PBR page plans to the PBR airport with the fuel of the first stage: no
            // alternate, no weights of its own.
            const bool pbr_page = !p.complete;
            ASSERT_GE(p.log.size(), 2u);
            const auto used_at = [&](std::size_t r) {
                return shared::Val(std::string(shared::Cols(p.log[r], 48, 53)));
            };
            const auto left_at = [&](std::size_t r) {
                return shared::Val(std::string(shared::Cols(p.log[r], 55, 60)));
            };
            const double alt = pbr_page ? 0 : Alternate_Fuel(p);
            // Block: taxi + trip + contingency + alternate + final reserve + company, holding
            // and STOPS/EROPS fuel.
            const double owed = f("CONT") + alt + f("FRES") + f("COMP") + f("HOLD") + f("ERO");
            const double min_block = f("TAXI") + f("TRIP") + owed;
            EXPECT_NEAR(f("MIN"), min_block, 5 * unit) << "MIN BLOCK is not the sum of its parts";
            // The weights are in the page's weight unit: pounds beside fuel in gallons.
            const double wpf = c.units == Units::Gallons ? 6 : 1;
            const double tof = pbr_page ? used_at(0) + left_at(0) : f("TAKE-OFF FUEL") / wpf;
            const double rem = pbr_page ? left_at(p.log.size() - 1) : f("REM") / wpf;
            if (!pbr_page) {
                // Extra fuel: actual less minimum, or 0 with the shortfall warned.
                const double act = f("ACT");
                if (act + 2 * unit >= f("MIN")) {
                    EXPECT_NEAR(f("EXTRA"), act - f("MIN"), 2 * unit);
                } else {
                    EXPECT_EQ(f("EXTRA"), 0);
                }
                // Weights: TOF = block - taxi, TOW = ZFW + TOF, LW = TOW - trip, REM = TOF -
                // trip.
                EXPECT_NEAR(tof, act - f("TAXI"), 2 * unit);
                EXPECT_NEAR(f("TRIP W") / wpf, f("TRIP"), unit);
                EXPECT_NEAR(f("TAKE-OFF WEIGHT"), f("ZERO FUEL WEIGHT") + f("TAKE-OFF FUEL"), 2);
                EXPECT_NEAR(f("LANDING WEIGHT"), f("TAKE-OFF WEIGHT") - f("TRIP W"), 2);
            }
            EXPECT_NEAR(rem, tof - f("TRIP"), 2 * unit);
            // The route log: each row's fuel used and remaining make the take-off fuel, its
            // leg times add up to its elapsed time, and its last row is the trip.
            double summed = 0;
            for (std::size_t r = 0; r < p.log.size(); ++r) {
                const std::string& row = p.log[r];
                SCOPED_TRACE(row);
                const std::string dist(shared::Trim(shared::Cols(row, 31, 35)));
                EXPECT_TRUE(dist.empty() || Number(dist)) << "log distance is no number";
                EXPECT_NEAR(used_at(r) + left_at(r), tof, 2 * unit);
                const double eet = Minutes(std::string(shared::Trim(shared::Cols(row, 42, 46))));
                summed += Minutes(std::string(shared::Trim(shared::Cols(row, 37, 40))));
                if (r + 1 < p.log.size()) {
                    EXPECT_NEAR(eet, summed, 1) << "leg times do not add up to the elapsed time";
                } else {
                    EXPECT_NEAR(used_at(r), f("TRIP"), unit)
                        << "the log's last row is not the trip";
                    EXPECT_NEAR(eet, p.trip_time, 1);
                    EXPECT_NEAR(eet, summed, 1) << "closing row's time has no leg";
                    // A leg flown burns fuel: the closing row of the PBR leg too.
                    if (!dist.empty() && shared::Val(dist) > 0) {
                        EXPECT_GT(used_at(r), used_at(r - 1)) << "a leg flown without fuel";
                    }
                }
            }
            if (!last) continue;
            // What the plan must land with: the reserves still owed where it lands.
            const bool short_landing = rem + 2 * unit < owed;
            std::smatch mt;
            const std::regex shortfall(
                "INSUFFICIENT, Reaching limit at [A-Z0-9]+, add fuel ([0-9.]+) needed\\.");
            bool said = false;
            for (const std::string& w : warn) {
                if (!std::regex_search(w, mt, shortfall)) continue;
                said = true;
                // The fuel to add, in the page's unit: what is owed less what is left.
                EXPECT_NEAR(shared::Val(mt[1].str()), owed - rem, 6 * unit)
                    << "shortfall figure not in the page's unit: " << w;
            }
            if (short_landing) {
                EXPECT_TRUE(said) << "lands with " << rem << " of " << owed
                                  << " owed, unwarned:" << warned;
                EXPECT_FALSE(rep().Cmd_RLS.Enabled()) << "a short plan can be released";
            }
            // The limits: each weight within its limit, or a warning says which gave way.
            for (const auto& [label, lim] : p.limit) {
                if (f(label.c_str()) > lim + unit) {
                    EXPECT_FALSE(warn.empty()) << label << " above its limit unwarned";
                }
            }
            // Every other figure of a warning in the page's unit.
            const std::regex zfw("ZFW reduced from ([0-9.]+) to ([0-9.]+)");
            for (const std::string& w : warn)
                if (std::regex_search(w, mt, zfw)) {
                    EXPECT_NEAR(shared::Val(mt[2].str()), f("ZERO FUEL WEIGHT"), 2 * unit) << w;
                }
            const std::regex increased("increased to ([0-9.]+) as insufficient");
            for (const std::string& w : warn)
                if (std::regex_search(w, mt, increased)) {
                    EXPECT_NEAR(shared::Val(mt[1].str()), f("TRIP"), 2 * unit) << w;
                }
        }
    }

    // The plan's distance and clock as the page and the ATC message give them: the ground
    // distance is the legs of its log, and departure time + total EET + taxi is its ETA.
    void Check_Distance_And_Clock() {
        const std::vector<std::string> out = Out();
        const std::vector<PrintedPlan> plans = Read_Plans(out);
        ASSERT_FALSE(plans.empty());
        double gnd = -1, legs = 0, eta = -1;
        for (const std::string& r : out) {
            const auto at = r.find("GND DIST ");
            if (gnd < 0 && at != std::string::npos) gnd = shared::Val(r.substr(at + 9, 5));
            const auto e = r.find(" ETA ");
            if (eta < 0 && r.rfind("FLIGHT ", 0) == 0 && e != std::string::npos)
                eta = Minutes(r.substr(e + 5, 5));
        }
        for (const std::string& r : plans[0].log)
            legs += shared::Val(std::string(shared::Trim(shared::Cols(r, 31, 35))));
        EXPECT_NEAR(gnd, legs, std::max(25.0, legs * 0.02)) << "GND DIST is not the legs flown";
        planner::ICAO_FPL(*prg_, {&rep(), &rep().Txt_OUT, &rep().Lst_ATC, &rep().Lst_OS,
                                  &rep().Lbl_BlockTime, &rep().Txt_Pilot});
        std::istringstream msg(rep().Txt_OUT.Text());
        std::vector<std::string> lines;
        for (std::string l; std::getline(msg, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        ASSERT_GE(lines.size(), 5u);
        const std::string dep(shared::Trim(m().Lbl_DEPAPT.Caption().substr(0, 4)));
        const std::string des(shared::Trim(m().Lbl_DESAPT.Caption().substr(0, 4)));
        double off = -1, eet = -1;
        for (const std::string& l : lines) {
            if (off < 0 && l.rfind("-" + dep, 0) == 0 && l.size() >= 9)
                off = shared::Val(l.substr(5, 2)) * 60 + shared::Val(l.substr(7, 2));
            if (l.rfind("-" + des, 0) == 0 && l.size() >= 9)
                eet = shared::Val(l.substr(5, 2)) * 60 + shared::Val(l.substr(7, 2));
        }
        ASSERT_GE(off, 0) << rep().Txt_OUT.Text();
        ASSERT_GE(eet, 0) << rep().Txt_OUT.Text();
        const double taxi = shared::Val(m().Txt_Toff.Text()) + shared::Val(m().Txt_Tin.Text());
        double gap = std::fmod(off + eet + taxi - eta + 2 * 1440, 1440);
        if (gap > 720) gap -= 1440;
        // The page's ETA is rounded to ten minutes.
        EXPECT_LE(std::fabs(gap), 6) << "ATC departure + EET do not give the plan's ETA:\n"
                                     << rep().Txt_OUT.Text();
    }

    // The levels of China's metric rules (the demo's rule files with "M" in column 10 of their
    // header), in tens of metres.
    static const std::set<int>& Metric_Rule_Levels() {
        static const std::set<int> levels = [] {
            std::set<int> out;
            for (const auto& e :
                 fs::directory_iterator(planner_test::Source("demo/planner/NAVDB/CRT"))) {
                std::ifstream in(e.path());
                std::string line;
                if (!std::getline(in, line) || line.size() < 10 || line[9] != 'M') continue;
                while (std::getline(in, line))
                    if (line.size() >= 15) out.insert(std::stoi(line.substr(11, 4)));
            }
            return out;
        }();
        return levels;
    }

    // The levels a plan names. The level profile ("ODRAV/S1130 - KERAX/S1190") lists the
    // changes of level: each entry a level other than the one before it. A metric level, in the
    // profile or the ATC message's route (after the speed, "K0817S1130"), is a level of the
    // metric rules, the rule level in tens of metres, never a flight level taken to whole tens
    // and shown again in metres. (The message may name the level flown again where its speed
    // changes or the oceanic entry asks for it.) Run after the ATC message stands in Txt_OUT.
    void Check_Named_Levels() {
        const auto named = [&](const std::string& where, const std::string& text,
                               const std::regex& level, bool changes) {
            std::string before;
            for (std::sregex_iterator it(text.begin(), text.end(), level), end; it != end; ++it) {
                const std::string l = (*it)[1].str();
                if (changes) {
                    EXPECT_NE(l, before) << where << " names " << l << " again: " << text;
                }
                before = l;
                if (l[0] != 'S') continue;
                ++metric_levels_;
                EXPECT_TRUE(Metric_Rule_Levels().count(std::stoi(l.substr(1))))
                    << where << ": " << l << " is no level of the metric rules: " << text;
            }
        };
        static const std::regex profile_level("/([FS][0-9]{3,4})\\b");
        static const std::regex route_line("^-(?:[KN][0-9]{4}|M[0-9]{3})[FSAM][0-9]{3,4}");
        static const std::regex route_level("(?:[KN][0-9]{4}|M[0-9]{3})([FS][0-9]{3,4})\\b");
        const std::vector<std::string> out = Out();
        for (std::size_t i = 0; i + 1 < out.size(); ++i)
            if (out[i].rfind("LEVEL PROFILE", 0) == 0)
                named("the level profile", out[i + 1], profile_level, true);
        std::istringstream msg(rep().Txt_OUT.Text());
        for (std::string l; std::getline(msg, l);)
            if (std::regex_search(l, route_line))
                named("the ATC message's route", l, route_level, false);
    }

    // Only a confirmed set-up plans: a PBR set-up begun again and changed without OK plans
    // nothing (the box of the blank set-up), never a mix of the old and the new; an in-flight
    // set-up re-opened without OK plans the flight from its departure, and says so.
    void Check_Setup(const SweepCase& c) {
        if (c.mode == Mode::PbrChangedWithoutOk) {
            // Refused with the box of the blank set-up: the plan shown stays the confirmed one.
            bool refused = false;
            for (const auto& b : host_->boxes())
                refused = refused || b.text.rfind("No PBR Airport or Decision Point", 0) == 0;
            EXPECT_TRUE(refused) << "a PBR set-up without its OK was planned";
            EXPECT_EQ(Figures_Of(Read_Plans(Out())), confirmed_)
                << "not the confirmed PBR set-up shown";
        }
        if (c.mode == Mode::InflightReopened) {
            EXPECT_LE(s().pass_first, 1);
            EXPECT_EQ(m().Lbl_COMP.Caption().rfind("Inflight", 0), std::string::npos)
                << "a departure planned under the caption " << m().Lbl_COMP.Caption();
            for (const std::string& r : Out())
                EXPECT_EQ(r.find("INFLIGHT"), std::string::npos) << r;
        }
    }

    // Boxes a dispatcher meets on sound plans: a departure time off the schedule's, and the
    // reminder to check the cruise level of a short route.
    static bool Ordinary_Box(const std::string& title) {
        return title == "DEPARTURE TIME MISMATCH.." || title == "Short Route :";
    }

    // The figures of a plan that its reload must give again.
    std::vector<double> Figures_Of(const std::vector<PrintedPlan>& plans) {
        std::vector<double> v;
        for (const PrintedPlan& p : plans)
            for (const char* k : {"TRIP", "CONT", "MIN", "ACT", "REM", "TAKE-OFF WEIGHT"}) {
                const auto it = p.fuel.find(k);
                v.push_back(it == p.fuel.end() ? -1 : it->second);
            }
        return v;
    }

    // The date and departure time the page is planned for ("26.12.16 22.30").
    std::string Page_Day() {
        for (const std::string& r : Out()) {
            const auto date = r.find(" DATE ");
            const auto std_time = r.find(" STD ");
            if (r.rfind("FLIGHT ", 0) != 0 || date == std::string::npos ||
                std_time == std::string::npos)
                continue;
            std::istringstream d(r.substr(date + 6)), t(r.substr(std_time + 5));
            std::string day, time;
            d >> day;
            t >> time;
            return day + " " + time;
        }
        return "(no date on the page)";
    }

    // The sequence file of the plan, loaded into a fresh program on another day (the plan's
    // flight is on 2026-12-17: the program starts two days after it, or two days before it on
    // the demo's grid day) and planned again, gives the same figures for the same day and
    // departure, or a box names the day it plans instead.
    void Check_Reload(const SweepCase& c) {
        const std::vector<double> planned = Figures_Of(Read_Plans(Out()));
        const std::string day = Page_Day();
        const std::string file = segments_->Last_Name();
        ASSERT_FALSE(file.empty()) << "no sequence file written";
        const int days = static_cast<int>(c.policy) % 2 == 0 ? 3 : -1;
        Start(c.small_screen, false, kNow + days * shared::kSecondsPerDay);
        m().Cbo_Out_Units.ListIndex(c.units == Units::Kg ? 3 : c.units == Units::Lb ? 1 : 2);
        ASSERT_TRUE(segments_->Load_File((root_ / "Flplan" / "Segment" / file).string(), "SEQ"))
            << file << " " << (host_->boxes().empty() ? "" : host_->boxes().back().text);
        if (c.mode == Mode::Erops) win_->erops_fuel = 300;
        host_->clear_events();
        host_->queue_answer(ui::vbNo);
        planner::CALC_Start(*cx_, *win_);
        const auto text = [](const std::vector<double>& v) {
            std::string t;
            for (double x : v) t += shared::Format(x, "0") + " ";
            return t;
        };
        // Another day planned is sound only where a box said which.
        const std::string reloaded = Page_Day();
        const bool other_day = reloaded != day;
        const std::string date = reloaded.substr(0, reloaded.find(' '));
        bool named = false;
        for (const auto& b : host_->boxes()) {
            if (Ordinary_Box(b.title)) continue;
            if (other_day && b.text.find(date) != std::string::npos) {
                named = true;
                continue;
            }
            ADD_FAILURE() << "reload of " << file << ": " << b.title << " " << b.text;
        }
        if (other_day) {
            EXPECT_TRUE(named) << "reload of " << file << " planned for " << reloaded
                               << ", the plan was for " << day << ", unsaid";
            return;
        }
        EXPECT_EQ(text(Figures_Of(Read_Plans(Out()))), text(planned)) << "reload of " << file;
    }

    // Plans and checks every case; at least one must plan.
    void Sweep(const std::vector<SweepCase>& cases, const char* what) {
        int planned = 0;
        Run(cases, planned);
        EXPECT_GT(planned, 0);
        // The demo schedule flies a route with metric levels.
        EXPECT_GT(metric_levels_, 0) << "no metric level named in " << what;
        std::cout << "[ sweep ] " << planned << " plans checked in " << what << ", "
                  << metric_levels_ << " metric levels named\n";
    }

    void Run(const std::vector<SweepCase>& cases, int& planned) {
        for (const SweepCase& c : cases) {
            SCOPED_TRACE(Describe(c));
            if (!Plan(c)) continue;
            ++planned;
            for (const auto& b : host_->boxes())
                if (!Ordinary_Box(b.title) &&
                    !(c.mode == Mode::PbrChangedWithoutOk && b.title == "CALCULATION ERROR !"))
                    ADD_FAILURE() << "box: " << b.title << " " << b.text;
            Check(c);
            Check_Distance_And_Clock();
            Check_Named_Levels();
            Check_Setup(c);
            if (c.reload) Check_Reload(c);
        }
    }

    static fs::path root_;
    std::vector<double> confirmed_; // the figures of the set-up confirmed before
    int metric_levels_ = 0;         // the metric levels the plans named
    std::unique_ptr<ui::TestHost> host_;
    std::unique_ptr<planner::Program> prg_;
    std::unique_ptr<planner::Loading> ld_;
    std::unique_ptr<SweepWindows> win_;
    std::unique_ptr<planner::Output_Driver> out_;
    std::unique_ptr<planner::Calc_Context> cx_;
    std::unique_ptr<planner::Segment_Files> segments_;
};

fs::path PlanRulesSweep::root_;

const Mode kModes[] = {Mode::Normal,          Mode::Comparison, Mode::Pbr,
                       Mode::Inflight,        Mode::Erops,      Mode::PbrChangedWithoutOk,
                       Mode::InflightReopened};
const Policy kPolicies[] = {Policy::Minimum,  Policy::Actual,        Policy::Remaining,
                            Policy::Economic, Policy::EconomicHeavy, Policy::Company};

// Every flight in every mode and policy, in each of the given units.
std::vector<SweepCase> Every_Mode_And_Policy(const std::vector<std::string>& flights,
                                             std::initializer_list<Units> units, bool reload,
                                             int wind) {
    std::vector<SweepCase> cases;
    for (const std::string& f : flights)
        for (Mode mo : kModes)
            for (Policy p : kPolicies)
                for (Units u : units) cases.push_back({f, mo, p, u, false, reload, wind});
    return cases;
}

// The whole space in KG in XVK2003 with a fixed headwind, every sequence file reloaded.
TEST_F(PlanRulesSweep, EveryFlightModeAndPolicyInKg) {
    Sweep(Every_Mode_And_Policy(Demo_Flights(), {Units::Kg}, true, -25), "KG");
}

// The pages in pounds and gallons: every mode and policy, for the figures of the warnings.
TEST_F(PlanRulesSweep, EveryModeAndPolicyInPoundsAndGallons) {
    Sweep(Every_Mode_And_Policy(Demo_Flights(), {Units::Lb, Units::Gallons}, false, 0),
          "LB and GA");
}

// The 800x600 build plans with the same engine: every flight and mode, each unit once.
TEST_F(PlanRulesSweep, SmallScreenBuildEveryFlightAndMode) {
    std::vector<SweepCase> cases;
    for (const std::string& f : Demo_Flights())
        for (Mode mo : kModes)
            cases.push_back({f, mo, mo == Mode::Pbr ? Policy::EconomicHeavy : Policy::Actual,
                             mo == Mode::Inflight ? Units::Lb : Units::Kg, true, true});
    Sweep(cases, "XVK2003_L");
}

} // namespace engine2_test

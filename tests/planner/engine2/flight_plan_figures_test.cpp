// The printed flight plan of the demo flight TVA 0052 read back against the calculation: every
// log row against its calculation row, the closing row and the fuel and weight blocks against
// the planning state. Columns come from the demo's own templates, values from the rows.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "planner/engine/command/calc_command.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {
namespace {

std::string Cols(const std::string& row, int first, int width) {
    return std::string(shared::Trim(shared::Cols(row, first, first + width - 1)));
}

// A line of a template of the installation that starts with `start`.
std::string Template_Line(const fs::path& file, const std::string& start) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(start, 0) == 0) return line;
    }
    return {};
}

int Column(const std::string& tmpl, const std::string& token) {
    const auto at = tmpl.find(token);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

class FlightPlanFigures : public CalcTest {
protected:
    std::string Fuel(double kg) { return shared::Format(kg / s().out_fuel_fac, s().out_fuel_fmt); }
    std::string Weight(double kg) { return shared::Format(kg / s().out_wt_fac, s().out_wt_fmt); }
    // The row of the flight plan that begins with the label, empty when there is none.
    std::string Plan_Row(const std::string& label) {
        for (const auto& r : Rows(rep().Lst_OUT))
            if (r.rfind(label, 0) == 0) return r;
        return {};
    }
};

TEST_F(FlightPlanFigures, Tva0052AgreesWithItsCalculation) {
    ASSERT_TRUE(Choose_Flight("0052"));
    planner::CALC_Start(cx(), win());
    const auto out = Rows(rep().Lst_OUT);
    ASSERT_FALSE(out.empty());

    const fs::path reports = root_ / "Flplan" / "Reports";
    const std::string awy = Template_Line(reports / "Company.WPT", "!AWY");
    ASSERT_FALSE(awy.empty());
    const int pos = Column(awy, "*POS"), dist = Column(awy, "*DIST"), tme = Column(awy, "*TME"),
              eet = Column(awy, "*EET"), fuel = Column(awy, "*FUEL"), rfu = Column(awy, "*RFU");
    ASSERT_TRUE(pos && dist && tme && eet && fuel && rfu);

    // The route's log: from the row after its dash line to the destination's closing row.
    std::size_t i = 0;
    while (i < out.size() && out[i].rfind("FLIGHTPLAN:", 0) != 0) ++i;
    ASSERT_LT(i + 3, out.size());
    i += 4; // title, header, dash line, opening row
    const std::string dest = m().Lbl_DESAPT.Caption().substr(0, 4);
    const auto& main = dbg().Lst_MAIN;
    int row = 0, compared = 0;
    // The closing row names the destination and, made from blanks, has no leg distance.
    const auto closing = [&](const std::string& r) {
        return Cols(r, pos, 5) == dest && Cols(r, dist, 5).empty();
    };
    for (; i < out.size() && !closing(out[i]); ++i) {
        const std::string& log = out[i];
        if (log.rfind("* TO", 0) == 0) continue; // a top of climb or descent line
        // The calculation row it prints: the next printed one with this ident.
        while (row < main.ListCount() && (shared::Cols_Val(main.List(row), 21, 23) == 0 ||
                                          Cols(main.List(row), 8, 5) != Cols(log, pos, 5)))
            ++row;
        ASSERT_LT(row, main.ListCount()) << log;
        const std::string calc = main.List(row);
        EXPECT_EQ(Cols(log, dist, 5), Cols(calc, 29, 5)) << log;
        const double minutes = shared::Cols_Val(calc, 35, 37);
        const double h = std::trunc(minutes / 60);
        EXPECT_EQ(Cols(log, tme, 4),
                  Cols(shared::Format(h + (minutes - 60 * h) / 100, "0.00"), 1, 4))
            << log;
        EXPECT_EQ(Cols(log, eet, 5), Cols(calc, 57, 5)) << log;
        const double used = shared::Cols_Val(calc, 51, 56);
        EXPECT_EQ(Cols(log, fuel, 6), Fuel(used)) << log;
        EXPECT_EQ(Cols(log, rfu, 6), Fuel(s().tof - used)) << log;
        ++compared;
        ++row;
    }
    EXPECT_GT(compared, 5);
    ASSERT_LT(i, out.size());
    const std::string& close = out[i];
    double trip_time = s().trip_time;
    EXPECT_EQ(Cols(close, eet, 5), shared::Min_HHMM(trip_time));
    EXPECT_EQ(Cols(close, fuel, 5), Fuel(s().trip_fuel).substr(0, 5));
    EXPECT_EQ(Cols(close, rfu, 5), Fuel(s().rem_fuel).substr(0, 5));

    // The fuel and weight blocks: the value column of each line.
    const std::string flp = Template_Line(reports / "Company.FLP", "TRIP TO");
    const int value = Column(flp, "*DF ");
    ASSERT_GT(value, 0);
    const struct {
        const char* label;
        std::string want;
    } figures[] = {
        {"TRIP TO", Fuel(s().trip_fuel)},         {"TAXI", Fuel(s().taxi_fuel)},
        {"TAKE-OFF FUEL", Weight(s().tof)},       {"TAKE-OFF WEIGHT", Weight(s().tow)},
        {"TRIP FUEL", Weight(s().trip_fuel)},     {"LANDING WEIGHT", Weight(s().lw)},
        {"REMAINING FUEL", Weight(s().rem_fuel)},
    };
    for (const auto& f : figures) {
        const std::string r = Plan_Row(f.label);
        ASSERT_FALSE(r.empty()) << f.label;
        EXPECT_EQ(Cols(r, value, 6), f.want.substr(0, 6)) << f.label;
    }
    // The landing weight is the take-off weight less the trip.
    EXPECT_NEAR(s().tow - s().trip_fuel, s().lw, 1);
}

} // namespace
} // namespace engine2_test

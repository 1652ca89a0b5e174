#include "routebuilder/core/flight_plan.h"

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "shared/geo/great_circle.h"
#include "shared/navdb/position.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/trim.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

constexpr const char* kRefusalTitle = "INCOMPLETE ROUTE ERROR";
constexpr navdb::Field kVariationDegrees{RouteRecord::Variation.first, 4};

bool is_turn(const std::string& line) {
    const char turn = navdb::at(line, RouteRecord::Turn.first);
    return turn == 'L' || turn == 'R';
}

// A departure or arrival line joins the plan. A leg to the point the plan has just reached
// replaces the earlier leg when both have the same descriptor.
void add_terminal_line(Rows& plan, std::string line) {
    if (plan.empty()) {
        if (!has_position(line)) stamp(line, RouteRecord::LegCode, "T");
        plan.push_back(std::move(line));
        return;
    }
    const std::string& last = plan.back();
    if (navdb::get(line, RouteRecord::IdentAndFrequency) !=
        navdb::get(last, RouteRecord::IdentAndFrequency)) {
        if (!has_position(line))
            stamp(line, RouteRecord::LegCode, "T");
        else if (is_turn(line))
            stamp(line, RouteRecord::LegCode, "P");
        plan.push_back(std::move(line));
        return;
    }
    if (!has_position(line))
        stamp(line, RouteRecord::LegCode, "T");
    else if (!navdb::blank(line, RouteRecord::Check1) && !navdb::blank(line, RouteRecord::Check2))
        stamp(line, RouteRecord::LegCode, "O");
    if (navdb::get(line, RouteRecord::Descriptor) == navdb::get(last, RouteRecord::Descriptor))
        plan.back() = std::move(line);
    else
        plan.push_back(std::move(line));
}

// An enroute line that starts on the plan's last point stands once: it replaces a departure
// leg marked "D" (and says so with "R"), otherwise the departure's copy stays.
void add_enroute_line(Rows& plan, std::string line) {
    if (plan.empty() ||
        navdb::get(line, RouteRecord::Ident) != navdb::get(plan.back(), RouteRecord::Ident)) {
        plan.push_back(std::move(line));
        return;
    }
    if (navdb::at(plan.back(), RouteRecord::Role.first) == 'D') {
        stamp(line, RouteRecord::Role, "R");
        plan.back() = std::move(line);
    }
}

// The arrival needs a line after its first that is the airport, the missed-approach point or
// a go-around leg to the airport.
bool arrival_complete(const Rows& arrival) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < arrival.size(); ++i) {
        const std::string& l = arrival[i];
        if (navdb::at(l, RouteRecord::Kind.first) == 'G' ||
            navdb::at(l, RouteRecord::MissedApproach.first) == 'M' ||
            navdb::at(l, RouteRecord::Role.first) == 'A')
            last = i;
    }
    return last > 0;
}

std::string refusal_text(PlanRefusal r) {
    switch (r) {
    case PlanRefusal::NoDeparture:
        return "Min. 1 Waypoint compulsory for SID-Section!   ";
    case PlanRefusal::NoEnroute:
        return "No Waypoints in Route-Section!   ";
    case PlanRefusal::NoArrival:
        return "Min. Compulsory for STAR-Section:    \r"
               "1 Waypoint(Arrival) - Airport - 1 Waypoint(Missed)     ";
    case PlanRefusal::None:
        break;
    }
    return "";
}

std::string trimmed(std::string_view s) {
    return std::string(shared::Trim(s));
}

} // namespace

PlanRefusal assemble_plan(const Rows& departure, const Rows& enroute, Rows& arrival, Rows& plan) {
    plan.clear();
    if (departure.empty()) return PlanRefusal::NoDeparture;
    if (enroute.empty()) return PlanRefusal::NoEnroute;
    if (!arrival_complete(arrival)) return PlanRefusal::NoArrival;

    for (const std::string& line : departure) add_terminal_line(plan, line);
    for (const std::string& line : enroute) add_enroute_line(plan, line);
    // Without an approach the whole arrival but its arrival-route legs is final.
    bool approach = false;
    for (const std::string& line : arrival)
        approach = approach || navdb::at(line, RouteRecord::Role.first) == 'F';
    if (!approach)
        for (std::string& line : arrival)
            if (navdb::at(line, RouteRecord::Role.first) != 'E')
                stamp(line, RouteRecord::Section, "5");
    for (const std::string& line : arrival) add_terminal_line(plan, line);
    return PlanRefusal::None;
}

std::string route_text(const Rows& plan) {
    if (plan.empty()) return "";
    std::string text;
    std::string way = navdb::get(plan.front(), RouteRecord::Way);
    std::string point = navdb::get(plan.front(), RouteRecord::Ident);
    for (const std::string& line : plan) {
        const std::string line_way = navdb::get(line, RouteRecord::Way);
        if (line_way == "DCT   " || line_way != way) {
            text += " " + trimmed(way) + "-" + trimmed(point) + " /";
            way = line_way;
        }
        point = navdb::get(line, RouteRecord::Ident);
    }
    return text + " (" + trimmed(way) + "-" + trimmed(point) + ")";
}

void plan_courses(Rows& plan, const std::string& start_record) {
    std::string start = start_record;
    std::size_t first = 0;
    if (start.empty()) {
        if (plan.empty()) return;
        start = plan.front();
        first = 1;
    }
    // The course stays as it was where a leg has no length: the previous leg's, 0 at first.
    double course = 0;
    for (std::size_t i = first; i < plan.size(); ++i) {
        std::string line = plan[i];
        if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
            line.resize(line.size() - 2);
        const std::string from = navdb::get(start, RouteRecord::Position);
        if (!has_position(line) || navdb::get(line, RouteRecord::Position) == from) continue;
        const navdb::Position a = navdb::read_position(from);
        const navdb::Position b = navdb::read_position(navdb::get(line, RouteRecord::Position));
        double angle = 0;
        shared::GC_Rad(shared::Deg2Rad(a.lat), shared::Deg2Rad(a.lon), shared::Deg2Rad(b.lat),
                       shared::Deg2Rad(b.lon), angle, course);
        const double distance = shared::Rad2Deg(angle) * shared::kNmPerDegree;
        // A west variation is positive: magnetic north lies west of true north, so the
        // magnetic course is the true course plus a west (minus an east) variation, as the
        // main program turns the grid's true wind directions into magnetic ones.
        double magnetic = shared::Round_Even(shared::Rad2Deg(course) + a.var);
        if (magnetic <= 0) magnetic += 360;
        if (magnetic > 360) magnetic -= 360;
        const std::string digits = shared::Format(magnetic, "000");
        stamp(line, RouteRecord::Course, digits);
        if (navdb::blank(start, kVariationDegrees)) stamp(line, RouteRecord::CourseTrue, "T");
        stamp(line, RouteRecord::Distance, shared::Format(distance, "000.0").substr(0, 5));
        if (navdb::at(line, RouteRecord::LegCode.first) == 'P' &&
            navdb::blank(line, RouteRecord::Check1))
            stamp(line, RouteRecord::TurnCourse, digits + "*");
        plan[i] = line;
        start = std::move(line);
    }
}

void FPL_Create(Program& p) {
    Frm_RDBG& t = p.frm_rdbg();
    t.LstFPL.Clear();
    Rows arrival = rows_of(t.LstARD);
    Rows plan;
    const PlanRefusal refusal = assemble_plan(rows_of(t.LstSID), rows_of(t.LstRTD), arrival, plan);
    if (refusal != PlanRefusal::None) {
        p.host().MsgBox(refusal_text(refusal), ui::vbCritical, kRefusalTitle);
        return;
    }
    store_rows(t.LstARD, arrival);
    for (std::string& line : plan) t.LstFPL.AddItem(std::move(line));
    t.Txt_FLPRem.Text(route_text(rows_of(t.LstFPL)));
}

void FPL_HDG(Program& p) {
    Frm_RDBG& t = p.frm_rdbg();
    Rows plan = rows_of(t.LstFPL);
    plan_courses(plan, p.frm_rout().Txt_APT1.Text());
    store_rows(t.LstFPL, plan);
}

} // namespace routebuilder

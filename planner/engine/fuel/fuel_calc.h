// The fuel load of a flight: the extra fuel the user asked for before the route passes, and
// the fuel-load iteration that repeats the forward pass until the fuel left at destination
// meets the fuel that must be left, under the fuel policy, the tank and the weight limits.
#pragma once

#include <cstdint>
#include <functional>

namespace planner {

struct Calc_Context;
struct MDL_FMAN;
class CalcNeighbours;

// Route kinds of Fuel_Calc.
inline constexpr std::uint8_t kAltRoute = 0;
inline constexpr std::uint8_t kMainRoute = 1;

// bias_fac, cont_fuel (= cont_min), taxi_fuel, fix_fuel, req_res, a first lw, and trip_add (ten
// minutes at the cruise flow of the first cruise level at that weight).
void FUEL_Extras(Calc_Context& cx);

// The contingency rule: cont_fuel from trip_fuel and cont_pct, with RR20 (rr20 true) at least
// rr_min minutes of the trip's average burn and no maximum, otherwise within cont_min and
// cont_max. A trip without fuel or time keeps the percentage rule's bounds.
void Cont_Rule(Calc_Context& cx, bool rr20);

// The forward pass that each pass of the iteration runs with the pass weight: RTE_Calc, which
// sets trip_fuel and trip_time. A caller may give another (a test, a pass of its own).
using Route_Pass = std::function<void(Calc_Context& cx, double& weight)>;

// The decision-point contingency of PBR planning: cont_pct per cent of `fuel`, at most cont_max.
double Pbr_Contingency(const Calc_Context& cx, double fuel);

// What a plan must still have on board where it lands (destination, PBR airport or in-flight
// destination): the reserves as its mode counted them in req_res, and the EROPS extra fuel.
double Landing_Fuel_Required(const MDL_FMAN& s);

// The landing-fuel rule, after every calculation: a plan that lands with less than `must`
// (kilograms) gets the warning that names where it reaches the limit and the fuel to add, in
// the unit of the plan's pages, and its release is disabled.
void Landing_Check(Calc_Context& cx, CalcNeighbours& nb, double must);

// The fuel-load iteration (at most 30 passes) over the rows in Lst_Calc; kind 1 main route,
// 0 alternate route. Writes the status lines, the warnings and notes, Txt_ZFWEXP and Txt_FuelLD.
void Fuel_Calc(Calc_Context& cx, CalcNeighbours& nb, std::uint8_t& kind);
void Fuel_Calc(Calc_Context& cx, CalcNeighbours& nb, std::uint8_t& kind, const Route_Pass& pass);

} // namespace planner

/*
 * Computes speeds, drag, thrust and fuel for a twin-engined jet from closed formulas, and from
 * these whole climbs, descents and best levels. Each calculation starts from Atmosphere, turns a
 * schedule into Mach and true air speed with Fly, takes the drag at that Mach and converts thrust
 * into fuel with Fuel_Flow. Climb and Descent add this up in 100 ft steps, while Max_Level and
 * Optimum_Level try one level after another. Weights are kilograms and forces kilograms-force, so
 * thrust or drag divided by weight is a plain ratio. The functions share constants only and can be
 * called in any order.
 */
#include "tools/acftgen/flight_model.h"

#include <algorithm>
#include <cmath>

namespace acftgen {

namespace {

constexpr double kG = 9.80665;
constexpr double kR = 287.053;
constexpr double kP0 = 101325.0;
constexpr double kT0 = 288.15;
constexpr double kA0 = 340.294; // m/s at sea level
constexpr double kKnot = 0.514444;
constexpr double kFeet = 0.3048;

// Airframe and engines.
constexpr double kWingArea = 122.6; // m2
constexpr double kCd0 = 0.0225;
constexpr double kInduced = 0.0394; // 1 / (pi * aspect ratio 9.5 * 0.85)
constexpr double kLiftRise = 0.15;  // extra drag per (CL - 0.45)^2
constexpr double kLiftRiseFrom = 0.45;
constexpr double kMachRise = 2.0; // extra drag per (M - 0.76)^2
constexpr double kMachRiseFrom = 0.76;
constexpr double kClimbThrustSeaLevel = 19000; // kgf, both engines
constexpr double kTsfcBase = 0.465;            // kg per kgf and hour
constexpr double kTsfcMach = 0.5;
constexpr double kMinClimbRate = 300; // ft/min, the service ceiling's margin
constexpr int kCeiling = 390;         // the certified maximum level

// One knot is 6076.12 ft an hour, or 101.2686 ft a minute; it turns a gradient times a speed in
// knots into ft/min.
constexpr double kFeetPerMinutePerKnot = 101.2686;

// Standard pressure in pascals: a power law up to 11000 m and an exponential above, where the
// temperature is constant. 22632.06 is the value at 11000 m, so the two branches meet without a
// jump.
double pressure(double meters) {
    if (meters <= 11000) return kP0 * std::pow((kT0 - 0.0065 * meters) / kT0, 5.25588);
    return 22632.06 * std::exp(-(meters - 11000) / 6341.62);
}

// Finds the impact pressure that the calibrated speed means at sea level, then the Mach number
// giving the same impact pressure at pressure p. 250 kt at 10000 ft comes out as about Mach 0.452,
// or 289 kt true on a standard day.
double mach_from_cas(double cas, double p) {
    double vc = cas * kKnot / kA0;
    double qc = kP0 * (std::pow(1 + 0.2 * vc * vc, 3.5) - 1);
    return std::sqrt(5 * (std::pow(qc / p + 1, 2.0 / 7.0) - 1));
}

bool in_stratosphere(double feet) {
    return feet * kFeet >= 11000;
}

// The share of the excess power that goes into height on a schedule (the rest accelerates).
double energy_share(double feet, double mach, bool mach_held) {
    // At a held Mach below 11000 m the air cools with height, so the true speed falls and gives
    // energy back: the share exceeds 1, about 1.08 at Mach 0.76. In the stratosphere the true
    // speed is constant. At a held calibrated speed it grows with height, which costs climb rate.
    if (mach_held) return in_stratosphere(feet) ? 1.0 : 1.0 / (1 - 0.133 * mach * mach);
    return 1.0 / (1 + 0.566 * mach * mach);
}

// Must test the same crossover as the minimum in Fly, or the energy share would belong to a
// different speed from the one flown.
bool holds_mach(const Schedule& s, double feet, double dev) {
    Air air = Atmosphere(feet, dev);
    return mach_from_cas(s.cas, air.p) >= s.mach;
}

// Used for the descent as well. The change at 10000 ft is a jump in speed, and Climb and Descent
// each pay for it with a level segment of their own.
Schedule climb_schedule(double feet) {
    return feet < 10000 ? Schedule{250, 0.76} : Schedule{290, 0.76};
}

} // namespace

// The height is a pressure height, so the deviation shifts temperature, density and speed of sound
// but never the pressure.
Air Atmosphere(double feet, double dev) {
    double m = feet * kFeet;
    double t_std = m <= 11000 ? kT0 - 0.0065 * m : 216.65;
    Air air;
    air.p = pressure(m);
    air.t = t_std + dev;
    air.rho = air.p / (kR * air.t);
    air.a = std::sqrt(1.4 * kR * air.t);
    return air;
}

Speed Fly_Cas(double cas, double feet, double dev) {
    Air air = Atmosphere(feet, dev);
    double m = mach_from_cas(cas, air.p);
    return {m, m * air.a / kKnot};
}

// Below the crossover the calibrated speed gives the lower Mach and is held; above it the Mach
// limit takes over.
Speed Fly(const Schedule& s, double feet, double dev) {
    Air air = Atmosphere(feet, dev);
    double m = std::min(mach_from_cas(s.cas, air.p), s.mach);
    return {m, m * air.a / kKnot};
}

double Lift_Coefficient(double weight, double feet, double dev, double mach) {
    Air air = Atmosphere(feet, dev);
    // Dynamic pressure as 0.7 p M², half of the 1.4 heat ratio, so no density is needed.
    double q = 0.7 * air.p * mach * mach;
    return weight * kG / (q * kWingArea);
}

double Drag(double weight, double feet, double dev, double mach) {
    Air air = Atmosphere(feet, dev);
    double q = 0.7 * air.p * mach * mach;
    double cl = weight * kG / (q * kWingArea);
    double cd = kCd0 + kInduced * cl * cl;
    // The lift drag rise is a compressibility effect: it fades out below Mach 0.6.
    double rise = kLiftRise * std::clamp((mach - 0.6) / 0.18, 0.0, 1.0);
    // The rise factor grows from 0 at Mach 0.6 to its full 0.15 at Mach 0.78; at Mach 0.69 it is
    // half, 0.075.
    if (cl > kLiftRiseFrom) cd += rise * (cl - kLiftRiseFrom) * (cl - kLiftRiseFrom);
    if (mach > kMachRiseFrom) cd += kMachRise * (mach - kMachRiseFrom) * (mach - kMachRiseFrom);
    return q * kWingArea * cd / kG;
}

double Climb_Thrust(double feet, double dev, double mach) {
    // Only the pressure is used here, so the deviation is left out; it enters through the warm
    // factor, which is 0.9 at 20 degrees above standard. Cold air brings no extra thrust.
    Air air = Atmosphere(feet, 0);
    double lapse = std::pow(air.p / kP0, 0.75) * (1 - 0.25 * mach);
    double warm = dev > 0 ? 1 - 0.005 * dev : 1.0; // flat-rated engines lose thrust when warm
    return kClimbThrustSeaLevel * lapse * warm;
}

double Idle_Thrust(double feet) {
    return 0.05 * kClimbThrustSeaLevel * Atmosphere(feet, 0).p / kP0;
}

// Takes kilograms-force and returns kilograms an hour; the flow is proportional to the thrust, so
// factors on either side multiply.
double Fuel_Flow(double thrust, double feet, double dev, double mach) {
    Air air = Atmosphere(feet, dev);
    return kTsfcBase * (1 + kTsfcMach * mach) * std::sqrt(air.t / kT0) * thrust;
}

double Idle_Fuel_Flow(double feet) {
    // Both engines together: 840 kg/h at sea level, falling with the pressure towards 320.
    return 2 * (160 + 260 * Atmosphere(feet, 0).p / kP0);
}

// The lift coefficient, about 0.756, at which induced drag equals the zero-lift drag, where the
// ratio of lift to drag is best for the basic drag curve.
double Best_Glide_Cl() {
    return std::sqrt(kCd0 / kInduced);
}

// An excess of 2000 kgf at 60000 kg and 400 kt gives 1350 ft/min before the energy share. The
// result is negative when drag exceeds climb thrust, so callers have to set their own floor.
double Rate_Of_Climb(double weight, double feet, double dev, const Schedule& s) {
    Speed v = Fly(s, feet, dev);
    double excess = Climb_Thrust(feet, dev, v.mach) - Drag(weight, feet, dev, v.mach);
    double share = energy_share(feet, v.mach, holds_mach(s, feet, dev));
    return excess / weight * v.tas * kFeetPerMinutePerKnot * share;
}

Segment Climb(double weight, double dev, double feet) {
    Segment seg;
    const double step = 100;
    double w = weight;
    bool accelerated = false;
    // The tolerance keeps a rounding remainder from adding one more tiny step. Conditions are
    // taken at the middle of each step, and the last step is shortened to end exactly at the
    // target.
    for (double h = 0; h < feet - 1e-6; h += step) {
        double dh = std::min(step, feet - h);
        double mid = h + dh / 2;
        if (!accelerated && mid >= 10000) {
            // Level acceleration from 250 to 290 kt at 10000 ft.
            accelerated = true;
            Speed v1 = Fly_Cas(250, 10000, dev), v2 = Fly_Cas(290, 10000, dev);
            // The gain in kinetic energy expressed as height, about 1250 ft on a standard day;
            // dividing it by the rate at which excess power would lift the aircraft gives the
            // time.
            double de = (std::pow(v2.tas * kKnot, 2) - std::pow(v1.tas * kKnot, 2)) / (2 * kG) /
                        kFeet; // feet of energy height
            double vm = (v1.mach + v2.mach) / 2, vt = (v1.tas + v2.tas) / 2;
            double thrust = Climb_Thrust(10000, dev, vm);
            double excess = thrust - Drag(w, 10000, dev, vm);
            double minutes = de / (excess / w * vt * kFeetPerMinutePerKnot);
            double fuel = Fuel_Flow(thrust, 10000, dev, vm) * minutes / 60;
            seg.time += minutes;
            seg.distance += vt * minutes / 60;
            seg.fuel += fuel;
            // Fuel burnt here lightens the aircraft for the steps above, as at the end of each
            // ordinary step.
            w -= fuel;
        }
        Schedule s = climb_schedule(mid);
        Speed v = Fly(s, mid, dev);
        // The floor keeps the time finite where a heavy aircraft runs out of excess thrust: 100 ft
        // then takes at most 20 seconds.
        double rate = std::max(Rate_Of_Climb(w, mid, dev, s), kMinClimbRate);
        double minutes = dh / rate;
        double fuel = Fuel_Flow(Climb_Thrust(mid, dev, v.mach), mid, dev, v.mach) * minutes / 60;
        seg.time += minutes;
        seg.distance += v.tas * minutes / 60;
        seg.fuel += fuel;
        w -= fuel;
    }
    return seg;
}

Segment Descent(double weight, double feet) {
    Segment seg;
    const double step = 100;
    bool decelerated = false;
    for (double h = feet; h > 1e-6; h -= step) {
        double dh = std::min(step, h);
        double mid = h - dh / 2;
        // A descent that starts at or below 10000 ft is already on the 250 kt schedule and has
        // nothing to slow down from.
        if (!decelerated && mid < 10000 && feet > 10000) {
            // Level deceleration from 290 to 250 kt at 10000 ft.
            decelerated = true;
            Speed v1 = Fly_Cas(290, 10000, 0), v2 = Fly_Cas(250, 10000, 0);
            double de =
                (std::pow(v1.tas * kKnot, 2) - std::pow(v2.tas * kKnot, 2)) / (2 * kG) / kFeet;
            double vm = (v1.mach + v2.mach) / 2, vt = (v1.tas + v2.tas) / 2;
            double loss = Drag(weight, 10000, 0, vm) - Idle_Thrust(10000);
            double minutes = de / (loss / weight * vt * kFeetPerMinutePerKnot);
            seg.time += minutes;
            seg.distance += vt * minutes / 60;
            seg.fuel += Idle_Fuel_Flow(10000) * minutes / 60;
        }
        Schedule s = climb_schedule(mid);
        Speed v = Fly(s, mid, 0);
        double loss = Drag(weight, mid, 0, v.mach) - Idle_Thrust(mid);
        double share = energy_share(mid, v.mach, holds_mach(s, mid, 0));
        // The lower bound keeps the division sound when idle thrust nearly matches drag, the upper
        // one limits steep descents. The weight stays constant all the way down, unlike in Climb.
        double rate =
            std::clamp(loss / weight * v.tas * kFeetPerMinutePerKnot * share, 500.0, 3500.0);
        double minutes = dh / rate;
        seg.time += minutes;
        seg.distance += v.tas * minutes / 60;
        seg.fuel += Idle_Fuel_Flow(mid) * minutes / 60;
    }
    // Approach allowance: slowing down and configuring for the landing.
    seg.time += 3;
    // These fixed amounts go onto every descent, so they weigh most in the short ones from low
    // levels.
    seg.distance += 8;
    seg.fuel += 80;
    return seg;
}

double Cruise_Fuel_Flow(double weight, double feet, double dev, const Schedule& s) {
    Speed v = Fly(s, feet, dev);
    return Fuel_Flow(Drag(weight, feet, dev, v.mach), feet, dev, v.mach);
}

double Engine_Out_Fuel_Flow(double weight, double feet, const Schedule& s) {
    Speed v = Fly(s, feet, 0);
    // Together with the 1.04 below, the flow is about 12.3 % above Cruise_Fuel_Flow for the same
    // schedule and weight.
    double drag = Drag(weight, feet, 0, v.mach) * 1.08; // windmilling engine and rudder
    // One engine at high thrust burns a little more per kgf than two at part thrust.
    return Fuel_Flow(drag, feet, 0, v.mach) * 1.04;
}

double Holding_Cas(double weight, double feet) {
    Air air = Atmosphere(feet, 0);
    double tas = std::sqrt(2 * weight * kG / (air.rho * kWingArea * Best_Glide_Cl())) / kKnot;
    // Back to calibrated speed through the Mach number.
    double m = tas * kKnot / air.a;
    // The reverse of mach_from_cas: impact pressure at this height first, then the sea-level speed
    // that produces it.
    double qc = air.p * (std::pow(1 + 0.2 * m * m, 3.5) - 1);
    double cas = kA0 * std::sqrt(5 * (std::pow(qc / kP0 + 1, 2.0 / 7.0) - 1)) / kKnot;
    // 60000 kg at 1500 ft would give about 198 kt, so the floor of 210 kt applies there.
    return std::max(cas, 210.0);
}

double Holding_Fuel_Flow(double weight, double feet) {
    Speed v = Fly_Cas(Holding_Cas(weight, feet), feet, 0);
    return Fuel_Flow(Drag(weight, feet, 0, v.mach), feet, 0, v.mach) * 1.05; // turns
}

// Returns the highest level from FL200 to the ceiling that passes both the lift limit and the
// climb margin on a standard day, or 0 when none does. A level that fails does not end the search.
int Max_Level(double weight, const Schedule& s) {
    int best = 0;
    for (int level = 200; level <= kCeiling; level += 10) {
        double feet = level * 100.0;
        Speed v = Fly(s, feet, 0);
        if (Lift_Coefficient(weight, feet, 0, v.mach) > kBuffetLimitCl) continue;
        if (Rate_Of_Climb(weight, feet, 0, s) < kMinClimbRate) continue;
        best = level;
    }
    return best;
}

int Optimum_Level(double weight, const Schedule& s) {
    int top = Max_Level(weight, s);
    int best = top;
    double least = 1e300;
    for (int level = 200; level <= top; level += 10) {
        double feet = level * 100.0;
        double per_nm = Cruise_Fuel_Flow(weight, feet, 0, s) / Fly(s, feet, 0).tas;
        // On a tie the higher level wins. When Max_Level returned 0 the loop does not run and the
        // result is 0 as well.
        if (per_nm <= least) {
            least = per_nm;
            best = level;
        }
    }
    return best;
}

} // namespace acftgen

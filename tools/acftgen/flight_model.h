// A small point-mass model of a generic twin-engine narrow-body jet: the standard atmosphere
// with a temperature deviation, a parabolic drag polar with a lift and a Mach drag rise, a climb
// thrust lapse and a speed-dependent specific fuel consumption. It is not any real type; it only
// keeps the demo tables consistent with each other.
#pragma once

namespace acftgen {

struct Air {
    double p;   // static pressure, Pa
    double t;   // temperature, K
    double rho; // density, kg/m3
    double a;   // speed of sound, m/s
};

// The atmosphere at `feet` with `dev` degrees Celsius off the standard temperature.
Air Atmosphere(double feet, double dev);

// A speed schedule: calibrated air speed in knots up to the Mach number `mach`.
struct Schedule {
    double cas;
    double mach;
};

// Mach number and true air speed (knots) flown on a schedule.
struct Speed {
    double mach;
    double tas;
};
Speed Fly(const Schedule& s, double feet, double dev);
Speed Fly_Cas(double cas, double feet, double dev);

// Forces in kilograms-force, weights in kilograms, fuel flows in kilograms per hour.
double Lift_Coefficient(double weight, double feet, double dev, double mach);
double Drag(double weight, double feet, double dev, double mach);
double Climb_Thrust(double feet, double dev, double mach);
double Idle_Thrust(double feet);
double Fuel_Flow(double thrust, double feet, double dev, double mach);
double Idle_Fuel_Flow(double feet);

// Highest lift coefficient allowed in cruise (a 1.3 g margin to buffet onset).
inline constexpr double kBuffetLimitCl = 0.60;
// The lift coefficient of the best lift-to-drag ratio, for the holding speed.
double Best_Glide_Cl();

// Rate of climb in feet per minute at climb thrust, with the energy share of the schedule.
double Rate_Of_Climb(double weight, double feet, double dev, const Schedule& s);

// Cumulative values from the ground.
struct Segment {
    double distance = 0; // NM
    double time = 0;     // minutes
    double fuel = 0;     // kg
};

// Climb from the ground to `feet` starting at `weight`.
Segment Climb(double weight, double dev, double feet);
// Descent from `feet` to the ground at idle, with the approach allowance.
Segment Descent(double weight, double feet);

// Cruise fuel flow (kg/h) at a level on a schedule.
double Cruise_Fuel_Flow(double weight, double feet, double dev, const Schedule& s);

// One engine out: fuel flow of the live engine holding the schedule, with the extra drag of the
// dead engine and the rudder.
double Engine_Out_Fuel_Flow(double weight, double feet, const Schedule& s);

// Holding: the calibrated speed of the best lift-to-drag ratio, at least 210 kt, and its flow.
double Holding_Cas(double weight, double feet);
double Holding_Fuel_Flow(double weight, double feet);

// The highest level (hundreds of feet, on a 10 step) whose cruise keeps the buffet margin and
// leaves 300 ft/min of climb, and the level of least fuel per distance up to it.
int Max_Level(double weight, const Schedule& s);
int Optimum_Level(double weight, const Schedule& s);

} // namespace acftgen

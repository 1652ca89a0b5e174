// The loading procedures of the planning core. Each works on the program context through its
// Loading (see loading.h); results pass through the planning state and the tables as their
// readers expect, and every failure reaches the user as a message box, never as an exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace planner {

class Loading;

// Airport list, airline list and aircraft-type list.
// Fills the airport list from NAVDB\uapt.dat (first) and NAVDB\apt.dat, deciding enc_flag on
// apt.dat. Sets `missing` to "apt.dat" when that file is missing; leaves it alone otherwise.
void Load_APT(Loading& ld, std::string& missing);
// Fills Cbo_AIRLN from Aircraft\AIRLN.dat and Cbo_ACFT from the aircraft files. A missing
// airline file gives the installation message and leaves both lists as they were (false).
bool AIRLN_Load(Loading& ld);

// The aircraft named by Lbl_ACFTID: main, fleet and STOPS/EROPS records, cruise modes (the
// default one chosen, which loads the performance tables), frames and STOPS/EROPS table.
void ACFT_DatLoad(Loading& ld);

// Weight limits, units and the fuel frame.
void FUEL_Frame(Loading& ld);
void FUEL_Clear(Loading& ld);
void ACFT_Weights(Loading& ld);
double HLD_Fuel(Loading& ld, double minutes); // kilograms
void ZFW_Calc(Loading& ld);
void Out_Units(Loading& ld);

// Schedule loading and flight set-up.
void MAINPAGE(Loading& ld);
void FLT_Reset(Loading& ld);
// mode 0 day load, 1 weekday load, 2 whole schedule.
void SCHED_Load(Loading& ld, std::uint8_t mode);
void FLT_Select(Loading& ld);
// The newest METAR, short-TAF and long-TAF names; returns the weather window's label text.
std::string METAR_Last(Loading& ld);

// Route file loading. Loads the route file of Lst_COMP item `route_index` into the calculation
// tables and returns the index, kRouteRefused when the route index refused the route, or
// kRouteUnread when the file could not be read whole (its own message said so, and the tables
// are as they were); the caller's own index is never touched.
inline constexpr std::int16_t kRouteRefused = -1;
inline constexpr std::int16_t kRouteUnread = -2;
std::int16_t RTE_Load(Loading& ld, std::int16_t route_index);
// Scans Lst_Calc for the route index values; returns `route_index`, or kRouteRefused (with the
// message)
// when the route lacks its ground distance, initial/final fix or missed-approach point.
std::int16_t RTE_Index(Loading& ld, std::int16_t route_index);

// The destination's default alternates (Flplan\Airports\<DES>.ALT).
void ALT_LoadDefault(Loading& ld);

// Cruising-level rules NAVDB\CRT\<code>.CRT, with the fallbacks "AO" and "AA"; `code` becomes
// the code whose file was taken (or tried last). A file with a rule line that does not read is
// refused whole: the rules loaded before stay, and the text returned names the file and line.
std::optional<std::string> Load_CRT(Loading& ld, std::string& code);
// Enters Txt_CruFL into the level profile from the selected point on.
void FLProf_Set(Loading& ld);

} // namespace planner

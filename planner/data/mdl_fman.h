// The planning state: the module values that the main program's procedures share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shared/time/dates.h"

namespace planner {

// An empty date value reads as 1899-12-30 00:00, as the date arithmetic of the planning code
// has always taken it.
inline constexpr shared::UtcSeconds kEmptyDate = -2209161600;

// A PBR or in-flight set-up as the dialog's OK or a segment file confirmed it: what the
// calculation plans in that mode, whatever the dialog shows since.
struct Planning_Setup {
    std::string mode; // "PBR" or "Inflight"; empty: none confirmed
    std::string route;
    double pbr_row = -1;
    std::string pbr, despt; // captions of Lbl_PBR and Lbl_DESPT
    double ifl_fuel = 0, ifl_lvl = 0, ifl_zfw = 0;
};

// Every value starts as empty text, 0 or the empty date unless the start-up sets it. Numbers are
// doubles: weights and fuel in kilograms, times in minutes, distances in nautical miles.
// Flags of the form -1/0 are true/false.
struct MDL_FMAN {
    // Infrastructure and scratch values.
    std::int16_t file_no = 0;
    std::string wrk_line;
    double gc_work = 0;
    double gc_dist = 0;
    std::string log_name;
    std::uint8_t rte_ofs = 0;
    std::int16_t enc_flag = 0;
    std::string main_title;
    std::string browser_cmd;
    std::uint8_t apt_target = 0;
    std::string pfont;
    double prows = 0, ptop = 0, pleft = 0, pftsz = 0;
    std::int32_t bslen = 0;     // length of the line last passed through a transform
    std::string sysinfo_text;   // second text of the system information (user name)
    std::string dev_key;        // developer key once entered (main build only)
    std::int16_t info_only = 0; // -1: every output carries the information-only notice
    std::string metar_newest, staf_newest, ltaf_newest;

    // Flight, route and aircraft.
    std::uint8_t flt_complete = 0;
    std::string city_pair;
    std::string airline_code;
    std::string navdb_cycle;
    std::string rte_cycle;
    std::string rte_name; // item of Lst_COMP whose file the calculation tables hold
    double gnd_dist = 0;  // the distance the plan flies: from the in-flight start point on
    double rte_dist = 0;  // the whole route's, as its index summed it
    double iaf_idx = 0;
    double missed_idx = 0;             // missed-approach row of the main route (-1 none)
    double dep_end = 0, arr_start = 0; // last departure row, row before the arrival part
    std::string crt_code;
    std::string crt_head;
    std::string acft_rec;
    std::string fleet_rec;
    std::string stops_rec;
    std::int16_t ero_cru = 0;
    double stops_lim = 0, erops_lim = 0;
    double clb_spd = 0;
    std::string save_zfw, save_fuelmax;
    std::string flt_header;
    std::int32_t map_zoom = 0;
    std::string report_map_centre; // position block at the centre of the report map
    std::string report_map_region; // area key of the report map's navigation layers
    double max_fl = 0;             // highest level of the main route, for the simulator flight plan
    std::array<std::uint8_t, 2> seg_no{};

    // Units, factors and aircraft fuel rules.
    double fuel_fac = 0;
    std::string fuel_fmt;
    double acft_fuel_fac = 0;
    double perf_fac = 0;
    std::string perf_fmt;
    double wab_fac = 0;
    std::string wab_fmt;
    double out_wt_fac = 0;
    std::string out_wt_fmt;
    double out_fuel_fac = 0;
    std::string out_fuel_fmt;
    double ff_fac = 0;
    double bias_fac = 0;
    double cont_pct = 0, cont_min = 0, cont_max = 0;
    double fres_fuel = 0, fres_time = 0;
    double rr_min = 0;

    // Winds and time.
    std::uint8_t fix_wind = 0;
    std::string wind_mode;
    std::string wind_db_kind;
    std::uint8_t wind_edit = 0;
    std::string wind_title;
    std::int16_t uwx_hour = 0;
    std::array<std::int16_t, 4> uwx_rec{}; // one upper-wind grid record
    double uwx_grid = 0;                   // grid step of the wind file last opened, degrees
    shared::UtcSeconds utc_now = kEmptyDate;
    shared::UtcSeconds flt_date = kEmptyDate;

    // Calculation state.
    double lw = 0, pass_wt = 0, tof = 0, tow = 0;
    double trip_fuel = 0, trip_time = 0;
    // Trip time of the route Lst_MAIN holds, as its calculation left it: after a PBR run the
    // trip above is that of the PBR plan, while Lst_MAIN keeps the whole route.
    double main_trip_time = 0;
    double leg_fuel = 0, leg_time = 0;
    double cru_fl = 0;
    double cont_fuel = 0, cont_time = 0;
    double hold_fuel = 0;
    double fix_fuel = 0, req_res = 0;
    double taxi_fuel = 0, rem_fuel = 0;
    double alt_fuel = 0;
    std::uint8_t alt_bits = 0;
    double trip_add = 0;
    double gc_pct = 0;
    double dep_min = 0;
    double des_time = 0, eta_min = 0;
    std::string fl_profile;
    double tod_idx = 0;
    std::int16_t pass_first = 0, pass_last = 0;
    std::uint8_t track_state = 0;
    double alt_fl = 0;
    std::int16_t prof_active = 0;
    shared::UtcSeconds uwx_base = kEmptyDate;
    std::string uwx_default, uwx_used;
    std::string last_wind;
    std::string fuel_note;
    double ifl_fuel = 0, ifl_lvl = 0, ifl_zfw = 0;
    double ifl_start_min = 0; // in-flight planning: minutes from take-off to the start point
    double pbr_row = 0;
    std::uint8_t pbr_stage = 0;
    double pbr_fuel = 0;
    Planning_Setup setup_ok;
    // The fuel policy the last calculation planned with (0 minimum, 1 economic, 2 remaining, 3
    // actual; -1 none yet): a calculation may choose another for the next one.
    int plan_policy = -1;
    double ero_fuel = 0;

    // The mailer's windows share these; the mailer sets the first five each time it loads.
    std::int32_t mail_port = 0, mail_flags = 0;
    std::string mail_author;
    std::string adr_book;   // full path of the address book in use; empty: none chosen
    std::string adr_layout; // five characters per address field: start column (3), width (2)
    std::int16_t adr_reclen = 0;
    std::uint8_t adr_fields = 0;

    // Output state: set by the output driver before the report templates are read.
    std::string ero_remark;                  // STOPS/EROPS remark of the notes
    std::string out_wt_unit, out_fuel_unit;  // unit texts of the report fields
    double esad_sum = 0, avg_wc = 0;         // ESAD and mean wind component of the main route
    double fob_start = 0;                    // fuel on board at the start of the waypoint log
    double time_sum_hh = 0, time_sum_mm = 0; // time fields summed for the block time
};

} // namespace planner

#include "planner/output/atc_message.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/data/program.h"
#include "planner/engine/levels/levels.h"
#include "planner/output/report_context.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// The message's banner: three blanks and 61 characters, as the message's lines are shorter.
inline constexpr const char* kAtcStars =
    "   *************************************************************";
inline constexpr const char* kAtcNotice =
    "   !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!";

// Row columns beyond the route record's split (with rte_ofs 50).
inline constexpr Field kTopIndex{120, 124}; // the leg row held by the TOC and TOD rows
inline constexpr Field kFir{165, 168};
inline constexpr Field kElapsedHours{57, 58}, kElapsedMinutes{60, 61};
inline constexpr Field kMachGroup{90, 93};  // "M" and the Mach digits
inline constexpr Field kLevelGroup{20, 23}; // level letter and digits: "F350", "S350"

// A row index of the planning state or of a row's field as a whole number, kept where a
// comparison with a table's rows still means the same (no table holds 10^9 rows).
long long Index(double v) {
    if (!(v > -1e9)) return -1;
    return static_cast<long long>(std::trunc(std::min(v, 1e9)));
}

// A row of a table; outside the table a blank row, as the list gives it.
const std::string& Row(const ui::ListControl& table, long long i) {
    static const std::string blank;
    return i >= 0 && i < table.ListCount() ? table.List(static_cast<int>(i)) : blank;
}

std::string Trimmed(std::string_view row, Field f) {
    return std::string(shared::Trim(get(row, f)));
}

bool Blank(std::string_view text) {
    return shared::Trim(text).empty();
}

// A free text of items 18 and 19: "-" opens an item and the parentheses frame the message.
std::string Free_Text(std::string_view text) {
    std::string t(text);
    for (char& c : t)
        if (c == '-' || c == '(' || c == ')') c = ' ';
    return t;
}

// A registration is filed without hyphens (REG/TVDEMA).
std::string Registration(std::string_view text) {
    std::string r;
    for (char c : shared::Trim(text))
        if (c != '-' && c != '(' && c != ')') r += c;
    return r;
}

// The total EET: minutes rounded with halves upward, as hours (two digits at least) and minutes.
std::string Total_Eet(double minutes) {
    const double m = std::isfinite(minutes) ? std::floor(minutes + 0.5) : 0;
    const double h = std::floor(m / 60);
    return shared::Format(h, "00") + shared::Format(m - h * 60, "00");
}

// The route of item 15 with its speed/level groups and the boundary estimates it collects.
class Route_Text {
public:
    Route_Text(const MDL_FMAN& s, const Frm_DBG& dbg, std::string& out, ui::ListBox* atc)
        : s_(s), main_(dbg.Lst_MAIN), out_(out), atc_(atc) {
        const ui::ListBox& calc = dbg.Lst_Calc;
        c_ = Index(get_val(Row(calc, calc.ListCount() - 2), kTopIndex));
        // A re-plan started at its cruise level climbs to no top: its first group is the first
        // row it calculated, not one behind its start point.
        if (s.ifl_fuel > 0) c_ = std::max(c_, Index(s.pbr_row) + 1);
        w_ = Index(get_val(Row(calc, calc.ListCount() - 1), kTopIndex)) - 1;
        if (w_ < c_ + 1) w_ = c_ + 1;
    }

    void Build() {
        ref_ = Row(main_, c_);
        Reference(Row(main_, c_ + 1));
        line_ = "-";
        Group(false);
        const long long first = std::max(0LL, Index(s_.dep_end));
        const long long last = Last_Row(s_.iaf_idx, main_);
        for (long long i = first; i <= last; ++i)
            if (!Point(i)) break;
        Write();
    }

private:
    void Write() {
        out_ += line_;
        out_ += "\r\n";
    }
    // A route line is written out once it is longer than 60 characters.
    void Break() {
        if (line_.size() <= 60) return;
        Write();
        line_ = " ";
    }
    void Blank_Before() {
        if (line_.empty() || line_.back() != ' ') line_ += ' ';
    }
    void Reference(std::string_view row) {
        ref_level_ = std::string(get(row, kLevelGroup));
        ref_speed_ = get_val(row, calc::Tas);
    }

    // The speed/level group of the reference row. A group that changes speed or level at a
    // point stays joined to it ("50N030W/M080F370"): a blank between them would make the group
    // an element of its own.
    void Group(bool at_point) {
        if (!at_point) Break();
        if (line_ != "-") line_ += '/';
        const std::string_view unit = get(ref_, calc::SpeedCode);
        const double tas = get_val(ref_, calc::Tas);
        if (unit == "3") {
            put(ref_, calc::SpeedKind, "K");
            line_ += "K" + shared::Format(tas * 1.852, "0000");
        } else if (unit == "2") {
            put(ref_, calc::SpeedKind, "M");
            line_ += get(ref_, kMachGroup);
        } else {
            line_ += "N" + shared::Format(tas, "0000");
        }
        if (get(ref_, calc::LevelKind) == "S")
            line_ += "S" + shared::Format(Metric_Tens(get_val(ref_, calc::Level)), "0000");
        else
            line_ += get(ref_, kLevelGroup);
        Break();
    }

    // Row i of the walk; false when the route ends after its point.
    bool Point(long long i) {
        const std::string& row = Row(main_, i);
        const std::string& next = Row(main_, i + 1);
        const bool takes_part = !Blank(get(row, kLevelGroup)) && !Blank(get(row, calc::Tas)) &&
                                get(row, calc::PointKind) != "D";
        if (takes_part) {
            const std::string next_airway = Trimmed(next, calc::TrackName);
            bool write_point =
                next_airway != last_airway_ || shared::Trim(shared::Cols(next, 1, 3)) == "DCT";
            bool write_group = false;
            if (c_ <= i && i < w_ &&
                (std::string(get(next, kLevelGroup)) != ref_level_ ||
                 std::fabs(ref_speed_ - get_val(next, calc::Tas)) >= 10))
                write_point = write_group = true;
            if (write_point || write_group) {
                if (write_point) {
                    Blank_Before();
                    line_ += Trimmed(row, calc::Ident);
                    // The route ends before the arrival procedure, or before the destination
                    // airport itself on a route without one; an airport flown over as a route
                    // point is passed like any other.
                    const std::string_view kind = get(next, calc::PointKind);
                    if (kind == "E" || kind == "F") return false;
                    if (kind == "A" &&
                        (i + 1 >= Index(s_.iaf_idx) || get(next, calc::Section) == "5"))
                        return false;
                    if (!write_group) Break();
                }
                if (write_group) {
                    const std::string& arrival = Row(main_, Index(s_.arr_start));
                    // At the window's end the group shows the level the arrival part begins
                    // with; a route without one begins it at the airport, which holds no level
                    // (level 0, its tens cut): the group then shows the next row's level.
                    const std::string_view letter = get(arrival, calc::LevelKind);
                    const bool arrival_level = std::floor(get_val(arrival, calc::Level) / 10) > 0;
                    if (i == w_ - 1 && (letter == "F" || letter == "S") && arrival_level) {
                        ref_ = arrival;
                        put(ref_, {calc::Level.last, calc::Level.last}, "0");
                        Reference(arrival);
                    } else {
                        ref_ = next;
                        Reference(next);
                    }
                    Group(true);
                }
                if (write_point) {
                    Blank_Before();
                    line_ += next_airway;
                    Break();
                }
                last_airway_ = next_airway;
            }
        }
        // Estimates follow the reference row, which changes only with a group.
        const std::string fir(get(ref_, kFir));
        if (fir != last_fir_) {
            last_fir_ = fir;
            if (!Blank(fir) && atc_) {
                // The rows of an in-flight plan count from its start point; the message counts
                // from the departure of item 13, so the time flown to the start comes first.
                if (s_.ifl_fuel > 0 && s_.ifl_start_min > 0)
                    atc_->AddItem(shared::Fit(fir, 4) +
                                  Total_Eet(s_.ifl_start_min + get_val(ref_, kElapsedHours) * 60 +
                                            get_val(ref_, kElapsedMinutes)));
                else
                    atc_->AddItem(shared::Fit(fir, 4) + shared::Fit(get(ref_, kElapsedHours), 2) +
                                  shared::Fit(get(ref_, kElapsedMinutes), 2));
            }
        }
        return true;
    }

    const MDL_FMAN& s_;
    const ui::ListBox& main_;
    std::string& out_;
    ui::ListBox* atc_;
    long long c_ = 0, w_ = 1;
    std::string line_, last_airway_, last_fir_;
    std::string ref_, ref_level_;
    double ref_speed_ = 0;
};

} // namespace

void ICAO_FPL(Program& prg, const Atc_Controls& w) {
    if (!w.Lst_OS || w.Lst_OS->ListCount() == 0 || !w.Txt_OUT) return;
    const MDL_FMAN& s = prg.fman;
    const frm_MANAGER& m = prg.frm_manager();
    const Frm_DBG& dbg = prg.frm_dbg();
    if (w.Frm_REPORT) w.Frm_REPORT->Caption("ATC FLIGHTPLAN");

    const std::string& acft = s.acft_rec;
    const std::string& fleet = s.fleet_rec;
    auto field = [](std::string_view rec, int first, int last) {
        return std::string(shared::Trim(shared::Cols(rec, first, last)));
    };
    std::string out;
    auto write = [&out](const std::string& line) {
        out += line;
        out += "\r\n";
    };
    write("(FPL-" + Flight_Ident(m) + "-I" + m.Txt_Scheduled.Text());
    write("-" + std::string(shared::Cols(acft, 22, 25)) + "/" +
          std::string(shared::Cols(acft, 43, 43)) + "-" + field(fleet, 40, 51) + "/C");
    const std::string& dep_time = m.Txt_DEPTime.Text();
    write("-" + std::string(shared::Cols(m.Lbl_DEPAPT.Caption(), 1, 4)) +
          std::string(shared::Cols(dep_time, 1, 2)) + std::string(shared::Cols(dep_time, 4, 5)));

    if (w.Lst_ATC) w.Lst_ATC->Clear();
    Route_Text(s, dbg, out, w.Lst_ATC).Build();

    // The total of the flight the route text and the estimates tell: after a PBR run the
    // whole route's, not the PBR plan's trip to its decision point and PBR airport.
    // An in-flight plan's trip begins at its start point, item 13 at the departure: the
    // time flown to the start point counts too.
    const double total = s.pbr_stage == 2 ? s.main_trip_time
                         : s.ifl_fuel > 0 ? s.ifl_start_min + s.trip_time
                                          : s.trip_time;
    std::string dest =
        "-" + std::string(shared::Cols(m.Lbl_DESAPT.Caption(), 1, 4)) + Total_Eet(total);
    for (int k = 0; k < 2; ++k) {
        const std::string& alt = m.Lst_AltApt.List(k);
        if (alt != "*None" && !Blank(shared::Cols(alt, 1, 4)))
            dest += " " + std::string(shared::Cols(alt, 1, 4));
    }
    write(dest);

    // Item 18: the boundary estimates, seven items on the first line and eight after it.
    const int items = w.Lst_ATC ? w.Lst_ATC->ListCount() : 0;
    std::string line;
    for (int k = 0; k < items; ++k) {
        line += k == 0 ? "-EET/" : " ";
        line += w.Lst_ATC->List(k);
        if (k + 1 < items && line.size() > 65) {
            write(line);
            line.clear();
        }
    }
    write(line);
    // Without estimates the REG/ line opens item 18 itself.
    std::string reg = (items == 0 ? "-REG/" : " REG/") + Registration(shared::Cols(fleet, 1, 12));
    if (!Blank(shared::Cols(fleet, 53, 59))) reg += " SEL/" + Free_Text(field(fleet, 53, 59));
    write(reg);

    std::string item19 =
        "-E/" + (w.Lbl_BlockTime ? w.Lbl_BlockTime->Caption() : std::string()) + " P/TBN";
    const struct {
        const char* key;
        int first, last;
    } extras[] = {{" R/", 90, 92}, {" S/", 95, 98}, {" J/", 100, 103}, {" D/", 105, 109}};
    for (const auto& e : extras)
        if (!Blank(shared::Cols(fleet, e.first, e.last)))
            item19 += e.key + Free_Text(field(fleet, e.first, e.last));
    write(item19);
    const std::string colour = Free_Text(field(fleet, 110, 119));
    write(colour.empty() ? std::string() : " A/" + colour);
    write(" C/" + Free_Text(w.Txt_Pilot ? w.Txt_Pilot->Text() : std::string()) + ")");
    if (s.info_only == -1) {
        out += "\r\n";
        write(kAtcStars);
        write(kAtcNotice);
        write(kAtcStars);
    }
    w.Txt_OUT->Text(out);
}

} // namespace planner

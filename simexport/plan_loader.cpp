// Opening a released flight: the segment-file loader, which fills the window with the flight,
// the leg list LstFPL with the main route and the alternate, the 21 leg marks and the values
// every writer reads, then the panels, frequencies and the simulator plan's texts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/segment/file_name.h"
#include "shared/segment/segment_file.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/freq_pick.h"
#include "simexport/frm_xvk_fs.h"
#include "simexport/program.h"

namespace simexport {

namespace {

namespace calc = shared::calc;
using shared::navdb::AirportRecord;

// The flight header (line 1) as the texts of the simulator plan read it.
constexpr calc::Field kHdrAirline{1, 4};
constexpr calc::Field kHdrFlight{7, 10};
constexpr calc::Field kHdrDepTime{17, 21};
// Aircraft and fleet ids as the labels show them.
constexpr calc::Field kIdLabel{1, 21};
// The approach kinds, by the letter that begins an approach's name.
constexpr std::string_view kApproachKinds = "NQFDESVBKJIL";

std::string S(std::string_view v) {
    return std::string(v);
}

char At(std::string_view row, calc::Field f) {
    const std::string_view v = calc::get(row, f);
    return v.empty() ? ' ' : v[0];
}

// Section code: blank also when the row ends before it.
char Section(std::string_view row) {
    return At(row, calc::Section);
}

std::string Airport(const std::string& record, shared::navdb::Field f) {
    return shared::navdb::get(record, f);
}

double Level(std::string_view row) {
    return calc::get_val(row, calc::Level);
}

double Tens(double level) {
    return std::floor(level / 10) * 10;
}

bool Restricted(std::string_view row) {
    return calc::blank(row, calc::RestrictionMark) && !calc::blank(row, calc::Restriction);
}

void Put_Level(std::string& row, double level) {
    calc::put(row, calc::Level, shared::Format(level, "000"));
}

// Every leg line is wide enough for the phase digit the loader writes.
std::string Leg_Line(std::string row) {
    if (row.size() < static_cast<std::size_t>(calc::Phase.last))
        row.resize(static_cast<std::size_t>(calc::Phase.last), ' ');
    return row;
}

// The marks of one approach as the section tests find them (main plan or alternate).
struct Approach_Marks {
    Fpl_Mark enroute, arrival, start, faf, landing;
};

// One pass over a route's leg rows: the section tests common to the main plan and the
// alternate.
struct Pass {
    std::vector<std::string>& fpl;
    Fpl_Marks& marks;
    Approach_Marks k;
    std::string& om;
    ui::TextBox& runway;
    bool approach = false;

    int count() const { return static_cast<int>(fpl.size()); }

    void sections(const std::string& line, bool main) {
        const char sec = Section(line);
        if (sec == '3' || (main && sec == ' ')) marks[k.enroute] = count();
        if (sec == '2') marks[k.arrival] = count();
        if (sec == '4' && !approach) marks[k.start] = count() + 1;
        if (sec != '5') return;
        approach = true;
        if (main) marks[kMarkApprEnd] = count();
        if (runway.Text().empty())
            runway.Text(S(shared::RTrim(calc::get(line, calc::ApproachRunway))));
        const char fix = At(line, calc::ApproachFix);
        if (fix == 'I') marks[k.start] = count();
        if (fix == 'F') marks[k.faf] = count();
        if (calc::get(line, calc::OuterMarker) == "OM") om = "1";
        if (calc::get(line, calc::AirportMark) == "APT" || At(line, calc::AirportLeg) == 'G')
            marks[k.landing] = count();
        if (!marks.set(k.landing) && At(line, calc::Missed) == 'M') marks[k.landing] = count();
    }
};

// Approach start and final approach fix when the sections left them unset: the fix falls
// back to the landing point, so that every writer's leg range up to it holds the en-route legs.
void Approach_Defaults(Fpl_Marks& m, Fpl_Mark start, Fpl_Mark faf, Fpl_Mark landing) {
    if (!m.set(start)) {
        if (!m.set(faf)) m[faf] = m[landing];
        m[start] = m[faf];
    }
    if (!m.set(faf)) m[faf] = m[landing];
}

// The last line before the part flown again after a missed approach: the lowest line from
// `last` - 1 down to `from` with the ident of the plan's last line, at most `start` - 1.
int Missed_From(const std::vector<std::string>& fpl, int last, int from, int start) {
    int found = -1;
    const auto line = [&](int i) -> std::string_view {
        return i >= 0 && i < static_cast<int>(fpl.size()) ? std::string_view(fpl[i]) : "";
    };
    const std::string_view ident = calc::get(line(last), calc::Ident);
    for (int i = last - 1; i >= from && i >= 0; --i)
        if (calc::get(line(i), calc::Ident) == ident) found = i;
    if (found < 0 || found > start - 1) found = start - 1;
    return found;
}

std::string Faf_Nav(const std::vector<std::string>& fpl, int faf) {
    if (faf < 0 || faf >= static_cast<int>(fpl.size())) return std::string(6, ' ');
    return shared::Fit(calc::get(fpl[faf], calc::FafNavaid), 6);
}

// Levels from the approach start down to `first`: each line's level taken to whole tens,
// a line without one flown at the level of the line after it.
void Levels_To_Approach(std::vector<std::string>& fpl, int start, int first, double fallback) {
    if (start < 0 || start >= static_cast<int>(fpl.size())) return;
    double l = Tens(Level(fpl[start]));
    if (l == 0) l = fallback;
    for (int i = start; i >= first && i >= 0; --i) {
        if (Level(fpl[i]) > 0) l = Tens(Level(fpl[i]));
        Put_Level(fpl[i], l);
    }
}

// Levels of the missed approach, from the plan's last line down past the landing point: the
// altitude restrictions, the last one's level before any.
void Missed_Levels(std::vector<std::string>& fpl, int last, int landing, double fallback) {
    if (last < 0 || last >= static_cast<int>(fpl.size())) return;
    double l = Tens(calc::get_val(fpl[last], calc::Restriction));
    if (l == 0) l = fallback;
    for (int i = last; i > landing; --i) {
        if (Restricted(fpl[i])) l = calc::get_val(fpl[i], calc::Restriction);
        Put_Level(fpl[i], l);
    }
}

char Phase(int i, int toc, int tod, int landing) {
    return i <= toc ? '1' : i < tod ? '2' : i < landing ? '3' : '4';
}

// The marker row's row number: a number text, or the load is refused.
bool Marker_Row(const std::string& row, int& out) {
    const std::string_view v = calc::get(row, calc::MarkerRow);
    if (!shared::Segment_Number_Text(v)) return false;
    const double n = shared::Val(v);
    if (n < 0 || n > 99999) return false;
    out = static_cast<int>(n);
    return true;
}

} // namespace

void frm_XVK_FS::Load_FLP(std::string& path) {
    MDL_FS& m = s();
    Cmd_FS2K_Pref.Enabled(false);

    // A load that stops early leaves no plan behind that a writer could take for whole.
    const auto drop = [&] {
        LstFPL.Clear();
        Lst_BRF.Clear();
        m.Seg_Name.clear();
        m.FPL_Marks.reset();
        m.Route_Flags = 0;
        m.Cruise_FL.clear();
        m.OM_Main = m.OM_Alt = "0";
        m.FAF_Nav_Main.clear();
        m.FAF_Nav_Alt.clear();
        m.Enroute_Start = 0;
        m.Appr_Kind = 0;
        Cmd_EXEC.Enabled(false);
        CmdADV.Enabled(false);
    };
    const auto mismatch = [&](const std::string& why) {
        Log("Load_FLP: " + why);
        host().MsgBox(" Mismach while loading Segment data ! ", ui::vbExclamation,
                      "OPEN FILE ERROR ..");
        path.clear();
        drop();
    };

    std::string data, error;
    if (!prg_.installation().read_file(path, data)) return mismatch("the file cannot be read");
    std::vector<std::string> lines;
    if (!shared::Segment_Split(data, lines, error)) return mismatch(error);
    const bool encoded =
        !lines.empty() && shared::Is_Encoded_Line(lines.front()) == shared::kEncoded;
    shared::Segment_Reader r(std::move(lines), encoded, error);
    std::string line;
    const auto next = [&](std::string& out) { return r.next(out); };

    // Lines 1-6: the flight, the route, the aircraft and the airports.
    if (!next(line)) return mismatch(error);
    Lbl_FLIGHT.Caption(line);
    const std::string header = line;
    if (!next(line)) return mismatch(error);
    const std::size_t dot = line.find('.');
    if (dot == std::string::npos) return mismatch("line 2 holds no \".\"");
    // The name becomes part of output file names: it never leaves their folder.
    m.Seg_Name = shared::Clean_File_Name(std::string_view(line).substr(0, dot));
    if (!next(line)) return mismatch(error);
    Lbl_ACFT.Caption(S(calc::get(line, kIdLabel)));
    if (!next(line)) return mismatch(error);
    Lbl_FLEET.Caption(S(calc::get(line, kIdLabel)));
    if (!next(line)) return mismatch(error);
    Lbl_DEPAPT.Caption(line);
    if (!next(line)) return mismatch(error);
    Lbl_DESAPT.Caption(line);
    m.Alt_Choice = 0;
    m.Route_Flags = 0;

    // Line 7 and the five alternate rows.
    if (!next(line)) return mismatch(error);
    if (shared::Segment_Flag(line, 1))
        m.Alt_Choice = 1;
    else if (shared::Segment_Flag(line, 2) && shared::Mid(line, 4, 1) == "0")
        m.Alt_Choice = 2;
    Lbl_ALTAPT.Caption("");
    for (int k = 1; k <= 5; ++k) {
        if (!next(line)) return mismatch(error);
        if (k == m.Alt_Choice) Lbl_ALTAPT.Caption(line);
    }
    if (Lbl_ALTAPT.Caption().find('*') != std::string::npos) {
        Lbl_ALTAPT.Caption("");
        m.Alt_Choice = 0;
    }

    if (!next(line)) return mismatch(error);
    if (line.find("[AIRCRAFT - SET") == std::string::npos) return drop();
    do {
        if (!next(line)) return mismatch(error);
    } while (line != shared::kSegOperatingMain);

    // The main route.
    m.FPL_Marks.reset();
    Fpl_Marks& mk = m.FPL_Marks;
    m.OM_Main = m.OM_Alt = "0";
    LstFPL.Clear();
    Txt_SRWY.Text("");
    Txt_DRWY.Text("");
    Txt_ARWY.Text("");
    std::vector<std::string> rows;
    if (!r.section(rows)) return mismatch(error);
    Txt_PLN_Desc(4).Text("");
    std::vector<std::string> fpl;
    int shift = 0;
    const int legs = rows.size() >= 2 ? static_cast<int>(rows.size()) - 2 : 0;
    Pass main{fpl,
              mk,
              {kMarkEnrouteEnd, kMarkArrEnd, kMarkApprStart, kMarkFaf, kMarkLanding},
              m.OM_Main,
              Txt_DRWY};
    for (int k = 0; k < legs; ++k) {
        std::string leg = Leg_Line(rows[k]);
        const char level = At(leg, calc::AirwayLevel);
        if (level == 'V') m.Route_Flags |= kRouteVictor;
        if (level == 'L') m.Route_Flags |= kRouteLow;
        if (level == 'H' || level == 'B') m.Route_Flags |= kRouteHigh;
        if (Section(leg) == '1') {
            mk[kMarkDepEnd] = main.count();
            if (k == 0) {
                if (calc::get(leg, calc::RunwayMark) == "RW")
                    Txt_SRWY.Text(S(shared::RTrim(calc::get(leg, calc::Runway))));
                if (At(leg, calc::AirportLeg) == 'G') {
                    calc::put(leg, calc::PointRoleSection, "GD1");
                } else {
                    const std::string& dep = Lbl_DEPAPT.Caption();
                    std::string apt = Leg_Line(std::string(99, ' ') + S(shared::Mid(dep, 50)));
                    calc::put(apt, calc::AirportMark, "APT");
                    calc::put(apt, calc::Ident, Airport(dep, AirportRecord::Icao));
                    calc::put(apt, calc::PointRoleSection, "GD1");
                    fpl.push_back(std::move(apt));
                    shift = 1;
                }
                mk[kMarkDepApt] = 0;
            }
        }
        main.sections(leg, true);
        // Metric rows carry their level in hundreds of feet too, as flight levels do.
        const char kind = At(leg, calc::LevelKind);
        if (kind == 'F' || kind == 'S') {
            const double l = Level(leg);
            if (shared::Val(Txt_PLN_Desc(4).Text()) < l)
                Txt_PLN_Desc(4).Text(shared::Format(l, "000"));
        }
        fpl.push_back(std::move(leg));
    }
    mk[kMarkMainEnd] = main.count() - 1;
    if (rows.size() >= 2) {
        int toc = 0, tod = 0;
        if (!Marker_Row(rows[rows.size() - 2], toc) || !Marker_Row(rows.back(), tod))
            return mismatch("the main route's TOC or TOD row holds no row number");
        mk[kMarkToc] = shift + toc;
        mk[kMarkTod] = shift + tod;
    }
    if (!mk.set(kMarkEnrouteEnd)) mk[kMarkEnrouteEnd] = mk[kMarkDepEnd] > 0 ? mk[kMarkDepEnd] : 0;
    if (!mk.set(kMarkArrEnd)) mk[kMarkArrEnd] = mk[kMarkEnrouteEnd];
    if (!mk.set(kMarkLanding)) {
        host().MsgBox("no valid Final and GA avaiable in this Flightplan!", ui::vbExclamation, "");
        return drop();
    }
    if (mk[kMarkToc] > mk[kMarkMainEnd] || mk[kMarkTod] > mk[kMarkMainEnd])
        return mismatch("the main route's TOC or TOD lies beyond its legs");
    Approach_Defaults(mk, kMarkApprStart, kMarkFaf, kMarkLanding);
    mk[kMarkMissedFrom] =
        Missed_From(fpl, mk[kMarkMainEnd], mk[kMarkEnrouteEnd], mk[kMarkApprStart]);
    m.FAF_Nav_Main = Faf_Nav(fpl, mk[kMarkFaf]);
    m.Cruise_FL.clear();
    for (int i = 0; i < main.count(); ++i) {
        if (i == mk[kMarkToc]) m.Cruise_FL = S(calc::get(fpl[i], calc::Level));
        calc::put(fpl[i], calc::Phase,
                  std::string(1, Phase(i, mk[kMarkToc], mk[kMarkTod], mk[kMarkLanding])));
    }
    // Climb: nothing below the departure's transition level, then the restrictions.
    const double dep_tl =
        shared::Val(Airport(Lbl_DEPAPT.Caption(), AirportRecord::TransitionLevel));
    const double des_tl =
        shared::Val(Airport(Lbl_DESAPT.Caption(), AirportRecord::TransitionLevel));
    if (mk.set(kMarkDepEnd)) {
        double l = Tens(Level(fpl[mk[kMarkDepEnd]]));
        if (l == 0) l = dep_tl;
        for (int i = mk[kMarkDepEnd]; i >= 0; --i) {
            if (dep_tl > Level(fpl[i]))
                l = dep_tl;
            else if (Restricted(fpl[i]))
                l = calc::get_val(fpl[i], calc::Restriction);
            Put_Level(fpl[i], l);
        }
    }
    Levels_To_Approach(fpl, mk[kMarkApprStart], 0, des_tl);
    Missed_Levels(fpl, mk[kMarkMainEnd], mk[kMarkLanding], des_tl);

    // The alternate: the first section unless the second alternate is chosen.
    if (!next(line)) return mismatch(error);
    if (line != shared::kSegOperatingAlt1) return drop();
    if (!r.section(rows)) return mismatch(error);
    if (m.Alt_Choice == 2) {
        if (!next(line)) return mismatch(error);
        if (line != shared::kSegOperatingAlt2) return drop();
        if (!r.section(rows)) return mismatch(error);
    }
    const int alt_legs = rows.size() >= 2 ? static_cast<int>(rows.size()) - 2 : 0;
    Pass alt{fpl,
             mk,
             {kMarkAltEnrouteEnd, kMarkAltArrEnd, kMarkAltApprStart, kMarkAltFaf, kMarkAltLanding},
             m.OM_Alt,
             Txt_ARWY};
    // Departure rows of the alternate stay out of LstFPL: skipped[k] of them stand before row k.
    std::vector<int> skipped(static_cast<std::size_t>(alt_legs) + 1, 0);
    for (int k = 0; k < alt_legs; ++k) {
        const std::string leg = Leg_Line(rows[k]);
        skipped[k + 1] = skipped[k] + (Section(leg) == '1' ? 1 : 0);
        alt.sections(leg, false);
        if (Section(leg) != '1') fpl.push_back(leg);
    }
    mk[kMarkAltEnd] = alt.count() - 1;
    int alt_toc = -1, alt_tod = -1;
    if (rows.size() >= 2) {
        if (!Marker_Row(rows[rows.size() - 2], alt_toc) || !Marker_Row(rows.back(), alt_tod))
            return mismatch("the alternate's TOC or TOD row holds no row number");
        mk[kMarkAltToc] = alt_toc;
        mk[kMarkAltTod] = alt_tod;
    }
    if (!mk.set(kMarkAltEnrouteEnd)) mk[kMarkAltEnrouteEnd] = mk[kMarkMainEnd];
    if (!mk.set(kMarkAltArrEnd)) mk[kMarkAltArrEnd] = mk[kMarkAltEnrouteEnd];
    if (m.Alt_Choice != 0) {
        if (!mk.set(kMarkAltLanding)) {
            host().MsgBox("no valid Final and GA avaiable for Alternate!", ui::vbExclamation, "");
            return drop();
        }
        if (alt_toc < 0 || alt_tod < 0 || alt_toc >= alt_legs || alt_tod >= alt_legs)
            return mismatch("the alternate's TOC or TOD lies beyond its legs");
        Approach_Defaults(mk, kMarkAltApprStart, kMarkAltFaf, kMarkAltLanding);
        mk[kMarkAltMissedFrom] =
            Missed_From(fpl, mk[kMarkAltEnd], mk[kMarkAltEnrouteEnd], mk[kMarkAltApprStart]);
        m.FAF_Nav_Alt = Faf_Nav(fpl, mk[kMarkAltFaf]);
        // The stored TOC and TOD count the alternate's own rows, departure rows included.
        const auto index = [&](int stored) {
            return mk[kMarkMainEnd] + 1 + stored - skipped[static_cast<std::size_t>(stored)];
        };
        const int toc = index(alt_toc), tod = index(alt_tod);
        for (int i = mk[kMarkMainEnd] + 1; i < alt.count(); ++i)
            calc::put(fpl[i], calc::Phase, std::string(1, Phase(i, toc, tod, mk[kMarkAltLanding])));
        const double alt_tl =
            shared::Val(Airport(Lbl_ALTAPT.Caption(), AirportRecord::TransitionLevel));
        Levels_To_Approach(fpl, mk[kMarkAltApprStart], mk[kMarkMainEnd] + 1, alt_tl);
        Missed_Levels(fpl, mk[kMarkAltEnd], mk[kMarkAltLanding], alt_tl);
    }

    // The short plan.
    do {
        if (!next(line)) return mismatch(error);
    } while (line.find(shared::kSegShortList) == std::string::npos);
    if (!r.section(rows)) return mismatch(error);
    Lst_BRF.Clear();
    for (std::string& brf : rows) {
        const std::size_t pct = brf.find('%');
        if (pct != std::string::npos) brf[pct] = 'p';
        Lst_BRF.AddItem(brf);
    }
    for (std::string& l : fpl) LstFPL.AddItem(std::move(l));

    const auto line_at = [&](int i) -> const std::string& { return LstFPL.List(i); };
    const int first = mk[kMarkDepApt] + 1;
    m.Enroute_Start = calc::get_val(line_at(first), calc::LegDist) >= 5 ? first : first + 1;
    const std::size_t kind = kApproachKinds.find(At(line_at(mk[kMarkLanding]), calc::ApproachKind));
    m.Appr_Kind = kind == std::string_view::npos ? 0 : static_cast<int>(kind) + 1;
    Lbl_DEP.Caption(Airport(Lbl_DEPAPT.Caption(), AirportRecord::Icao) + ":");
    Lbl_DES.Caption(Airport(Lbl_DESAPT.Caption(), AirportRecord::Icao) + ":");
    Lbl_ALT.Caption(m.Alt_Choice != 0 ? Airport(Lbl_ALTAPT.Caption(), AirportRecord::Icao) + ":"
                                      : "");
    Init_Load();

    const Freq_Lines freq = Pick_Freq_Lines(Lst_AptFreq, Lbl_DEPAPT.Caption(), Lbl_DESAPT.Caption(),
                                            Lbl_ALTAPT.Caption(), m.Alt_Choice != 0);
    m.Freq_DEP = freq.dep;
    m.Freq_DES = freq.des;
    m.Freq_ALT = freq.alt;
    Custom_Init();

    std::string airline = S(calc::get(header, kHdrAirline));
    airline.erase(std::remove(airline.begin(), airline.end(), ' '), airline.end());
    Txt_PLN_Desc(1).Text(airline + shared::Format(calc::get_val(header, kHdrFlight), "0"));
    Txt_PLN_Title.Text(Txt_PLN_Desc(1).Text() + " - " +
                       Airport(Lbl_DEPAPT.Caption(), AirportRecord::Icao) + " to " +
                       Airport(Lbl_DESAPT.Caption(), AirportRecord::Icao));
    Txt_PLN_Desc(2).Text(S(shared::Trim(Airport(Lbl_DEPAPT.Caption(), AirportRecord::Name))) +
                         " to " +
                         S(shared::Trim(Airport(Lbl_DESAPT.Caption(), AirportRecord::Name))));
    Txt_PLN_Desc(3).Text(S(calc::get(header, kHdrDepTime)));
    // The blank before the position number stands even without one.
    Txt_PLN_Desc(5).Text("at " + (Cbo_Pos.ListIndex() == 0
                                      ? "Runway " + Txt_SRWY.Text()
                                      : Cbo_Pos.List(Cbo_Pos.ListIndex()) + " " + Txt_Pos.Text()));
    Txt_PLN_Desc(6).Text("");
    Make_PLN_Desc();
    Txt_Sel_Flightplan.Text("");
    Cmd_FS2K_Pref.Enabled(true);
    TabStrip1.TabIndex(1);
}

void frm_XVK_FS::CmdLoad_Click() {
    Lbl_Stat.Caption("");
    CMDialog1.CancelError(true);
    CMDialog1.DialogTitle("Open Segment File ..");
    CMDialog1.InitDir(prg_.installation().suite_path("Flplan\\Segment"));
    CMDialog1.Filter("Segment-Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT");
    CMDialog1.FileName("");
    CMDialog1.FilterIndex(1);
    if (!CMDialog1.ShowOpen()) return;
    std::string path = CMDialog1.FileName();
    if (path.empty()) return;
    Load_FLP(path);
    // Whatever the load did.
    for (ui::TextBox* t : {&Txt_Svia, &Txt_Dvia, &Txt_Avia, &Txt_SCross, &Txt_DCross, &Txt_ACross})
        t->Text("");
    Caption(s().main_title + " - " + CMDialog1.FileTitle());
    TabStrip1.TabIndex(1);
    Lbl_Stat.Caption("Select initial position, title and description for FS 2002 Files..");
    if (Txt_Svia.Enabled()) Txt_Svia.SetFocus();
}

} // namespace simexport

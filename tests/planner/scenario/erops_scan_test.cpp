// The scan of a STOPS/EROPS scenario: the leg candidates, and the ETP, EEP and EEX found on
// small routes whose answers are known in closed form, and on the demo's TVA 0052.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "planner/engine/command/calc_command.h"
#include "planner/scenario/erops/erops_scan.h"
#include "planner/scenario/frm_stops.h"
#include "planner/scenario/scenario_file.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/scenario/erops_scan_text.h"
#include "tests/planner/scenario/positions.h"
#include "tests/planner/scenario/scenario_fixture.h"

namespace {

namespace fs = std::filesystem;

using scenario_test::Pos;

double Lat(const std::string& point) {
    return shared::Cols_Val(point, 1, 8) / 100000;
}
double Lon(const std::string& point) {
    return shared::Cols_Val(point, 9, 17) / 100000;
}

struct Found {
    int j, k;
    double L, esad_next, esad_prev, D;
    std::string point, mode, status, kind;
};

struct Recorder : planner::Erops_Point_Output {
    std::vector<Found> points;
    void EROPS_Point(int j, int k, double L, double esad_next, double esad_prev, double dist,
                     const std::string& point, const std::string& mode, std::string& status,
                     const std::string& kind) override {
        points.push_back({j, k, L, esad_next, esad_prev, dist, point, mode, status, kind});
    }
    std::string kinds() const {
        std::string s;
        for (const auto& p : points) s += p.kind;
        return s;
    }
};

// A calculation row: ident, leg distance, gross weight (blank when < 0), position, kind letter.
std::string Row(const std::string& ident, double dist, double weight, double lat, double lon,
                char kind = ' ') {
    std::string r(220, ' ');
    shared::Put_Cols(r, 8, 12, ident);
    shared::Put_Cols(r, 29, 33, shared::Format(dist, "00000"));
    if (weight >= 0) shared::Put_Cols(r, 44, 49, shared::Format(weight, "000000"));
    shared::Put_Cols(r, 100, 121, Pos(lat, lon));
    r[144] = kind;
    return r;
}

// A scenario line: ICAO, the flags at 13-17, the position block.
std::string Scan_Line(const std::string& icao, const std::string& flags, double lat, double lon) {
    std::string l(128, ' ');
    shared::Put_Cols(l, 1, 4, icao);
    shared::Put_Cols(l, 13, 17, flags);
    shared::Put_Cols(l, 50, 71, Pos(lat, lon));
    return l;
}

class EropsScan : public engine2_test::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        s().fix_wind = 1; // still air unless a test lays out a grid
        s().perf_fac = 1;
        s().fuel_fac = 1;
        s().stops_lim = 350;
        s().erops_lim = 700;
        dbg().Lbl_ACFTID.Caption("A320-DEM-TVA");
        std::ofstream(root_ / "Aircraft" / "A320-DEM-TVA" / "T.CRS", std::ios::binary)
            << "TEST                           1 CRU\r\n"
            << "000999  999999  000000  000300  002000\r\n";
        s().stops_rec = "STOPS/EROPS          A320-DEM-TVA Y    0350 T.CRS   150 OEI          "
                        "0700 T.CRS   150 OEI <";
    }
    void Legs(const std::vector<std::string>& rows) {
        dbg().Lst_EWPT.Clear();
        for (const auto& r : rows) dbg().Lst_EWPT.AddItem(r);
    }
    void Scenario(const std::vector<std::string>& lines) {
        dbg().Lst_ETOP.Clear();
        for (const auto& l : lines) dbg().Lst_ETOP.AddItem(l);
    }
    void Uniform_Westerly(int speed) {
        s().fix_wind = 0;
        m().Opt_RTG.Value(true);
        ASSERT_EQ(shared::uwx::write_grid(
                      platform::fs::Place::in_own_folder(root_ / "Weather" / "UWX" / "MANUAL.UWB"),
                      5, shared::uwx::uniform_field(270, speed)),
                  shared::uwx::UwxStatus::ok);
    }
    Recorder Scan() {
        Recorder r;
        planner::EROPS_Scan(cx(), r);
        return r;
    }
    // Along-track NM of a point from 30 W on the equator.
    static double From_30W(const std::string& point) {
        return (Lon(point) + 30) * shared::kNmPerDegree;
    }
};

TEST_F(EropsScan, StillAirEtpLiesHalfWayOnAMeridian) {
    Legs({Row("DEP", 0, 60000, 40, -30), Row("DES", 1201, 58000, 60, -30)});
    Scenario({Scan_Line("AAAA", "   S ", 40, -30), Scan_Line("BBBB", "S    ", 60, -30)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    const Found& p = r.points[0];
    EXPECT_LE(std::abs(Lat(p.point) - 50) * shared::kNmPerDegree, 1.0) << p.point;
    EXPECT_NEAR(Lon(p.point), -30, 1e-5);
    EXPECT_NEAR(p.esad_next, p.esad_prev, 2.0);
    EXPECT_EQ(p.j, 1);
    EXPECT_EQ(p.k, 1);
    EXPECT_EQ(p.L, 1201);
    // Both beyond the STOPS range, STOPS IN only at the alternate ahead: out of STOPS range.
    EXPECT_EQ(p.status, "O");
    EXPECT_EQ(p.mode, "S");
}

TEST_F(EropsScan, AUniformWindMovesTheEtpWhereTheEsadsMeet) {
    Uniform_Westerly(50);
    const double T = shared::GC_Calc(Pos(0, -30) + Pos(0, -10));
    Legs({Row("DEP", 0, 60000, 0, -30), Row("DES", T, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "   S ", 0, -30), Scan_Line("BBBB", "S    ", 0, -10)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    // The diversion ahead has a tailwind growing from 0 at the end of the leg to 50 kt at its
    // start, the one behind a headwind shrinking from 50 kt to 0: with x the distance flown,
    // (T - x) V / (V + 50 (T - x) / T) = x V / (V - 50 x / T), that is
    // 100 x^2 - (100 T + 2 V T) x + V T^2 = 0.
    const double V = 300, b = 100 * T + 2 * V * T;
    const double x = (b - std::sqrt(b * b - 400 * V * T * T)) / 200;
    EXPECT_LT(x, T / 2 - 40);
    EXPECT_NEAR(From_30W(r.points[0].point), x, 2.0);
    EXPECT_NEAR(r.points[0].esad_next, r.points[0].esad_prev, 2.0);
}

TEST_F(EropsScan, ASmallStopsRangeGivesOneEntryAndOneExit) {
    s().stops_lim = 200;
    Legs({Row("DEP", 0, 60000, 0, -30), Row("DES", 1201, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "   SE", 0, -30), Scan_Line("BBBB", "SE   ", 0, -10)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "EEP:ETP:EEX:");
    const Found &eep = r.points[0], &etp = r.points[1], &eex = r.points[2];
    EXPECT_EQ(eep.mode, "E");
    EXPECT_EQ(eep.status, "E");
    EXPECT_GT(eep.esad_prev, 200);
    EXPECT_LT(eep.esad_prev, 201.5);
    EXPECT_EQ(etp.mode, "E");
    EXPECT_EQ(etp.status, "E"); // both out of STOPS range, EROPS IN ahead
    EXPECT_EQ(eex.mode, "S");
    EXPECT_EQ(eex.status, "S");
    EXPECT_LE(eex.esad_next, 200);
    EXPECT_GT(eex.esad_next, 198.5);
    EXPECT_LT(From_30W(eep.point), From_30W(etp.point));
    EXPECT_LT(From_30W(etp.point), From_30W(eex.point));
}

TEST_F(EropsScan, LegCandidatesSkipRowsWithoutWeightOrOfKindF) {
    const auto calc = [&](const std::vector<std::string>& rows) {
        dbg().Lst_Calc.Clear();
        for (const auto& r : rows) dbg().Lst_Calc.AddItem(r);
        dbg().Lst_Calc.AddItem("* TOC ");
        dbg().Lst_Calc.AddItem("* TOD ");
        planner::EROPS_WPT(prg());
    };
    // Fewer than three rows: no candidates.
    dbg().Lst_Calc.Clear();
    dbg().Lst_Calc.AddItem(Row("A", 0, 60000, 40, -30));
    dbg().Lst_Calc.AddItem(Row("B", 10, 60000, 41, -30));
    planner::EROPS_WPT(prg());
    EXPECT_EQ(dbg().Lst_EWPT.ListCount(), 0);
    // One candidate: no leg, nothing found.
    calc({Row("A", 0, 60000, 40, -30), Row("B", 300, -1, 45, -30)});
    EXPECT_EQ(dbg().Lst_EWPT.ListCount(), 1);
    Scenario({Scan_Line("AAAA", "   S ", 40, -30), Scan_Line("BBBB", "S    ", 60, -30)});
    EXPECT_TRUE(Scan().points.empty());
    // Blank weight and "F" rows drop out; the candidates around them make one leg whose L is
    // the end candidate's own distance.
    std::string no_position = Row("NOPOS", 1, 59000, 0, 0);
    shared::Put_Cols(no_position, 100, 121, std::string(22, ' '));
    calc({Row("A", 0, 60000, 40, -30), Row("B", 300, -1, 45, -30),
          Row("C", 300, 59000, 50, -30, 'F'), no_position, Row("D", 601, 58000, 60, -30)});
    ASSERT_EQ(dbg().Lst_EWPT.ListCount(), 2);
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    EXPECT_EQ(r.points[0].j, 1);
    EXPECT_EQ(r.points[0].L, 601);
    EXPECT_LE(std::abs(Lat(r.points[0].point) - 50) * shared::kNmPerDegree, 1.0);
}

TEST_F(EropsScan, ALegWithoutDistanceHasNoWind) {
    Uniform_Westerly(80);
    Legs({Row("DEP", 0, 60000, 0, -30), Row("DES", 0, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "   S ", 0, -30), Scan_Line("BBBB", "S    ", 0, -10)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    // As in still air: half way.
    EXPECT_NEAR(From_30W(r.points[0].point), 600.7, 1.5);
}

TEST_F(EropsScan, LegsShorterThanTwoMilesTakeOneStepEach) {
    // Tenths of a mile around the half-way point of 30 W - 10 W.
    std::vector<std::string> rows = {Row("DEP", 0, 60000, 0, -30), Row("W", 599, 59000, 0, -20.02)};
    for (int i = 1; i <= 8; ++i) rows.push_back(Row("T", 0, 59000, 0, -20.02 + i * 0.005));
    rows.push_back(Row("DES", 599, 58000, 0, -10));
    Legs(rows);
    Scenario({Scan_Line("AAAA", "   S ", 0, -30), Scan_Line("BBBB", "S    ", 0, -10)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    const Found& p = r.points[0];
    // Found on one of the short legs, a mile at most beyond its end.
    EXPECT_GE(p.j, 2);
    EXPECT_LE(p.j, 9);
    EXPECT_LE(p.D, 1.5);
    EXPECT_NEAR(From_30W(p.point), 600.7, 1.5);
}

TEST_F(EropsScan, BlankFlagsStillGiveAnEtpAndDIsMeasuredBeforeTheStep) {
    Legs({Row("DEP", 0, 60000, 0, -30), Row("MID", 500, 59000, 0, -21.7),
          Row("DES", 701, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "     ", 0, -30), Scan_Line("BBBB", "     ", 0, -10)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    const Found& p = r.points[0];
    EXPECT_EQ(p.j, 2);
    const double to_end = shared::GC_Calc(
        p.point + "     " + std::string(shared::Cols(dbg().Lst_EWPT.List(2), 100, 121)));
    EXPECT_GE(p.D - to_end, -0.01);
    EXPECT_LE(p.D - to_end, 1.01);
    // A point on the alternate itself is no distance from it.
    const std::string at_alternate = planner::Point_Text(shared::Deg2Rad(0), shared::Deg2Rad(-10));
    EXPECT_EQ(at_alternate, Pos(0, -10).substr(0, 17));
    EXPECT_EQ(shared::GC_Calc(at_alternate + "     " + Pos(0, -10)), 0);
}

TEST_F(EropsScan, TheLastPairStopsTheScanThoughLegsRemain) {
    Legs({Row("DEP", 0, 60000, 0, -30), Row("A", 120, 59000, 0, -28), Row("B", 180, 59000, 0, -25),
          Row("C", 300, 59000, 0, -20), Row("DES", 600, 58000, 0, -10)});
    // The destination 5 degrees on: once the flight is farther from the departure than the
    // destination is, the scan ends; without the stop the next point would be found at once.
    Scenario({Scan_Line("AAAA", "   S ", 0, -30), Scan_Line("BBBB", "S    ", 0, -25)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    EXPECT_NEAR(From_30W(r.points[0].point), 150.2, 1.5);
}

TEST_F(EropsScan, APairAdvanceInsideALegKeepsThatLegsWinds) {
    Uniform_Westerly(50);
    Legs({Row("DEP", 0, 60000, 0, -30), Row("DES", 1201, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "   S ", 0, -30), Scan_Line("MIDL", "S  S ", 0, -20),
              Scan_Line("BBBB", "S    ", 0, -10)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:ETP:");
    EXPECT_EQ(r.points[1].k, 2);
    // The second pair, MIDL - BBBB, is measured with the winds of the first pair: towards the
    // alternate ahead those of MIDL (+50 kt from the start, -50 kt from the end), towards the
    // one behind those of AAAA (0 and -50 kt), each taken by the share of the leg flown, f:
    //   ahead: (T - x) V / (V + 50 - 100 f)      behind: (x - T/2) V / (V - 50 f)
    const double T = 1201.48, L = 1201, V = 300;
    double lo = T / 2, hi = T;
    for (int i = 0; i < 60; ++i) {
        const double x = (lo + hi) / 2, f = 1 - (T - x) / L;
        const double ahead = (T - x) * V / (V + 50 - 100 * f);
        const double behind = (x - T / 2) * V / (V - 50 * f);
        (ahead < behind ? hi : lo) = x;
    }
    EXPECT_NEAR(From_30W(r.points[1].point), lo, 3.0);
}

TEST_F(EropsScan, WithoutSpeedOrWindNoPointIsFound) {
    // A missing table: V = 0, still air: every ESAD 0, no point and no pair advance.
    std::string rec = s().stops_rec;
    shared::Put_Cols(rec, 45, 51, "NONE.CR");
    s().stops_rec = rec;
    Legs({Row("DEP", 0, 60000, 0, -30), Row("DES", 1201, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "   S ", 0, -30), Scan_Line("BBBB", "S    ", 0, -10)});
    EXPECT_TRUE(Scan().points.empty());
    // The missing table said so once for the one leg.
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(EropsScan, PointsAcross180AreWrittenWithinTheCircle) {
    Legs({Row("DEP", 0, 60000, 50, 170), Row("DES", 770, 58000, 50, -170)});
    Scenario({Scan_Line("AAAA", "   S ", 50, 170), Scan_Line("BBBB", "S    ", 50, -170)});
    const Recorder r = Scan();
    ASSERT_EQ(r.kinds(), "ETP:");
    const double lon = Lon(r.points[0].point);
    EXPECT_GE(lon, -180);
    EXPECT_LE(lon, 180);
    // Half way lies at the date line.
    EXPECT_GT(std::abs(lon), 179.5);
}

// The scan walks each leg from the sines and cosines it keeps; the walk that works the great
// circle out anew at every step and reads every point back from its text finds the same points,
// the same texts at the same distances, on courses to every quarter, across the equator and the
// date line, over short and long legs, with and without wind.
TEST_F(EropsScan, TheScanFindsWhatTheStepByStepWalkFinds) {
    const struct {
        const char* name;
        double lat0, lon0, lat1, lon1, lat2, lon2;
        int wind;
    } cases[] = {
        {"north on a meridian", 40, -30, 50, -30, 60, -30, 0},
        {"south on a meridian", 60, -30, 50, -30, 40, -30, 0},
        {"east, far north", 60, -40, 63, -20, 62, 0, 0},
        {"west, with wind", 55, 0, 53, -25, 50, -50, 60},
        {"south-east across the equator", 10, -20, -5, -5, -20, 10, 0},
        {"north-west, south of it", -30, 20, -20, 5, -10, -10, 40},
        {"across the date line", 50, 170, 51, 179.5, 50, -170, 0},
        {"along the equator", 0, -30, 0, -20.02, 0, -10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wind > 0)
            Uniform_Westerly(c.wind);
        else
            s().fix_wind = 1;
        s().stops_lim = 200;
        const double leg1 = shared::GC_Calc(Pos(c.lat0, c.lon0) + Pos(c.lat1, c.lon1));
        const double leg2 = shared::GC_Calc(Pos(c.lat1, c.lon1) + Pos(c.lat2, c.lon2));
        Legs({Row("DEP", 0, 60000, c.lat0, c.lon0), Row("MID", leg1, 59000, c.lat1, c.lon1),
              Row("DES", leg2, 58000, c.lat2, c.lon2)});
        const double mid_lat = (c.lat0 + c.lat1) / 2, mid_lon = (c.lon0 + c.lon1) / 2;
        Scenario({Scan_Line("AAAA", "   SE", c.lat0, c.lon0),
                  Scan_Line("MIDL", "SE SE", mid_lat, mid_lon),
                  Scan_Line("BBBB", "SE   ", c.lat2, c.lon2)});
        const Recorder r = Scan();
        Recorder ref;
        erops_reference::EROPS_Scan_Text(cx(), ref);
        ASSERT_FALSE(ref.points.empty());
        ASSERT_EQ(r.kinds(), ref.kinds());
        for (std::size_t i = 0; i < r.points.size(); ++i) {
            const Found &p = r.points[i], &q = ref.points[i];
            EXPECT_EQ(p.j, q.j) << i;
            EXPECT_EQ(p.k, q.k) << i;
            EXPECT_EQ(p.point, q.point) << i;
            EXPECT_NEAR(p.D, q.D, 1e-6) << i;
            EXPECT_NEAR(p.esad_next, q.esad_next, 1e-6) << i;
            EXPECT_NEAR(p.esad_prev, q.esad_prev, 1e-6) << i;
            EXPECT_EQ(p.mode, q.mode) << i;
            EXPECT_EQ(p.status, q.status) << i;
        }
    }
}

TEST_F(EropsScan, ScenariosOfFewerThanTwoLinesAreNotScanned) {
    Legs({Row("DEP", 0, 60000, 0, -30), Row("DES", 1201, 58000, 0, -10)});
    Scenario({Scan_Line("AAAA", "   S ", 0, -30)});
    EXPECT_TRUE(Scan().points.empty());
    Scenario({});
    EXPECT_TRUE(Scan().points.empty());
    EXPECT_TRUE(Boxes().empty());
}

// TVA 0052 Boston - Dublin calculated with its demo scenario: the points found, in order along
// the route, with the ESADs an ETP weighs within a mile's worth of each other.
class DemoScan : public scenario_test::Tva0052Test {};

TEST_F(DemoScan, Tva0052MeetsItsScenariosPoints) {
    With_Scenario("KBOSEIDW.000");
    Calculate();
    ASSERT_GT(dbg().Lst_EWPT.ListCount(), 10);
    ASSERT_GT(s().stops_lim, 0);
    Recorder r;
    planner::EROPS_Scan(cx(), r);
    ASSERT_FALSE(r.points.empty());
    EXPECT_NE(r.kinds().find("ETP:"), std::string::npos);
    EXPECT_NE(r.kinds().find("EEP:"), std::string::npos);
    EXPECT_NE(r.kinds().find("EEX:"), std::string::npos);
    int j = 0, k = 1;
    double D = 1e9;
    int etps_met = 0;
    for (const auto& p : r.points) {
        // Along the route: legs and pairs never go back, and within a leg D only shrinks.
        EXPECT_GE(p.j, j);
        EXPECT_GE(p.k, k);
        const int k_before = k;
        if (p.j == j) {
            EXPECT_LE(p.D, D + 1e-9);
        }
        j = p.j;
        k = p.k;
        D = p.D;
        // An ETP met where the flight already lies nearer the new pair's alternate ahead (at
        // the step that advanced the pair) is not one of equal distances: the calculation's
        // ETP check refuses those. Every other ETP weighs two equal ESADs.
        if (p.kind == "ETP:") {
            EXPECT_LT(p.esad_next, p.esad_prev);
            if (p.k == k_before) {
                EXPECT_NEAR(p.esad_next, p.esad_prev, 2.0);
                ++etps_met;
            }
        }
        if (p.kind == "EEP:") {
            EXPECT_GT(p.esad_prev, s().stops_lim);
            EXPECT_GT(p.esad_next, s().stops_lim);
        }
        if (p.kind == "EEX:") {
            EXPECT_LE(p.esad_next, s().stops_lim);
        }
        EXPECT_GE(Lat(p.point), 40);
        EXPECT_LE(Lat(p.point), 56);
        EXPECT_GE(Lon(p.point), -72);
        EXPECT_LE(Lon(p.point), -6);
    }
    EXPECT_GE(etps_met, 2);
}

} // namespace

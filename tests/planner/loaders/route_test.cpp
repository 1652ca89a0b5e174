// Route file loading and the route index.
#include "tests/planner/loaders/install_fixture.h"

#include <algorithm>

#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace loaders_test {

namespace {

// Also the base of the copies made by Write_Edited, so expected values such as dep_end 2 and cycle
// 200303 come from its contents. Editing the demo file moves them.
constexpr const char* kRoute = "Flplan/Flightplans/EIDWKBOS.001";

} // namespace

class RouteTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        // The main page puts its start values in place before a route is loaded; a later test
        // overwrites row 0 of Lst_AltApt without adding it, so that row has to exist by then.
        planner::MAINPAGE(ld());
    }
    // Puts the files into the route list and loads item `i`.
    std::int16_t Load(std::vector<std::string> names, std::int16_t i = 0) {
        // Several tests load more than once. Without the clearing, index `i` would count from the
        // files of the earlier load and pick the wrong one.
        m().Lst_COMP.Clear();
        for (auto& n : names) m().Lst_COMP.AddItem(n);
        // 0 means the route was accepted, -1 that its index values were refused, and kRouteUnread
        // that no usable route could be read from the file.
        return planner::RTE_Load(ld(), i);
    }
    // The route records of a route file (its FPL section).
    std::vector<std::string> Records(const std::string& rel) {
        const auto lines = Read(rel);
        const int n = static_cast<int>(shared::Val(lines[3]));
        return {lines.begin() + 4, lines.begin() + 4 + n};
    }
    // A copy of the demo route whose records are changed by `edit`.
    void Write_Edited(const std::string& name,
                      const std::function<void(std::vector<std::string>&)>& edit) {
        auto lines = Read(kRoute);
        const int n = static_cast<int>(shared::Val(lines[3]));
        std::vector<std::string> recs(lines.begin() + 4, lines.begin() + 4 + n);
        // The edit gets a copy of the records and may add or drop some, because the count is
        // written anew from the size it leaves.
        edit(recs);
        lines.erase(lines.begin() + 3, lines.begin() + 4 + n);
        lines.insert(lines.begin() + 3, std::to_string(recs.size()));
        lines.insert(lines.begin() + 4, recs.begin(), recs.end());
        Write("Flplan/Flightplans/" + name, lines);
    }
};

TEST_F(RouteTest, DemoRouteFillsTheTablesAndTheIndex) {
    const auto recs = Records(kRoute);
    const auto lines = Read(kRoute);
    const std::int16_t index = 0;
    EXPECT_EQ(Load({"EIDWKBOS.001"}, index), 0);
    const int n = static_cast<int>(recs.size());
    // Rows 0 to n-1 stand for the records and two more rows follow. The blank rows are sampled
    // once in each list, at n and at n + 1. An assertion, since the rows are read by index below.
    ASSERT_EQ(dbg().Lst_Calc.ListCount(), n + 2);
    ASSERT_EQ(dbg().Lst_MAIN.ListCount(), n + 2);
    EXPECT_EQ(dbg().Lst_Calc.List(n), std::string(204, ' '));
    EXPECT_EQ(dbg().Lst_MAIN.List(n + 1), std::string(204, ' '));
    // Record columns 1-49, 50 inserted columns with the leg distance copied to 63-67, the rest.
    std::string inserted(50, ' ');
    // The inserted text starts at column 50, so offset 13 is column 63. The copied distance comes
    // from record columns 29-33.
    inserted.replace(13, 5, recs[1].substr(28, 5));
    // Record column 50 ends up in row column 100, which is why row columns past 49 differ from
    // those of the file while the earlier ones agree.
    EXPECT_EQ(dbg().Lst_Calc.List(1), recs[1].substr(0, 49) + inserted + recs[1].substr(49));
    double sum = 0;
    int with_position = 0;
    for (const auto& r : recs) {
        sum += shared::Val(r.substr(28, 5));
        // A record with blanks in columns 50-54 has no position and adds nothing to the LstMAP
        // count expected below.
        with_position += r.substr(49, 5) != "     ";
    }
    // The whole route counts here because the missed approach point is the last record; with an
    // earlier one the distance stops there.
    EXPECT_NEAR(s().gnd_dist, sum, 1e-6);
    // SID legs 0-2, the destination as the last point: it is the final fix and the missed
    // approach point, and no arrival part is marked "4".
    EXPECT_EQ(s().dep_end, 2);
    EXPECT_EQ(s().iaf_idx, n - 1);
    EXPECT_EQ(s().missed_idx, n - 1);
    EXPECT_EQ(s().arr_start, n - 1);
    EXPECT_EQ(s().rte_cycle, "200303");
    EXPECT_EQ(m().Txt_via.Text().substr(0, 10), "BEL1A-BEL ");
    EXPECT_EQ(m().Lbl_DEPAPT.Caption(), lines[1]);
    EXPECT_EQ(m().Lbl_DESAPT.Caption(), lines[2]);
    EXPECT_EQ(ld().LstMAP.ListCount(), with_position + 2);
    ASSERT_EQ(m().Cbo_FLProf.ListCount(), n);
    EXPECT_EQ(m().Cbo_FLProf.List(1), recs[1].substr(0, 13) + "     ");
    EXPECT_EQ(dbg().Lst_OTS_FL.ListCount(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RouteTest, EveryDemoRouteIsAccepted) {
    // The folder is read in no fixed order, so no expectation here may depend on which route was
    // loaded before.
    for (const auto& e : fs::directory_iterator(root_ / "Flplan/Flightplans")) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(Load({name}), 0) << name;
        // The shortest demo route, Dublin - Belfast, is some 80 NM.
        EXPECT_GT(s().gnd_dist, 50) << name;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RouteTest, DemoRouteAirportsAreTheDatabasesRecords) {
    const auto apt = Read("NAVDB/apt.dat");
    for (const auto& e : fs::directory_iterator(root_ / "Flplan/Flightplans")) {
        const auto lines = Read("Flplan/Flightplans/" + e.path().filename().string());
        ASSERT_GE(lines.size(), 3u);
        for (int i : {1, 2})
            EXPECT_NE(std::find(apt.begin(), apt.end(), lines[static_cast<std::size_t>(i)]),
                      apt.end())
                << e.path().filename();
    }
}

TEST_F(RouteTest, EncodedRouteGivesTheSameRows) {
    Load({"EIDWKBOS.001"});
    // Taken before the second load, which fills the same list again.
    const auto rows = Rows(dbg().Lst_Calc);
    // The last argument asks for the encoded form; the content is that of the plain file just
    // loaded.
    Write("Flplan/Flightplans/EIDWKBOS.009", Read(kRoute), true);
    EXPECT_EQ(Load({"EIDWKBOS.009"}), 0);
    EXPECT_EQ(Rows(dbg().Lst_Calc), rows);
}

TEST_F(RouteTest, RefusedRoutesNameTheirReason) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
        const char* reason;
    };
    const auto put_all = [](int first, int last, const std::string& text) {
        // Captures by value because the returned function runs long after `text`, a reference to a
        // temporary string, has gone.
        return [=](std::vector<std::string>& recs) {
            for (auto& r : recs) shared::Put_Cols(r, first, last, text);
        };
    };
    // Each case breaks one thing: no leg has a distance, no record belongs to an approach or
    // arrival part, or the destination no longer ends the approach.
    const Case cases[] = {
        {"EIDWKBOS.101", put_all(29, 33, "000.0"), " Could not calculate Block-Distance.."},
        {"EIDWKBOS.102", put_all(96, 96, "3"), " Missing Initial/Final - Fix and Missed APP Point"},
        {"EIDWKBOS.103",
         [](std::vector<std::string>& recs) {
             // Columns 95 and 94 hold the point kind and the airport point mark of the
             // destination. With both overwritten, the last record cannot stand in as the missed
             // approach point.
             shared::Put_Cols(recs.back(), 95, 95, "W");
             shared::Put_Cols(recs.back(), 94, 94, "W");
         },
         " Missing Missed APP Point"},
    };
    for (const Case& c : cases) {
        Write_Edited(c.name, c.edit);
        // The comparison below is with the complete list of boxes, so the message of the case
        // before has to go first.
        host().clear_events();
        std::int16_t counter = 0;
        EXPECT_EQ(Load({c.name}, counter), -1) << c.name;
        EXPECT_EQ(counter, 0); // the caller's own index is never touched
        EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX INDEX ERROR!|Critical|OK|Mismatch in "
                                                    "Data-List found :   \\r\\r" +
                                                    std::string(c.reason) + "     -> OK (default)"})
            << c.name;
    }
}

TEST_F(RouteTest, FailedLoadsLeaveThePreviousRouteWhole) {
    // Puts a good route in place whose rows, profile and departure label must survive each failing
    // load. The failing files fly the opposite way, so a departure label written too early would
    // show up.
    Load({"EIDWKBOS.001"});
    const auto calc = Rows(dbg().Lst_Calc);
    const auto prof = Rows(m().Cbo_FLProf);
    const std::string dep = m().Lbl_DEPAPT.Caption();
    auto lines = Read("Flplan/Flightplans/KBOSEIDW.001");
    // Ten lines are the four head lines and six records.
    lines.resize(10); // fewer records than the count says
    Write("Flplan/Flightplans/KBOSEIDW.201", lines);
    Write("Flplan/Flightplans/KBOSEIDW.202",
          {lines[0], lines[1], lines[2], "0", "0", "0", "0"}); // no points
    struct Case {
        const char* name;
        const char* box;
    };
    for (const Case& c :
         {Case{"KBOSEIDW.201", "BOX FILE OPEN ERROR!|Critical|OK|Can not open Flightplan "
                               "KBOSEIDW.201 !    -> OK (default)"},
          Case{"KBOSEIDW.202", "BOX FILE OPEN ERROR!|Critical|OK|No Route Points in Flightplan "
                               "KBOSEIDW.202 !    -> OK (default)"},
          Case{"KBOSEIDW.404", "BOX FILE OPEN ERROR!|Critical|OK|Can not open Flightplan "
                               "KBOSEIDW.404 !    -> OK (default)"}}) {
        host().clear_events();
        // Not the -1 of a refused index: these files fail while being read, before the tables are
        // changed. The .404 file is never written, so it covers the missing file.
        EXPECT_EQ(Load({c.name}), planner::kRouteUnread);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(Rows(dbg().Lst_Calc), calc) << c.name;
        EXPECT_EQ(Rows(m().Cbo_FLProf), prof) << c.name;
        EXPECT_EQ(m().Lbl_DEPAPT.Caption(), dep) << c.name;
    }
}

TEST_F(RouteTest, AnotherDestinationDropsTheAlternates) {
    Load({"EIDWKBOS.001"});
    // Replaces row 0 in place, so that a kept list can be told from one set back to \"*None\".
    m().Lst_AltApt.List(0, "KBDL* row");
    dbg().Lst_ALT1.AddItem("route row");
    Load({"EIDWKBOS.002"});
    EXPECT_EQ(m().Lst_AltApt.List(0), "KBDL* row"); // same destination
    EXPECT_EQ(dbg().Lst_ALT1.ListCount(), 1);
    // The destination changes from KBOS to EIDW, and alternates chosen for KBOS no longer apply:
    // the five rows go back to \"*None\", the alternate's route rows are emptied and its option is
    // switched off.
    Load({"KBOSEIDW.001"});
    EXPECT_EQ(Rows(m().Lst_AltApt), std::vector<std::string>(5, "*None"));
    EXPECT_EQ(dbg().Lst_ALT1.ListCount(), 0);
    EXPECT_FALSE(m().Opt_ALT1.Enabled());
}

TEST_F(RouteTest, TrackRouteReadsItsLevelsAndHeaderForms) {
    auto lines = Read(kRoute);
    // The digits after \"!C\" are the cycle, and \"N!\" leads in the track file name. The route
    // text between them must come out without either and without its leading blanks.
    lines[0] = "OTS!C200212  DCT-5520N (APT-KBOS)N!NAT0001.TRK";
    // The track levels close the file, with their count first: 3, then three levels.
    lines.insert(lines.end(), {"3", "310", "350", "370"});
    Write("Flplan/Flightplans/EIDWKBOS.301", lines);
    EXPECT_EQ(Load({"EIDWKBOS.301"}), 0);
    EXPECT_EQ(Rows(dbg().Lst_OTS_FL), (std::vector<std::string>{"310", "350", "370"}));
    EXPECT_EQ(s().rte_cycle, "200212");
    EXPECT_EQ(m().Txt_via.Text(), "DCT-5520N (APT-KBOS)");
    lines[0] = "REM header without cycle";
    // Leaves the count 3 as the last line with no level behind it. The route is still accepted,
    // with an empty level list.
    lines.resize(lines.size() - 3); // a track route whose levels are short
    lines[0] += "N!NAT0002.TRK";
    Write("Flplan/Flightplans/EIDWKBOS.302", lines);
    EXPECT_EQ(Load({"EIDWKBOS.302"}), 0);
    EXPECT_EQ(Rows(dbg().Lst_OTS_FL), std::vector<std::string>{});
    // The value the cycle takes when the header gives none; it also shows that 200212 from the
    // load before is not carried over.
    EXPECT_EQ(s().rte_cycle, "199811");
    EXPECT_TRUE(Boxes().empty());
}

// The owner's name stands before the "!V" marker; one ending in "N" is no track file name.
TEST_F(RouteTest, OwnerEndingInNKeepsTheRouteText) {
    // In \"AN!V\" the owner's last letter and the marker together read \"N!\", the same two
    // characters that lead in a track file name. Cutting at the first \"N!\" would lose the route
    // text, so the track cases hold both forms in one header.
    const struct {
        const char* header;
        const char* via;
        bool track;
    } cases[] = {
        {"REM!C200303!AJOHN!V  DCT-5520N / (APT-KBOS)", "DCT-5520N / (APT-KBOS)", false},
        {"REM!C200303!AN!V  DCT-5520N / (APT-KBOS)", "DCT-5520N / (APT-KBOS)", false},
        {"OTS!C200303!AJOHN!V  DCT-5520N (APT-KBOS)N!NAT0001.TRK", "DCT-5520N (APT-KBOS)", true},
        {"OTS!C200303!ATRAVENOR DEMO!V  DCT-5520N (APT-KBOS)N!NAT0001.TRK", "DCT-5520N (APT-KBOS)",
         true},
    };
    int n = 310;
    for (const auto& c : cases) {
        auto lines = Read(kRoute);
        lines[0] = c.header;
        // Level lines are added just for the track headers; the other routes end without them.
        if (c.track) lines.insert(lines.end(), {"2", "340", "360"});
        const std::string name = "EIDWKBOS." + std::to_string(n++);
        Write("Flplan/Flightplans/" + name, lines);
        EXPECT_EQ(Load({name}), 0) << c.header;
        EXPECT_EQ(m().Txt_via.Text(), c.via) << c.header;
        EXPECT_EQ(s().rte_cycle, "200303") << c.header;
        const std::vector<std::string> levels =
            c.track ? std::vector<std::string>{"340", "360"} : std::vector<std::string>{};
        EXPECT_EQ(Rows(dbg().Lst_OTS_FL), levels) << c.header;
    }
    EXPECT_TRUE(Boxes().empty());
}

// Record columns of the approach marks: section 96, missed-approach mark 86, airport point 94,
// point kind 95, minimum altitude 124-126 (row columns 50 higher).
TEST_F(RouteTest, IndexValuesOfDepartureArrivalAndApproachParts) {
    struct Point {
        // Converted to an index by size minus from_end, so 3 means record n-3, the same form as
        // the expected values below.
        int from_end; // 1: the last record
        const char* section;
        const char* level;
        const char* mark; // "M" at 86, "G" at 94, "A" at 95, "" none
    };
    struct Case {
        const char* name;
        std::vector<Point> points;
        double dep_end, arr_start, iaf_idx, missed_idx;
    };
    // A double, because the expected indexes are doubles and braces allow no narrowing. That is
    // also why from_end needs its casts in the last case.
    const double n = static_cast<double>(Records(kRoute).size());
    // With arrival records, arr_start is the index before the first one: marks at n-3 and n-2 give
    // n-4. In the cases without them it equals iaf_idx.
    const Case cases[] = {
        // An arrival part before the destination.
        {"EIDWKBOS.401", {{3, "4", "   ", ""}, {2, "4", "   ", ""}}, 2, n - 4, n - 1, n - 1},
        // A minimum altitude in the "FL" form reads as 0: the fix is the next approach point.
        {"EIDWKBOS.402",
         {{4, "5", "FL3", ""}, {3, "5", "030", ""}, {2, "5", "020", ""}},
         2,
         n - 3,
         n - 3,
         n - 1},
        // All approach levels 0 up to the missed-approach point: the last of them.
        {"EIDWKBOS.403", {{3, "5", "000", ""}, {2, "5", "   ", ""}}, 2, n - 1, n - 1, n - 1},
        // A missed-approach mark before the destination ends the scan there.
        {"EIDWKBOS.404",
         {{4, "5", "040", ""}, {3, "5", "030", "M"}, {2, "5", "020", "G"}},
         2,
         n - 4,
         n - 4,
         n - 3},
        {"EIDWKBOS.405", {{3, "5", "040", "G"}}, 2, n - 3, n - 3, n - 3},
        // No departure part.
        {"EIDWKBOS.406",
         {{static_cast<int>(n), "3", "   ", ""},
          {static_cast<int>(n) - 1, "3", "   ", ""},
          {static_cast<int>(n) - 2, "3", "   ", ""}},
         0,
         n - 1,
         n - 1,
         n - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Edited(c.name, [&](std::vector<std::string>& recs) {
            for (const Point& p : c.points) {
                std::string& r = recs[recs.size() - static_cast<std::size_t>(p.from_end)];
                shared::Put_Cols(r, 96, 96, p.section);
                // Blanks are written too, so a level the demo record may carry cannot decide the
                // case.
                shared::Put_Cols(r, 124, 126, p.level);
                const std::string mark = p.mark;
                if (mark == "M") shared::Put_Cols(r, 86, 86, "M");
                if (mark == "G") shared::Put_Cols(r, 94, 94, "G");
            }
        });
        ASSERT_EQ(Load({c.name}), 0);
        EXPECT_EQ(s().dep_end, c.dep_end);
        EXPECT_EQ(s().arr_start, c.arr_start);
        EXPECT_EQ(s().iaf_idx, c.iaf_idx);
        EXPECT_EQ(s().missed_idx, c.missed_idx);
        // The ground distance ends at the missed-approach point.
        double sum = 0;
        // The missed approach point's own leg is included. Columns 29-33 lie before the inserted
        // block, so they are the same in rows and records.
        for (int i = 0; i <= static_cast<int>(c.missed_idx); ++i)
            sum += shared::Cols_Val(dbg().Lst_Calc.List(i), 29, 33);
        EXPECT_NEAR(s().gnd_dist, sum, 1e-6);
        // The profile list has items 0 to iaf_idx: for iaf_idx n-3 that makes n-2 items.
        EXPECT_EQ(m().Cbo_FLProf.ListCount(), static_cast<int>(c.iaf_idx) + 1);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RouteTest, AMissedApproachWithoutAltitudeIsSaidAtLoad) {
    // The approach ends at its missed-approach point (section 4); the missed approach and the
    // approach flown again follow (section 5) up to the airport.
    struct Case {
        const char* name;
        const char* go_around_level; // of the missed approach's first leg
        // Subtracted from n. With an altitude the first missed approach leg, record n-3, is taken;
        // without one the index falls through to the destination, n-1.
        double iaf_from_end;
        bool said;
    };
    const Case cases[] = {
        {"EIDWKBOS.501", "010", 3, false},
        {"EIDWKBOS.502", "   ", 1, true},
    };
    const double n = static_cast<double>(Records(kRoute).size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Edited(c.name, [&](std::vector<std::string>& recs) {
            const std::size_t k = recs.size();
            shared::Put_Cols(recs[k - 4], 96, 96, "4");
            // This mark stands on a section 4 record and does not end the scan: missed_idx is
            // still expected at the last record.
            shared::Put_Cols(recs[k - 4], 86, 86, "M");
            // The name is set because the warning quotes it.
            shared::Put_Cols(recs[k - 3], 1, 6, "G22L  ");
            for (std::size_t i = k - 3; i < k; ++i) shared::Put_Cols(recs[i], 96, 96, "5");
            shared::Put_Cols(recs[k - 3], 124, 126, c.go_around_level);
            // Blanked in both cases, so that the level of the first leg alone makes the difference
            // between them.
            shared::Put_Cols(recs[k - 2], 124, 126, "   ");
        });
        host().clear_events();
        ASSERT_EQ(Load({c.name}), 0); // said, not refused
        EXPECT_EQ(s().iaf_idx, n - c.iaf_from_end);
        EXPECT_EQ(s().missed_idx, n - 1);
        // A named empty list, since a conditional expression cannot take bare braces as one of its
        // branches.
        const std::vector<std::string> none;
        EXPECT_EQ(Boxes(),
                  c.said ? std::vector<std::string>{"BOX INDEX WARNING!|Exclamation|OK|Missed APP "
                                                    "Procedure G22L without Altitude :   \\r\\r "
                                                    "The Trip is planned through it to KBOS     -> "
                                                    "OK (default)"}
                         : none);
    }
}

TEST_F(RouteTest, TrackRouteCutShortBeforeItsLevelsIsNotLoaded) {
    Load({"EIDWKBOS.001"});
    const auto calc = Rows(dbg().Lst_Calc);
    auto lines = Read(kRoute);
    lines[0] += "N!NAT0001.TRK";
    // Index of the first line behind the route records, where the count of the next section
    // stands.
    const std::size_t fpl_end = 4 + Records(kRoute).size();
    // Makes sure the resize below really shortens the file; on a shorter one it would add empty
    // lines instead.
    ASSERT_GT(lines.size(), fpl_end + 2);
    lines.resize(fpl_end + 2); // the departure section's count and its first record
    Write("Flplan/Flightplans/KBOSEIDW.203", lines);
    host().clear_events();
    EXPECT_EQ(Load({"KBOSEIDW.203"}), planner::kRouteUnread);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX FILE OPEN ERROR!|Critical|OK|Can not open "
                                                "Flightplan KBOSEIDW.203 !    -> OK (default)"});
    EXPECT_EQ(Rows(dbg().Lst_Calc), calc);
    // The same cut in a route without a track needs none of those sections.
    lines[0].resize(lines[0].find("N!"));
    Write("Flplan/Flightplans/KBOSEIDW.204", lines);
    EXPECT_EQ(Load({"KBOSEIDW.204"}), 0);
}

} // namespace loaders_test

// Proc_MTT on the test network: preconditions, the passes, the search with its dead end, the
// goal off the airways, continuations, and the mends of the search.
#include "autorouter_fixture.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "routebuilder/tracks/mtt_expand.h"
#include "routebuilder/tracks/mtt_items.h"
#include "routebuilder/tracks/mtt_network.h"
#include "routebuilder/tracks/wind_distance.h"
#include "shared/numbers/val.h"

namespace routebuilder_test {
namespace {

using Autorouter = AutorouterTest;

TEST_F(Autorouter, PreconditionsShowTheirMessageAndNoDialog) {
    Ends("STA", "GOL");
    t().LstARD.Clear();
    Run();
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].text,
              "Incomplete Waypoint Pre-Setting: FROM[SID] - TO[STAR] ..   ");
    EXPECT_EQ(host().boxes()[0].title, "XVK ROUTER");
    EXPECT_FALSE(m().Loaded());

    Ends("STA", "GOL");
    w().LstMAP.Clear();
    host().clear_boxes();
    Run();
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].title, "RESET first!");
    EXPECT_FALSE(m().Loaded());
}

TEST_F(Autorouter, AGroundPassBacksOutOfADeadEndAndReachesTheGoal) {
    Ends("STA", "GOL");
    std::vector<std::string> steps;
    host().events_hook = [&] { steps.push_back(Idents(w().LstMAP).back()); };
    std::vector<std::string> shown;
    int shown_index = -1;
    std::string status;
    Run({}, [&] {
        shown = Idents(w().LstMAP);
        shown_index = w().LstMAP.ListIndex();
        status = w().Txt_Stat.Text();
        m().Cmd_OK.Value(true);
    });
    // DED leads nowhere: it is taken off, and SO1, expanded again with DED's cost, admits MID.
    EXPECT_EQ(steps, (std::vector<std::string>{"SO1", "DED", "SO1", "MID", "NA2", "GOL"}));
    EXPECT_EQ(Idents(t().Lst_MTT_WPT, 31),
              (std::vector<std::string>{"STA", "SO1", "MID", "NA2", "GOL"}));
    EXPECT_NEAR(s().gc_ref_dist, 154.44, 0.01);
    EXPECT_EQ(m().Chk_MTT.Value(), ui::vbUnchecked);
    EXPECT_EQ(status, "Proceeding Ground Distance Track");
    EXPECT_EQ(s().route_saved, 0);
    EXPECT_TRUE(host().boxes().empty());

    // At the result the path is shown without its start point; mtt_gd the sum of its legs.
    EXPECT_EQ(shown, (std::vector<std::string>{"SO1", "MID", "NA2", "GOL"}));
    EXPECT_EQ(shown_index, 3);
    double legs = 0;
    for (int i = 1; i < t().Lst_MTT_WPT.ListCount(); ++i) {
        routebuilder::Get_Dist(s(), std::string(shared::Cols(t().Lst_MTT_WPT.List(i - 1), 73, 94)) +
                                        std::string(shared::Cols(t().Lst_MTT_WPT.List(i), 73, 94)));
        legs += s().dist_nm;
    }
    EXPECT_NEAR(s().mtt_gd, legs, 1e-9);
    // Each item carries the key of the candidate taken from it; the last is fresh.
    EXPECT_EQ(shared::Cols(t().Lst_MTT_WPT.List(1), 1, 7), "00117.7");
    EXPECT_EQ(shared::Cols(t().Lst_MTT_WPT.List(4), 1, 7), "00000.0");
}

TEST_F(Autorouter, TheDepartureTimeOfTheDialog) {
    for (const auto& [text, seconds] :
         {std::pair{"09.30", 9 * 3600 + 1800}, std::pair{"0930", 10 * 3600},
          std::pair{"25.70", 10 * 3600}, std::pair{"xx.yy", 10 * 3600}}) {
        SCOPED_TRACE(text);
        Ends("STA", "GOL");
        s().track_flags = 0;
        Run([&, text = std::string(text)] {
            m().Txt_DepTime.Text(text);
            m().Chk_Zero.Value(ui::vbChecked);
            m().Cmd_OK.Value(true);
        });
        EXPECT_EQ(s().mtt_dep_time % 86400, seconds);
    }
}

TEST_F(Autorouter, AGoalOffTheAirwaysAsksForTheCutOff) {
    // Answers that give no distance abandon the run after the fresh start.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>("letters"), std::optional<std::string>("0"),
          std::optional<std::string>(""), std::optional<std::string>()}) {
        SCOPED_TRACE(answer.value_or("[Cancel]"));
        Ends("STA", "GOF");
        host().queue_input(answer);
        Run();
        EXPECT_EQ(w().Txt_Stat.Text(), "MTT aborted!");
        EXPECT_EQ(w().ProgBar.Value(), w().ProgBar.Max());
        EXPECT_EQ(Idents(t().Lst_MTTAct, 31), (std::vector<std::string>{"STA"}));
        EXPECT_EQ(shared::Cols(t().Lst_MTTAct.List(0), 1, 23), "00000.0 999999999900000");
        EXPECT_EQ(Idents(t().Lst_MTT_WPT, 31), (std::vector<std::string>{"STA"}));
        EXPECT_EQ(shared::Trim(shared::Cols(w().Txt_EndAt.Text(), 8, 12)), "GOF");
    }
    const auto& events = host().events();
    EXPECT_NE(std::find_if(events.begin(), events.end(),
                           [](const std::string& e) {
                               return e.rfind("INPUT INCOMPLETE MTT..|  Destination Entry-Waypoint "
                                              "GOF OFF Airway !\\r\\r MTT will be generated until "
                                              "selected Distance [NM] is reached ...   ",
                                              0) == 0;
                           }),
              events.end());

    // Inside 100 NM the question comes at every step until it is answered Yes.
    Ends("STA", "GOF");
    host().queue_input("100");
    host().queue_answer(ui::vbNo);
    host().queue_answer(ui::vbYes);
    host().clear_boxes();
    Run();
    ASSERT_EQ(host().boxes().size(), 2u);
    EXPECT_EQ(host().boxes()[0].title, "TRACK..");
    EXPECT_EQ(host().boxes()[0].text.rfind("  Remaining Distance actually ", 0), 0u);
    const std::string last = t().Lst_MTT_WPT.List(t().Lst_MTT_WPT.ListCount() - 1);
    routebuilder::Get_Dist(s(), std::string(shared::Cols(last, 73, 94)) +
                                    std::string(shared::Cols(Point("GOF"), 50, 71)));
    EXPECT_NEAR(s().mtt_rest, s().dist_nm, 1e-9);
    EXPECT_LT(s().mtt_rest, 100);
}

TEST_F(Autorouter, AContinuationKeepsItsHeadAndEndsWhenItIsExhausted) {
    Ends("STA", "GOL");
    w().LstMAP.AddItem(Point("SO1"));
    w().LstMAP.AddItem(Point("DED"));
    w().LstMAP.ListIndex(2);
    Run();
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].text, "  Could not find other valid Route or Segment !    ");
    EXPECT_EQ(host().boxes()[0].title, "TRACK..");
    EXPECT_EQ(s().mtt_abort, -1);
    // The head: distance to the goal at 9-13, distance flown at 14-18, time 0.
    const auto rows = Rows(t().Lst_MTT_WPT);
    ASSERT_EQ(rows.size(), 3u);
    // STA-GOL 154.4 NM; SO1 is 40.5 NM on and 116.6 from the goal, DED 58.3 further and 58.2
    // from the goal (flown 40.5 + 58.3 = 99 after rounding each sum).
    EXPECT_EQ(rows[0].substr(0, 23), "00000.0 001540000000000");
    EXPECT_EQ(rows[1].substr(0, 23), "00000.0 001170004100000");
    EXPECT_EQ(rows[2].substr(0, 23), "00000.0 000580009900000");
}

TEST_F(Autorouter, AContinuationOfAKeptTrackLooksForAnotherWayOn) {
    Ends("STA", "GOL");
    Run();
    ASSERT_EQ(t().Lst_MTT_WPT.ListCount(), 5);
    t().Lst_MTTAct.Clear();
    for (int i = 0; i < t().Lst_MTT_WPT.ListCount(); ++i)
        t().Lst_MTTAct.AddItem(t().Lst_MTT_WPT.List(i));
    s().track_flags = 1;
    w().LstMAP.Clear();
    for (const char* p : {"STA", "SO1", "MID", "NA2", "GOL"}) w().LstMAP.AddItem(Point(p));
    w().LstMAP.ListIndex(2);
    host().clear_events();
    Run();
    // No dialog; MID keeps the key of NA2, so nothing dearer is left to try from it.
    for (const std::string& e : host().events()) EXPECT_NE(e, "SHOW Frm_MTT");
    EXPECT_EQ(shared::Cols(t().Lst_MTT_WPT.List(2), 1, 7),
              shared::Cols(t().Lst_MTTAct.List(2), 1, 7));
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].title, "TRACK..");
}

TEST_F(Autorouter, APointWithoutAirwaysIsReportedAndEndsTheRun) {
    Ends("GOF", "GOL");
    Run();
    // The report ends the pass at once, without the "nothing left" message.
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(s().mtt_stop, -1);
    EXPECT_EQ(s().mtt_abort, -1);
    EXPECT_EQ(host().boxes()[0].title, "REPORT THIS BUG..");
    EXPECT_EQ(host().boxes()[0].text.rfind("Airway-Index: File ", 0), 0u);
    EXPECT_NE(host().boxes()[0].text.find(" not available!   \r\rIf only officially delivered"),
              std::string::npos);
}

// The network is kept from one run to the next only while its files stand: a run after the
// airway index went is reported, and the run after its return finds the track again.
TEST_F(Autorouter, TheNetworkKeptBetweenRunsFollowsItsFiles) {
    const fs::path index = root_ / "NAVDB" / "awpt.ind", aside = root_ / "awpt.ind";
    const std::vector<std::string> track = {"STA", "SO1", "MID", "NA2", "GOL"};
    Ends("STA", "GOL");
    Run();
    EXPECT_EQ(Idents(t().Lst_MTT_WPT, 31), track);
    ASSERT_TRUE(host().boxes().empty());

    fs::rename(index, aside);
    Ends("STA", "GOL");
    host().queue_input("100");
    Run();
    ASSERT_FALSE(host().boxes().empty());
    EXPECT_EQ(host().boxes().back().title, "REPORT THIS BUG..");

    fs::rename(aside, index);
    host().clear_boxes();
    Ends("STA", "GOL");
    Run();
    EXPECT_EQ(Idents(t().Lst_MTT_WPT, 31), track);
    EXPECT_TRUE(host().boxes().empty());
}

// After each step the enroute list shows the path as if filled anew: its last row current (one
// Click a step), scrolled to the top, no row marked, even when the user marked and scrolled it
// while the step's events ran.
TEST_F(Autorouter, EachStepShowsThePathAsFilledAnew) {
    Ends("STA", "GOL");
    int clicks = 0;
    const std::function<void()> handler = w().LstMAP.on_click;
    w().LstMAP.on_click = [&] {
        ++clicks;
        if (handler) handler();
    };
    struct Seen {
        int clicks, top, index, count, marked;
    };
    std::vector<Seen> seen;
    host().events_hook = [&] {
        int marked = 0;
        for (const ui::ListRow& r : w().LstMAP.rows()) marked += r.selected;
        seen.push_back({clicks, w().LstMAP.TopIndex(), w().LstMAP.ListIndex(),
                        w().LstMAP.ListCount(), marked});
        // The user marks the first row and scrolls while the second step's events run.
        if (seen.size() == 2) {
            w().LstMAP.Selected(0, true);
            w().LstMAP.TopIndex(1);
        }
    };
    Run();
    // STA SO1 | DED | (back) SO1 | MID | NA2 | GOL, as the dead-end test walks it.
    const std::vector<int> counts = {2, 3, 2, 3, 4, 5};
    ASSERT_EQ(seen.size(), counts.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].count, counts[i]);
        EXPECT_EQ(seen[i].index, counts[i] - 1);
        EXPECT_EQ(seen[i].top, 0);
        EXPECT_EQ(seen[i].marked, 0);
        // The second step's own Click, and the one of the user's mark before it.
        EXPECT_EQ(seen[i].clicks, static_cast<int>(i) + 1 + (i >= 2 ? 1 : 0));
    }
    EXPECT_EQ(Rows(w().LstMAP).size(), 5u);
}

// A row of the enroute list the user changed while a step's events ran is the path's again after
// the next step, whichever row it is: the rows a step keeps are only those that still stand.
TEST_F(Autorouter, AnEnrouteRowChangedBetweenStepsIsShownAsThePathsAgain) {
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        Ends("STA", "GOL");
        s().track_flags = 0;
        int step = 0;
        std::vector<std::vector<std::string>> after;
        host().events_hook = [&] {
            std::vector<std::string> want;
            for (int i = 0; i < t().Lst_MTT_WPT.ListCount(); ++i)
                want.push_back(routebuilder::tracks::waypoint_of(s(), t().Lst_MTT_WPT.List(i)));
            EXPECT_EQ(Rows(w().LstMAP), want) << "step " << step;
            // STA SO1 DED: the user overwrites a row of the three.
            if (++step == 2) w().LstMAP.List(row, "CHANGED BY THE USER");
        };
        Run();
        host().events_hook = nullptr;
        EXPECT_EQ(step, 6);
    }
}

TEST_F(Autorouter, TwoPointsAsFarFromTheGoalDoNotFollowEachOtherWithoutEnd) {
    Ends("EQ1", "GOL");
    std::vector<std::string> steps;
    host().events_hook = [&] { steps.push_back(Idents(w().LstMAP).back()); };
    Run();
    // EQ2 stays in (as far from the goal as EQ1), EQ1 is not admitted again after it.
    EXPECT_EQ(steps, (std::vector<std::string>{"EQ2", "EQ1", "EQ1"}));
    ASSERT_FALSE(host().boxes().empty());
    EXPECT_EQ(host().boxes().back().text, "  Could not find other valid Route or Segment !    ");
}

TEST_F(Autorouter, TwoThousandMilesMakeAGroundAndAWindPass) {
    struct Case {
        const char* goal;
        bool two_passes;
    };
    for (const Case& c : {Case{"EQC", false}, Case{"EQB", true}}) {
        SCOPED_TRACE(c.goal);
        Ends("EQA", c.goal);
        s().track_flags = 0;
        std::vector<int> modes;
        host().events_hook = [&] { modes.push_back(s().mtt_ground_mode); };
        std::string status;
        Run([this] { m().Cmd_OK.Value(true); },
            [&] {
                status = w().Txt_Stat.Text();
                m().Cmd_OK.Value(true);
            });
        EXPECT_NEAR(s().gc_ref_dist, c.two_passes ? 2000.0 : 1999.9, 0.01);
        EXPECT_EQ(m().Chk_MTT.Value(), c.two_passes ? ui::vbChecked : ui::vbUnchecked);
        EXPECT_EQ(m().Chk_MTT.Enabled(), c.two_passes);
        // One step a pass: the goal is the start's neighbour.
        EXPECT_EQ(modes, c.two_passes ? (std::vector<int>{-1, 0}) : (std::vector<int>{-1}));
        EXPECT_EQ((s().track_flags & 2) != 0, c.two_passes);
        EXPECT_EQ(t().Lst_GDT_BAK.ListCount(), c.two_passes ? 2 : 0);
        EXPECT_EQ(m().Cmd_RestGC.Visible(), c.two_passes);
        EXPECT_EQ(status, c.two_passes ? "Proceeding Minimal Time Track"
                                       : "Proceeding Ground Distance Track");
        EXPECT_EQ(Idents(t().Lst_MTT_WPT, 31), (std::vector<std::string>{"EQA", c.goal}));
    }
}

TEST_F(Autorouter, TheWindPassTakesTheDetourAJetMakesPayAndNeverADearerTrack) {
    // JD follows the great circle through 52-54N, JS a detour 450 NM longer along 44-46N. A
    // jet of 80 kt does not make the detour pay (2722 against 2783 NM); counted 1.7 times over
    // at these latitudes, as a walk weighing its steps by their nominal length did, it seemed to.
    const std::vector<std::string> direct = {"JA", "JE1", "JE2", "JE3", "JE4", "JE5", "JG"};
    const std::vector<std::string> detour = {"JA", "JS1", "JS2", "JS3", "JS4", "JS5", "JG"};
    struct Case {
        const char* what;
        int jet; // kt from 270 over 49-57N, calm elsewhere
        std::vector<std::string> track;
    };
    for (const Case& c : {Case{"a jet of 180 kt", 180, detour}, Case{"a jet of 80 kt", 80, direct},
                          Case{"calm", 0, direct}}) {
        SCOPED_TRACE(c.what);
        Grid("MANUAL.UWB", 1, [jet = c.jet](const shared::uwx::GridPoint&, int lat, int) {
            shared::uwx::UwxRecord r;
            r.direction = 270;
            r.speed = static_cast<std::int16_t>(lat >= 49 && lat <= 57 ? jet : 0);
            return r;
        });
        Ends("JA", "JG");
        s().track_flags = 0;
        std::vector<std::string> ground;
        Run(
            [this] {
                // One level and one speed all the way, so that a leg costs the same in any place
                // of the track.
                for (int i = 0; i < 3; ++i) {
                    m().Txt_MaxFL(i).Text("340");
                    m().Txt_SPD(i).Text("450");
                }
                EXPECT_EQ(m().Chk_MTT.Value(), ui::vbChecked);
                m().Cmd_OK.Value(true);
            },
            [&] {
                ground = Idents(t().Lst_GDT_BAK, 31);
                m().Cmd_OK.Value(true);
            });
        const std::vector<std::string> wind = Idents(t().Lst_MTT_WPT, 31);
        EXPECT_EQ(ground, direct);
        EXPECT_EQ(wind, c.track);
        // The ESAD of a track's legs under the winds of the run, at its one level and speed:
        // the autorouter's own cost of a leg, summed.
        s().mtt_fl = 340;
        s().mtt_tas = 450;
        const auto esad = [this](const std::vector<std::string>& idents) {
            double sum = 0;
            for (std::size_t i = 1; i < idents.size(); ++i)
                sum +=
                    routebuilder::Get_ESAD(prg(), m(), shared::Cols(Point(idents[i - 1]), 50, 71),
                                           shared::Cols(Point(idents[i]), 50, 71), 0);
            return sum;
        };
        const double wind_esad = esad(wind);
        const double ground_esad = esad(ground);
        EXPECT_LE(wind_esad, ground_esad);
        // The track's accumulated ESAD is the same sum, made whole leg by leg.
        EXPECT_NEAR(shared::Cols_Val(t().Lst_MTT_WPT.List(t().Lst_MTT_WPT.ListCount() - 1), 14, 18),
                    wind_esad, 0.5 * static_cast<double>(wind.size()));
    }
}

class Expansion : public AutorouterTest {
protected:
    // The candidates of a node that has flown `flown` NM, with the start at STA and GOL the goal.
    std::vector<std::string> Candidates(const std::string& at, double key = 0, int flown = 0) {
        Ends("STA", "GOL");
        routebuilder::Get_Dist(s(), std::string(shared::Cols(Point("STA"), 50, 71)) +
                                        std::string(shared::Cols(Point("GOL"), 50, 71)));
        s().gc_ref_dist = s().dist_nm;
        s().mtt_ground_mode = -1;
        w().Txt_EndAt.Text(Point("GOL"));
        m().Chk_Zero.Value(ui::vbChecked);
        std::string node = "00000.0 00000" + shared::Format(flown, "00000") + "00000" + Point(at);
        routebuilder::tracks::MttNetwork net(prg());
        routebuilder::MTT_Expand(prg(), m(), net, node, key);
        return Idents(t().Lst_MTT_SEL, 31);
    }
};

TEST_F(Expansion, TheNeighboursOverEveryAirwayThroughTheNode) {
    m().Load(); // the preset: 440 kt to 1000 NM
    struct Case {
        const char* at;
        bool high;
        double key;
        std::vector<std::string> expect;
        int airways;
    };
    for (const Case& c : {
             // N1 and H1 both lead to NA2; OW2 runs backward only; NA1 and SO1 lie farther.
             Case{"MID", true, 0, {"NA2", "NA2"}, 4},
             Case{"MID", false, 0, {"NA2"}, 3},
             // The first point of N1 has only its next point; BEH behind on S1 is farther.
             Case{"STA", true, 0, {"SO1", "NA1"}, 2},
             // The last point of S1 has only the one before it, and that is farther.
             Case{"DED", true, 0, {}, 1},
             // NA2: GOL is always admitted; NA1 cannot come before it on the forward OW1.
             Case{"NA2", true, 99999, {"GOL"}, 3},
             // A key at the cost admits only dearer candidates.
             Case{"SO1", true, 116.7, {"MID"}, 2},
             Case{"SO1", true, -1, {"DED", "MID"}, 2},
         }) {
        SCOPED_TRACE(std::string(c.at) + (c.high ? " high" : " low only"));
        w().Chk_HIGH.Value(c.high ? ui::vbChecked : ui::vbUnchecked);
        w().Chk_LOW.Value(ui::vbChecked);
        EXPECT_EQ(Candidates(c.at, c.key), c.expect);
        EXPECT_EQ(t().Lst_MTT_AWY.ListCount(), c.airways);
        EXPECT_EQ(s().awpt_key, shared::Cols(Point(c.at), 72, 81));
    }
    w().Chk_HIGH.Value(ui::vbChecked);
}

TEST_F(Expansion, TheCandidateLine) {
    m().Load();
    Candidates("MID");
    ASSERT_EQ(t().Lst_MTT_SEL.ListCount(), 2);
    // Ground pass: cost = distance to the goal + the leg (MID-NA2 and NA2-GOL 42.5 NM each);
    // zero wind: ESADs are distances; the time 1800 x 42.5 / 440 = 174 (2-second units). NA2
    // over H1 and over N1 cost the same: the text order puts H1 first.
    for (int i = 0; i < 2; ++i) {
        const std::string line = t().Lst_MTT_SEL.List(i);
        EXPECT_EQ(line.substr(0, 23), "00085.0 000430004300174");
        EXPECT_EQ(shared::Trim(shared::Cols(line, 24, 30)), i == 0 ? "H1" : "N1");
        EXPECT_EQ(shared::Cols(line, 31, 35), "NA2  ");
        // The neighbour's record with the airway columns blank.
        EXPECT_EQ(shared::Cols(line, 23 + 21, 23 + 49), std::string(29, ' '));
    }
}

TEST_F(Expansion, AProfilePartWithoutSpeedAdmitsNoLeg) {
    m().Load();
    m().Txt_DIST(0).Text("10");
    m().Txt_SPD(1).Text("0");
    EXPECT_EQ(Candidates("SO1", 0, 5), (std::vector<std::string>{"DED", "MID"}));
    EXPECT_TRUE(Candidates("SO1", 0, 50).empty());
    m().Txt_SPD(1).Text("450");
    EXPECT_EQ(Candidates("SO1", 0, 50), (std::vector<std::string>{"DED", "MID"}));
}

TEST_F(Expansion, TheProfileLevelTimeAndSlot) {
    m().Load(); // 350/440 to 1000 NM, 370/450 to 3000 NM, 390/450 beyond
    s().mtt_dep_time = 20000 * 86400 + 21 * 3600 + 30 * 60; // 21:30
    using routebuilder::MTT_Profile;
    EXPECT_EQ(MTT_Profile(prg(), m(), "00000", "     ", 440), 0); // 22:30
    EXPECT_EQ(s().mtt_fl, 350);
    EXPECT_EQ(s().mtt_tas, 440);
    EXPECT_EQ(s().mtt_time_over - s().mtt_dep_time, 60 * 60);
    EXPECT_EQ(MTT_Profile(prg(), m(), "00000", "FL250", 1450), 0); // 136 + 60 minutes: 00:46
    EXPECT_EQ(s().mtt_fl, 250);
    EXPECT_EQ(s().mtt_tas, 450);
    EXPECT_EQ(MTT_Profile(prg(), m(), "FL400", "25000", 3450), 6);
    EXPECT_EQ(s().mtt_fl, 400); // the minimum wins over the maximum
    EXPECT_EQ(s().mtt_tas, 450);
    EXPECT_EQ(routebuilder::tracks::altitude_level("FL250"), 250);
    EXPECT_EQ(routebuilder::tracks::altitude_level("25000"), 250);
    EXPECT_EQ(routebuilder::tracks::altitude_level("00000"), 0);
    EXPECT_EQ(routebuilder::tracks::altitude_level("     "), 0);
    // Figures no level can have are no limit.
    for (const char* text : {"1e300", "9e99 ", "FL9e9", "-5000", "FL-10", "99999999999", "ZZZZZ"})
        EXPECT_EQ(routebuilder::tracks::altitude_level(text), 0) << text;
}

TEST(CostPrefix, FiguresBeyondFiveDigitsAreHeld) {
    using routebuilder::tracks::cost_key;
    using routebuilder::tracks::prefix_field;
    EXPECT_EQ(cost_key(123.44), "00123.4");
    EXPECT_EQ(cost_key(99999.9), "99999.9");
    EXPECT_EQ(cost_key(123456.7), "99999.9");
    EXPECT_EQ(prefix_field(99999.4), "99999");
    EXPECT_EQ(prefix_field(250000), "99999");
    EXPECT_EQ(prefix_field(42.5), "00043");
}

// A line's fields are written as prefix_field and cost_key format them, and the figure given back
// is what Val reads from the text written: halves, the held figures, signs and what is no number.
TEST(CostPrefix, TheLineTakesTheFieldsAsFormattedAndReadBack) {
    using routebuilder::tracks::append_cost_key;
    using routebuilder::tracks::append_prefix_field;
    using routebuilder::tracks::cost_key;
    using routebuilder::tracks::prefix_field;
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v :
         {0.0,     -0.0,    0.04,     0.05,     0.5,      1.5,    2.5,         42.5,
          42.45,   42.55,   123.44,   123.45,   2.675,    999.95, 1234.5678,   9999.95,
          99999.4, 99999.5, 99999.9,  99999.96, 123456.7, 1e300,  -0.4,        -0.5,
          -0.6,    -3.25,   -99999.5, -1e6,     inf,      -inf,   std::nan("")}) {
        SCOPED_TRACE(v);
        std::string line = "x";
        const double field = append_prefix_field(line, v);
        EXPECT_EQ(line, "x" + prefix_field(v));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(field),
                  std::bit_cast<std::uint64_t>(shared::Val(prefix_field(v))));
        line = "y";
        const double key = append_cost_key(line, v);
        EXPECT_EQ(line, "y" + cost_key(v));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(key),
                  std::bit_cast<std::uint64_t>(shared::Val(cost_key(v))));
    }
}

// The legs to the two ends are kept per position: a record on another airway at the same
// position is the same point, and each end's figures are those of the end asked last.
TEST(EndLegs, EachPointsLegToTheEndAskedLast) {
    using routebuilder::tracks::EndLegs;
    using routebuilder::tracks::leg_end;
    using routebuilder::tracks::leg_figures;
    const auto at = [](const char* lat, const char* lon) {
        return leg_end(std::string(49, ' ') + lat + lon);
    };
    const auto a = at("+5000000", "-01000000"), b = at("+5100000", "-00900000"),
               g1 = at("+5300000", "+00100000"), g2 = at("+4500000", "-00500000");
    EndLegs legs;
    const std::uint32_t pa = legs.point(a), pb = legs.point(b);
    EXPECT_NE(pa, pb);
    EXPECT_EQ(legs.point(at("+5000000", "-01000000")), pa);
    const auto same = [](const routebuilder::tracks::LegFigures& x,
                         const routebuilder::tracks::LegFigures& y) {
        return x.nm == y.nm && x.work == y.work && x.has_work == y.has_work;
    };
    EXPECT_TRUE(same(legs.to_end(pa, g1, EndLegs::kGoal), leg_figures(a, g1)));
    EXPECT_TRUE(same(legs.to_end(pb, g2, EndLegs::kFirst), leg_figures(b, g2)));
    // A new goal: what was worked out for the old one is not given for it, and the first
    // point's legs stand apart.
    EXPECT_TRUE(same(legs.to_end(pb, g2, EndLegs::kGoal), leg_figures(b, g2)));
    EXPECT_TRUE(same(legs.to_end(pa, g2, EndLegs::kGoal), leg_figures(a, g2)));
    EXPECT_TRUE(same(legs.to_end(pa, g1, EndLegs::kGoal), leg_figures(a, g1)));
    EXPECT_TRUE(same(legs.to_end(pb, g2, EndLegs::kFirst), leg_figures(b, g2)));
    // A point at its end leaves the central angle as it was.
    EXPECT_FALSE(legs.to_end(pa, a, EndLegs::kGoal).has_work);
    // A point added after an end was asked for.
    const std::uint32_t pc = legs.point(g1);
    EXPECT_TRUE(same(legs.to_end(pc, a, EndLegs::kGoal), leg_figures(g1, a)));
    EXPECT_FALSE(legs.to_end(pc, g1, EndLegs::kFirst).has_work);
}

} // namespace
} // namespace routebuilder_test

namespace routebuilder_test {
namespace {

TEST_F(Autorouter, ADirectSegmentEndingAtRecordOneIsReadFromRecordOne) {
    // The first record of awy.dat made the end record of a direct segment: the step back to
    // the record before it stops at record 1.
    const fs::path file = root_ / "NAVDB" / "awy.dat";
    std::string data;
    {
        std::ifstream in(file, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(data.size(), 192u);
    const std::string first = data.substr(0, 190);
    data.replace(0, 3, "DCT");
    data[84] = 'E';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
    routebuilder::tracks::MttNetwork net(prg());
    const auto& records = net.airway_records(std::string(shared::Cols(first, 21, 45)));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(shared::Cols(records.front(), 1, 3), "DCT");
    EXPECT_EQ(shared::Cols(records.front(), 8, 12), shared::Cols(first, 8, 12));
    // The whole airway N1: STA NA1 MID NA2 GOL.
    EXPECT_EQ(records.size(), 5u);
}

} // namespace
} // namespace routebuilder_test

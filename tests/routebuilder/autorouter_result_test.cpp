// The autorouter's result stage and Reset GDT: runs on the test network, and the stage on
// lists the test sets, for the comparison texts, the figures and their mends.
#include "autorouter_fixture.h"

#include "routebuilder/core/route_io.h"
#include "routebuilder/core/route_names.h"
#include "routebuilder/tracks/mtt_result.h"

namespace routebuilder_test {
namespace {

class AutorouterResult : public AutorouterTest {
protected:
    // An item with the accumulated distance and time fields at a point of the network.
    std::string Item(const std::string& point, int flown, int time) {
        return "00000.0 00000" + shared::Format(flown, "00000") + shared::Format(time, "00000") +
               Point(point);
    }
    void Fill(ui::ListBox& l, const std::vector<std::string>& items) {
        l.Clear();
        for (const auto& i : items) l.AddItem(i);
    }
    // The result stage on a path STA SO1 MID whose last item has flown `esad`; the dialog's
    // captions as they stood when it showed, and its answer.
    struct Shown {
        std::string status, esad, wc, gci, uwx, eet;
        bool cancel_visible = false;
    };
    Shown Result(double esad, std::function<void()> answer = {}) {
        Fill(t().Lst_MTT_WPT,
             {Item("STA", 0, 0), Item("SO1", 41, 170), Item("MID", static_cast<int>(esad), 600)});
        Shown shown;
        host().queue_modal([&](ui::Form&) {
            shown = {m().Lbl_STATUS.Caption(), m().Lbl_ESAD.Caption(),    m().Lbl_WC.Caption(),
                     m().Lbl_GCI.Caption(),    m().Lbl_UWXUsed.Caption(), m().Lbl_EET.Caption(),
                     m().Cmd_Cancel.Visible()};
            if (answer)
                answer();
            else
                m().Cmd_OK.Value(true);
        });
        routebuilder::MTT_Result(prg(), m());
        return shown;
    }
    void SetUp() override {
        AutorouterTest::SetUp();
        Ends("STA", "GOL");
        m().Load();
        m().Cmd_OK.Caption(routebuilder::kMttYes);
        m().Cmd_Cancel.Caption(routebuilder::kMttNo);
        w().ProgBar.Max(200);
        s().gc_ref_dist = 100;
        s().mtt_tas = 400;
        s().mtt_rest = 0;
    }
};

TEST_F(AutorouterResult, TheComparisonWithThePreviousAndTheGroundDistanceTrack) {
    m().Chk_UWX.Value(ui::vbChecked); // the ESAD of the path stands
    struct Case {
        int esad, prev;
        double gdt;
        const char* text;
        const char* ask;
    };
    const char* keep = "Keep the generated Route ? ";
    const char* go_on = "Keep the route to continue with ? ";
    for (const Case& c : {
             Case{90, 100, 80, "This Track is shorter then previous - but longer then GC Track ..",
                  keep},
             Case{90, 100, 90, ">> This Track is shorter then previous and GC Track! <<", keep},
             Case{90, 100, -1, "This Track is shorter then previous ..", keep},
             Case{100, 100, 80, "This Track is longer then previous and longer then GC Track ..",
                  go_on},
             Case{110, 100, 120,
                  "This Track is longer then previous - but shorter then GC Track ..", go_on},
             Case{110, 100, -1, "This Track is longer then previous ..", go_on},
         }) {
        SCOPED_TRACE(c.text);
        s().track_flags = 1;
        s().gdt_esad = c.gdt;
        Fill(t().Lst_MTTAct, {Item("STA", 0, 0), Item("NA1", c.prev, 500)});
        const Shown shown = Result(c.esad);
        EXPECT_EQ(shown.status, std::string(c.text) + "\r\r" + c.ask);
        EXPECT_TRUE(shown.cancel_visible);
        EXPECT_EQ(shown.esad, std::to_string(c.esad));
        EXPECT_EQ(shown.eet, "00.20"); // 600 / 30 minutes
    }
}

TEST_F(AutorouterResult, ANewTrackOffersOnlyYesAndIsWrittenIntoTheEnrouteSection) {
    // Neither "Proceed MTT" nor "Use actual UWX Data": the ESAD is the ground distance, no wind.
    s().track_flags = 0;
    Fill(t().Lst_GDT_BAK, {Item("STA", 0, 0), Item("GOL", 154, 700)}); // an earlier run's
    const Shown shown = Result(95);
    EXPECT_EQ(shown.status, "New Track completed ! \rKeep this Track ! ");
    EXPECT_FALSE(shown.cancel_visible);
    EXPECT_EQ(shown.wc, "H0.0");
    // The ground distance of STA SO1 MID; the index of a 100 NM reference is its NM, rounded.
    EXPECT_EQ(shown.esad, shared::Format(s().mtt_gd, "0"));
    EXPECT_EQ(shown.gci, shared::Format(s().mtt_gd, "0"));
    EXPECT_EQ(m().Lbl_GDIST.Caption(), shared::Format(s().mtt_gd, "0"));
    EXPECT_TRUE(m().Cmd_Cancel.Visible()); // shown again after the dialog
    EXPECT_EQ(s().track_flags, 1);
    EXPECT_EQ(routebuilder::main_route_ext(s().track_flags), ".D");
    // Kept: actual and kept track are the path; route list and enroute section from STA on.
    EXPECT_EQ(Rows(t().Lst_MTTAct), Rows(t().Lst_MTT_WPT));
    EXPECT_EQ(Rows(t().Lst_MTT_BAK), Rows(t().Lst_MTT_WPT));
    EXPECT_EQ(Idents(w().LstMAP), (std::vector<std::string>{"STA", "SO1", "MID"}));
    EXPECT_EQ(Idents(t().LstRTD), (std::vector<std::string>{"STA", "SO1", "MID"}));
    EXPECT_EQ(w().LstMAP.ListIndex(), 2);
    EXPECT_EQ(w().ProgBar.Value(), 200);
    EXPECT_EQ(w().Txt_Stat.Text(), "MTT Done: ESAD=" + shown.esad + "NM, WC=H0.0KTS, EET=00.20H");
}

TEST_F(AutorouterResult, TheResultDialogAndTheSaveBoxShowOneGreatCircleIndex) {
    // Runs on the test network, each track kept; the save box then measures the enroute
    // section the dialog described. STA SO1 MID NA2 GOL comes to 107.5 per cent of STA-GOL,
    // STA SO1 MID to 104.9 of STA-MID.
    struct Case {
        const char *from, *to, *gci;
    };
    for (const Case c : {Case{"STA", "GOL", "108"}, Case{"STA", "MID", "105"}}) {
        SCOPED_TRACE(c.to);
        s().track_flags = 0;
        Ends(c.from, c.to);
        std::string shown;
        host().clear_boxes();
        Run({}, [&] {
            shown = m().Lbl_GCI.Caption();
            m().Cmd_OK.Value(true);
        });
        EXPECT_EQ(shown, c.gci);
        routebuilder::Confirm_Saved(prg(), "ROUTE SAVED", routebuilder::Enroute_Distance(prg()));
        ASSERT_FALSE(host().boxes().empty());
        EXPECT_NE(host().boxes().back().text.find("GCI=" + shown + "   "), std::string::npos)
            << host().boxes().back().text;
    }
}

TEST_F(AutorouterResult, NoRestoresTheKeptTrackOrLeavesTheGroundDistanceTrack) {
    m().Chk_UWX.Value(ui::vbChecked);
    const auto no = [this] { m().Cmd_Cancel.Value(true); };
    // Nothing kept before: the actual track (the ground-distance track of the run) stays.
    s().track_flags = 2;
    s().gdt_esad = 160;
    const std::vector<std::string> ground = {Item("STA", 0, 0), Item("NA1", 70, 300),
                                             Item("GOL", 160, 700)};
    Fill(t().Lst_MTTAct, ground);
    Fill(t().Lst_MTT_BAK, {});
    Result(150, no);
    EXPECT_EQ(s().mtt_stop, 0);
    EXPECT_EQ(Rows(t().Lst_MTTAct), ground);
    EXPECT_EQ(Idents(t().LstRTD), (std::vector<std::string>{"STA", "NA1", "GOL"}));
    EXPECT_EQ(routebuilder::main_route_ext(s().track_flags), ".M");
    // A kept track comes back into path, actual track and route.
    const std::vector<std::string> kept = {Item("STA", 0, 0), Item("SO1", 41, 170),
                                           Item("MID", 99, 450), Item("GOL", 155, 700)};
    Fill(t().Lst_MTT_BAK, kept);
    Result(150, no);
    EXPECT_EQ(Rows(t().Lst_MTT_WPT), kept);
    EXPECT_EQ(Rows(t().Lst_MTTAct), kept);
    EXPECT_EQ(Idents(w().LstMAP), (std::vector<std::string>{"STA", "SO1", "MID", "GOL"}));
}

TEST_F(AutorouterResult, WindFilesAndTheFiguresWithoutDivisor) {
    m().Chk_UWX.Value(ui::vbChecked);
    s().track_flags = 0;
    s().uwx_used = "20261215.12U / 20261215.18U / ";
    EXPECT_EQ(Result(80).uwx, "Used UWX Files: 20261215.12U / 20261215.18U ");
    s().uwx_used.clear();
    EXPECT_EQ(Result(80).uwx, "No UWX Files used!");
    // With zero wind the label keeps what the fresh start wrote.
    m().Chk_Zero.Value(ui::vbChecked);
    m().Lbl_UWXUsed.Caption("Zero Wind Calculation!");
    EXPECT_EQ(Result(80).uwx, "Zero Wind Calculation!");
    // An ESAD of 0 gives no wind component, a reference of 0 no index.
    s().gc_ref_dist = 0;
    const Shown shown = Result(0);
    EXPECT_EQ(shown.wc, "H0.0");
    EXPECT_EQ(shown.gci, "0");
}

TEST_F(AutorouterResult, ResetGdtTakesTheGroundDistanceTrackAfterItsQuestion) {
    m().Chk_UWX.Value(ui::vbChecked);
    const std::vector<std::string> ground = {Item("STA", 0, 0), Item("GOL", 160, 720)};
    const auto reset = [this] { m().Cmd_RestGC.Value(true); };
    // Cancel: the wind track is kept as after YES.
    s().track_flags = 2;
    s().gdt_esad = 160;
    s().gdt_eet = 24;
    s().gdt_gd = 154;
    Fill(t().Lst_GDT_BAK, ground);
    host().queue_answer(ui::vbCancel);
    Result(150, reset);
    ASSERT_FALSE(host().boxes().empty());
    EXPECT_EQ(host().boxes().back().title, "OVERWRITE TRACK?");
    EXPECT_EQ(host().boxes().back().text,
              "You are going to delete actual Track with the  backuped Distance Track !   \r\r"
              "Are you shure ? ");
    EXPECT_EQ(Idents(t().LstRTD), (std::vector<std::string>{"STA", "SO1", "MID"}));
    EXPECT_EQ(routebuilder::main_route_ext(s().track_flags), ".M");
    // OK: the ground-distance track with its figures; the save proposes ".D".
    s().track_flags = 2;
    host().queue_answer(ui::vbOK);
    Result(150, reset);
    EXPECT_EQ(Rows(t().Lst_MTT_WPT), ground);
    EXPECT_EQ(Rows(t().Lst_MTTAct), ground);
    EXPECT_EQ(Idents(t().LstRTD), (std::vector<std::string>{"STA", "GOL"}));
    EXPECT_EQ(m().Lbl_ESAD.Caption(), "160");
    EXPECT_EQ(m().Lbl_EET.Caption(), "00.24");
    EXPECT_EQ(m().Lbl_GDIST.Caption(), "154");
    EXPECT_EQ(m().Lbl_GCI.Caption(), "154");  // of a 100 NM reference
    EXPECT_EQ(m().Lbl_WC.Caption(), "H15.0"); // 400 x 154 / 160 - 400
    EXPECT_EQ(s().track_flags, 1);
    EXPECT_EQ(routebuilder::main_route_ext(s().track_flags), ".D");
    EXPECT_EQ(w().Txt_Stat.Text(), "MTT Done: ESAD=160NM, WC=H15.0KTS, EET=00.24H");
    // Without a ground-distance track, and with figures that have no divisor, nothing breaks.
    Fill(t().Lst_GDT_BAK, {});
    const std::size_t boxes = host().boxes().size();
    routebuilder::Reset_GDT(prg(), m());
    EXPECT_EQ(host().boxes().size(), boxes);
    Fill(t().Lst_GDT_BAK, ground);
    s().gdt_esad = 0;
    s().gc_ref_dist = 0;
    host().queue_answer(ui::vbOK);
    routebuilder::Reset_GDT(prg(), m());
    EXPECT_EQ(m().Lbl_WC.Caption(), "H0.0");
    EXPECT_EQ(m().Lbl_GCI.Caption(), "0");
}

} // namespace
} // namespace routebuilder_test

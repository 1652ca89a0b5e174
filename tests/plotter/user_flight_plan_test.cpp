/*
 * Feeds flight plan texts held in memory through the file reader and checks both what the plan
 * then holds and what gets painted from it. Parser tests go through ReadPlan and look at the
 * waypoints, titles and extent. Drawing tests read a plan the same way, call Draw on the fixture,
 * and inspect the lines and texts recorded on its canvas. Waypoints and drawing lines share one
 * list in the plan, so their order in the text decides both the stored order and the colours on
 * the chart.
 */
#include "plotter/overlay/user_flight_plan.h"

#include "platform/ui/test_host.h"
#include "plotter/overlay/user_route.h"
#include "tests/plotter/overlay_fixture.h"

#include <sstream>
#include <string>

namespace {

using plotter::Position;
using plotter::UW_FP;

// Passes on the reader's result. The plan is filled in place, so after a false return the caller
// can still look at what was stored. Without a host, a failed reading has no message box to check.
bool ReadPlan(const std::string& text, UW_FP& plan, ui::Host* host = nullptr) {
    std::istringstream in(text);
    return plotter::ReadFlightPlanFile(in, plan, host);
}

// The main program's own "_E" plan, as it writes it (CR LF).
const char* const SimPlan = "[flightplan]\r\n"
                            "title=KBOS to EIDW\r\n"
                            "description=KBOS, EIDW\r\n"
                            "type=IFR\r\n"
                            "routetype=2\r\n"
                            "cruising_altitude=35000\r\n"
                            "departure_id=KBOS, N42* 21.86', W71* 0.31', +000020.00\r\n"
                            "departure_position=04R\r\n"
                            "destination_id=EIDW, N53* 25.27', W6* 16.20', +000242.00\r\n"
                            "departure_name=BOSTON\r\n"
                            "destination_name=DUBLIN\r\n"
                            "waypoint.0=KBOS, A, N42* 21.86', W71* 0.31', +000020.00,\r\n"
                            "waypoint.1=YYT, V, N47* 37.10', W52* 44.50', +035000.00,\r\n"
                            "waypoint.2=EIDW, A, N53* 25.27', W6* 16.20', +000242.00,\r\n"
                            "\r\n"
                            "Color 206 047 202\r\n"
                            "TextBox  N4221.86/W07100.31  KBOS\r\n"
                            "# note\r\n"
                            "Arc  N4221.86/W07100.31  0350  360  360\r\n"
                            "Line  Dot  N4221.86/W07100.31  N4640.20/W06352.20\r\n"
                            "title=LATE TITLE\r\n"
                            "Text  N4640.20/W06352.20  ETP\r\n";

TEST(FlightPlanFile, WaypointLineFields) {
    UW_FP plan;
    ASSERT_TRUE(ReadPlan(
        "[flightplan]\nwaypoint.0=KJFK, A, N40* 38.40', W73* 46.68', +000013.00,\n", plan));
    ASSERT_EQ(plan.waypoints().size(), 1u);
    const plotter::UW_Wpt& w = plan.waypoints()[0];
    EXPECT_EQ(w.number, 0);
    EXPECT_EQ(w.ident, "KJFK");
    EXPECT_EQ(w.type, "A");
    // Positions are degrees times 100 plus minutes, with west and south negative: N40* 38.40'
    // gives 40 * 100 + 38.40 = 4038.40, and W73* 46.68' gives -7346.68. They are not decimal
    // degrees.
    EXPECT_DOUBLE_EQ(w.position.lat, 4038.40);
    EXPECT_DOUBLE_EQ(w.position.lon, -7346.68);
    EXPECT_EQ(w.altitude, 13);
    EXPECT_EQ(w.extra, "");
}

TEST(FlightPlanFile, KeysInAnyCaseAndTheDrawingLinesInFileOrder) {
    UW_FP plan;
    ASSERT_TRUE(ReadPlan(SimPlan, plan));
    EXPECT_EQ(plan.cruising_altitude(), "35000");
    EXPECT_EQ(plan.title(), "LATE TITLE"); // a title= line among the drawing lines still counts
    EXPECT_EQ(plan.departure_name(), "BOSTON");
    EXPECT_EQ(plan.destination_name(), "DUBLIN");
    // A text entry keeps its whole line in extra, a waypoint has its name in ident. The blank
    // line, the "# note" line and the key=value lines of the plan must leave no entry here.
    std::vector<std::string> order;
    for (const auto& w : plan.waypoints()) order.push_back(w.IsText() ? w.extra : w.ident);
    const std::vector<std::string> expected = {"KBOS",
                                               "YYT",
                                               "EIDW",
                                               "Color 206 047 202",
                                               "TextBox  N4221.86/W07100.31  KBOS",
                                               "Arc  N4221.86/W07100.31  0350  360  360",
                                               "Line  Dot  N4221.86/W07100.31  N4640.20/W06352.20",
                                               "Text  N4640.20/W06352.20  ETP"};
    EXPECT_EQ(order, expected);
    // The extent runs from the first waypoint to the last one and passes over text entries: the
    // list ends with the ETP text at W063, yet last is EIDW, W6* 16.20' = -616.20.
    Position first, last;
    ASSERT_TRUE(plan.GetExtent(first, last));
    EXPECT_DOUBLE_EQ(first.lat, 4221.86);
    EXPECT_DOUBLE_EQ(last.lon, -616.20);
}

TEST(FlightPlanFile, HeaderInUpperCase) {
    UW_FP plan;
    // Leading blanks and the CR must not hide the header, and a header with nothing after it is
    // still a successful reading.
    EXPECT_TRUE(ReadPlan("  [FLIGHTPLAN]\r\n", plan));
}

TEST(FlightPlanFile, NoHeaderSaysSo) {
    ui::TestHost host;
    UW_FP plan;
    EXPECT_FALSE(ReadPlan("title=X\nwaypoint.0=A, A, N1* 0.00', W1* 0.00', +0,\nColor 1 2 3\n",
                          plan, &host));
    // Exactly one box is shown for the whole text, not one for each line read without a header.
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "[flightplan] header not found");
    EXPECT_EQ(host.boxes()[0].title, "");
    EXPECT_EQ(plan.waypoints().size(), 2u); // what was read stays
    EXPECT_EQ(plan.title(), "");            // the texts do not
}

TEST(FlightPlanFile, LongLineInTwo) {
    UW_FP plan;
    ASSERT_TRUE(ReadPlan("[flightplan]\n" + std::string(300, 'x') + "\n", plan));
    ASSERT_EQ(plan.waypoints().size(), 2u);
    // A line is cut after 253 characters and the rest becomes an entry of its own: 300 = 253 + 47,
    // so no character is lost.
    EXPECT_EQ(plan.waypoints()[0].extra.size(), 253u);
    EXPECT_EQ(plan.waypoints()[1].extra.size(), 47u);
}

// A bad waypoint line costs only itself: the reading still succeeds, and the line is not kept as a
// text entry either.
TEST(FlightPlanFile, WaypointLinesThatCannotGiveAPointAreLeftOut) {
    const char* const lines[] = {
        "waypoint.1=A, A, N40* 38.40', W73* 46.68'",      // four fields
        "waypoint.1=A, A, N40 38.40', W73* 46.68', +0,",  // no "*"
        "waypoint.1=A, A, N* ', W73* 46.68', +0,",        // no digits
        "waypoint.1=A, A, N40* x', W73* 46.68', +0,",     // no minutes
        "waypoint.1=A, A, N95* 0.00', W73* 46.68', +0,",  // off the earth
        "waypoint.1=A, A, N40* 38.40', W190* 0.00', +0,", // off the earth
        "waypoint.",
    };
    for (const char* line : lines) {
        // A fresh plan for each line, so that nothing left by an earlier line can affect the
        // result.
        UW_FP plan;
        ASSERT_TRUE(ReadPlan(std::string("[flightplan]\n") + line + "\n", plan)) << line;
        EXPECT_TRUE(plan.waypoints().empty()) << line;
        Position first, last;
        EXPECT_FALSE(plan.GetExtent(first, last)) << line;
    }
}

TEST(FlightPlanFile, ExtentOfTextEntriesAloneIsZero) {
    UW_FP plan;
    ASSERT_TRUE(ReadPlan("[flightplan]\nColor 1 2 3\n", plan));
    // Starts from 1 so that the zeros below prove GetExtent wrote to them. Text entries alone give
    // true with a zero extent, while a plan with no entries at all gives false.
    Position first{1, 1}, last{1, 1};
    ASSERT_TRUE(plan.GetExtent(first, last));
    EXPECT_DOUBLE_EQ(first.lat, 0);
    EXPECT_DOUBLE_EQ(last.lon, 0);
}

TEST(FlightPlanText, SplitAndKeys) {
    // The old content shows that SplitString empties the vector first, even when there is nothing
    // to split.
    std::vector<std::string> p{"old"};
    plotter::SplitString("", p, true, ',');
    EXPECT_TRUE(p.empty());
    plotter::SplitString("a, \tb,,c ,", p, true, ',');
    // With trimming on, blanks and tabs go from the front of a field but stay at its end ("c ").
    // The empty field between two commas is kept, while the comma at the very end adds no fifth
    // field.
    EXPECT_EQ(p, (std::vector<std::string>{"a", "b", "", "c "}));
    plotter::SplitString(" a, b", p, false, ',');
    EXPECT_EQ(p, (std::vector<std::string>{" a", " b"}));
    std::string v;
    EXPECT_TRUE(plotter::MatchKeyPrefix("Title=Abc", "title=", v));
    EXPECT_EQ(v, "Abc");
    EXPECT_FALSE(plotter::MatchKeyPrefix("tit", "title=", v));
    const Position s = plotter::ParsePlnPosition(" S33* 56.77'", "E151* 10.63'");
    EXPECT_DOUBLE_EQ(s.lat, -3356.77);
    EXPECT_DOUBLE_EQ(s.lon, 15110.63);
    // The sign has to come from the letter, applied to the whole value: zero degrees cannot carry
    // it, and W0* 27.00' must give -27, not 27.
    EXPECT_DOUBLE_EQ(plotter::ParsePlnPosition("N47* 27.36'", "W0* 27.00'").lon, -27.0);
}

// Each test reads into plan first and then calls Draw, which paints whatever the plan holds at
// that moment.
struct UserRoute : OverlayFixture {
    UW_FP plan;
    // Both pens are blue, so only width and style tell leg lines from closing lines. That is why
    // LinesOf compares all three properties.
    const plotter::ChartPen leg{ui::vbBlue, 2, plotter::PenSolid};
    const plotter::ChartPen closing{ui::vbBlue, 1, plotter::PenDash};
    void Draw() { plotter::DrawUserRoute(ctx, state, plan, dc, leg, closing, 12, 4, 1000); }
    std::size_t LinesOf(const plotter::ChartPen& pen) const {
        std::size_t n = 0;
        for (const auto& l : Lines())
            n += l.pen.color == pen.color && l.pen.width == pen.width && l.pen.style == pen.style;
        return n;
    }
};

TEST_F(UserRoute, EmptyPlanDrawsNothing) {
    Draw();
    EXPECT_TRUE(canvas.items().empty());
    EXPECT_FALSE(state.drawing);
}

TEST_F(UserRoute, OneWaypointDrawsItsMarkAndLabelOnly) {
    ASSERT_TRUE(
        ReadPlan("[flightplan]\nwaypoint.0=CYQX, A, N48* 56.80', W54* 34.10', +0,\n", plan));
    Draw();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "CYQX");
    EXPECT_EQ(texts[0].color, ui::RGB(0, 0, 0));
    // A single waypoint has no second point to join, so neither pen may appear; the lines found
    // below come from another pen.
    EXPECT_EQ(LinesOf(leg), 0u);
    EXPECT_EQ(LinesOf(closing), 0u);
    EXPECT_FALSE(Lines().empty()); // the triangle
}

TEST_F(UserRoute, LegsLabelsAndTheDrawingLinesInOrder) {
    ASSERT_TRUE(ReadPlan(SimPlan, plan));
    Draw();
    // Three waypoints make two legs, so more than two lines means that a leg is drawn in several
    // pieces.
    EXPECT_GT(LinesOf(leg), 2u);
    EXPECT_GT(LinesOf(closing), 0u);
    std::vector<std::pair<std::string, ui::Color>> texts;
    for (const auto& t : Texts()) texts.emplace_back(t.text, t.color);
    const ui::Color black = ui::RGB(0, 0, 0), pink = ui::RGB(206, 47, 202);
    // The waypoint labels come first, black; then the drawing lines in the colour they set.
    const std::vector<std::pair<std::string, ui::Color>> expected = {
        {"KBOS", black}, {"YYT", black}, {"EIDW", black}, {"KBOS", pink}, {"ETP", pink}};
    EXPECT_EQ(texts, expected);
    EXPECT_GT(LinesOf({pink, 1, plotter::PenDot}), 0u);         // the dotted line
    // At least 36 lines for the circle of the Arc line and 4 for the frame of the TextBox line,
    // all in the colour set by the Color line before them.
    EXPECT_GE(LinesOf({pink, 1, plotter::PenSolid}), 36u + 4u); // the circle and the frame
}

// Entries are painted in list order and a colour holds from its line onwards, so a waypoint read
// after COLOR gets a red label while the one before it stays black.
TEST_F(UserRoute, DrawingLinesChangeTheLabelsAfterThem) {
    ASSERT_TRUE(ReadPlan("[flightplan]\nwaypoint.0=A, A, N50* 0.00', W35* 0.00', +0,\n"
                         "COLOR 255 0 0\nwaypoint.1=B, A, N51* 0.00', W30* 0.00', +0,\n",
                         plan));
    Draw();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].color, ui::RGB(0, 0, 0));
    EXPECT_EQ(texts[1].color, ui::RGB(255, 0, 0));
    EXPECT_GT(LinesOf(closing), 0u);
}

TEST_F(UserRoute, RepaintTakesNoDrawingLineApart) {
    ASSERT_TRUE(ReadPlan(SimPlan, plan));
    // The drawing lines are taken apart as the plan is read, one for each text entry.
    std::size_t text_entries = 0;
    // IsText counts as 0 or 1, which gives 5 for this plan: Color, TextBox, Arc, Line and Text.
    for (const auto& w : plan.waypoints()) text_entries += w.IsText();
    ASSERT_EQ(plan.text_commands().size(), text_entries);
    // text_commands has its own index that skips waypoints: its item 0 belongs to the fourth entry
    // of the list, after the three waypoints.
    EXPECT_EQ(plan.text_commands()[0].keyword, plotter::UserKeyword::Color);
    // A running count, so only its change matters: it is taken after the reading and must be the
    // same after two paints.
    const std::size_t parsed = plotter::UserCommandLinesParsed();
    Draw();
    const std::size_t first = canvas.items().size();
    // Without clearing, the second count would include the items of the first paint and could not
    // be compared with it.
    canvas.Cls();
    Draw();
    EXPECT_EQ(plotter::UserCommandLinesParsed(), parsed);
    EXPECT_EQ(canvas.items().size(), first);
    EXPECT_GT(first, 0u);
    // A new reading takes the new lines.
    ASSERT_TRUE(ReadPlan("[flightplan]\nTEXT 5530N only\n", plan));
    // Reading into a plan already in use replaces its content: one command, not the five old ones
    // plus one. The single text painted below shows that the old waypoint labels are gone too.
    ASSERT_EQ(plan.text_commands().size(), 1u);
    canvas.Cls();
    Draw();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "only");
}

} // namespace

// The map tools: Info, Distance and Intersection on typed and clicked points, their answers and
// boxes, Clear, and the tool lines the drawing pass draws.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "plotter/app/command_ids.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

class MapToolsTest : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    void Type(const std::string& text) { app().SetPositionText(text); }
    std::string Result() { return frame().ControlBar.ButtonText(plotter::FrameWin::kResultBox); }
    std::string Typed() { return frame().ControlBar.ButtonText(plotter::FrameWin::kPositionBox); }
    // Lines of the last paint in this colour.
    int LinesIn(ui::Color colour) {
        ui::paint_invalidated(frame());
        int n = 0;
        for (const ui::LineItem& line : ui::lines_of(w().canvas().items()))
            if (line.pen.color == colour) ++n;
        return n;
    }
};

TEST(DistanceResult, TheMagneticCourseStaysWithinTheCircle) {
    struct Case {
        double course, variation, distance;
        const char* text;
    };
    const Case cases[] = {
        {350.00, 13.48, 12.5, "350.00\xB0T 003.48\xB0M 12.50 NM"},
        {2.00, -5.00, 0, "002.00\xB0T 357.00\xB0M 0.00 NM"},
        // 0 is brought up to 360, 360 itself stays.
        {10.00, -10.00, 1, "010.00\xB0T 360.00\xB0M 1.00 NM"},
        {350.00, 10.00, 1, "350.00\xB0T 360.00\xB0M 1.00 NM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotter::DistanceResult(c.course, c.variation, c.distance), c.text) << c.text;
}

TEST_F(MapToolsTest, TheToolsAnswerOrSayWhatTheyCouldNotUse) {
    Start();
    struct Case {
        int command;
        const char* typed;
        const char* result;  // "" when a box answers
        const char* caption; // of the box
        const char* message;
        int mode;
    };
    const Case cases[] = {
        {plotter::cm::Info, "5530N", " N5500.00 W03000.00", "", "", 1},
        // Lower case and leading blanks do not matter.
        {plotter::cm::Info, "   5530n", " N5500.00 W03000.00", "", "", 1},
        // Two names are one name to Info.
        {plotter::cm::Info, "kjfk egll", "", "FIX NOT FOUND:", "KJFK EGLL", 0},
        {plotter::cm::Info, "", "", "FIX NOT FOUND:", "", 0},
        // Two clicked positions: the first.
        {plotter::cm::Info, " N5530.00/W03000.00 N5000.00/W02000.00", " N5530.00 W03000.00", "", "",
         1},
        {plotter::cm::Distance, "4038.40/-7346.70 5128.60/-27.70",
         "051.37\xB0T 064.86\xB0M 2999.08 NM", "", "", 2},
        // The second and third word are one fix.
        {plotter::cm::Distance, "4038.40/-7346.70 KJFK EGLL", "", "2 VALID FIXES NOT FOUND",
         "KJFK EGLL", 0},
        {plotter::cm::Distance, "4038.40/-7346.70", "", "2 VALID FIXES NOT FOUND", "", 0},
        {plotter::cm::Intersection,
         "5000.00/-3000.00 5200.00/-2000.00 5200.00/-3000.00 5000.00/-2000.00 FIFTH", "", "", "",
         3},
        // Parallel lines: the fifth word is the message.
        {plotter::cm::Intersection,
         "5000.00/-3000.00 5000.00/-2900.00 5200.00/-3000.00 5200.00/-2900.00 FIFTH", "",
         "LINES DO NOT INTERSECT, OR NOT 4 VALID FIXES", "FIFTH", 0},
        {plotter::cm::Intersection, "5000.00/-3000.00 5200.00/-2000.00 5200.00/-3000.00", "",
         "LINES DO NOT INTERSECT, OR NOT 4 VALID FIXES", "", 0},
    };
    for (const Case& c : cases) {
        w().Command(plotter::cm::Clear);
        host.clear_boxes();
        Type(c.typed);
        w().Command(c.command);
        EXPECT_EQ(w().ToolMode, c.mode) << c.typed;
        if (*c.caption == 0) {
            EXPECT_TRUE(host.boxes().empty()) << c.typed;
            if (*c.result) {
                EXPECT_EQ(Result(), c.result) << c.typed;
            }
            continue;
        }
        ASSERT_EQ(host.boxes().size(), 1u) << c.typed;
        EXPECT_EQ(host.boxes()[0].title, c.caption);
        EXPECT_EQ(host.boxes()[0].text, c.message);
        EXPECT_EQ(ui::message_icon(host.boxes()[0].style), 0);
        // Both boxes stay as they were.
        EXPECT_EQ(Result(), "");
        EXPECT_EQ(Typed(), c.typed);
    }
}

// Nearly and exactly antipodal points: the ellipsoid's distance, on a meridian's course.
TEST_F(MapToolsTest, DistanceAcrossTheEarth) {
    Start();
    struct Case {
        const char* typed;
        const char* course;   // true course
        const char* distance; // end of the answer
    };
    const Case cases[] = {
        {"0000.00/0000.00 0000.00/17959.00", "178.42\xB0T", " 10801.25 NM"},
        {"N4500.00/E00000.00 S4500.00/E18000.00", "000.00\xB0T", " 10801.26 NM"},
    };
    for (const Case& c : cases) {
        Type(c.typed);
        w().Command(plotter::cm::Distance);
        EXPECT_EQ(w().ToolMode, 2) << c.typed;
        const std::string result = Result();
        EXPECT_EQ(result.substr(0, 8), c.course) << result;
        ASSERT_GE(result.size(), 12u);
        EXPECT_EQ(result.substr(result.size() - 12), c.distance) << result;
    }
}

// The second hidden key reading exactly ON writes the search's trace to the debug dump.
TEST_F(MapToolsTest, TheIntersectionTraceGoesToTheDump) {
    struct Case {
        const char* key;
        bool traced;
    };
    for (const Case& c :
         {Case{"ISECTMSG ON", true}, Case{"ISECTMSG on", false}, Case{"ISECTMSG OFF", false}}) {
        Put("ORTELIA.CTL", std::string("DUMPFILE 1957\r\n") + c.key + "\r\n");
        Start();
        // Parallel lines: P3 and P4 lie on one side of P1-P2.
        Type("5000.00/-3000.00 5000.00/-2900.00 5200.00/-3000.00 5200.00/-2900.00");
        w().Command(plotter::cm::Intersection);
        EXPECT_EQ(w().ToolMode, 0);
        app().dump().Close();
        std::ifstream in(dir() / "DUMP.TXT", std::ios::binary);
        const std::string dump((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(dump.find("SAME SIDE OF 1-2  ") != std::string::npos, c.traced)
            << c.key << ": " << dump;
    }
}

TEST_F(MapToolsTest, TheIntersectionPointIsShown) {
    Start();
    Type("5000.00/-3000.00 5200.00/-2000.00 5200.00/-3000.00 5000.00/-2000.00");
    w().Command(plotter::cm::Intersection);
    ASSERT_EQ(w().ToolMode, 3);
    // The X is symmetric about 25W: the great circles meet there, north of 51N (the search
    // ends a hair east of 25W; its minutes round up to 60 and carry into the degrees).
    EXPECT_EQ(Result(), " N5107.70 W02500.00");
    EXPECT_DOUBLE_EQ(w().ToolPoints[3].lon, -2000.00);
}

TEST_F(MapToolsTest, AFailedToolKeepsTheLineAndClearRemovesIt) {
    Start();
    ASSERT_TRUE(w().ColourInForce());
    EXPECT_EQ(LinesIn(ui::vbMagenta), 0);
    Type("5000.00/-3000.00 5500.00/-1000.00");
    w().Command(plotter::cm::Distance);
    const std::string answer = Result();
    const int drawn = LinesIn(ui::vbMagenta);
    EXPECT_GT(drawn, 0);
    Type("NOWHERE");
    w().Command(plotter::cm::Info);
    EXPECT_EQ(w().ToolMode, 2);
    EXPECT_EQ(Result(), answer);
    EXPECT_EQ(LinesIn(ui::vbMagenta), drawn);
    w().Command(plotter::cm::Clear);
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Result(), "");
    w().Command(plotter::cm::Redraw);
    EXPECT_EQ(LinesIn(ui::vbMagenta), 0);
    // Info draws from the map's centre to the fix.
    Type("5530N");
    w().Command(plotter::cm::Info);
    ui::paint_invalidated(frame());
    const plotter::Position centre = w().GetMapCentrePosition();
    int cx = 0, cy = 0;
    bool from_centre = false;
    app().context().projection.LatLongToScreen(centre.lat, centre.lon, cx, cy);
    for (const ui::LineItem& line : ui::lines_of(w().canvas().items()))
        if (line.pen.color == ui::vbMagenta && std::abs(line.x1 - cx) < 2 &&
            std::abs(line.y1 - cy) < 2)
            from_centre = true;
    EXPECT_TRUE(from_centre);
}

TEST_F(MapToolsTest, WithoutColourTheLinesAreBlackAndDashed) {
    Start();
    w().Command(51706); // Video - use color off
    ASSERT_FALSE(w().ColourInForce());
    Type("5000.00/-3000.00 5500.00/-1000.00");
    w().Command(plotter::cm::Distance);
    ui::paint_invalidated(frame());
    int dashed = 0;
    for (const ui::LineItem& line : ui::lines_of(w().canvas().items()))
        if (line.pen.color == ui::vbBlack && line.pen.style == ui::vbDash) ++dashed;
    EXPECT_GT(dashed, 0);
    EXPECT_EQ(LinesIn(ui::vbMagenta), 0);
}

} // namespace
} // namespace ortelia_test

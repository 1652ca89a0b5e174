// The terminator's start texts, the hours it draws, where its hour labels go and how the
// border clipping ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/border_label.h"
#include "plotter/overlay/terminator.h"
#include "plotter/overlay/utc_time.h"

namespace {

using plotter::TTerminator;
using plotter::UtcSeconds;

// 16 December 2026, 10:34:20 UTC.
const std::int64_t Now = UtcSeconds(2026, 12, 16, 10) + 34 * 60 + 20;

TTerminator Made() {
    return TTerminator(120, [] { return Now; });
}

TEST(TerminatorStart, TextsAsTheUserTypesThem) {
    struct Case {
        const char* text;
        bool ok;
        const char* start_text; // on success
        std::int64_t instant;   // on success
        const char* error;      // on failure
    };
    const Case cases[] = {
        {"now", true, "NOW", Now, ""},
        {"   NoW later", true, "NOW", Now, ""},
        {"08Z 29/09/99", true, "08Z 29/09/1999", UtcSeconds(1999, 9, 29, 8), ""},
        {"8z 01/01/2000", true, "08Z 01/01/2000", UtcSeconds(2000, 1, 1, 8), ""},
        {"08ZULU 01/01/00", true, "08Z 01/01/2000", UtcSeconds(2000, 1, 1, 8), ""},
        {"08Z 01/01/0050", true, "08Z 01/01/1950", UtcSeconds(1950, 1, 1, 8), ""},
        {"30Z 01/01/00", true, "30Z 01/01/2000", UtcSeconds(2000, 1, 2, 6), ""},
        {"00Z 29/02/2036", true, "00Z 29/02/2036", UtcSeconds(2036, 2, 29, 0), ""},
        {"123Z 01/01/00", false, "", 0, "Bad Hour Format"},
        {"08 29/09/99", false, "", 0, "Bad Hour Format"},
        {"Z08 29/09/99", false, "", 0, "Bad Hour Format"},
        {"", false, "", 0, "Bad Hour Format"},
        {"08Z 29-09-99", false, "", 0, "Bad DD/MM/(YY)YY format"},
        {"08Z 1/1/99", false, "", 0, "Bad DD/MM/(YY)YY format"},
        {"08Z", false, "", 0, "Bad DD/MM/(YY)YY format"},
        {"08Z 31/02/99", false, "", 0, "Bad DD/MM/(YY)YY format"},
        {"08Z 00/01/99", false, "", 0, "Bad DD/MM/(YY)YY format"},
        {"08Z 01/13/99", false, "", 0, "Bad DD/MM/(YY)YY format"},
        {"08Z 01/01/1899", false, "", 0, "Year out of range (1901-2036)"},
        {"08Z 01/01/49", false, "", 0, "Year out of range (1901-2036)"},
        {"08Z 01/01/2037", false, "", 0, "Year out of range (1901-2036)"},
        {"08Z 31/02/1899", false, "", 0, "Year out of range (1901-2036)"},
    };
    for (const Case& c : cases) {
        TTerminator t = Made();
        std::string ignored;
        ASSERT_TRUE(t.SetStartTime("05Z 05/05/05", ignored)); // a start to keep
        const std::int64_t before = t.startTime;
        std::string error;
        EXPECT_EQ(t.SetStartTime(c.text, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(t.startText, c.start_text) << c.text;
            EXPECT_EQ(t.startTime, c.instant) << c.text;
        } else {
            EXPECT_EQ(error, c.error) << c.text;
            EXPECT_EQ(t.startText, "05Z 05/05/2005") << c.text;
            EXPECT_EQ(t.startTime, before) << c.text;
        }
    }
}

TEST(UtcFields, BothSidesOf1970) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {{1950, 1, 1, 8, 1, 1},
                          {1969, 12, 31, 23, 59, 59},
                          {1970, 1, 1, 0, 0, 0},
                          {2036, 2, 29, 13, 7, 0},
                          {1901, 3, 1, 0, 0, 1}};
    for (const Case& c : cases) {
        const plotter::UtcFields f =
            plotter::UtcFieldsOf(UtcSeconds(c.y, c.mo, c.d, c.h) + c.mi * 60 + c.s);
        EXPECT_EQ(f.year, c.y);
        EXPECT_EQ(f.month, c.mo);
        EXPECT_EQ(f.day, c.d);
        EXPECT_EQ(f.hour, c.h);
        EXPECT_EQ(f.minute, c.mi);
        EXPECT_EQ(f.second, c.s) << c.y;
    }
    EXPECT_FALSE(plotter::IsCalendarDate(1999, 2, 29));
    EXPECT_TRUE(plotter::IsCalendarDate(2000, 2, 29));
    EXPECT_FALSE(plotter::IsCalendarDate(1900, 2, 29));
    EXPECT_FALSE(plotter::IsCalendarDate(2026, 4, 31));
}

TEST(TerminatorStart, StepCountsAndBoundedCopy) {
    const std::pair<int, int> steps[] = {{100, 120}, {7, 7},  {120, 120}, {400, 360},
                                         {2, 2},     {-5, 2}, {3, 3},     {200, 360}};
    for (const auto& [asked, got] : steps)
        EXPECT_EQ(TTerminator(asked, [] { return Now; }).steps, got) << asked;
    EXPECT_EQ(plotter::CopyStringBounded("08Z 29/09/1999", 30), "08Z 29/09/1999");
    EXPECT_EQ(plotter::CopyStringBounded(std::string(30, 'x'), 30), std::string(29, 'x'));
    EXPECT_EQ(plotter::CopyStringBounded("abc", 0), "");
}

// A Lambert view of the North Atlantic over an 800 x 600 map; every drawn instant is recorded
// through the hour its labels carry.
struct View {
    ui::Canvas canvas{800 * 15, 600 * 15};
    plotter::DeviceContext dc{canvas};
    plotter::Projection projection;
    plotter::RingDrawing d;
    View() {
        projection.SetProjection(5000, -3000, 1.0, 3000, 6000, 0, 0, 800, 600, 800 * 1000 / 3000,
                                 plotter::Lambert);
        d.show_terminator = true;
        d.width = 800;
        d.height = 600;
        d.labels = true;
        d.terminator_pen = {ui::vbRed, 1, plotter::PenSolid};
        d.twilight_pen = {ui::vbBlue, 1, plotter::PenSolid};
        d.font.face.name = "Arial";
        d.font.face.size = 8;
        d.project = [this](double lat, double lon, int& x, int& y) {
            return projection.LatLongToScreen(lat, lon, x, y);
        };
        d.near = [this](int x, int y, int k) { return projection.IsNearScreen(x, y, k); };
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const ui::DisplayItem& i : canvas.items())
            if (const auto* t = std::get_if<ui::TextItem>(&i.shape)) out.push_back(t->text);
        return out;
    }
    int Lines(ui::Color color) const {
        int n = 0;
        for (const ui::LineItem& l : ui::lines_of(canvas.items())) n += l.pen.color == color;
        return n;
    }
};

std::vector<std::string> Hours(const std::vector<std::string>& labels) {
    std::vector<std::string> hours;
    for (const std::string& l : labels)
        if (hours.empty() || hours.back() != l.substr(1)) hours.push_back(l.substr(1));
    return hours;
}

TEST(TerminatorDrawing, NextHoursFromASetStartAndFromNow) {
    View set;
    TTerminator t = Made();
    std::string error;
    ASSERT_TRUE(t.SetStartTime("08Z 29/09/99", error));
    t.DrawNextHours(set.dc, 6, set.d);
    EXPECT_EQ(Hours(set.Labels()),
              (std::vector<std::string>{"09Z", "10Z", "11Z", "12Z", "13Z", "14Z"}));

    View now;
    TTerminator n = Made();
    n.DrawNextHours(now.dc, 6, now.d);
    EXPECT_EQ(Hours(now.Labels()),
              (std::vector<std::string>{"11Z", "12Z", "13Z", "14Z", "15Z", "16Z"}));
}

TEST(TerminatorDrawing, LabelsReadSunsetOrSunriseAndAreAtMostFour) {
    View v;
    TTerminator t = Made();
    std::string error;
    ASSERT_TRUE(t.SetStartTime("08Z 29/09/99", error));
    t.DrawAtTime(v.dc, t.startTime, v.d);
    const std::vector<std::string> labels = v.Labels();
    ASSERT_FALSE(labels.empty());
    EXPECT_LE(labels.size(), 4u);
    // At 08Z in late September the morning line crosses the Atlantic west of the sun: the sun
    // rises on it (ring courses above 180).
    EXPECT_NE(std::find(labels.begin(), labels.end(), "R08Z"), labels.end());
    for (const std::string& l : labels) EXPECT_TRUE(l == "R08Z" || l == "S08Z") << l;
    EXPECT_GT(v.Lines(ui::vbRed), 10);
    EXPECT_EQ(v.Lines(ui::vbBlue), 0);

    // On a map so small that the ring leaves and enters it many times no more than four
    // labels are written.
    View tiny;
    tiny.d.width = tiny.d.height = 3;
    tiny.d.near = [](int, int, int) { return true; };
    t.DrawAtTime(tiny.dc, t.startTime, tiny.d);
    EXPECT_LE(tiny.Labels().size(), 4u);
}

TEST(TerminatorDrawing, SevenStepsLeaveTheLastSegmentOpen) {
    // Every point projects and lies near: a ring of n steps draws n lines when it closes.
    View v;
    v.d.labels = false;
    v.d.project = [](double, double, int& x, int& y) { return x = 1, y = 1, true; };
    v.d.near = [](int, int, int) { return true; };
    TTerminator seven(7, [] { return Now; });
    seven.DrawAtTime(v.dc, Now, v.d);
    EXPECT_EQ(v.Lines(ui::vbRed), 7); // courses 51 .. 357; 357 back to 0 is not drawn
    View w;
    w.d = v.d;
    w.d.show_twilight = true;
    Made().DrawAtTime(w.dc, Now, w.d);
    EXPECT_EQ(w.Lines(ui::vbRed), 120);
    EXPECT_EQ(w.Lines(ui::vbBlue), 120);
    View none;
    none.d.show_terminator = false;
    Made().DrawTerminator(none.dc, none.d);
    EXPECT_TRUE(none.canvas.items().empty());
}

TEST(BorderCrossingLabel, EachBorderAndTheLetter) {
    using plotter::ScreenPoint;
    // Line height 10, character width 6, map 100 x 80.
    struct Case {
        ScreenPoint a, b;
        std::optional<ScreenPoint> label;
    };
    const Case cases[] = {
        {{50, 40}, {-50, 40}, ScreenPoint{10, 46}}, // leaves through the left side
        {{50, 40}, {150, 40}, ScreenPoint{89, 46}}, // right side
        {{50, 40}, {50, -40}, ScreenPoint{50, 18}}, // top
        {{50, 40}, {50, 140}, ScreenPoint{50, 80}}, // bottom: h - 1 + 6 / 4
        {{-50, 40}, {50, 40}, ScreenPoint{10, 46}}, // entering
        {{10, 10}, {20, 20}, std::nullopt},         // both inside
        {{-10, 10}, {-20, 20}, std::nullopt},       // both outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotter::BorderCrossingLabel(c.a, c.b, 10, 6, 100, 80), c.label)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

TEST(ClipSegmentToRect, ClipsEndsAndFailsCleanly) {
    int x1 = 50, y1 = 40, x2 = 150, y2 = 90;
    ASSERT_TRUE(plotter::ClipSegmentToRect(x1, y1, x2, y2, 0, 99, 0, 79));
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y1, 40);
    EXPECT_EQ(x2, 99);
    EXPECT_EQ(y2, 64);
    // The outside end first: the inside end still comes back first.
    x1 = 150, y1 = 40, x2 = 50, y2 = 40;
    ASSERT_TRUE(plotter::ClipSegmentToRect(x1, y1, x2, y2, 0, 99, 0, 79));
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(x2, 99);
    // Both beyond one side: -1 everywhere.
    x1 = 150, y1 = 10, x2 = 120, y2 = 20;
    EXPECT_FALSE(plotter::ClipSegmentToRect(x1, y1, x2, y2, 0, 99, 0, 79));
    EXPECT_EQ(x1, -1);
    EXPECT_EQ(y2, -1);
    // Far points (an orthographic far side) do not overflow.
    x1 = 50, y1 = 40, x2 = 2147483647, y2 = -2147483647;
    EXPECT_TRUE(plotter::ClipSegmentToRect(x1, y1, x2, y2, 0, 99, 0, 79));
    EXPECT_GE(x2, 0);
    EXPECT_LE(x2, 99);
    EXPECT_GE(y2, 0);
}

TEST(ClipSegmentToRect, SegmentsPastACornerEndOnItsBorders) {
    // From near the top right corner outwards in every direction up and to the right: the
    // border end lies on the top or the right border, the inside end stays where it was.
    for (int dx = 0; dx < 40; ++dx) {
        for (int dy = 0; dy < 40; ++dy) {
            if (dx == 0 && dy == 0) continue;
            int x1 = 97, y1 = 2, x2 = 97 + dx, y2 = 2 - dy;
            if (x2 <= 99 && y2 >= 0) continue; // still inside
            ASSERT_TRUE(plotter::ClipSegmentToRect(x1, y1, x2, y2, 0, 99, 0, 79))
                << dx << "," << dy;
            EXPECT_EQ(x1, 97);
            EXPECT_EQ(y1, 2);
            EXPECT_TRUE((x2 == 99 && y2 >= 0 && y2 <= 2) || (y2 == 0 && x2 >= 97 && x2 <= 99))
                << dx << "," << dy << " -> " << x2 << "," << y2;
        }
    }
}

} // namespace

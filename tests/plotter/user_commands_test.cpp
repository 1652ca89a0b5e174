#include "plotter/overlay/user_commands.h"

#include "plotter/chart/chart_numbers.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/sphere.h"
#include "tests/plotter/overlay_fixture.h"
#include "tests/plotter/reference_projection.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using plotter::Position;

struct UserCommands : OverlayFixture {
    void SetUp() override {
        OverlayFixture::SetUp();
        Run("DRAW");
        Run("FONTSIZE 10");
        Run("COLOR 0 0 0");
    }
};

// What one command line draws: how many texts and lines.
struct DrawCase {
    const char* line;
    std::size_t texts;
    std::size_t lines;
};

TEST_F(UserCommands, EachLineDrawsWhatItCan) {
    const DrawCase cases[] = {
        {"text 5530N hello", 1, 0},          // the keyword in any case
        {"TEXT 5530n hello", 0, 0},          // the position's letter must be upper case
        {"TEXT KJFK hello", 0, 0},           // no fix names
        {"TEXT N9500.00/W03000.00 x", 0, 0}, // off the earth
        {"LINE 5530N 5030N", 0, 0},          // 5530N taken as the style
        {"LINE SOLID 5530N", 0, 0},          // second position missing
        {"# TEXT 5530N hello", 0, 0},        // a comment
        {"   #TEXT 5530N hello", 0, 0},      // a comment after blanks
        {"\tTEXT 5530N hello", 0, 0},        // a tab makes the keyword empty
        {"WIBBLE 5530N hello", 0, 0},        // unknown keyword
        {"TEXTBOX", 0, 0},                   // no arguments
        {"ARC NAN 1 0 360", 0, 0},           // no position
        {"TEXTR 5530N NAN 0 x", 0, 0},       // second position is none
        {"COLOR NAN 1e999 -5", 0, 0},        // colours draw nothing
        {"FONTSIZE 99999999999999999999", 0, 0},
    };
    for (const DrawCase& c : cases) {
        canvas.Cls();
        Run(c.line);
        EXPECT_EQ(Texts().size(), c.texts) << c.line;
        EXPECT_EQ(Lines().size(), c.lines) << c.line;
    }
}

TEST_F(UserCommands, TextAtItsPositionInTheColour) {
    Run("ALIGN LEFT TOP");
    Run("COLOR 10 20 30");
    Run("text 5530N hello");
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    int x, y;
    Project(5500, -3000, x, y);
    EXPECT_EQ(texts[0].text, "hello");
    EXPECT_DOUBLE_EQ(texts[0].x, x);
    EXPECT_DOUBLE_EQ(texts[0].y, y);
    EXPECT_EQ(texts[0].color, ui::RGB(10, 20, 30));
    EXPECT_EQ(state.stack_x, x);
    EXPECT_EQ(state.stack_y, y);
}

TEST_F(UserCommands, TextKeepsItsCaseAndTrailingBlanks) {
    Run("TEXT 55/30 Mixed Case  \r\n");
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Mixed Case  ");
}

TEST_F(UserCommands, LineWithAStyleDrawsTheGreatCircle) {
    const std::pair<const char*, int> styles[] = {
        {"LINE SOLID 5530N 5030N", ui::vbSolid},
        {"LINE DASH 5530N 5030N", ui::vbDash},
        {"LINE dot 5530N 5030N", ui::vbDot},
        {"LINE DASHDOT 5530N 5030N", ui::vbDashDot},
        {"LINE DASHDOTDOT 5530N 5030N", ui::vbDashDotDot},
        {"LINE ANY 5530N 5030N", ui::vbSolid},
    };
    for (const auto& [line, style] : styles) {
        canvas.Cls();
        Run(line);
        const auto lines = Lines();
        ASSERT_FALSE(lines.empty()) << line;
        int x1, y1, x2, y2;
        Project(5500, -3000, x1, y1);
        Project(5000, -3000, x2, y2);
        EXPECT_DOUBLE_EQ(lines.front().x1, x1) << line;
        EXPECT_DOUBLE_EQ(lines.front().y1, y1) << line;
        EXPECT_DOUBLE_EQ(lines.back().x2, x2) << line;
        EXPECT_DOUBLE_EQ(lines.back().y2, y2) << line;
        EXPECT_EQ(lines.front().pen.style, style) << line;
        EXPECT_EQ(lines.front().pen.width, 1) << line;
    }
}

TEST_F(UserCommands, ColourComponentsStayWithinTheirByte) {
    const std::pair<const char*, ui::Color> cases[] = {
        {"COLOR 300 0 0", ui::RGB(44, 0, 0)},         {"COLOR -1 0 0", ui::RGB(255, 0, 0)},
        {"COLOR 0 -1 0", ui::RGB(0, 255, 0)},         {"COLOR 0 0 -257", ui::RGB(0, 0, 255)},
        {"COLOR 206 047 202", ui::RGB(206, 47, 202)}, {"COLOR 12", ui::RGB(12, 0, 0)},
    };
    for (const auto& [line, colour] : cases) {
        Run(line);
        EXPECT_EQ(state.color, colour) << line;
        EXPECT_EQ(dc.TextColor(), colour) << line;
        EXPECT_EQ(dc.CurrentPen().color, colour) << line;
    }
}

TEST_F(UserCommands, FullCircleOfOneMileAndAnArcFromNorthToEast) {
    Run("ARC 5530N 0 90 90");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 36u);
    double lat, lon, back;
    plotter::DestinationPoint(5500, -3000, 0, 1, lat, lon, back);
    int x, y;
    Project(lat, lon, x, y);
    EXPECT_DOUBLE_EQ(lines.front().x1, x);
    EXPECT_DOUBLE_EQ(lines.front().y1, y);
    EXPECT_DOUBLE_EQ(lines.back().x2, x);
    EXPECT_DOUBLE_EQ(lines.back().y2, y);

    canvas.Cls();
    Run("ARC 5530N 60 95 0");
    lines = Lines();
    ASSERT_EQ(lines.size(), 9u);
    plotter::DestinationPoint(5500, -3000, 90, 60, lat, lon, back);
    Project(lat, lon, x, y);
    EXPECT_DOUBLE_EQ(lines.back().x2, x);
    EXPECT_DOUBLE_EQ(lines.back().y2, y);
}

// A 200 NM arc viewed on its north point at the smallest ranges: every chord drawn lies on the
// chord between its two points of the arc, the first one leaving the window's middle.
TEST_F(UserCommands, ArcChordsKeepTheirDirectionAtTheSmallestRanges) {
    double north_lat, north_lon, back;
    plotter::DestinationPoint(5500, -3000, 0, 200, north_lat, north_lon, back);
    std::vector<Position> points;
    for (int b = 0; b <= 360; b += 10) {
        Position p;
        plotter::DestinationPoint(5500, -3000, b, 200, p.lat, p.lon, back);
        points.push_back(p);
    }
    for (const auto& [range, lambert] : {std::pair{0.1, true},
                                         {0.2, true},
                                         {1.0, true},
                                         {50.0, true},
                                         {0.1, false},
                                         {1.0, false},
                                         {50.0, false}}) {
        const auto k = static_cast<std::uint32_t>(plotter::ComputeMapScale(range, 800, 600));
        ctx.projection.SetProjection(north_lat, north_lon, 1, 3000, 6000, 0, 0, 800, 600, k,
                                     lambert ? plotter::Lambert : plotter::Orthographic);
        const reference::View view{north_lat, north_lon, 3000, 6000, 800, 600, k, lambert};
        canvas.Cls();
        Run("ARC 5530N 200 0 360");
        const auto lines = Lines();
        ASSERT_FALSE(lines.empty()) << range;
        bool from_middle = false;
        for (const ui::LineItem& l : lines) {
            // The chord this line is a piece of: the one nearest its ends.
            long double off = 1e30L;
            std::size_t chord = 0;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const auto a = view.At(points[i].lat, points[i].lon);
                const auto b = view.At(points[i + 1].lat, points[i + 1].lon);
                const long double d = std::max(reference::OffLine(a, b, l.x1, l.y1),
                                               reference::OffLine(a, b, l.x2, l.y2));
                if (d < off) {
                    off = d;
                    chord = i;
                }
            }
            EXPECT_LE(off, 1.5) << range << " " << l.x1 << "," << l.y1 << " " << l.x2 << ","
                                << l.y2;
            const auto a = view.At(points[chord].lat, points[chord].lon);
            const auto b = view.At(points[chord + 1].lat, points[chord + 1].lon);
            EXPECT_GT((l.x2 - l.x1) * (b.x - a.x) + (l.y2 - l.y1) * (b.y - a.y), 0) << range;
            if (chord == 0 && l.x1 == 400 && l.y1 == 300) from_middle = true;
        }
        EXPECT_TRUE(from_middle) << range;
    }
}

TEST_F(UserCommands, TextAlongTheGeodesicAtItsMiddle) {
    Run("TEXTR 5530n 5030N 0 ABC"); // TEXTR turns its positions to upper case
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ABC");
    double c, d, back, lat, lon;
    plotter::GeodesicInverse(5500, -3000, 5000, -3000, c, d, back);
    plotter::DestinationPointGeodesic(5500, -3000, c, d / 2, lat, lon, back);
    int x, y;
    Project(lat, lon, x, y);
    EXPECT_EQ(state.stack_x, x);
    EXPECT_EQ(state.stack_y, y);
    // Due south on the chart, a little turned by the meridian's slope: near upright.
    EXPECT_NEAR(std::fabs(std::remainder(texts[0].font.rotation, 180)), 90, 10);
}

TEST_F(UserCommands, NoDrawSilencesAllButDraw) {
    Run("NODRAW");
    Run("TEXT 5530N a");
    Run("COLOR 255 0 0");
    Run("FONTSIZE 30");
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(state.color, ui::RGB(0, 0, 0));
    EXPECT_EQ(state.font_size, 10);
    Run("draw");
    Run("TEXT 5530N a");
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(UserCommands, StackWritesBelowTheLastStackedText) {
    Run("ALIGN LEFT TOP");
    Run("TEXTSTACK 5530N first");
    Run("STACK second line");
    int x, y;
    Project(5500, -3000, x, y);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "second line");
    EXPECT_DOUBLE_EQ(texts[1].x, x);
    EXPECT_DOUBLE_EQ(texts[1].y, y + state.line_height);
    EXPECT_GT(state.line_height, 0);
}

TEST_F(UserCommands, StackAfterTextsThatDoNotProject) {
    Orthographic();
    Run("ALIGN LEFT TOP");
    Run("TEXTSTACK 5530N first");
    Run("TEXT S4000/E14000 far"); // the far side: the stack point stays
    Run("STACK second");
    int x, y;
    Project(5500, -3000, x, y);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[1].y, y + state.line_height);

    canvas.Cls();
    Run("TEXTSTACK S4000/E14000 far"); // a new stack that does not start: stacking off
    Run("STACK none");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(UserCommands, FontSizeIgnoresNegativeAndOversizedSizes) {
    const int height = state.char_height;
    for (const char* line :
         {"FONTSIZE -3", "FONTSIZE 2000000000", "FONTSIZE 99999999999", "FONTSIZE 24577"}) {
        Run(line);
        EXPECT_EQ(state.font_size, 10) << line;
        EXPECT_EQ(state.char_height, height) << line;
    }
    Run("FONTSIZE 0");
    EXPECT_EQ(state.font_size, 0);
    Run("FONTSIZE 72");
    EXPECT_EQ(state.char_height, -96); // 96 pixels per inch
    Run("FONTSIZE 24575");             // the tallest that fits: 32766 pixels
    EXPECT_EQ(state.char_height, -32766);
}

TEST_F(UserCommands, TextBoxFramesTheText) {
    const std::pair<const char*, int> aligns[] = {
        {"ALIGN LEFT", 0}, {"ALIGN CENTER", 1}, {"ALIGN RIGHT", 2}};
    for (const auto& [align, which] : aligns) {
        canvas.Cls();
        Run(align);
        Run("TEXTBOX 5530N KBOS");
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 4u) << align;
        int x, y;
        Project(5500, -3000, x, y);
        const int W = dc.TextWidth("KBOS"), w = state.average_char_width, h = state.line_height;
        const int t = which == 0 ? 0 : which == 1 ? -W / 2 : -W;
        EXPECT_DOUBLE_EQ(lines[0].x1, x + t - w) << align;
        EXPECT_DOUBLE_EQ(lines[0].y1, y - h / 4) << align;
        EXPECT_DOUBLE_EQ(lines[1].x1, x + t + W + w) << align;
        EXPECT_DOUBLE_EQ(lines[2].y1, y + 5 * h / 4) << align;
        EXPECT_DOUBLE_EQ(lines[3].x1, x + t - w) << align;
        EXPECT_DOUBLE_EQ(lines[3].x2, lines[0].x1) << align;
        EXPECT_DOUBLE_EQ(lines[3].y2, lines[0].y1) << align;
        EXPECT_GT(W, 0);
    }
}

TEST_F(UserCommands, TextBoxAlongAnEastWestLineIsLevel) {
    plotter::RunUserCommands(ctx, state, dc, "TEXTBOXR N5000/W04000 N5000/W03000 0 EEP", 10);
    const auto texts = Texts();
    const auto lines = Lines();
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(texts[0].font.rotation, 0, 0.2);
    const int W = dc.TextWidth("EEP"), w = state.average_char_width, h = state.line_height;
    // K1 bottom left, K2 bottom right, K3 top right, K4 top left, centred on the middle.
    EXPECT_NEAR(lines[0].x2 - lines[0].x1, W + w, 1);
    EXPECT_NEAR(lines[0].y1, lines[0].y2, 1);
    EXPECT_NEAR(lines[1].y1 - lines[1].y2, 3 * h / 2, 1);
    EXPECT_NEAR((lines[0].x1 + lines[0].x2) / 2, state.stack_x, 1);
    EXPECT_NEAR(lines[0].y1, state.stack_y - h / 2 + h / 4, 1);
    EXPECT_DOUBLE_EQ(lines[3].x2, lines[0].x1);
    EXPECT_DOUBLE_EQ(lines[3].y2, lines[0].y1);
}

TEST(CommandPosition, WordsThatArePositions) {
    const std::tuple<const char*, bool, double, double> cases[] = {
        {"5530N", true, 5500, -3000},
        {"55N30", true, 5500, -13000},
        {"55/30", true, 5500, -3000},
        {"N5530.50/W03000.25", true, 5530.5, -3000.25},
        {"S0500/E14512.25", true, -500, 14512.25},
        {"5530n", false, 0, 0},
        {"KJFK", false, 0, 0},
        {"N9100/W03000", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& [word, ok, lat, lon] : cases) {
        Position p;
        EXPECT_EQ(plotter::ParseCommandPosition(word, p), ok) << word;
        EXPECT_DOUBLE_EQ(p.lat, lat) << word;
        EXPECT_DOUBLE_EQ(p.lon, lon) << word;
    }
}

struct UserTextFile : OverlayFixture {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("h84-user-" + std::to_string(::getpid()));
    void SetUp() override {
        OverlayFixture::SetUp();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& text) {
        const auto p = dir / "USER.TXT";
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

TEST_F(UserTextFile, MissingFileDrawsNothing) {
    plotter::DrawUserTextFile(ctx, state, dc, dir / "USER.TXT", 1000);
    EXPECT_TRUE(canvas.items().empty());
    EXPECT_FALSE(state.drawing);
}

TEST_F(UserTextFile, StartsWhiteAtEightPointsWhateverTheLastSourceLeft) {
    Run("DRAW");
    Run("COLOR 1 2 3");
    Run("FONTSIZE 20");
    Run("NODRAW");
    plotter::DrawUserTextFile(ctx, state, dc, Write("TEXT 5530N one\r\nTEXT 5030N two\r\n"), 1000);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "one");
    EXPECT_EQ(texts[1].text, "two");
    EXPECT_EQ(texts[0].color, ui::RGB(255, 255, 255));
    EXPECT_EQ(state.font_size, 8);
    EXPECT_TRUE(dc.BkTransparent());
}

TEST_F(UserTextFile, LongLinesComeInPieces) {
    // The rest of a 300-character line is a line of its own: here a command.
    const std::string first = "TEXT 5530N " + std::string(253 - 11, 'x');
    plotter::DrawUserTextFile(ctx, state, dc, Write(first + "TEXT 5030N tail\n"), 1000);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text.size(), 253u - 11);
    EXPECT_EQ(texts[1].text, "tail");
}

// What a repaint drew, item by item: the lines' ends and pens, the texts' places, fonts and
// colours.
using DrawnItem = std::tuple<double, double, double, double, int, std::string, double, ui::Color>;
std::vector<DrawnItem> Drawn(const ui::Canvas& canvas) {
    std::vector<DrawnItem> out;
    const auto line = [&out](const ui::LineItem& l) {
        out.emplace_back(l.x1, l.y1, l.x2, l.y2, l.pen.style, "", l.pen.width, l.pen.color);
    };
    for (const ui::DisplayItem& item : canvas.items()) {
        if (const auto* l = std::get_if<ui::LineItem>(&item.shape))
            line(*l);
        else if (const auto* p = std::get_if<ui::PolylineItem>(&item.shape))
            for (std::size_t i = 0; i < p->lines(); ++i) line(p->line(i));
        else if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            out.emplace_back(t->x, t->y, t->font.size, t->font.rotation, -1, t->text, 0, t->color);
        else
            out.emplace_back(0, 0, 0, 0, -2, "", 0, 0);
    }
    return out;
}

// USER.TXT drawn as the map window draws it, through the commands kept from the last reading.
struct KeptUserText : UserTextFile {
    plotter::UserTextCache cache;
    std::filesystem::path file = dir / "USER.TXT";
    const std::filesystem::file_time_type written_long_ago =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);

    // The file, with a time long enough ago that nothing could still be writing it.
    void Put(const std::string& text, std::chrono::seconds later = {}) {
        Write(text);
        std::filesystem::last_write_time(file, written_long_ago + later);
    }
    void Repaint() {
        canvas.Cls();
        plotter::DrawUserTextFile(ctx, state, dc, cache, file, 1000);
    }
    std::vector<std::string> Words() const {
        std::vector<std::string> out;
        for (const auto& t : Texts()) out.push_back(t.text);
        return out;
    }
};

TEST_F(KeptUserText, UnchangedFileIsNotReadAgainAndDrawsTheSame) {
    // Every command, so that the kept commands carry the state as the lines read anew do.
    const std::string text = "ALIGN RIGHT\r\nTEXTSTACK 5530N Stacked\r\nSTACK below\r\n"
                             "FONTSIZE 12\r\nCOLOR 10 200 30\r\nTEXTBOX 5030N Box\r\n"
                             "TEXTR 5530N 5030N 0 Along\r\nTEXTBOXR 5530N 5030N 50 Boxed\r\n"
                             "LINE DASH 5530N 5030N\r\nARC 5030N 60 0 90\r\n# note\r\n"
                             "NODRAW\r\nTEXT 5530N hidden\r\nDRAW\r\nALIGN LEFT TOP\r\n";
    Put(text);
    // The same file read at every repaint, from the same state.
    plotter::UserCommandState read_state;
    ui::Canvas read_canvas{800 * 15, 600 * 15};
    plotter::DeviceContext read_dc{read_canvas};
    std::vector<DrawnItem> read_each_time;
    for (int repaint = 0; repaint < 2; ++repaint) {
        read_canvas.Cls();
        plotter::DrawUserTextFile(ctx, read_state, read_dc, file, 1000);
    }
    read_each_time = Drawn(read_canvas);

    Repaint();
    ASSERT_EQ(cache.reads(), 1u);
    const std::size_t parsed = plotter::UserCommandLinesParsed();
    Repaint();
    EXPECT_EQ(cache.reads(), 1u);
    EXPECT_EQ(plotter::UserCommandLinesParsed(), parsed);
    EXPECT_EQ(Texts().size(), 5u); // not the one written while drawing was off
    EXPECT_EQ(Drawn(canvas), read_each_time);
    EXPECT_EQ(state.horizontal, read_state.horizontal);
    EXPECT_EQ(state.stack_y, read_state.stack_y);
}

// The arcs' chords are kept for the view they were worked out in: a repaint of the same view
// hands the display list the same points; a new view (moved, zoomed, resized, the other
// projection) draws them where that view puts them, as a reading afresh does.
TEST_F(KeptUserText, ArcsAreKeptForTheirViewOnly) {
    Put("COLOR 200 0 0\r\nARC 5030N 300 0 360\r\nARC 5530N 60 90 270\r\n");
    const auto afresh = [this] {
        plotter::UserCommandState s;
        ui::Canvas c{800 * 15, 600 * 15};
        plotter::DeviceContext d{c};
        plotter::DrawUserTextFile(ctx, s, d, file, 1000);
        return Drawn(c);
    };
    Repaint();
    const auto first = canvas.items();
    Repaint();
    ASSERT_EQ(canvas.items().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto* a = std::get_if<ui::PolylineItem>(&first[i].shape);
        const auto* b = std::get_if<ui::PolylineItem>(&canvas.items()[i].shape);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->points, b->points); // the very same points
    }
    const struct {
        double lat, lon;
        std::uint32_t k;
        int width, type;
    } views[] = {
        {5000, -3500, 800, 800, plotter::Lambert},       {5100, -3500, 800, 800, plotter::Lambert},
        {5100, -3500, 1600, 800, plotter::Lambert},      {5100, -3500, 1600, 640, plotter::Lambert},
        {5100, -3500, 1600, 640, plotter::Orthographic}, {5000, -3500, 800, 800, plotter::Lambert}};
    for (const auto& v : views) {
        ctx.projection.SetProjection(v.lat, v.lon, 1, 3000, 6000, 0, 0, v.width, 600, v.k, v.type);
        Repaint();
        EXPECT_EQ(Drawn(canvas), afresh())
            << v.lat << " " << v.k << " " << v.width << " " << v.type;
        EXPECT_GT(ui::lines_of(canvas.items()).size(), 20u);
    }
    EXPECT_EQ(cache.reads(), 1u);
}

TEST_F(KeptUserText, EditedFileIsTakenAtTheNextRepaint) {
    Put("TEXT 5530N before\r\n");
    Repaint();
    EXPECT_EQ(Words(), std::vector<std::string>{"before"});
    // The same size, written later.
    Put("TEXT 5530N after!\r\n", std::chrono::seconds(10));
    Repaint();
    EXPECT_EQ(Words(), std::vector<std::string>{"after!"});
    // Longer, with the old time put back.
    Put("TEXT 5530N after\r\nTEXT 5030N more\r\n");
    Repaint();
    EXPECT_EQ(Words(), (std::vector<std::string>{"after", "more"}));
    EXPECT_EQ(cache.reads(), 3u);
    // Gone: nothing, silently; back: drawn again.
    std::filesystem::remove(file);
    Repaint();
    EXPECT_TRUE(canvas.items().empty());
    Put("TEXT 5030N back\r\n");
    Repaint();
    EXPECT_EQ(Words(), std::vector<std::string>{"back"});
}

TEST_F(KeptUserText, FileOfTheMomentIsReadAgain) {
    // A time not yet past: a later edit of the same size could keep it.
    Write("TEXT 5530N now\r\n");
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() +
                                               std::chrono::hours(1));
    Repaint();
    Repaint();
    EXPECT_EQ(cache.reads(), 2u);
    EXPECT_EQ(Words(), std::vector<std::string>{"now"});
}

} // namespace

namespace {

// The display list's polylines as their points, item by item.
std::vector<std::vector<std::pair<double, double>>> Runs(const ui::Canvas& canvas) {
    std::vector<std::vector<std::pair<double, double>>> out;
    for (const ui::DisplayItem& item : canvas.items()) {
        const auto* p = std::get_if<ui::PolylineItem>(&item.shape);
        if (!p) continue;
        out.emplace_back();
        for (std::size_t i = 0; i < p->points.size(); ++i)
            out.back().emplace_back(p->points[i].x, p->points[i].y);
    }
    return out;
}

// Arcs of every size and span, seeded: centres round the chart and beyond it, near the pole
// and across the cone's cut, radii from a mile to a quarter of the earth.
std::string ManyArcs(int count) {
    std::string text = "COLOR 0 120 255\r\n";
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < count; ++i) {
        const int lat = 1000 + static_cast<int>(next(79)) * 100 + static_cast<int>(next(60));
        const int lon = static_cast<int>(next(360)) - 180;
        const int radius =
            i % 10 == 0 ? 1 + static_cast<int>(next(5400)) : 1 + static_cast<int>(next(400));
        const int from = static_cast<int>(next(360));
        const int span = i % 3 == 0 ? 360 : 10 + static_cast<int>(next(350));
        char line[96];
        std::snprintf(line, sizeof line, "ARC N%04d.%02u/%c%03d%02u.00 %d %d %d\r\n", lat,
                      next(100), lon < 0 ? 'W' : 'E', std::abs(lon), next(60), radius, from,
                      std::min(from + span, 360));
        text += line;
    }
    return text;
}

} // namespace

// A view of the same cone places the arcs from the outlines of the view they were worked out
// in: moved east, west (across the cut), north and south, zoomed in and out, resized; another
// pair of parallels, the deepest zooms, a turn of the globe and the change from one projection
// to the other work them out in full; the globe zoomed places them too. Every point is the
// one a reading afresh puts there, those an outline cannot tell included.
TEST_F(KeptUserText, ArcsPlacedInAnotherViewAreThoseWorkedOutAfresh) {
    Put(ManyArcs(2000));
    const auto afresh = [this](int width, int height) {
        plotter::UserCommandState s;
        ui::Canvas c{width * 15, height * 15};
        plotter::DeviceContext d{c};
        plotter::DrawUserTextFile(ctx, s, d, file, 1000);
        return c;
    };
    const struct {
        double lat, lon, parallel2;
        std::uint32_t k;
        int width, height, type;
        bool placed; // most arcs placed from their outlines
    } views[] = {
        {5000, -3500, 6000, 800, 800, 600, plotter::Lambert, false},
        {5000, -3400, 6000, 800, 800, 600, plotter::Lambert, true},    // a degree east
        {5000, -3500, 6000, 800, 800, 600, plotter::Lambert, true},    // and back
        {5000, -2800, 6000, 800, 800, 600, plotter::Lambert, true},    // seven degrees
        {5000, 14500, 6000, 800, 800, 600, plotter::Lambert, true},    // the cut across the chart
        {5000, -8000, 6000, 800, 800, 600, plotter::Lambert, true},    // far west
        {5600, -3500, 6000, 800, 800, 600, plotter::Lambert, true},    // north
        {4200, -3500, 6000, 800, 800, 600, plotter::Lambert, true},    // south
        {5000, -3500, 6000, 640, 800, 600, plotter::Lambert, true},    // out
        {5000, -3500, 6000, 1000, 800, 600, plotter::Lambert, true},   // in
        {5000, -3510, 6000, 3200, 800, 600, plotter::Lambert, true},   // in, moved a little
        {5000, -3500, 6000, 100, 800, 600, plotter::Lambert, true},    // far out
        {5000, -3500, 6000, 51200, 800, 600, plotter::Lambert, false}, // deep in
        {5000, -3500, 6000, 800, 1000, 700, plotter::Lambert, true},   // resized
        {5000, -3500, 6000, 800, 800, 600, plotter::Orthographic, false},
        {5000, -3500, 6000, 640, 800, 600, plotter::Orthographic, true},   // the globe smaller
        {5000, -3500, 6000, 2400, 900, 500, plotter::Orthographic, true},  // larger, resized
        {5000, -3400, 6000, 2400, 900, 500, plotter::Orthographic, false}, // turned
        {5030, -3530, 6000, 800, 800, 600, plotter::Lambert, false},       // the cone again
        {5030, -3430, 6000, 800, 800, 600, plotter::Lambert, true},
        {5000, -3500, 5500, 800, 800, 600, plotter::Lambert, false}, // another cone
        {5000, -3400, 5500, 800, 800, 600, plotter::Lambert, true},
        {5000, 17930, 5500, 800, 800, 600, plotter::Lambert, false}, // the date line
        {5000, -17930, 5500, 800, 800, 600, plotter::Lambert, true}, // across it
        {5000, 18000, 5500, 800, 800, 600, plotter::Lambert, true},
    };
    std::size_t placed = 0;
    for (const auto& v : views) {
        ctx.projection.SetProjection(v.lat, v.lon, 1, 3000, v.parallel2, 0, 0, v.width, v.height,
                                     v.k, v.type);
        canvas.Cls();
        plotter::DrawUserTextFile(ctx, state, dc, cache, file, 1000);
        const ui::Canvas fresh = afresh(v.width, v.height);
        const auto runs = Runs(canvas);
        EXPECT_EQ(runs, Runs(fresh)) << v.lat << " " << v.lon << " " << v.k << " " << v.type;
        EXPECT_EQ(Drawn(canvas), Drawn(fresh));
        EXPECT_GT(runs.size(), 300u);
        const std::size_t now = cache.arcs.Outlines().placed();
        if (v.placed) {
            EXPECT_GT(now - placed, 400u) << v.lat << " " << v.lon << " " << v.k;
        }
        placed = now;
    }
    // Some points were left unsure and worked out by themselves.
    EXPECT_GT(cache.arcs.Outlines().unsure(), 100u);
    EXPECT_EQ(cache.reads(), 1u);
}

// Printing the chart: the orientation items and their check marks, the printer's set-up, and
// the one page "MAP" drawn by the paint handler at the printer's resolution.
#include <set>
#include <string>
#include <variant>

#include "plotter/app/command_ids.h"
#include "plotter/chart/chart_colours.h"
#include "plotter/chart/map_drawing.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

constexpr int kLandscape = 11843, kPortrait = 11842, kSetup = 24338, kPrint = 24337;

class PrintingTest : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    bool Checked(int command) { return frame().MenuItem(command)->Checked(); }
    int Orientation() { return host.printer_page().orientation; }
    static std::set<ui::Color> LineColours(const ui::Canvas& c, int style) {
        std::set<ui::Color> out;
        for (const ui::LineItem& line : ui::lines_of(c.items()))
            if (line.pen.style == style) out.insert(line.pen.color);
        return out;
    }
    static std::set<double> TextSizes(const ui::Canvas& c) {
        std::set<double> out;
        for (const ui::DisplayItem& item : c.items())
            if (const auto* text = std::get_if<ui::TextItem>(&item.shape))
                out.insert(text->font.size);
        return out;
    }
};

TEST_F(PrintingTest, PrinterSetupLeavesBothItemsUncheckedAtStart) {
    Start();
    EXPECT_FALSE(Checked(kLandscape));
    EXPECT_FALSE(Checked(kPortrait));
    EXPECT_EQ(Orientation(), ui::OrientLandscape);
    for (int orientation : {ui::OrientPortrait, ui::OrientLandscape}) {
        host.queue_printer_orientation(orientation);
        w().Command(kSetup);
        EXPECT_EQ(Orientation(), orientation);
        EXPECT_FALSE(Checked(kLandscape));
        EXPECT_FALSE(Checked(kPortrait));
    }
}

TEST_F(PrintingTest, TheOrientationItemsMoveTheirCheckMark) {
    Start();
    host.printer_orientation(ui::OrientPortrait);
    w().Command(kLandscape);
    EXPECT_TRUE(Checked(kLandscape));
    EXPECT_FALSE(Checked(kPortrait));
    EXPECT_EQ(Orientation(), ui::OrientLandscape);
    // The second time nothing happens, also to a printer changed meanwhile.
    host.printer_orientation(ui::OrientPortrait);
    w().Command(kLandscape);
    EXPECT_TRUE(Checked(kLandscape));
    EXPECT_EQ(Orientation(), ui::OrientPortrait);
    w().Command(kPortrait);
    EXPECT_FALSE(Checked(kLandscape));
    EXPECT_TRUE(Checked(kPortrait));
    // Landscape chosen in the set-up moves the check mark back, and portrait again.
    host.queue_printer_orientation(ui::OrientLandscape);
    w().Command(kSetup);
    EXPECT_TRUE(Checked(kLandscape));
    EXPECT_FALSE(Checked(kPortrait));
    host.queue_printer_orientation(ui::OrientPortrait);
    w().Command(kSetup);
    EXPECT_FALSE(Checked(kLandscape));
    EXPECT_TRUE(Checked(kPortrait));
    // A cancelled set-up keeps the printer's orientation and the marks.
    host.queue_answer(ui::vbCancel);
    host.queue_printer_orientation(ui::OrientLandscape);
    w().Command(kSetup);
    EXPECT_EQ(Orientation(), ui::OrientPortrait);
    EXPECT_TRUE(Checked(kPortrait));
}

TEST_F(PrintingTest, OnePageMapAtThePrintersResolutionMonochromeOnPaper) {
    Start();
    ASSERT_TRUE(w().Options.video_color);
    w().Command(51734); // Printer - use color off
    ASSERT_FALSE(w().Options.printer_color);
    app().SetPositionText("5000.00/-3000.00 5500.00/-1000.00");
    w().Command(plotter::cm::Distance);
    ui::paint_invalidated(frame());
    const std::set<ui::Color> screen = LineColours(w().canvas(), ui::vbSolid);
    const std::set<double> screen_sizes = TextSizes(w().canvas());
    const int screen_width = w().drawing_width();
    w().Command(kPrint);
    ASSERT_EQ(host.printed().size(), 1u);
    const ui::TestHost::Printed& doc = host.printed()[0];
    EXPECT_EQ(doc.name, "MAP");
    EXPECT_EQ(doc.orientation, ui::OrientLandscape);
    ASSERT_EQ(doc.pages.size(), 1u);
    const ui::Canvas& page = doc.pages[0];
    // A4 landscape at 600 dpi.
    EXPECT_NEAR(page.ScaleWidth(), 7016, 1);
    EXPECT_NEAR(page.ScaleHeight(), 4961, 1);
    // The screen in colour (the grid green, the tool line magenta), the paper without.
    EXPECT_TRUE(screen.count(ui::vbMagenta));
    EXPECT_TRUE(screen.count(ui::vbGreen));
    const std::set<ui::Color> paper = LineColours(page, ui::vbSolid);
    EXPECT_FALSE(paper.count(ui::vbMagenta));
    EXPECT_FALSE(paper.count(ui::vbGreen));
    // The tool line is on paper, black and dashed.
    EXPECT_TRUE(LineColours(page, ui::vbDash).count(ui::vbBlack));
    // The printer's font sizes.
    const plotter::MapFontSizes printer = plotter::ComputeMapFontSizes(app().context(), true, 600);
    const std::set<double> paper_sizes = TextSizes(page);
    EXPECT_TRUE(paper_sizes.count(printer.small_points)) << printer.small_points;
    EXPECT_NE(paper_sizes, screen_sizes);
    // Afterwards the screen keeps its size and colour and is painted again.
    EXPECT_EQ(w().drawing_width(), screen_width);
    EXPECT_FALSE(w().printing);
    EXPECT_TRUE(w().drawing_color);
    EXPECT_TRUE(w().invalidated());
}

TEST_F(PrintingTest, ThePrintersColourOptionPrintsInColourAndPortraitTurnsThePage) {
    Start();
    ASSERT_TRUE(w().Options.printer_color);
    app().SetPositionText("5000.00/-3000.00 5500.00/-1000.00");
    w().Command(plotter::cm::Distance);
    w().Command(kPortrait);
    w().Command(kPrint);
    ASSERT_EQ(host.printed().size(), 1u);
    const ui::Canvas& page = host.printed()[0].pages.at(0);
    EXPECT_EQ(host.printed()[0].orientation, ui::OrientPortrait);
    EXPECT_NEAR(page.ScaleWidth(), 4961, 1);
    EXPECT_TRUE(LineColours(page, ui::vbSolid).count(ui::vbMagenta));
    // A cancelled print dialog prints nothing and says nothing.
    host.queue_answer(ui::vbCancel);
    w().Command(kPrint);
    EXPECT_EQ(host.printed().size(), 1u);
    EXPECT_TRUE(host.boxes().empty());
    // A print the printer refuses is said.
    host.fail_prints(true);
    w().Command(kPrint);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].title, "CAN'T PRINT:");
    EXPECT_EQ(host.boxes()[0].text, "MAP");
}

TEST_F(PrintingTest, TheTerminatorIsOnPaperAsOnTheScreen) {
    Start();
    w().Command(51734); // Printer - use color off
    w().Command(51761); // Show Terminator
    const auto thick = [](const ui::Canvas& c, ui::Color colour, int width) {
        int n = 0;
        for (const ui::LineItem& line : ui::lines_of(c.items()))
            n += line.pen.color == colour && line.pen.width == width;
        return n;
    };
    ui::paint_invalidated(frame());
    EXPECT_GT(thick(w().canvas(), ui::vbYellow, 3), 0);
    w().Command(kPrint);
    ASSERT_EQ(host.printed().size(), 1u);
    const ui::Canvas& page = host.printed()[0].pages.at(0);
    EXPECT_GT(thick(page, plotter::ChartGrey, 2), 0);
    EXPECT_EQ(thick(page, ui::vbYellow, 3), 0);
}

} // namespace
} // namespace ortelia_test

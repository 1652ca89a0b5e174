// The display list of a small drawing, the current position rules and deterministic text
// extents.
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/test_host.h"

namespace {

TEST(Canvas, SmallDrawingRecordsItsDisplayList) {
    ui::Canvas c(3000, 1500); // twips
    // The corners give a width of 20 and a height of -10 units, so one unit is 150 twips across
    // and -150 down.
    c.Scale(-10, 5, 10, -5);  // y up
    c.DrawWidth(2);
    c.DrawStyle(ui::vbDash);
    c.Line(-10, 0, 10, 0, ui::vbRed);
    EXPECT_EQ(c.CurrentX(), 10);
    EXPECT_EQ(c.CurrentY(), 0);
    c.LineTo(10, 5);
    c.DrawStyle(ui::vbSolid);
    c.Circle(1, 2, 3);
    EXPECT_EQ(c.CurrentX(), 1);
    EXPECT_EQ(c.CurrentY(), 2);
    c.Box(-5, -1, -4, -2, ui::vbBlue, true);
    EXPECT_EQ(c.CurrentX(), -4);
    c.PSet(0, 0, ui::vbGreen);
    c.Arc(0, 0, 1, 0, 1.5);

    ASSERT_EQ(c.items().size(), 6u);
    const auto& line = std::get<ui::LineItem>(c.items()[0].shape);
    EXPECT_EQ(line.pen, (ui::Pen{ui::vbRed, 2, ui::vbDash}));
    EXPECT_EQ(line.x1, -10);
    EXPECT_EQ(line.x2, 10);
    const auto& to = std::get<ui::LineItem>(c.items()[1].shape);
    // The second line is given no start of its own, and no colour either: it is black, not the red
    // of the line before.
    EXPECT_EQ(to.x1, 10) << "a line from the current position starts at the last line's end";
    EXPECT_EQ(to.y2, 5);
    EXPECT_EQ(to.pen.color, ui::vbBlack);
    EXPECT_EQ(std::get<ui::CircleItem>(c.items()[2].shape).radius, 3);
    const auto& box = std::get<ui::BoxItem>(c.items()[3].shape);
    EXPECT_TRUE(box.filled_with_pen);
    EXPECT_EQ(box.fill_color, ui::vbBlue);
    EXPECT_EQ(std::get<ui::PointItem>(c.items()[4].shape).color, ui::vbGreen);
    EXPECT_TRUE(std::get<ui::CircleItem>(c.items()[5].shape).arc);
    // Kept as left, top, width and height: 10 - (-10) = 20 and -5 - 5 = -10.
    EXPECT_EQ(c.items()[0].scale, (ui::ScaleRect{-10, 5, 20, -10}));
    // (0 + 10) * 150 = 1500 across; (-5 - 5) * -150 = 1500 down, the bottom edge.
    EXPECT_DOUBLE_EQ(c.to_twips_x(0), 1500);
    EXPECT_DOUBLE_EQ(c.to_twips_y(-5), 1500);
    c.Cls();
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.CurrentX(), 0);
}

TEST(Canvas, PrintMovesTheCurrentPositionByFixedMetrics) {
    ui::Canvas c(12000, 16000);
    c.FontName("Courier New");
    c.FontSize(10);
    c.CurrentX(500);
    c.CurrentY(100);
    c.Print("ABC", false); // 3 characters of 100 twips
    EXPECT_EQ(c.CurrentX(), 800);
    EXPECT_EQ(c.CurrentY(), 100);
    c.Print("DE");
    EXPECT_EQ(c.CurrentX(), 0) << "a new line starts at the left edge";
    EXPECT_EQ(c.CurrentY(), 340);
    c.Print("one\r\ntwo\rthree");
    // CR LF is one line end and the lone CR another, which makes three lines of 240 twips; each
    // also becomes a text item of its own, hence 2 + 3 items below.
    EXPECT_EQ(c.CurrentY(), 340 + 3 * 240);
    ASSERT_EQ(c.items().size(), 5u);
    const auto& t = std::get<ui::TextItem>(c.items()[1].shape);
    EXPECT_EQ(t.text, "DE");
    EXPECT_EQ(t.x, 800);
    EXPECT_EQ(t.font.name, "Courier New");
    EXPECT_EQ(std::get<ui::TextItem>(c.items()[4].shape).text, "three");
    EXPECT_EQ(c.TextWidth("abcd"), 400);
    EXPECT_EQ(c.TextHeight("a\nb"), 480);
    c.FontBold(true);
    // Bold widens the text by a tenth: 400 * 1.1 = 440.
    EXPECT_DOUBLE_EQ(c.TextWidth("abcd"), 440);
    c.FontRotation(90);
    c.Print("N");
    EXPECT_EQ(std::get<ui::TextItem>(c.items().back().shape).font.rotation, 90);
}

TEST(Canvas, ScaledTextExtentsAndPixelMode) {
    ui::Canvas c(1000, 1000, 2.0);
    c.Scale(0, 0, 100, 100); // 10 twips a unit
    c.FontSize(10);
    // The same 100 by 240 twips as before, divided by 10 twips a unit.
    EXPECT_DOUBLE_EQ(c.TextWidth("x"), 10);
    EXPECT_DOUBLE_EQ(c.TextHeight("x"), 24);
    c.ScaleMode(ui::vbPixels);
    // At 2 twips a pixel, 1000 twips are 500 pixels.
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 500);
}

TEST(Canvas, PicturesCopyTheSourceAsDrawnThen) {
    ui::Canvas map(1500, 1500);
    map.Line(0, 0, 100, 100);
    ui::Canvas page(3000, 3000);
    page.PaintPicture(map, 350, 350);
    // The source is emptied after the copy, so the item still found in the picture shows that the
    // two do not share a list.
    map.Cls();
    const auto& pic = std::get<ui::PictureItem>(page.items()[0].shape);
    EXPECT_EQ(pic.items->size(), 1u);
    EXPECT_EQ(pic.width, 1500);
}

TEST(Canvas, PictureBoxCanvasFollowsItsSizeAndTellsObservers) {
    // Declared before the form, so the observer outlives the form it is registered with and need
    // not be removed.
    struct Counter : ui::Observer {
        int changes = 0;
        void canvas_changed(ui::Control&) override { ++changes; }
    } counter;
    ui::TestHost host;
    ui::Form form(host, "F");
    ui::PictureBox pic;
    form.add(pic, "Pic_MAP");
    form.add_observer(&counter);
    pic.Move(0, 0, 4500, 3000);
    EXPECT_EQ(pic.canvas().width_twips(), 4500);
    EXPECT_EQ(pic.canvas().ScaleHeight(), 3000);
    pic.canvas().Line(0, 0, 10, 10);
    pic.canvas().Cls();
    // Line and Cls count one each. The observer was already there at the Move, so a resize is not
    // reported as a canvas change.
    EXPECT_EQ(counter.changes, 2);
}

} // namespace

TEST(FixedFontMetrics, LeadingAndAverageCharacter) {
    const ui::FixedFontMetrics m;
    ui::Font f;
    f.size = 10;
    EXPECT_EQ(m.external_leading(f), 20);
    EXPECT_EQ(m.average_char_width(f), 100);
    f.bold = true;
    // Held against the measured width of one character, so that the average and text_width cannot
    // drift apart in bold.
    EXPECT_EQ(m.average_char_width(f), m.text_width(f, "x"));
    EXPECT_GT(m.average_char_width(f), 100);
}

// Printer documents: pages fill and break as a printer fills them, fonts and origin carry over,
// EndDoc hands the pages to the host.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/printer/printer.h"
#include "platform/ui/test_host.h"

namespace {

// Prints through a printer object onto pages that the test host keeps, and looks at the items
// drawn on them. The fixture gives each test a small page and two fonts, and must do so before a
// printer is built on the host. Text fills a page line by line, and a line that no longer fits
// opens the next page with the same font and origin. EndDoc then hands the finished pages to the
// host, where the tests count them.
struct PrinterTest : ::testing::Test {
    ui::TestHost host;
    void SetUp() override {
        host.set_page(ui::PageSetup{2000, 2400, 2.0});
        host.set_printer_fonts({"Arial", "Courier New"});
    }
};

TEST_F(PrinterTest, TextPastTheBottomContinuesOnANewPage) {
    struct Case {
        double top;
        int lines, pages;
        int last_page_lines;
    };
    // 240-twip lines on a 2400-twip page: 10 from the top edge, 6 below an 800-twip border
    for (const Case& c : {Case{0, 10, 1, 10}, Case{0, 11, 2, 1}, Case{-800, 14, 3, 2}}) {
        platform::printer::Printer printer(host);
        printer.FontName("Courier New");
        printer.FontSize(10);
        printer.ScaleTop(c.top);
        for (int i = 0; i < c.lines; ++i) printer.Print("line " + std::to_string(i));
        // An ASSERT, so that a wrong page count ends the test before the items of the last page
        // are looked up.
        ASSERT_EQ(printer.Page(), c.pages) << c.lines;
        EXPECT_EQ(static_cast<int>(printer.pages().back().items().size()), c.last_page_lines);
        const auto& first = std::get<ui::TextItem>(printer.pages().back().items()[0].shape);
        EXPECT_EQ(first.y, 0) << "a new page starts at the origin";
        EXPECT_EQ(first.font.name, "Courier New") << "the font carries over";
        EXPECT_EQ(printer.pages().back().ScaleTop(), c.top) << "so does the origin";
        EXPECT_TRUE(printer.EndDoc("FLIGHTPLAN"));
    }
    // One document for each case, all on the same host; the last one has the three pages of the
    // 14-line case.
    ASSERT_EQ(host.printed().size(), 3u);
    EXPECT_EQ(host.printed()[2].pages.size(), 3u);
    EXPECT_EQ(host.events().back(), "PRINT FLIGHTPLAN|3");
}

TEST_F(PrinterTest, EveryLineStartsAtTheMovedOriginAndBreaksOnItsOwn) {
    platform::printer::Printer printer(host);
    printer.ScaleLeft(-1000);
    printer.ScaleTop(-800);
    printer.Print("first");
    // With false the line stays open: the next Print goes on at the same height, to the right by
    // the width of "open ", trailing space included.
    printer.Print("open ", false);
    printer.Print("end");
    // The page holds six lines below the border: of the six lines of one text, "e" and "f"
    // go to the next page.
    printer.Print("a\r\nb\nc\rd\r\ne\r\nf");
    ASSERT_EQ(printer.Page(), 2);
    // The texts of all pages in drawing order with their x position. Each piece between line
    // breaks is an item of its own, and \r\n, \n and \r each count as one break.
    std::vector<std::pair<double, std::string>> at;
    for (const ui::Canvas& page : printer.pages())
        for (const ui::DisplayItem& item : page.items()) {
            const auto& t = std::get<ui::TextItem>(item.shape);
            at.emplace_back(t.x, t.text);
        }
    const double open_width = printer.pages()[0].TextWidth("open ");
    EXPECT_EQ(at, (std::vector<std::pair<double, std::string>>{{0, "first"},
                                                               {0, "open "},
                                                               {open_width, "end"},
                                                               {0, "a"},
                                                               {0, "b"},
                                                               {0, "c"},
                                                               {0, "d"},
                                                               {0, "e"},
                                                               {0, "f"}}));
    // With ScaleLeft at -1000, x = 0 lies 1000 twips in from the page edge.
    EXPECT_EQ(printer.pages()[0].to_twips_x(0), 1000) << "the border";
    EXPECT_EQ(std::get<ui::TextItem>(printer.pages()[1].items()[0].shape).y, 0);
}

TEST_F(PrinterTest, FontsAreFoundWithoutRegardToCaseAndEmptyDocumentsPrintNothing) {
    platform::printer::Printer printer(host);
    EXPECT_TRUE(printer.has_font("courier new"));
    // Case is ignored but the whole name has to match: the beginning of "Courier New" is not
    // enough.
    EXPECT_FALSE(printer.has_font("Courier"));
    EXPECT_EQ(printer.FontCount(), 2);
    // Ending a document without pages succeeds and hands nothing to the host. KillDoc brings the
    // printer back to that state after something was printed.
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_TRUE(host.printed().empty());
    printer.Print("dropped");
    printer.KillDoc();
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_TRUE(host.printed().empty());
}

TEST_F(PrinterTest, NewPageAndPixelDrawing) {
    platform::printer::Printer printer(host);
    printer.FontBold(true);
    printer.Print("head");
    printer.NewPage();
    // Set on the page that NewPage has just opened. The page is 2000 twips wide at 2 twips a
    // pixel, so ScaleWidth becomes 1000.
    printer.ScaleMode(ui::vbPixels);
    // This canvas still measures in twips, unlike the page it is painted on, so its size has to be
    // converted on the way.
    ui::Canvas map(300, 300);
    map.Line(0, 0, 10, 10);
    printer.page().PaintPicture(map, 350, 350);
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_DOUBLE_EQ(printer.page().ScaleWidth(), 1000);
    const auto& pic = std::get<ui::PictureItem>(printer.page().items()[0].shape);
    EXPECT_DOUBLE_EQ(pic.width, 150) << "300 twips are 150 printer pixels at 2 twips each";
    // Bold was set before NewPage and must outlast both the page break and the change of scale.
    EXPECT_TRUE(printer.Font().bold);
}

} // namespace

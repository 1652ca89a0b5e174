// Printouts: the print dialog first, the pages the printout has, painted at the printer's page
// size in its orientation, and one document for the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printer/printout.h"
#include "platform/ui/test_host.h"

namespace {

// Pages up to `count`, each with a line across it.
class Lines : public platform::printer::Printout {
public:
    explicit Lines(int count) : Printout("LINES"), count_(count) {}
    // Pages count from 1: a count of 2 gives pages 1 and 2, and a count of 0 has no first page.
    bool HasPage(int page) override { return page <= count_; }
    // Notes the page and the size it was offered, for the test to read after printing. The area
    // must start at 0, 0, so x1 and y1 are its width and height.
    void PrintPage(int page, int x0, int y0, int x1, int y1, unsigned) override {
        painted.push_back(page);
        EXPECT_EQ(x0, 0);
        EXPECT_EQ(y0, 0);
        sizes.emplace_back(x1, y1);
        // Exactly one item for each page, which the test counts to see that the drawing reached
        // the printed page.
        page_canvas().Line(0, 0, page_width(), page_height());
    }
    std::vector<int> painted;
    std::vector<std::pair<int, int>> sizes;

private:
    int count_;
};

TEST(Printout, PagesInThePrintersOrientation) {
    struct Case {
        int orientation, pages;
        int width, height;
    };
    // Landscape swaps the two sides, 4961 by 7016 becoming 7016 by 4961. The last case has no
    // pages, so its sizes are not looked at.
    for (const Case& c :
         {Case{ui::OrientPortrait, 2, 4961, 7016}, Case{ui::OrientLandscape, 1, 7016, 4961},
          Case{ui::OrientLandscape, 0, 0, 0}}) {
        ui::TestHost host;
        host.printer_orientation(c.orientation);
        Lines printout(c.pages);
        // The last argument asks for the print dialog first; with no answer queued it goes by its
        // default and printing proceeds.
        EXPECT_TRUE(platform::printer::Print(host, printout, true));
        EXPECT_EQ(static_cast<int>(printout.painted.size()), c.pages);
        // Printing nothing still counts as success but makes no document, so the lookups below
        // would have no entry to read.
        if (c.pages == 0) {
            EXPECT_TRUE(host.printed().empty());
            continue;
        }
        ASSERT_EQ(host.printed().size(), 1u);
        EXPECT_EQ(host.printed()[0].name, "LINES");
        EXPECT_EQ(host.printed()[0].orientation, c.orientation);
        EXPECT_EQ(static_cast<int>(host.printed()[0].pages.size()), c.pages);
        EXPECT_EQ(printout.sizes[0], std::make_pair(c.width, c.height));
        EXPECT_EQ(host.printed()[0].pages[0].items().size(), 1u);
    }
}

TEST(Printout, ACancelledPrintDialogPrintsNothing) {
    ui::TestHost host;
    // The print dialog takes its answer from the same queue as the message boxes. A cancel makes
    // Print return false before a page is painted.
    host.queue_answer(ui::vbCancel);
    Lines printout(1);
    EXPECT_FALSE(platform::printer::Print(host, printout, true));
    EXPECT_TRUE(printout.painted.empty());
    EXPECT_TRUE(host.printed().empty());
}

TEST(Printout, ThePrinterDialogChoosesTheOrientationForLaterPages) {
    ui::TestHost host;
    ASSERT_EQ(host.printer_page().orientation, ui::OrientPortrait);
    const ui::PageSetup portrait = host.printer_page();
    // Plays the user's choice in the dialog. It takes effect when the dialog is accepted, and
    // shows both in the request and in the page setup read afterwards.
    host.queue_printer_orientation(ui::OrientLandscape);
    ui::PrinterDialogRequest request;
    ASSERT_TRUE(host.printer_dialog(request));
    EXPECT_EQ(request.orientation, ui::OrientLandscape);
    // Read again after the dialog: the earlier copy in portrait keeps its values and serves to
    // show that width and height have changed places.
    const ui::PageSetup landscape = host.printer_page();
    EXPECT_EQ(landscape.orientation, ui::OrientLandscape);
    EXPECT_EQ(landscape.width_twips, portrait.height_twips);
    EXPECT_EQ(landscape.height_twips, portrait.width_twips);
    // Cancelled, the dialog keeps the printer's orientation.
    host.queue_answer(ui::vbCancel);
    host.queue_printer_orientation(ui::OrientPortrait);
    EXPECT_FALSE(host.printer_dialog(request));
    EXPECT_EQ(host.printer_page().orientation, ui::OrientLandscape);
    // The document itself says nothing of orientation; the log line shows that it took the
    // printer's.
    host.print_document("DOC", {ui::Canvas()});
    EXPECT_NE(host.events().back().find("PRINT DOC|1 landscape"), std::string::npos);
}

} // namespace

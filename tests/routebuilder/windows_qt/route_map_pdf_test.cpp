// The demo route EIDWKBOS.001 opened in the route builder and its enroute map printed: the page
// goes through the Qt backend's printer to a PDF, whose text (read back with pdftotext) holds
// the title line with the route's airports and the idents of the route's points, on one page.
// The PDF and its page rendered to a PNG are kept in the temporary folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "routebuilder/ui/route_map.h"
#include "tests/platform/qt/pdf_text.h"
#include "tests/platform/qt/test_app.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

using RouteMapPdf = RouteFilesTest;

TEST_F(RouteMapPdf, TheDemoRoutesMapPrintsItsTitleAndPointsToOnePage) {
    qtui_test::app();
    ASSERT_TRUE(qtui_test::have_poppler()) << "pdftotext and pdftoppm (poppler-utils) are needed";
    Open("EIDWKBOS.001");
    ASSERT_GT(t().LstRTD.ListCount(), 5);
    h().Opt_RTD_Click();
    // The whole route: the overview around its middle, zoomed out to the ocean's width.
    s().overview_mode = 1;
    prg().route_map().Map_Over();
    prg().route_map().Map_ZoomOut(0);
    prg().route_map().Map_ZoomOut(0);
    host().set_printer_fonts({"Arial", "Courier New"});
    s().pfont = "Arial";
    h().M_PRINT();
    ASSERT_EQ(host().printed().size(), 1u);
    const ui::TestHost::Printed& doc = host().printed()[0];
    ASSERT_EQ(doc.pages.size(), 1u);

    const fs::path out = qtui_test::out_dir("router_route_map_pdf");
    qtui::QtHost qt;
    qt.set_pdf_folder(QString::fromStdString(out.string()));
    qt.set_print_target({QString(), QString(), true});
    ASSERT_TRUE(qt.print_document(doc.name, doc.pages));
    const std::string pdf = qt.last_pdf().toStdString();
    EXPECT_EQ(qtui_test::pdf_page_count(pdf), 1);
    // Runs of blanks as one, as pdftotext spaces the words by their places.
    std::string text;
    for (char c : qtui_test::pdf_text(pdf))
        if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    EXPECT_NE(text.find("EIDW - KBOS : E N R O U T E"), std::string::npos) << text;
    // The enroute points of the demo route as the map labels them.
    for (const char* ident : {"EIDW", "BEL", "MAC", "5530N", "5540N", "5550N"})
        EXPECT_NE(text.find(ident), std::string::npos) << ident << " not on the page:\n" << text;
    EXPECT_TRUE(qtui_test::pdf_page_png(pdf, 1, (out / "route_map_page").string()));
    EXPECT_TRUE(fs::exists(out / "route_map_page-1.png"));
}

} // namespace
} // namespace routebuilder_test

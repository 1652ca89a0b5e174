// The route builder's map print-out through the Qt backend: the title line and the map's
// picture on one page of a PDF, under the offscreen platform (the PDF is kept in the temporary
// folder for a look).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/ui/router_program.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

TEST(MapPrintPdf, TheMapPageIsOnePageOfAPdf) {
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("router_print_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qtui::QtHost host;
    const fs::path out = qtui_test::out_dir("router_map_print");
    host.set_pdf_folder(QString::fromStdString(out.string()));
    host.set_print_target({QString(), QString(), true});
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.host = &host;
    auto prg = std::make_unique<routebuilder::RouterProgram>(o);
    const std::vector<std::string> fonts = host.printer_fonts();
    ASSERT_FALSE(fonts.empty());
    prg->rout.pfont = fonts.front();
    routebuilder::Frm_ROUT& w = prg->frm_rout();
    w.Txt_APT1.Text("EIDW   DUB          DUBLIN");
    w.Txt_APT2.Text("KBOS   BOS          BOSTON LOGAN");
    prg->rout.route_section = routebuilder::kSectionEnroute;
    // A route on the map as it stands: a leg and its two points.
    ui::Canvas& map = w.picMAP.canvas();
    map.DrawWidth(2);
    map.Line(40, 300, 420, 120, ui::vbRed);
    map.Circle(40, 300, 6, ui::vbBlue);
    map.Circle(420, 120, 6, ui::vbBlue);
    map.CurrentX(50);
    map.CurrentY(305);
    map.Print("EIDW");
    prg->rout_handlers.M_PRINT();
    EXPECT_TRUE(host.last_pdf().endsWith(".pdf")) << host.last_pdf().toStdString();
    EXPECT_EQ(qtui::count_pdf_pages(host.last_pdf()), 1);
    prg.reset();
    fs::remove_all(dir);
}

} // namespace

// Printing the demo transatlantic flight (TVA 0052, Boston to Dublin) from the report window,
// planned on the demo installation by the same user actions as the print script: the recorded
// pages of the flight plan each carry the page head with its number and the information banner
// at the foot, and the Qt backend writes them to a PDF of as many pages; the map view prints
// through the same command and the route's red legs stand on the printed page. The PDFs and the
// page picture are kept in the temporary folder for a look.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "planner/data/report_banner.h"
#include "planner/mainwin/main_program.h"
#include "planner/scenario/frm_report.h"
#include "platform/qt/canvas_render.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "shared/time/dates.h"
#include "tests/platform/qt/pdf_text.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

// The page's texts from top to bottom, as printed.
std::vector<std::string> Texts(const ui::Canvas& page) {
    std::vector<std::string> out;
    for (const ui::DisplayItem& item : page.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) out.push_back(t->text);
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Runs of blanks as one, as pdftotext spaces the words by their places.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

int Pixels_Of(const QImage& image, QColor want) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == want;
    return n;
}

class ReportPrintPdf : public ::testing::Test {
protected:
    void SetUp() override {
        qtui_test::app();
        work_ = fs::temp_directory_path() / ("print_pdf_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        ASSERT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, work_))
            << "no demo installation";
        host_.set_printer_fonts({"Arial", "Courier New"});
        ui::ProgramOptions o;
        o.install_dir = work_.string();
        o.host = &host_;
        // The demo flight's day at noon, so no departure-time question follows the clock.
        o.local_time = shared::Days_From_Civil(2020, 3, 27) * shared::kSecondsPerDay + 12 * 3600;
        prg_ = planner::make_main_program(o);
    }
    void TearDown() override {
        prg_.reset();
        fs::remove_all(work_);
    }
    void Run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream out, err;
        ASSERT_EQ(ui::ScriptDriver(*prg_, host_, out, err).run(script), 0)
            << err.str() << out.str();
    }
    // The recorded document through the Qt backend's printer, with no printer chosen: a PDF
    // named after the document in the given folder.
    static QString Pdf(const ui::TestHost::Printed& doc, const fs::path& folder) {
        qtui::QtHost qt;
        qt.set_pdf_folder(QString::fromStdString(folder.string()));
        qt.set_print_target({QString(), QString(), true});
        EXPECT_TRUE(qt.print_document(doc.name, doc.pages));
        return qt.last_pdf();
    }

    static constexpr const char* kPlan = "choose frm_MANAGER.Lst_Flight 11\n"
                                         "toolbar frm_MANAGER.Toolbar1 6\n"
                                         "click frm_MANAGER.Opt_DB\n"
                                         "click frm_MANAGER.Cmd_Calc\n";
    fs::path work_;
    ui::TestHost host_;
    std::unique_ptr<ui::Program> prg_;
};

TEST_F(ReportPrintPdf, TheFlightPlanPrintsInPagesWithHeadAndBannerAndAsAPdf) {
    Run(std::string(kPlan) + "toolbar Frm_REPORT.Toolbar1 FLP\nclick Frm_REPORT.Cmd_PRT\n");
    ASSERT_EQ(host_.printed().size(), 1u);
    const ui::TestHost::Printed& doc = host_.printed()[0];
    EXPECT_EQ(doc.name.rfind("COMPANY FLIGHTPLAN : TVA0052", 0), 0u) << doc.name;
    ASSERT_GE(doc.pages.size(), 2u);
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        const std::vector<std::string> texts = Texts(doc.pages[i]);
        ASSERT_FALSE(texts.empty()) << "page " << i + 1;
        EXPECT_TRUE(Has(texts, "COMPANY FLIGHTPLAN : ")) << "page " << i + 1;
        EXPECT_TRUE(Has(texts, " - PAGE  " + std::to_string(i + 1))) << "page " << i + 1;
        EXPECT_FALSE(Has(texts, "[FF]")) << "page " << i + 1;
    }
    // The demo's planning is for information only: the banner closes every page.
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        const std::vector<std::string> texts = Texts(doc.pages[i]);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[texts.size() - 2], planner::kBannerNotice) << "page " << i + 1;
        EXPECT_EQ(texts.back(), planner::kBannerStars) << "page " << i + 1;
    }

    const fs::path out = qtui_test::out_dir("report_print_pdf");
    const QString pdf = Pdf(doc, out);
    EXPECT_EQ(fs::path(pdf.toStdString()).parent_path(), out);
    EXPECT_TRUE(pdf.endsWith(".pdf")) << pdf.toStdString();
    EXPECT_EQ(qtui::count_pdf_pages(pdf), static_cast<int>(doc.pages.size()));

    // The PDF read back: every page's head, the route's points, the banner.
    ASSERT_TRUE(qtui_test::have_poppler()) << "pdftotext and pdftoppm (poppler-utils) are needed";
    const std::string file = pdf.toStdString();
    EXPECT_EQ(qtui_test::pdf_page_count(file), static_cast<int>(doc.pages.size()));
    const std::string text = Squeezed(qtui_test::pdf_text(file));
    for (std::size_t i = 0; i < doc.pages.size(); ++i)
        EXPECT_NE(text.find("PAGE " + std::to_string(i + 1)), std::string::npos) << i + 1;
    EXPECT_NE(text.find("COMPANY FLIGHTPLAN : TVA0052"), std::string::npos) << text;
    for (const char* ident : {"KBOS", "BOS5", "ENE", "BGR", "YQX", "5330N", "DOGAL", "EIDW"})
        EXPECT_NE(text.find(ident), std::string::npos) << ident << " not in the PDF:\n" << text;
    EXPECT_NE(text.find("NOT FOR REAL FLIGHTS OR NAVIGATION"), std::string::npos);
    EXPECT_TRUE(qtui_test::pdf_page_png(file, 1, (out / "flight_plan_page").string()));
}

TEST_F(ReportPrintPdf, TheMapViewPrintsTheRouteUnderItsHeader) {
    // A click in the route list shows the map around that point; PRINT then prints the map.
    Run(std::string(kPlan) + "choose Frm_REPORT.LstMAP 12\nclick Frm_REPORT.Cmd_PRT\n");
    auto* rep = dynamic_cast<planner::Frm_REPORT*>(prg_->form("Frm_REPORT"));
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(rep->Map_View());
    ASSERT_EQ(host_.printed().size(), 1u);
    const ui::TestHost::Printed& doc = host_.printed()[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    const ui::Canvas& page = doc.pages[0];
    EXPECT_TRUE(Has(Texts(page), "C A L C U L A T E D  R O U T E :"));
    EXPECT_EQ(doc.name.rfind("ROUTE MAP : ", 0), 0u) << doc.name;
    const QImage shown = qtui::canvas_image(rep->picMAP.canvas());
    const QImage printed = qtui::canvas_image(page);
    const fs::path out = qtui_test::out_dir("report_map_print");
    EXPECT_TRUE(printed.save(QString::fromStdString((out / "map_page.png").string())));
    // The legs are drawn red on the map; the printed picture holds them too.
    const int legs_shown = Pixels_Of(shown, QColor(255, 0, 0));
    ASSERT_GT(legs_shown, 300);
    EXPECT_GT(Pixels_Of(printed, QColor(255, 0, 0)), legs_shown / 2);
    const QString pdf = Pdf(doc, out);
    EXPECT_EQ(qtui::count_pdf_pages(pdf), 1);

    // The PDF read back: the header line with the flight and its route, and the point the map
    // was centred on.
    ASSERT_TRUE(qtui_test::have_poppler()) << "pdftotext and pdftoppm (poppler-utils) are needed";
    const std::string file = pdf.toStdString();
    EXPECT_EQ(qtui_test::pdf_page_count(file), 1);
    const std::string text = Squeezed(qtui_test::pdf_text(file));
    EXPECT_NE(text.find("C A L C U L A T E D R O U T E :"), std::string::npos) << text;
    for (const char* ident : {"TVA0052", "A320-DEM-TVA", "KBOS-EIDW.001", "5330N"})
        EXPECT_NE(text.find(ident), std::string::npos) << ident << " not in the PDF:\n" << text;
    EXPECT_TRUE(qtui_test::pdf_page_png(file, 1, (out / "map_pdf_page").string()));
}

} // namespace

// The demo North Atlantic chart printed through the Qt backend's printer with no printer chosen:
// a PDF of one page, in landscape and in portrait, whose page pictures are kept for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/qt/canvas_render.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "plotter/app/ortelia_app.h"
#include "tests/platform/qt/pdf_text.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

class ChartPrintPdf : public ::testing::Test {
protected:
    void SetUp() override {
        qtui_test::app();
        work_ = fs::temp_directory_path() / ("chart_print_pdf_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        ASSERT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, work_))
            << "no demo installation";
        ui::ProgramOptions o;
        o.install_dir = (work_ / "ORTELIA").string();
        o.host = &host_;
        prg_ = plotter::make_program(o);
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
    // The recorded document through the Qt backend's printer in the orientation it had.
    static QString Pdf(const ui::TestHost::Printed& doc, const fs::path& folder) {
        qtui::QtHost qt;
        qt.set_pdf_folder(QString::fromStdString(folder.string()));
        qtui::PrintTarget target{QString(), QString(), true};
        target.orientation = doc.orientation;
        qt.set_print_target(target);
        EXPECT_TRUE(qt.print_document(doc.name, doc.pages));
        return qt.last_pdf();
    }

    fs::path work_;
    ui::TestHost host_;
    std::unique_ptr<ui::Program> prg_;
};

TEST_F(ChartPrintPdf, TheNorthAtlanticChartPrintsOnOnePageEitherWay) {
    // The pages are drawn at the size the Qt printer can print (its A4 page less the margins),
    // as under the Qt host.
    {
        qtui::QtHost qt;
        qt.set_print_target(qtui::PrintTarget{QString(), QString(), true});
        ui::PageSetup page = qt.printer_page();
        page.orientation = ui::OrientPortrait;
        host_.set_page(page);
    }
    // The day's tracks on the chart, a Distance line across the ocean, then landscape and
    // portrait.
    Run("file ..\\Weather\\OTS_IMP\\20261216NAT.TXT\n"
        "menu FrameWin.cm24332\n"
        "toolbar-text FrameWin.ControlBar 5 5300.00/-5500.00 5300.00/-1500.00\n"
        "key FrameWin 119\n"
        "menu FrameWin.cm11843\n"
        "menu FrameWin.cm24337\n"
        "menu FrameWin.cm11842\n"
        "menu FrameWin.cm24337\n");
    ASSERT_EQ(host_.printed().size(), 2u);
    const fs::path out = qtui_test::out_dir("chart_print_pdf");
    const char* names[] = {"landscape", "portrait"};
    for (int i = 0; i < 2; ++i) {
        const ui::TestHost::Printed& doc = host_.printed()[static_cast<std::size_t>(i)];
        EXPECT_EQ(doc.name, "MAP");
        EXPECT_EQ(doc.orientation, i == 0 ? ui::OrientLandscape : ui::OrientPortrait);
        ASSERT_EQ(doc.pages.size(), 1u);
        const QImage page = qtui::canvas_image(doc.pages[0]);
        EXPECT_EQ(page.width() > page.height(), i == 0) << names[i];
        EXPECT_GT(qtui_test::pixels_unlike_corner(page), page.width() * page.height() / 200);
        EXPECT_TRUE(
            page.save(QString::fromStdString((out / (std::string(names[i]) + ".png")).string())));
        const fs::path folder = out / names[i];
        fs::create_directories(folder);
        const QString pdf = Pdf(doc, folder);
        EXPECT_EQ(fs::path(pdf.toStdString()).filename(), "MAP.pdf");
        EXPECT_EQ(qtui::count_pdf_pages(pdf), 1) << names[i];
        if (qtui_test::have_poppler()) {
            EXPECT_TRUE(qtui_test::pdf_page_png(pdf.toStdString(), 1,
                                                (out / (std::string(names[i]) + "_pdf")).string()));
            // The texts in the chart's lower corners are on the sheet whole: the parameter
            // block's first and last line on the left, the file, resolution and PRINTED lines
            // on the right.
            const std::string text = qtui_test::pdf_text(pdf.toStdString());
            for (const char* corner : {"CENTER N5000.00", "INTENDED FOR SIMULATION USE.",
                                       "20261216NAT.TXT", "RESOLUTION ", "PRINTED "})
                EXPECT_NE(text.find(corner), std::string::npos) << names[i] << ": " << corner;
        }
    }
}

} // namespace

// The demo departure CPT5J from Heathrow's runway 27R, flown on the demo PS1 data that ps1gen
// writes and drawn by the Qt backend under the offscreen platform: the PNG is kept in the
// temporary folder for a look, and checked for the colours of the runways and the legs.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/qt/canvas_render.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/ps1/procedure_drawing.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the control file: it answers the two PS1 folder keys with paths relative to the
// working folder and every other key with an empty string.
struct Store : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override {
        return key == "PS12Dir" ? "PS1\\PS12\\" : key == "PS13Dir" ? "PS1\\PS13\\" : "";
    }
};

TEST(Ps1Picture, DemoDepartureFromHeathrow) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_ps1_picture_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string top = TRAVENOR_SOURCE_DIR;
    // The output folder is PS1 under the working folder, matching the paths that Store returns.
    const std::string command = std::string(PS1GEN_EXE) + " --source " + top +
                                "/demo/navdata --out " + (dir / "PS1").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    Store store;
    plotter::Context ctx;
    // The context keeps a pointer, so the store is declared first and outlives it.
    ctx.control = &store;
    ctx.working = dir;
    const fs::path file = dir / "PS1/PS13/deparr/EGLL/CPT5J.27R";
    plotter::Ps1Procedure procedure;
    procedure.airport = "EGLL";
    ui::TestHost host;
    {
        // The inner block closes the file as soon as the legs are read.
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(plotter::ReadPs1ProcedureFile(host, file.string(), file, in, procedure));
    }
    ASSERT_EQ(procedure.legs.size(), 6u);

    const int W = 1016, H = 664;
    // This test calls no map drawing, so it sets the projection itself, with the same W and H as
    // the canvas and the drawing below. The scale argument is integer arithmetic, 664 * 1600 / 40
    // = 26560.
    ctx.projection.SetProjection(5146, -60, 1, 4500, 6000, 0, 0, W, H, 664 * 1600 / 40,
                                 plotter::Lambert);
    ui::Canvas canvas(W * 15, H * 15);
    qtui::QtFontMetrics metrics;
    canvas.set_metrics(&metrics);
    plotter::DeviceContext dc(canvas);
    dc.FillRect(0, 0, W, H, ui::vbWhite);
    // The procedure is passed by address and must stay alive until drawing is done. The runway and
    // file name agree with the file read above.
    plotter::ProcedureDrawing d;
    d.procedure = &procedure;
    d.sid_file = true;
    d.runway = 27;
    d.runway_side = 3;
    d.elevation = 83;
    d.file_date = "15 DEC 2026";
    d.file_name = "CPT5J.27R";
    d.waypoint_data = true;
    d.small.face.size = 7;
    d.medium.face.size = 10;
    d.line = 11;
    d.char_width = 6;
    d.width = W;
    d.height = H;
    ASSERT_TRUE(plotter::DrawPs1Procedure(ctx, dc, host, d));
    // The same host served the reading and the drawing, so this shows that neither raised a
    // message box.
    EXPECT_TRUE(host.boxes().empty());

    const QImage image = qtui::canvas_image(canvas);
    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    ASSERT_TRUE(
        image.save(QString::fromStdString((shots / "ortelia_ps1_departure.png").string()), "PNG"));
    int green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A channel must be strong and the other two weak, so the white background, with all
            // three at 255, counts as neither colour. A half-smoothed green edge such as 128, 255,
            // 128 is left out as well.
            if (qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60) ++green;
            if (qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60) ++blue;
        }
    EXPECT_GT(green, 20); // the runways
    EXPECT_GT(blue, 300); // the legs and their turns
    fs::remove_all(dir);
}

} // namespace

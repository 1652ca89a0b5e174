// A USER.TXT of arcs painted by the Qt backend as the map window paints it, in the view it was
// read in, moved, zoomed and back: each picture is pixel for pixel the picture of the same
// chords drawn one line at a time, with the ends as real numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/qt/canvas_render.h"
#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// Arcs inside the surface, across its edges and far beyond them, whole and in part, small and
// large, in several colours, and a line between them.
constexpr const char* kArcs = "ARC 5030N 300 0 360\r\n"
                              "COLOR 255 200 0\r\n"
                              "ARC N5500.00/W03000.00 45 10 300\r\n"
                              "ARC 4000N/02000W 900 0 360\r\n"
                              "COLOR 0 160 255\r\n"
                              "ARC 6500N/05000W 600 90 270\r\n"
                              "ARC 5000N/03500W 3 0 360\r\n"
                              "LINE 4500N/04000W 5500N/03000W\r\n"
                              "ARC 2000N/03500W 200 0 360\r\n";

QImage LineByLine(const ui::Canvas& drawn) {
    ui::Canvas lines(drawn.width_twips(), drawn.height_twips(), drawn.twips_per_pixel());
    lines.ScaleMode(ui::vbPixels);
    for (const ui::LineItem& l : ui::lines_of(drawn.items())) {
        lines.DrawWidth(l.pen.width);
        lines.DrawStyle(l.pen.style);
        lines.Line(l.x1, l.y1, l.x2, l.y2, l.pen.color);
    }
    return qtui::canvas_image(lines);
}

TEST(UserTextPicture, ArcsPaintAsTheirLinesInEveryView) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("user-text-picture-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "USER.TXT";
    std::ofstream(file, std::ios::binary) << kArcs;
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));

    plotter::Context ctx;
    plotter::UserCommandState state;
    ui::Canvas canvas{800 * 15, 600 * 15};
    plotter::DeviceContext dc{canvas};
    plotter::UserTextCache cache;
    const struct {
        double lat, lon;
        std::uint32_t k;
        int type;
    } views[] = {{5000, -3500, 800, plotter::Lambert}, {5000, -3400, 800, plotter::Lambert},
                 {5100, -3400, 800, plotter::Lambert}, {5100, -3400, 1000, plotter::Lambert},
                 {5100, -3400, 640, plotter::Lambert}, {5100, -3400, 640, plotter::Orthographic},
                 {5000, -3500, 800, plotter::Lambert}};
    QImage last;
    for (const auto& v : views) {
        ctx.projection.SetProjection(v.lat, v.lon, 1, 3000, 6000, 0, 0, 800, 600, v.k, v.type);
        canvas.Cls();
        plotter::DrawUserTextFile(ctx, state, dc, cache, file, 1000);
        const QImage image = qtui::canvas_image(canvas);
        EXPECT_EQ(image, LineByLine(canvas)) << v.lat << " " << v.lon << " " << v.k;
        EXPECT_NE(image, last) << v.lat << " " << v.lon << " " << v.k;
        EXPECT_GT(ui::lines_of(canvas.items()).size(), 100u);
        last = image;
    }
    EXPECT_EQ(cache.reads(), 1u);
    fs::remove_all(dir);
}

} // namespace

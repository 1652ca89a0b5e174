// The demo North Atlantic chart with the DAFIF layers of the demo extracts (every switch on)
// and the terminator of 08Z 29 September 1999 with the six hours after it, drawn by the Qt
// backend under the offscreen platform: the PNG is kept in the temporary folder for a look,
// and checked for the colours of the overlays.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/qt/canvas_render.h"
#include "platform/qt/qt_font_metrics.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/context.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/overlay/terminator.h"
#include "plotter/overlay/utc_time.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// The pass's overlays as the map window hands them over.
class Overlays : public plotter::MapLayers {
public:
    // The context is held by reference and must outlive this object. The clock given to the
    // terminator always returns noon on 16 December 2026, so nothing here depends on the day the
    // test runs. The start time set in the body is the one the rings are drawn for.
    Overlays(plotter::Context& ctx, const fs::path& folder)
        : ctx_(ctx), folder_(folder),
          terminator_(120, [] { return plotter::UtcSeconds(2026, 12, 16, 12); }) {
        std::string error;
        // A constructor cannot use the ASSERT macros, which return from the function, so a start
        // time that is refused ends the process.
        if (!terminator_.SetStartTime("08Z 29/09/99", error)) std::abort();
    }
    // Both terminator overrides build their drawing here, so the 08Z ring and the later ones go
    // through the same projection. The callbacks capture this object and read the context's
    // projection when they are called, not when they are made; the result must therefore not
    // outlive the Overlays object.
    plotter::RingDrawing Rings(bool t, bool c, const plotter::ChartPen& a,
                               const plotter::ChartPen& b, int w, int h, bool labels,
                               const plotter::ChartFont& font) {
        plotter::RingDrawing d{t, c, a, b, w, h, labels, font, {}, {}};
        d.project = [this](double lat, double lon, int& x, int& y) {
            return ctx_.projection.LatLongToScreen(lat, lon, x, y);
        };
        d.near = [this](int x, int y, int k) { return ctx_.projection.IsNearScreen(x, y, k); };
        return d;
    }
    void DrawTerminator(plotter::DeviceContext& dc, bool t, bool c, const plotter::ChartPen& a,
                        const plotter::ChartPen& b, int w, int h, bool labels,
                        const plotter::ChartFont& font) override {
        terminator_.DrawTerminator(dc, Rings(t, c, a, b, w, h, labels, font));
    }
    void DrawNextHours(plotter::DeviceContext& dc, int count, bool t, bool c, bool labels,
                       const plotter::ChartPen& a, const plotter::ChartPen& b, int w, int h,
                       const plotter::ChartFont& font) override {
        terminator_.DrawNextHours(dc, count, Rings(t, c, a, b, w, h, labels, font));
    }
    // The start time is split into UTC fields and put into a LocalTime unchanged: despite the
    // type's name, no zone offset is applied.
    std::optional<shared::LocalTime> TerminatorTime() override {
        const plotter::UtcFields f = plotter::UtcFieldsOf(terminator_.startTime);
        return shared::LocalTime{{f.year, f.month, f.day}, f.hour, f.minute, f.second};
    }
    void DrawDafif(plotter::DeviceContext& dc, int pass, const plotter::MapFonts& fonts) override {
        plotter::DafifDrawing d;
        plotter::DafifFlags& f = d.flags;
        // The switches are set through pointers into d.flags, so a flag missing from this list
        // keeps its default.
        for (std::uint8_t* flag :
             {&f.airports7000, &f.airports5000, &f.airports3000, &f.airports0, &f.atsBoth,
              &f.atsHigh, &f.atsLow, &f.ortca, &f.vorHA, &f.vorL, &f.vorT, &f.ndbH, &f.ndbMH,
              &f.wptB, &f.wptH, &f.wptL, &f.wptR, &f.wptT})
            *flag = 1;
        d.fonts = {fonts.small, fonts.medium, fonts.large};
        d.projection = &ctx_.projection;
        d.map_range = 1000;
        // File names are resolved against the folder chartgen filled. The open mode and the last
        // argument are ignored, and a file that cannot be opened is reported by returning false.
        d.open = [this](platform::fs::InputFile& in, std::string_view name, std::ios::openmode,
                        bool&) {
            in.open(folder_ / std::string(name));
            return in.is_open();
        };
        // Any pass other than 1 is drawn as the second. The record of what was shown is a member,
        // so both passes over one chart share it and need the same Overlays object.
        plotter::DrawDafif(dc, d, pass == 1 ? plotter::DafifPass1 : plotter::DafifPass2, shown_);
    }

private:
    plotter::Context& ctx_;
    fs::path folder_;
    plotter::TTerminator terminator_;
    plotter::DafifShown shown_;
};

// Pixels of about the colour: text is drawn smoothed, so its strokes only come near it.
int CountColour(const QImage& image, int r, int g, int b, int within = 0) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel is compared separately and the match adds 1 or 0. With 165, 42, 42 and
            // a tolerance of 30, red may be 135 to 195 and green and blue 12 to 72; with the
            // default of 0 only the exact colour counts.
            n += std::abs(qRed(p) - r) <= within && std::abs(qGreen(p) - g) <= within &&
                 std::abs(qBlue(p) - b) <= within;
        }
    return n;
}

TEST(OverlayPicture, DemoNorthAtlanticWithDafifAndTerminator) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_overlay_picture_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string top = TRAVENOR_SOURCE_DIR;
    // The generator writes the DAFIF extracts and ORTELIA.DAT into the same folder, so it has to
    // finish before the context or the layers read from there. Only its standard output is
    // dropped; error messages still appear.
    const std::string command = std::string(CHARTGEN_EXE) + " --source " + top +
                                "/demo/navdata --tables " + top + "/demo/ortelia --dafif " +
                                dir.string() + " --out " + (dir / "ORTELIA.DAT").string() +
                                " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    plotter::Context ctx;
    ctx.dat.working_folder = [dir] { return std::optional<std::string>(dir.string()); };
    ctx.dat.SetDataFilePath("ORTELIA.DAT");
    // A fixed clock keeps any time written on the chart the same from run to run.
    ctx.clock = [] {
        plotter::PrintTimes t;
        t.local = t.utc = {{2026, 12, 16}, 12, 0, 0};
        return t;
    };
    plotter::MapDrawing d;
    d.width = 1280;
    d.height = 1024;
    d.view = {"NAT", 1000, 5000, -3500, 4500, 6000, -3500, 3730};
    d.options.grid = d.options.labels = d.options.boundaries = d.options.terrain = true;
    d.options.terminator = d.options.next_six_hours = true;
    d.options.show_parameters = true;
    // The canvas has 15 units to the pixel: 1280 by 1024 becomes 19200 by 15360.
    ui::Canvas canvas(d.width * 15, d.height * 15);
    qtui::QtFontMetrics metrics;
    canvas.set_metrics(&metrics);
    plotter::DeviceContext dc(canvas);
    Overlays layers(ctx, dir);
    plotter::DrawnExtent extent;
    ASSERT_TRUE(plotter::DrawMap(ctx, dc, d, layers, extent));

    const QImage image = qtui::canvas_image(canvas);
    // The picture goes outside the working folder, which is deleted at the end; its fixed name
    // means that each run replaces the last one.
    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    ASSERT_TRUE(
        image.save(QString::fromStdString((shots / "ortelia_overlays.png").string()), "PNG"));
    // The counts are lower bounds, leaving room for differences in fonts. The first two colours
    // get a tolerance, while the routes and rings must match exactly.
    EXPECT_GT(CountColour(image, 165, 42, 42, 30), 40);    // airport identifiers
    EXPECT_GT(CountColour(image, 225, 185, 140, 20), 500); // ORTCA figures
    EXPECT_GT(CountColour(image, 235, 236, 254), 200);     // high-level routes
    EXPECT_GT(CountColour(image, 255, 255, 0), 500);       // the terminator at 08Z
    EXPECT_GT(CountColour(image, 0, 255, 255), 500);       // the rings of 09Z to 14Z
    fs::remove_all(dir);
}

} // namespace

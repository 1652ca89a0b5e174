// The demo North Atlantic chart with the demo NAT message's tracks, and the Oakland chart with a
// PACOTS message of our own, drawn by the Qt backend under the offscreen platform on the demo
// chart data file that chartgen writes: the PNGs are kept in the temporary folder for a look,
// and checked for the colours of their layers.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>

#include "platform/qt/canvas_render.h"
#include "platform/qt/qt_font_metrics.h"
#include "plotter/chart/chart_colours.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/context.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/track_list.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

struct ColourCount {
    int red = 0, green = 0, black = 0, terrain = 0;
};

ColourCount Count(const QImage& image) {
    ColourCount n;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (r > 200 && g < 60 && b < 60) ++n.red;
            if (g > 200 && r < 60 && b < 60) ++n.green;
            if (r < 40 && g < 40 && b < 40) ++n.black;
            if (r == 224 && g == 224 && b == 224) ++n.terrain;
        }
    return n;
}

// The demo chart data file as chartgen writes it, in `dir`.
bool MakeDemoChartFile(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string top = TRAVENOR_SOURCE_DIR;
    const std::string command = std::string(CHARTGEN_EXE) + " --source " + top +
                                "/demo/navdata --tables " + top + "/demo/ortelia --out " +
                                (dir / "ORTELIA.DAT").string() + " >/dev/null";
    return std::system(command.c_str()) == 0;
}

// A track message of the source tree as the plotter's file command hands it over: no CR before
// a line feed.
std::stringstream MessageText(const std::string& relative) {
    std::ifstream message(std::string(TRAVENOR_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    for (std::string l; std::getline(message, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        text << l << '\n';
    }
    return text;
}

// The chart the drawing pass makes of `d`, as the Qt backend renders it; a null image when the
// pass drew nothing.
QImage ChartImage(plotter::Context& ctx, const plotter::MapDrawing& d) {
    ui::Canvas canvas(d.width * 15, d.height * 15);
    qtui::QtFontMetrics metrics;
    canvas.set_metrics(&metrics);
    plotter::DeviceContext dc(canvas);
    plotter::MapLayers layers;
    plotter::DrawnExtent extent;
    if (!plotter::DrawMap(ctx, dc, d, layers, extent)) return QImage();
    return qtui::canvas_image(canvas);
}

TEST(ChartPicture, DemoNorthAtlanticWithTracks) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_chart_picture_" + std::to_string(::getpid()));
    ASSERT_TRUE(MakeDemoChartFile(dir));

    // The demo file: under the 300,000 bytes the plotter reads, with the demo FIRs, routes of
    // every group 0 to 7 in both ways of drawing, and the coast.
    EXPECT_LT(fs::file_size(dir / "ORTELIA.DAT"), plotter::DatCacheCapacity);
    plotter::Context ctx;
    ctx.dat.working_folder = [dir] { return std::optional<std::string>(dir.string()); };
    ctx.dat.SetDataFilePath("ORTELIA.DAT");
    ctx.dat.OpenDatSection(plotter::DatBoundarySection);
    EXPECT_EQ(ctx.dat.records_left(), 5u); // Shanwick, Gander, Shannon, Beijing, Shanghai
    ctx.dat.OpenDatSection(plotter::DatRouteSection);
    plotter::DatRouteRecord route{};
    std::set<int> groups, ways;
    while (ctx.dat.ReadDatRoute(route)) {
        groups.insert(route[1] & 0x0F);
        ways.insert(route[1] & 0xC0);
        for (int i = 1; i < route[0]; ++i) {
            const plotter::DatRoutePoint p = plotter::DatRoutePointAt(route, i);
            EXPECT_GT(p.distance, 0);
            EXPECT_NE(p.bearing, 0);
        }
    }
    EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ways, (std::set<int>{0x40, 0x80, 0xC0}));
    ctx.dat.OpenDatSection(plotter::DatTerrainSection);
    EXPECT_GT(ctx.dat.records_left(), 100u);
    ctx.clock = [] {
        plotter::PrintTimes t;
        t.local = t.utc = {{2026, 12, 16}, 12, 0, 0};
        return t;
    };
    std::stringstream text = MessageText("demo/tracks/plotter/20261216NAT.TXT");
    plotter::TrackReading reading{ctx.dat, ctx.tracks, false, {}};
    ASSERT_EQ(plotter::ReadTrackMessage(reading, text, ".TXT"), plotter::NatTrackMessage);

    plotter::MapDrawing d;
    d.width = 1280;
    d.height = 1024;
    d.view = {"NAT", 1000, 5000, -3500, 4500, 6000, -3500, 3730};
    d.track_file = "C:\\XVK\\Weather\\OTS_IMP\\20261216NAT.TXT";
    const QImage image = ChartImage(ctx, d);
    ASSERT_EQ(image.width(), 1280);
    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    const fs::path png = shots / "ortelia_nat_chart.png";
    ASSERT_TRUE(image.save(QString::fromStdString(png.string()), "PNG"));
    const ColourCount n = Count(image);
    EXPECT_GT(n.green, 2000);  // the grid
    EXPECT_GT(n.red, 1000);    // the eastbound tracks and the published routes
    EXPECT_GT(n.black, 2000);  // the westbound tracks and the texts
    EXPECT_GT(n.terrain, 500); // the coasts
    fs::remove_all(dir);
}

// Our own PACOTS message (lettered and numbered track definitions, flex tracks numbered 1, 14
// and 21) on the Oakland chart, in the window's full size and in 800x600: every track is drawn,
// the eastbound ones in red, the westbound one in black.
TEST(ChartPicture, PacificTracksOfEveryNumber) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_chart_pacots_" + std::to_string(::getpid()));
    ASSERT_TRUE(MakeDemoChartFile(dir));
    plotter::Context ctx;
    ctx.dat.working_folder = [dir] { return std::optional<std::string>(dir.string()); };
    ctx.dat.SetDataFilePath("ORTELIA.DAT");
    ctx.clock = [] {
        plotter::PrintTimes t;
        t.local = t.utc = {{2016, 2, 10}, 12, 0, 0};
        return t;
    };
    std::stringstream text = MessageText("tests/fixtures/tracks/20160210PACOTS.TXT");
    plotter::TrackReading reading{ctx.dat, ctx.tracks, false, {}};
    ASSERT_EQ(plotter::ReadTrackMessage(reading, text, ".TXT"), plotter::PacotsTrackMessage);
    ASSERT_EQ(ctx.tracks.routes.size(), 6u);
    const plotter::TrackList all = ctx.tracks;

    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    for (const std::pair<int, int>& window : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        const int width = window.first, height = window.second;
        const auto draw = [&](const char* name) {
            plotter::MapDrawing d;
            d.width = width;
            d.height = height;
            d.view = {"KZOA", 2400, 3500, -17700, 3000, 4500, 17500, 1200};
            d.track_file = "C:\\XVK\\TRACKS\\20160210PACOTS.TXT";
            const QImage image = ChartImage(ctx, d);
            EXPECT_EQ(image.width(), width);
            if (name) {
                EXPECT_TRUE(image.save(QString::fromStdString((shots / name).string()), "PNG"));
            }
            return Count(image);
        };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        const ColourCount with_all = draw(("ortelia_pacots_" + size + ".png").c_str());
        ctx.tracks.routes.clear();
        const ColourCount without = draw(nullptr);
        // Each track alone adds its line: red eastbound, black westbound.
        for (const plotter::TrackRoute& t : all.routes) {
            ctx.tracks.routes = {t};
            const ColourCount one = draw(nullptr);
            if (t.eastbound) {
                EXPECT_GT(one.red, without.red + 100) << t.name;
            } else {
                EXPECT_GT(one.black, without.black + 100) << t.name;
            }
        }
        EXPECT_GT(with_all.red, without.red + 600);
        ctx.tracks = all;
    }
    fs::remove_all(dir);
}

} // namespace

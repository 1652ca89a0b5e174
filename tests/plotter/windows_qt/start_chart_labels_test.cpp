// The plotter's start chart on the demo installation, drawn by the Qt backend under the
// offscreen platform: every station (VOR, NDB) on the chart keeps its name, the names of the
// fixes round Dublin and Shannon stand apart, and no grid line runs through the parameter
// block. The pictures are kept in the temporary folder.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/data/dat_file.h"
#include "tests/platform/qt/test_app.h"
#include "tests/plotter/text_boxes.h"
#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

using text_boxes::TextBox;

// Whether the segment has a point inside the box (its edges included), in steps of a tenth
// of a pixel.
bool Crosses(const ui::LineItem& l, const TextBox& b) {
    const double length = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    const int steps = static_cast<int>(length * 10) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = l.x1 + (l.x2 - l.x1) * t, y = l.y1 + (l.y2 - l.y1) * t;
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
    }
    return false;
}

struct Station {
    std::string name;
    int x, y;
};

// The stations of the data file whose point lies on the chart: the chart wrote each of their
// names beside it before names were kept apart, and must still.
std::vector<Station> StationsOnTheChart(plotter::Context& ctx) {
    std::vector<Station> out;
    ctx.dat.OpenDatSection(plotter::DatFixSection);
    plotter::DatFixRecord r{};
    while (ctx.dat.ReadDatFix16(r)) {
        const int kind = plotter::DatFixKind(r);
        if (kind != 2 && kind != 3) continue;
        int x = 0, y = 0;
        if (ctx.projection.LatLongToScreen(plotter::DatFixLatitude(r), plotter::DatFixLongitude(r),
                                           x, y) &&
            ctx.projection.IsOnScreen(x, y))
            out.push_back({std::string(plotter::DatFixName(r)), x, y});
    }
    return out;
}

// The two pictures the plotter starts with: its frame maximised (as the demo's control file
// has it) or in its own size, each in colour and in black and white.
struct Layout {
    bool colour;
    bool windowed;
};

void PrintTo(const Layout& l, std::ostream* os) {
    *os << (l.colour ? "colour" : "black and white") << (l.windowed ? ", windowed" : ", maximised");
}

class StartChart : public ::testing::TestWithParam<Layout> {};

TEST_P(StartChart, StationsKeepTheirNamesWhichStandApartAndTheGridSparesTheParameters) {
    const bool colour = GetParam().colour;
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("start_chart_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, dir));
    if (GetParam().windowed) {
        const fs::path ctl = dir / "ORTELIA" / "ortelia.ctl";
        std::string text = test_support::Slurp(ctl);
        const std::size_t at = text.find("RunMaximized");
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = text.find('\n', at);
        text.replace(at, end - at, "RunMaximized 0");
        std::ofstream(ctl, std::ios::binary) << text;
    }
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = (dir / "ORTELIA").string();
    o.host = &host;
    auto prg = plotter::make_program(o);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        prg->start();
        auto& app = static_cast<plotter::OrteliaApp&>(*prg);
        plotter::FrameWin& frame = *app.frame();
        plotter::MainWin& win = frame.Client;
        ui::paint_invalidated(frame);
        win.Options.video_color = colour ? 1 : 0;
        win.drawing_color = win.Options.video_color;
        win.Paint();
        const QImage shot = qtui::form_image(host, frame);
        ASSERT_FALSE(shot.isNull());
        const fs::path shots = qtui_test::out_dir("plotter_start_chart");
        EXPECT_TRUE(shot.save(QString::fromStdString(
            (shots / (colour ? "start_chart.png" : "start_chart_black.png")).string())));

        const ui::Canvas& canvas = win.canvas();
        const std::vector<TextBox> texts = text_boxes::TextBoxes(canvas);

        // Every station on the chart is named beside its symbol (within two lines and a name's
        // width of its point), Shannon's and the English ones among them.
        ASSERT_TRUE(win.Options.ortelia_stations);
        const std::vector<Station> stations = StationsOnTheChart(app.context());
        std::set<std::string> station_names;
        for (const Station& s : stations) station_names.insert(s.name);
        for (const char* name :
             {"DUB", "SHA", "SHN", "BNN", "BPK", "CPT", "MID", "DVR", "TNT", "WAL", "NIK", "MTD"})
            EXPECT_TRUE(station_names.count(name)) << name << " is no station on the chart";
        for (const Station& s : stations) {
            const bool named = std::any_of(texts.begin(), texts.end(), [&](const TextBox& t) {
                const double reach = (t.right - t.left) + 2 * (t.bottom - t.top);
                return t.text == s.name && t.right > s.x - reach && t.left < s.x + reach &&
                       t.bottom > s.y - reach && t.top < s.y + reach;
            });
            EXPECT_TRUE(named) << "the station " << s.name << " at " << s.x << "," << s.y
                               << " has no name";
        }
        // The names round the two airports: every text within 60 pixels of either.
        std::set<std::size_t> taken;
        for (const auto& [lat, lon] : {std::pair{5325.3, -616.2}, std::pair{5242.1, -853.1}}) {
            int x = 0, y = 0;
            ASSERT_TRUE(app.context().projection.LatLongToScreen(lat, lon, x, y));
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const TextBox& b = texts[i];
                if (b.right > x - 60 && b.left < x + 60 && b.bottom > y - 60 && b.top < y + 60)
                    taken.insert(i);
            }
        }
        std::vector<TextBox> near;
        int found = 0;
        for (std::size_t i : taken) {
            near.push_back(texts[i]);
            if (texts[i].text == "DUB" || texts[i].text == "SHA" || texts[i].text == "SHN") ++found;
        }
        std::string names;
        for (const TextBox& t : near) names += " " + t.text;
        EXPECT_GE(found, 1) << "no name of the Dublin and Shannon stations is drawn:" << names;
        for (std::size_t i = 0; i < near.size(); ++i)
            for (std::size_t j = i + 1; j < near.size(); ++j)
                EXPECT_FALSE(near[i].Overlaps(near[j]))
                    << near[i].text << " at " << near[i].left << "," << near[i].top << " over "
                    << near[j].text << " at " << near[j].left << "," << near[j].top;

        // The parameter block: its four lines.
        std::vector<TextBox> block;
        for (const TextBox& t : texts)
            for (const char* head :
                 {"CENTER ", "APPROXIMATE RANGE ", "INTENDED FOR SIMULATION USE.",
                  "LAMBERT PROJECTION", "ORTHOGRAPHIC PROJECTION"})
                if (t.text.rfind(head, 0) == 0) block.push_back(t);
        ASSERT_EQ(block.size(), 4u);
        TextBox area = block[0];
        for (const TextBox& b : block) {
            area.left = std::min(area.left, b.left);
            area.top = std::min(area.top, b.top);
            area.right = std::max(area.right, b.right);
            area.bottom = std::max(area.bottom, b.bottom);
        }
        const ui::Color grid = colour ? ui::vbGreen : ui::vbBlack;
        int grid_lines = 0;
        for (const ui::LineItem& l : ui::lines_of(canvas.items())) {
            if (l.pen.color != grid || l.pen.width != 1 ||
                l.pen.style != (colour ? plotter::PenSolid : plotter::PenDot))
                continue;
            ++grid_lines;
            EXPECT_FALSE(Crosses(l, area)) << "grid line " << l.x1 << "," << l.y1 << " - " << l.x2
                                           << "," << l.y2 << " through the parameter block";
        }
        EXPECT_GT(grid_lines, 20);
    }
    prg.reset();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Plotter, StartChart,
                         ::testing::Values(Layout{true, false}, Layout{false, false},
                                           Layout{true, true}, Layout{false, true}),
                         [](const ::testing::TestParamInfo<Layout>& i) {
                             return std::string(i.param.colour ? "Colour" : "BlackAndWhite") +
                                    (i.param.windowed ? "Windowed" : "Maximised");
                         });

} // namespace

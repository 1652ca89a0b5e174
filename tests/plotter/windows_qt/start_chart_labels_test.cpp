// The plotter's start chart on the demo installation, drawn by the Qt backend under the
// offscreen platform: the names of the fixes round Dublin and Shannon stand apart, and no grid
// line runs through the parameter block. The pictures are kept in the temporary folder.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <memory>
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
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }
};

// Whether the segment has a point inside the box (its edges included), in steps of a tenth
// of a pixel.
bool Crosses(const ui::LineItem& l, const Box& b) {
    const double length = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    const int steps = static_cast<int>(length * 10) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = l.x1 + (l.x2 - l.x1) * t, y = l.y1 + (l.y2 - l.y1) * t;
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
    }
    return false;
}

struct Text {
    std::string text;
    Box box;
};

std::vector<Text> Texts(const ui::Canvas& canvas) {
    std::vector<Text> out;
    const double tpp = canvas.twips_per_pixel();
    for (const ui::DisplayItem& item : canvas.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
            const double w = canvas.metrics().text_width(t->font, t->text) / tpp;
            const double h = canvas.metrics().text_height(t->font) / tpp;
            out.push_back({t->text, {t->x, t->y, t->x + w, t->y + h}});
        }
    return out;
}

class StartChart : public ::testing::TestWithParam<bool> {};

TEST_P(StartChart, NamesRoundDublinAndShannonStandApartAndTheGridSparesTheParameters) {
    const bool colour = GetParam();
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("start_chart_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, dir));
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
        const std::vector<Text> texts = Texts(canvas);
        // The names round the two airports: every text within 60 pixels of either.
        std::set<std::size_t> taken;
        for (const auto& [lat, lon] : {std::pair{5325.3, -616.2}, std::pair{5242.1, -853.1}}) {
            int x = 0, y = 0;
            ASSERT_TRUE(app.context().projection.LatLongToScreen(lat, lon, x, y));
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Box& b = texts[i].box;
                if (b.right > x - 60 && b.left < x + 60 && b.bottom > y - 60 && b.top < y + 60)
                    taken.insert(i);
            }
        }
        std::vector<Text> near;
        int found = 0;
        for (std::size_t i : taken) {
            near.push_back(texts[i]);
            if (texts[i].text == "DUB" || texts[i].text == "SHA" || texts[i].text == "SHN") ++found;
        }
        std::string names;
        for (const Text& t : near) names += " " + t.text;
        EXPECT_GE(found, 1) << "no name of the Dublin and Shannon stations is drawn:" << names;
        for (std::size_t i = 0; i < near.size(); ++i)
            for (std::size_t j = i + 1; j < near.size(); ++j)
                EXPECT_FALSE(near[i].box.Overlaps(near[j].box))
                    << near[i].text << " at " << near[i].box.left << "," << near[i].box.top
                    << " over " << near[j].text << " at " << near[j].box.left << ","
                    << near[j].box.top;

        // The parameter block: its four lines.
        std::vector<Box> block;
        for (const Text& t : texts)
            for (const char* head :
                 {"CENTER ", "APPROXIMATE RANGE ", "INTENDED FOR SIMULATION USE.",
                  "LAMBERT PROJECTION", "ORTHOGRAPHIC PROJECTION"})
                if (t.text.rfind(head, 0) == 0) block.push_back(t.box);
        ASSERT_EQ(block.size(), 4u);
        Box area = block[0];
        for (const Box& b : block) {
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

INSTANTIATE_TEST_SUITE_P(Plotter, StartChart, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Colour" : "BlackAndWhite");
                         });

} // namespace

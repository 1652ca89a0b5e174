// The map window with a large USER.TXT of arcs as the user sees it: the window's display list
// painted by the Qt backend into an image (what the window's paint does, pixel for pixel), and
// a pan or a zoom: the view changed and the window repainted onto its display list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <variant>

#include "platform/qt/canvas_render.h"
#include "platform/ui/test_host.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"
#include "user_text_arcs.h"

namespace {

using bench_user_text::ArcsFolder;
using bench_user_text::PeakResidentMb;

QApplication& App() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_plotter_user_text_paint";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// The plotter started in the folder, with Show USER.TXT on and the window drawn once.
struct MapWindow {
    explicit MapWindow(const ArcsFolder& arcs) {
        options.install_dir = arcs.dir.string();
        options.host = &host;
        program = plotter::make_program(options);
        program->start();
        app = &static_cast<plotter::OrteliaApp&>(*program);
        win().Command(11853); // Show USER.TXT
        ui::paint_invalidated(*app->frame());
    }
    plotter::MainWin& win() { return app->frame()->Client; }
    void Repaint() {
        win().Invalidate();
        ui::paint_invalidated(*app->frame());
    }

    ui::TestHost host;
    ui::ProgramOptions options;
    std::unique_ptr<ui::Program> program;
    plotter::OrteliaApp* app = nullptr;
};

std::size_t Lines(const ui::Canvas& canvas) {
    std::size_t lines = 0;
    ui::for_each_line(canvas.items(), [&lines](const ui::LineItem&) { ++lines; });
    return lines;
}

// The window's paint: its whole display list painted through the backend onto an image of the
// window's size, as the window's own paint paints onto its backing store.
void BM_MapWindowUserTextPaint(benchmark::State& st) {
    App();
    const ArcsFolder arcs("bench-paint-", static_cast<int>(st.range(0)));
    MapWindow map(arcs);
    const ui::Canvas& canvas = map.win().canvas();
    QImage image(static_cast<int>(canvas.width_twips() / canvas.twips_per_pixel()),
                 static_cast<int>(canvas.height_twips() / canvas.twips_per_pixel()),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        QPainter painter(&image);
        qtui::render_canvas(painter, canvas, qtui::Placement{});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["items"] = static_cast<double>(canvas.items().size());
    st.counters["lines"] = static_cast<double>(Lines(canvas));
    st.counters["peak_MB"] = PeakResidentMb();
}
BENCHMARK(BM_MapWindowUserTextPaint)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The lines of the same window's display list, each chain once as the one polyline item it is
// and once as its lines one by one, each a line item with its own pen (what a chain cost when
// the painter made and set its pen for every line): the ratio of the two is the gain.
void LinesPaint(benchmark::State& st, bool apart) {
    App();
    const ArcsFolder arcs("bench-lines-", static_cast<int>(st.range(0)));
    MapWindow map(arcs);
    const ui::Canvas& window = map.win().canvas();
    ui::Canvas lines(window.width_twips(), window.height_twips(), window.twips_per_pixel());
    for (const ui::DisplayItem& item : window.items()) {
        const auto* polyline = std::get_if<ui::PolylineItem>(&item.shape);
        if (!polyline) continue;
        lines.ScaleLeft(item.scale.left);
        lines.ScaleTop(item.scale.top);
        lines.ScaleWidth(item.scale.width);
        lines.ScaleHeight(item.scale.height);
        lines.DrawWidth(polyline->pen.width);
        lines.DrawStyle(polyline->pen.style);
        if (!apart) {
            lines.Polyline(polyline->points, polyline->pen.color);
            continue;
        }
        for (std::size_t i = 0; i < polyline->lines(); ++i) {
            const ui::LineItem l = polyline->line(i);
            lines.Line(l.x1, l.y1, l.x2, l.y2, l.pen.color);
        }
    }
    QImage image(static_cast<int>(lines.width_twips() / lines.twips_per_pixel()),
                 static_cast<int>(lines.height_twips() / lines.twips_per_pixel()),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        QPainter painter(&image);
        qtui::render_canvas(painter, lines, qtui::Placement{});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["items"] = static_cast<double>(lines.items().size());
    st.counters["lines"] = static_cast<double>(Lines(lines));
}
void BM_UserTextLinesPaintJoined(benchmark::State& st) {
    LinesPaint(st, false);
}
void BM_UserTextLinesPaintApart(benchmark::State& st) {
    LinesPaint(st, true);
}
BENCHMARK(BM_UserTextLinesPaintJoined)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserTextLinesPaintApart)->Arg(20000)->Unit(benchmark::kMillisecond);

// A view change and the repaint it brings, alternating between two views so that each repaint
// is of a view other than the last: `zoom` changes the range, else the centre moves a degree
// east and back. `placed`: the arcs a view change places from their outlines (the rest are
// worked out in full); `unsure`: the points of those worked out in full, a view change.
void ViewChanges(benchmark::State& st, bool zoom) {
    const ArcsFolder arcs(zoom ? "bench-zoom-" : "bench-pan-", static_cast<int>(st.range(0)));
    MapWindow map(arcs);
    plotter::MainWin& w = map.win();
    const double lat = w.GetMapCentreLatitude(), lon = w.GetMapCentreLongitude();
    const double range = w.GetMapRange();
    bool other = false;
    const plotter::ArcOutlines& outlines = w.user_text.arcs.Outlines();
    const std::size_t placed = outlines.placed(), unsure = outlines.unsure();
    for (auto _ : st) {
        other = !other;
        if (zoom)
            w.SetCentreRange(lat, lon, other ? range * 0.8 : range);
        else
            w.SetCentreRange(lat, other ? lon + 100 : lon, range);
        map.Repaint();
        benchmark::DoNotOptimize(w.canvas().items().size());
    }
    st.counters["items"] = static_cast<double>(w.canvas().items().size());
    const double changes = static_cast<double>(st.iterations());
    st.counters["placed"] = static_cast<double>(outlines.placed() - placed) / changes;
    st.counters["unsure"] = static_cast<double>(outlines.unsure() - unsure) / changes;
    st.counters["peak_MB"] = PeakResidentMb();
}
void BM_MapWindowUserTextPan(benchmark::State& st) {
    ViewChanges(st, false);
}
void BM_MapWindowUserTextZoom(benchmark::State& st) {
    ViewChanges(st, true);
}
BENCHMARK(BM_MapWindowUserTextPan)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapWindowUserTextZoom)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

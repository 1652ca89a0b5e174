#include "plotter/app/main_win_layers.h"

#include "platform/ui/host.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/data/data_file_open.h"
#include "plotter/overlay/utc_time.h"

namespace plotter {

namespace {

RingDrawing Rings(Context& ctx, bool terminator, bool twilight, const ChartPen& terminator_pen,
                  const ChartPen& twilight_pen, int width, int height, bool labels,
                  const ChartFont& font) {
    RingDrawing d;
    d.show_terminator = terminator;
    d.show_twilight = twilight;
    d.terminator_pen = terminator_pen;
    d.twilight_pen = twilight_pen;
    d.width = width;
    d.height = height;
    d.labels = labels;
    d.font = font;
    Projection& p = ctx.projection;
    d.project = [&p](double lat, double lon, int& x, int& y) {
        return p.LatLongToScreen(lat, lon, x, y);
    };
    d.near = [&p](int x, int y, int k) { return p.IsNearScreen(x, y, k); };
    return d;
}

} // namespace

void MainWinLayers::DrawTerminator(DeviceContext& dc, bool terminator, bool twilight,
                                   const ChartPen& terminator_pen, const ChartPen& twilight_pen,
                                   int width, int height, bool labels, const ChartFont& font) {
    win_.Terminator.DrawTerminator(dc, Rings(app_.context(), terminator, twilight, terminator_pen,
                                             twilight_pen, width, height, labels, font));
}

void MainWinLayers::DrawNextHours(DeviceContext& dc, int count, bool terminator, bool twilight,
                                  bool labels, const ChartPen& terminator_pen,
                                  const ChartPen& twilight_pen, int width, int height,
                                  const ChartFont& font) {
    win_.Terminator.DrawNextHours(dc, count,
                                  Rings(app_.context(), terminator, twilight, terminator_pen,
                                        twilight_pen, width, height, labels, font));
}

std::optional<shared::LocalTime> MainWinLayers::TerminatorTime() {
    TTerminator& t = win_.Terminator;
    t.RefreshNow();
    const UtcFields f = UtcFieldsOf(t.startTime);
    shared::LocalTime time;
    time.date.year = f.year;
    time.date.month = f.month;
    time.date.day = f.day;
    time.hour = f.hour;
    time.minute = f.minute;
    time.second = f.second;
    return time;
}

void MainWinLayers::DrawDafif(DeviceContext& dc, int pass, const MapFonts& fonts) {
    DafifDrawing d;
    d.flags = win_.Dafif;
    d.fonts = {fonts.small, fonts.medium, fonts.large};
    d.projection = &app_.context().projection;
    d.map_range = win_.GetMapRange();
    OrteliaApp& app = app_;
    d.open = [&app](std::ifstream& in, std::string_view name, std::ios::openmode mode,
                    bool& shown) {
        return OpenDataFile(app.control(), app.context().working, in, name, mode, "", shown,
                            [&app](const std::string& text, const std::string& caption) {
                                app.host().MsgBoxTitled(text, ui::vbOKOnly, caption);
                            });
    };
    plotter::DrawDafif(dc, d, pass == 1 ? DafifPass1 : DafifPass2, win_.DafifOnce);
}

} // namespace plotter

// The later layers of the chart's drawing pass as the map window draws them: each reads the
// window's switches and state and draws through its own part.
#pragma once

#include "plotter/chart/map_drawing.h"

namespace plotter {

class MainWin;
class OrteliaApp;

class MainWinLayers : public MapLayers {
public:
    MainWinLayers(MainWin& win, OrteliaApp& app) : win_(win), app_(app) {}

    void DrawTerminator(DeviceContext& dc, bool terminator, bool twilight,
                        const ChartPen& terminator_pen, const ChartPen& twilight_pen, int width,
                        int height, bool labels, const ChartFont& font) override;
    void DrawNextHours(DeviceContext& dc, int count, bool terminator, bool twilight, bool labels,
                       const ChartPen& terminator_pen, const ChartPen& twilight_pen, int width,
                       int height, const ChartFont& font) override;
    std::optional<shared::LocalTime> TerminatorTime() override;
    void DrawDafif(DeviceContext& dc, int pass, const MapFonts& fonts) override;

private:
    MainWin& win_;
    OrteliaApp& app_;
};

} // namespace plotter

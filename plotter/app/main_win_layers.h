// The later layers of the chart's drawing pass as the map window draws them (terminator, DAFIF,
// PS1 data and procedures, USER.TXT and the loaded flight plan): each reads the window's
// switches and state and draws through its own part.
#pragma once

#include "plotter/chart/map_drawing.h"

namespace plotter {

class MainWin;
class OrteliaApp;

class MainWinLayers : public MapLayers {
public:
    MainWinLayers(MainWin& win, OrteliaApp& app, const MapDrawing& d)
        : win_(win), app_(app), d_(d) {}

    void DrawTerminator(DeviceContext& dc, bool terminator, bool twilight,
                        const ChartPen& terminator_pen, const ChartPen& twilight_pen, int width,
                        int height, bool labels, const ChartFont& font) override;
    void DrawNextHours(DeviceContext& dc, int count, bool terminator, bool twilight, bool labels,
                       const ChartPen& terminator_pen, const ChartPen& twilight_pen, int width,
                       int height, const ChartFont& font) override;
    std::optional<shared::LocalTime> TerminatorTime() override;
    void DrawDafif(DeviceContext& dc, int pass, const MapFonts& fonts) override;
    void DrawToolLines(DeviceContext& dc, ui::Color colour) override;
    void DrawPs1Waypoints(DeviceContext& dc) override;
    void DrawPs1Stations(DeviceContext& dc) override;
    void DrawPs1Airports(DeviceContext& dc) override;
    bool DrawProcedure(DeviceContext& dc, const MapFonts& fonts, int line, int char_width) override;
    void DrawUserTextFile(DeviceContext& dc) override;
    void DrawUserRoute(DeviceContext& dc, const ChartPen& leg_pen, const ChartPen& closing_pen,
                       int line, int char_width) override;

private:
    MainWin& win_;
    OrteliaApp& app_;
    const MapDrawing& d_;
};

} // namespace plotter

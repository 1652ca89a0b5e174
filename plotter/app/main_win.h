// The map window: the frame's client, a picture box that owns the plotter's display options
// and the state of what has been loaded, answers every command of the menus, accelerators and
// tool bar, follows the mouse and paints the chart into its canvas, in pixels.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/picture_box.h"
#include "plotter/app/main_options.h"
#include "plotter/app/map_view.h"
#include "plotter/app/property_sheet.h"
#include "plotter/geo/position.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/overlay/terminator.h"
#include "plotter/overlay/user_commands.h"
#include "plotter/overlay/user_flight_plan.h"
#include "plotter/ps1/procedure_file.h"

namespace plotter {

class OrteliaApp;
class FrameWin;
class DeviceContext;

// What the file commands loaded last.
struct LoadedState {
    std::string track_file;     // full name of the last track message read
    std::string file_date;      // of the last procedure or route file
    std::string procedure_file; // its name and extension, upper case
    Flag sid_file = 0;
    int route_kind = 0; // 0 none, 1 PS1 route file, 2 flight plan
    Flag procedure_loaded = 0;
    Flag route_loaded = 0;
    Flag procedure_view = 0;
    Flag extent_fit = 0; // consumed by the next paint
    int runway = 36;
    int runway_side = 0;    // 0 none, 1 L, 2 C, 3 R
    double elevation = 0;   // of the procedure's airport, kept by the view fit
    Ps1Procedure procedure; // the legs, the procedure text and the airport text
    UW_FP user_plan;
    // The drawing's box for a missing airport or runway was shown for this file: not again.
    bool start_reported = false;
};

class MainWin : public ui::PictureBox {
    // First of all members: the terminator's clock reads app_ while the members are made.
    OrteliaApp* app_ = nullptr;
    FrameWin* frame_ = nullptr;

public:
    MainWin();

    // Construction proper, once the control file is read: the folders, the dialog filters and
    // every option off.
    void Create(OrteliaApp& app, FrameWin& frame);
    // The options and the view from the control file.
    void SetupWindow();

    // Runs a command of the menus, accelerators and tool bar by its number.
    void Command(int command);
    // Inverts the flag, sets the command's check mark to it, and repaints when Auto Redraw is
    // on or `force`.
    void ToggleMenuFlag(Flag& flag, int command, bool force);

    // Paints the whole map onto the window's canvas; Paint(canvas) onto any surface of the
    // drawing size (a printer page too).
    void Paint();
    void Paint(ui::Canvas& canvas);
    // The one drawing pass of the chart: clears the rectangle, sets the projection and draws
    // every layer; the extent (on entry where to start) grows by what the procedure and route
    // layers drew.
    void DrawMap(DeviceContext& dc, int x0, int y0, int x1, int y1, double& min_lat,
                 double& max_lat, double& min_lon, double& max_lon);
    // The test page over the rectangle.
    void DrawTestPattern(DeviceContext& dc, int x0, int y0, int x1, int y1, bool colour);
    // The tool lines of Info, Distance and Intersection, in the colour given.
    void DrawToolLines(DeviceContext& dc, ui::Color colour);
    // The colour choice in force: the printer's while printing, else the screen's.
    bool ColourInForce() const {
        return printing ? Options.printer_color != 0 : drawing_color != 0;
    }
    // Replaces the drawing size, returning the one before.
    std::pair<int, int> SwapDrawingSize(int width, int height);

    // The client area took a new size: the drawing size follows and the map is drawn again.
    void SizeChanged();
    void WindowPosChanging();
    void WindowPosChanged();
    // Mouse handling, in pixels.
    void MouseMove(int x, int y);
    void LeftButtonDown(int x, int y);
    void LeftDoubleClick();
    void RightButtonUp(int x, int y);
    // The status-line text of the cursor at a pixel.
    std::string StatusText(int x, int y) const;

    // The view (map_view.cpp).
    void SelectChart(std::string_view name);
    void SetCentreRange(double lat, double lon, double range);
    void SetMapRange(double range);
    void FitViewToBox(double min_lat, double max_lat, double min_lon, double max_lon);
    bool FitViewToLoadedFile();
    bool CentreOnText(std::string text);
    void ClearChartChecks();
    void SelectChartItem(Flag& flag, int command, bool force);
    void CheckProjectionItem(Flag& flag, int command, bool clear_charts);
    void SetLambertBand(int band, bool clear_charts);
    void SetOrthographic(bool clear_charts);
    bool IsNorthAtlanticView() const;
    double GetMapRange() const { return View.range; }
    double GetMapCentreLatitude() const { return View.centre_lat; }
    double GetMapCentreLongitude() const { return View.centre_lon; }
    // The centre of the last drawing's projection.
    Position GetMapCentrePosition() const;

    int drawing_width() const { return width_px_; }
    int drawing_height() const { return height_px_; }

    MapOptions Options;
    ViewFlags Flags;
    MapView View;
    LoadedState Loaded;
    // The drawing commands' state, kept from line to line, source to source and repaint to
    // repaint.
    UserCommandState user_commands;
    // USER.TXT's commands as last read: taken apart again only when the file changed.
    UserTextCache user_text;
    // The current drawing-colour flag and the printer-drawing flag.
    Flag drawing_color = 0;
    Flag printing = 0;

    // Whether an option is on, by its menu command: its flag, else its menu check mark.
    bool OptionState(int command) const;
    // The property sheet's transfer buffers, refilled at every opening, and the special-use
    // flags it shows, which nothing sets.
    PropBuffers Buffers;
    // The buffers from the options, as the sheet opens.
    void FillPropertyBuffers();
    std::array<Flag, 8> special_use{};
    // The check marks of Print Landscape and Print Portrait: neither at start.
    Flag print_landscape = 0;
    Flag print_portrait = 0;

    // The map tools: 0 none, 1 Info, 2 Distance, 3 Intersection; the points they used.
    int ToolMode = 0;
    std::array<Position, 4> ToolPoints{};
    // Set once the missing 747WPT.DAT has been reported; never cleared.
    bool wpt_message_shown = false;

    // The DAFIF layer switches, their files' shown-once flags for the run, and the terminator
    // with its start instant.
    DafifFlags Dafif;
    DafifShown DafifOnce;
    TTerminator Terminator;

    // The folders and filters of the three file dialogs.
    std::string track_dir, procedure_dir, route_dir;
    std::string track_filter, procedure_filter, route_filter;

    // The UTC seconds of the plotter's clock.
    std::int64_t ClockSeconds() const;

private:
    // A DAFIF layer command: toggles its switch; false for any other command.
    bool DafifCommand(int command);
    void SetStartHourCommand();
    void ChartCommand(int row);
    void ReadTracksCommand();
    void ReadProcedureCommand();
    void ReadRouteCommand();
    void CentreCommand();
    void RangeCommand();
    void HelpBox(int command);
    // The open dialog of one kind; nullopt when cancelled or failed (failure reported).
    std::optional<std::string> AskFile(const std::string& folder, const std::string& filter);
    void ShowError(const std::string& text, const std::string& caption);
    // Opens a file the user chose; a refused one is named in a box (`caption` when it cannot be
    // opened or is no file).
    bool OpenChosenFile(platform::fs::InputFile& file, const platform::fs::Path& path,
                        const std::string& chosen, const std::string& caption);
    // Printing (main_win_print.cpp).
    void PrintOrientationCommand(bool landscape);
    void PrinterSetupCommand();
    void PrintCommand();
    void PropertiesCommand();
    // The map tools (main_win_tools.cpp).
    void ClearTool();
    void InfoTool();
    void DistanceTool();
    void IntersectionTool();
    std::string ToolText() const;
    bool ResolveToolFix(const std::string& text, Position& position);

    int width_px_ = 0, height_px_ = 0;
    int position_nesting_ = 0;
    int double_clicks_ = 0;
    // The variation at the centre of the last read-out, and that centre.
    mutable Position variation_centre_;
    mutable double centre_variation_ = 0;
};

// The Distance tool's answer: true course, magnetic course (true plus the variation, within
// 0 to 360) and distance, as 051.37\xB0T 064.86\xB0M 2999.08 NM.
std::string DistanceResult(double course, double variation, double distance);
// One swatch row of the test page: the three values, then a thin and a thick line in the colour.
void DrawColourSwatch(DeviceContext& dc, int x, int cw, int y, int half, int r, int g, int b);

} // namespace plotter

// The drawing-command language of USER.TXT and of a flight plan's drawing lines: text, framed
// labels, lines and arcs at geographic positions, with a state that carries from line to line,
// from source to source and from one repaint to the next.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/fs/files.h"
#include "plotter/chart/device_context.h"
#include "plotter/geo/position.h"
#include "plotter/overlay/user_command_parse.h"
#include "plotter/overlay/user_text_cache.h"

namespace plotter {

struct Context;

struct UserCommandState {
    bool drawing = false;
    int font_size = 8; // points
    // The font's character height in pixels (negative, as a character height); 0 before the
    // first FONTSIZE.
    int char_height = 0;
    int average_char_width = 0;
    int line_height = 0; // height plus external leading
    ui::Color color = ui::RGB(255, 255, 255);
    int horizontal = AlignLeft;
    int vertical = AlignBottom;
    bool stacking = false;
    int stack_x = 0, stack_y = 0;

    // The font the commands write with.
    ChartFont Font(int pixels_per_inch) const;
};

// One command line. `map_range` is the view's range in NM (TEXTR and TEXTBOXR turn their text
// along the line over that distance).
void RunUserCommands(Context& ctx, UserCommandState& state, DeviceContext& dc,
                     std::string_view line, double map_range);
// One command line taken apart before.
// `arcs`: where an ARC keeps its chords, as its `index`, for the next repaint of the same view
// (may be null).
void RunUserCommand(Context& ctx, UserCommandState& state, DeviceContext& dc,
                    const UserCommand& command, double map_range, ArcGeometry* arcs = nullptr,
                    std::size_t index = 0);

// Runs the file (USER.TXT in the working folder): white, 8 points, drawing on, then every line.
// A file that cannot be opened draws nothing, silently. With a cache the file is taken apart
// only when it changed since the cache last read it; without one, at every call.
void DrawUserTextFile(Context& ctx, UserCommandState& state, DeviceContext& dc,
                      const platform::fs::Path& file, double map_range);
void DrawUserTextFile(Context& ctx, UserCommandState& state, DeviceContext& dc,
                      UserTextCache& cache, const platform::fs::Path& file, double map_range);

} // namespace plotter

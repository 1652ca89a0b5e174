// The boxes texts take on the chart: fix labels are put where they cover no label placed
// before them and no area kept clear (the parameter block), and grid lines are cut where they
// would run through such an area. Stations' names have the first claim on the space: the
// names of every other kind are placed after all stations of the drawing.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/chart/device_context.h"
#include "shared/chart/label_places.h"

namespace plotter {

using shared::chart::LabelBox;
using shared::chart::NameRank;

// The names of one drawing: kept as the layers give them, with the font and colour each was
// given, then placed (shared::chart::LabelPlaces) and written together.
class LabelBoxes {
public:
    // An area no label may cover.
    void Keep_Clear(const LabelBox& b) { places_.Keep_Clear(b); }
    const std::vector<LabelBox>& Kept_Clear() const { return places_.Kept_Clear(); }
    // A name beside a symbol at (x, y) of half size s (0: none; the name then stands at the
    // point), with the font and colour selected, kept until Write_Names.
    void Keep_Name(DeviceContext& dc, NameRank rank, std::string_view name, int x, int y, int s);
    // Places the names kept, stations' first, as LabelPlaces::Place does (a station's name is
    // never left out, a waypoint's or airport's with no free place is), and writes them in the
    // order they came. The device's font, colour, alignment and background are as before.
    void Write_Names(DeviceContext& dc);

private:
    struct Look {
        ChartFont font;
        ui::Color colour;
        bool transparent;
    };
    shared::chart::LabelPlaces places_;
    std::vector<Look> looks_;
};

// Writes a name that stands at (x, y) in the font and alignment (left-top) selected: with
// `labels`, kept there to be placed by its rank; without, at the point.
void Write_Name(DeviceContext& dc, LabelBoxes* labels, int x, int y, std::string_view name,
                NameRank rank);

// The parts of the segment from (x1, y1) to (x2, y2) outside the box, in order: none when it
// lies wholly inside, the segment itself when it misses the box.
struct ScreenSegment {
    int x1, y1, x2, y2;
};
std::vector<ScreenSegment> Outside_Box(const ScreenSegment& s, const LabelBox& b);

} // namespace plotter

// The boxes texts take on the chart: fix labels are put where they cover no label placed
// before them and no area kept clear (the parameter block), and grid lines are cut where they
// would run through such an area. Stations' names have the first claim on the space: the
// names of every other kind are placed after all stations of the drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/chart/device_context.h"

namespace plotter {

// Screen pixels; right and bottom are outside the box.
struct LabelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const LabelBox& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }
    bool operator==(const LabelBox&) const = default;
};

// Which names give way to which: stations' names (VOR, NDB) are placed first.
enum class NameRank { Station, Lesser };

// The names of one drawing: kept as the layers give them, then placed and written together.
class LabelBoxes {
public:
    // An area no label may cover.
    void Keep_Clear(const LabelBox& b);
    const std::vector<LabelBox>& Kept_Clear() const { return clear_; }
    // A name beside a symbol at (x, y) of half size s (0: none; the name then stands at the
    // point), with the font and colour selected, kept until Write_Names.
    void Keep_Name(DeviceContext& dc, NameRank rank, std::string_view name, int x, int y, int s);
    // Places the names kept, stations' first, and writes them in the order they came. A name
    // goes to the first place round its symbol where it covers no name placed before it nor
    // an area kept clear: right of the symbol as the chart always wrote it, then left, then
    // below and above, then half rows off its level. A station's name with no free place
    // takes one that a station's name placed before it can give up for another free place;
    // failing that it stands right of the symbol all the same, since a chart without a
    // station's name is worse than names over one another. A lesser name (waypoint,
    // airport) with no free place is left out. A name that stands at its point already (a fix
    // that two layers hold) is written once. The device's font, colour, alignment and
    // background are as before.
    void Write_Names(DeviceContext& dc);

private:
    struct Name {
        std::string text;
        NameRank rank;
        int x, y, s, width, height;
        ChartFont font;
        ui::Color colour;
        bool transparent;
        std::optional<LabelBox> at;
    };
    struct Taken {
        LabelBox box;
        int owner; // the name's index; -1: an area kept clear
        bool given_up = false;
    };
    std::vector<LabelBox> Places(const Name& n) const;
    bool Free(const LabelBox& b, int ignore) const;
    void Take(int owner, const LabelBox& b);
    bool Give_Way(int owner, const LabelBox& wanted);
    bool Named_At(const Name& n) const;
    void Index(std::size_t taken);
    template <class F> void Each_Taken_Near(const LabelBox& b, F&& f) const;
    std::vector<LabelBox> clear_;
    std::vector<Name> names_;
    std::vector<Taken> taken_;
    // The boxes taken by the cells of a coarse grid they touch, so that a place is judged
    // against its neighbours only however many names the chart holds.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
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

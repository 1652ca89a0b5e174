// The boxes texts take on the chart: fix labels are put where they cover no label written
// before them and no area kept clear (the parameter block), and grid lines are cut where they
// would run through such an area.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotter {

class DeviceContext;

// Screen pixels; right and bottom are outside the box.
struct LabelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const LabelBox& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }
    bool operator==(const LabelBox&) const = default;
};

class LabelBoxes {
public:
    // An area no label may cover.
    void Keep_Clear(const LabelBox& b) { taken_.push_back(b); }
    // The first place beside a symbol at (x, y) of half size s where a text of the size covers
    // nothing taken: right of the symbol as the chart always wrote it, then left, then below
    // and above on either side. The place is taken; nothing when every place is taken.
    std::optional<LabelBox> Place(int x, int y, int s, int width, int height);
    // The same for a name: nothing either when the same name was written for a point within
    // two pixels (a fix that two layers hold is named once).
    std::optional<LabelBox> Place_Name(std::string_view name, int x, int y, int s, int width,
                                       int height);
    const std::vector<LabelBox>& Taken() const { return taken_; }

private:
    struct Written {
        std::string name;
        int x, y;
    };
    std::vector<LabelBox> taken_;
    std::vector<Written> written_;
};

// Writes a name that stands at (x, y) in the font and alignment (left-top) selected: with
// `labels`, where it covers no name written before it (or not at all); without, at the point.
void Write_Name(DeviceContext& dc, LabelBoxes* labels, int x, int y, std::string_view name);

// The parts of the segment from (x1, y1) to (x2, y2) outside the box, in order: none when it
// lies wholly inside, the segment itself when it misses the box.
struct ScreenSegment {
    int x1, y1, x2, y2;
};
std::vector<ScreenSegment> Outside_Box(const ScreenSegment& s, const LabelBox& b);

} // namespace plotter

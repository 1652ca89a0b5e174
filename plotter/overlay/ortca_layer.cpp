// The ORTCA grid: terrain-clearance figures (hundreds of feet) written at the centre of each
// quadrangle, the last digit smaller to the right of the others.
#include <istream>
#include <string>

#include "plotter/app/string_utils.h"
#include "plotter/geo/position.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/text_numbers.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

// The file's lines as a reader of 99 characters at a time takes them: a line with its line
// feed, and a longer line in pieces of 99 characters, each read as a line of its own.
class Pieces {
public:
    explicit Pieces(std::istream& in) : in_(in) {}
    bool Next(std::string& piece) {
        if (at_ >= line_.size()) {
            if (!std::getline(in_, line_)) return false;
            if (!in_.eof()) line_ += '\n';
            at_ = 0;
            if (line_.empty()) return false; // the end of a file without a last line feed
        }
        piece.assign(line_, at_, 99);
        at_ += piece.size();
        return true;
    }

private:
    std::istream& in_;
    std::string line_;
    std::size_t at_ = 0;
};

} // namespace

void DrawOrtca(DeviceContext& dc, const DafifDrawing& d, std::istream& in) {
    const Projection& p = *d.projection;
    dc.SetTextColor(ui::RGB(225, 185, 140));
    dc.SelectFont(d.fonts.large);
    const ChartTextMetrics tm = dc.GetTextMetrics();
    const int h = tm.height + tm.external_leading;
    const int wanted = d.map_range > 300 ? 5 : 1;
    bool in_section = false;
    std::string line;
    Pieces pieces(in);
    while (pieces.Next(line)) {
        if (line[0] == '#') continue;
        TrimRight(line);
        if (line.empty()) continue;
        line = UpperText(std::move(line));
        TrimLeft(line);
        const std::string keyword = SplitFirstWord(line);
        if (keyword.empty()) return;
        if (keyword == "QUADRANGLE_SIZE") {
            const std::string size = SplitFirstWord(line);
            if (size.empty()) return;
            in_section = TextToInteger(size) == wanted;
            continue;
        }
        if (!in_section) continue;
        const std::string lon = SplitFirstWord(line);
        const std::string value_text = SplitFirstWord(line);
        if (value_text.empty()) return;
        const Position at = ParsePosition(keyword + "/" + lon);
        // A position the text does not give is skipped rather than drawn at the marker's place.
        if (at.lat == InvalidCoordinate || at.lon == InvalidCoordinate) continue;
        int x = 0, y = 0;
        if (!p.LatLongToScreen(at.lat, at.lon, x, y) || !p.IsNearScreen(x, y, 2) ||
            !LabelReachesSurface(dc, x, y))
            continue;
        const int value = TextToInteger(value_text);
        dc.SetTextAlign(AlignRight | AlignTop);
        dc.SelectFont(d.fonts.large);
        dc.TextOut(x, y - h / 2, std::to_string(value / 10));
        dc.SetTextAlign(AlignLeft | AlignTop);
        dc.SelectFont(d.fonts.medium);
        dc.TextOut(x, y - h / 2, std::to_string(value % 10));
    }
}

} // namespace plotter

// The ORTCA grid: terrain-clearance figures (hundreds of feet) written at the centre of each
// quadrangle, the last digit smaller to the right of the others.
#include <cctype>
#include <istream>
#include <string>

#include "plotter/app/string_utils.h"
#include "plotter/geo/position.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/text_numbers.h"

namespace plotter {

namespace {

// The next piece of the file as a reader of 99 characters at a time takes it: up to and with
// the line feed, or 99 characters of a longer line.
bool NextPiece(std::istream& in, std::string& piece) {
    piece.clear();
    char c = 0;
    while (piece.size() < 99 && in.get(c)) {
        piece += c;
        if (c == '\n') break;
    }
    return !piece.empty();
}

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
    while (NextPiece(in, line)) {
        if (line[0] == '#') continue;
        TrimRight(line);
        if (line.empty()) continue;
        for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
        if (!p.LatLongToScreen(at.lat, at.lon, x, y) || !p.IsNearScreen(x, y, 2)) continue;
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

// The text panel of a drawn procedure: its lines on the left, the start runway, elevation,
// variation and file date on the right, the airport and file name in the medium font.
#include <cmath>
#include <cstdio>
#include <string_view>

#include "plotter/chart/chart_numbers.h"
#include "plotter/context.h"
#include "plotter/geo/coord_text.h"
#include "plotter/ps1/procedure_drawing.h"

namespace plotter {

void DrawProcedurePanel(Context& ctx, DeviceContext& dc, ui::Host& host,
                        const ProcedureDrawing& d) {
    const int L = d.line, C = d.char_width, W = d.width, H = d.height;
    dc.SelectFont(d.small);
    dc.SetTextAlign(AlignLeft | AlignTop);
    const std::string_view text = d.procedure->text;
    int k = 2;
    for (std::size_t at = 0, lf; (lf = text.find('\n', at)) != std::string_view::npos; at = lf + 1)
        dc.TextOut(2 * L, 2 * C * k++, text.substr(at, lf - at));
    dc.SetTextAlign(AlignRight | AlignTop);
    const int x = W - 2 * L;
    if (d.route_kind == 0) {
        Position start;
        const WantedRunway wanted{d.procedure->airport, d.runway, d.runway_side};
        if (GetStartRunway(ctx, host, wanted, start)) {
            dc.TextOut(x, 12 * C, FormatLatitude(start.lat));
            dc.TextOut(x, 29 * C / 2, FormatLongitude(start.lon));
            dc.TextOut(x, 17 * C, "ELEV " + std::to_string(static_cast<int>(d.elevation)));
        }
        const double var = MagVarInRange(start.lat, start.lon);
        char v[48];
        std::snprintf(v, sizeof v, "VAR %.1f %s", std::fabs(var), var < 0 ? "E" : "W");
        dc.TextOut(x, 39 * C / 2, v);
    }
    dc.TextOut(x, H - 8 * C, "FILE DATE:  " + d.file_date);
    dc.SelectFont(d.medium);
    dc.TextOut(x, 4 * C, d.procedure->airport);
    dc.TextOut(x, 8 * C, d.file_name);
}

} // namespace plotter

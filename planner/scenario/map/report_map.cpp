/*
 * Redraws the route map from the program's stored centre, area and zoom, and changes those values
 * on the user's commands. The zoom commands and Choose_Point first update prg.fman and then call
 * OutMap_Draw, which builds a new projection and passes it to every layer. The layers paint in
 * order over each other and share one Map_Names, written last.
 */
#include "planner/scenario/map/report_map.h"

#include "planner/data/mdl_fman.h"
#include "planner/data/program.h"
#include "planner/scenario/map/map_layers.h"
#include "planner/scenario/map/map_projection.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace planner::map {

std::string Scale_Label(int zoom) {
    return "< " + shared::Format(zoom * 60.0, "0") + " NM >";
}

void OutMap_Draw(Program& prg, const Map_Controls& w) {
    if (!w.picMAP) return;
    MDL_FMAN& s = prg.fman;
    ui::Canvas& c = w.picMAP->canvas();
    c.ScaleMode(ui::vbPixels);
    c.Cls();
    c.FontName(kMapFont);
    c.FontSize(kMapFontSize);
    c.ForeColor(kMapBlack);
    // Built after ScaleMode, since the width and height must be read in pixels.
    const Map_Projection pr(s.report_map_centre, s.map_zoom, c.ScaleWidth(), c.ScaleHeight());
    Map_Names names;
    OutMap_Grid(c, pr, w.layers.grid, names);
    const Nav_Sources src{prg.install(), prg.request().index(), s.enc_flag,         prg.host(),
                          w.airports,    s.report_map_centre,   s.report_map_region};
    OutMap_Nav(c, pr, w.layers, src, names);
    // OutMap_Route reads the previous point from x and y and leaves its own there, so the points
    // must be drawn in list order.
    double x = pr.width() / 2, y = pr.height() / 2;
    if (w.LstMAP)
        for (int i = 0; i < w.LstMAP->ListCount(); ++i)
            OutMap_Route(c, pr, w.LstMAP->List(i), x, y, i, names);
    if (w.Lst_EROMAP) OutMap_EROPS(c, pr, *w.Lst_EROMAP, names);
    // The names of every layer, the route's first, beside their symbols and clear of each other.
    names.Write(c);
    if (w.Lbl_Zoom) w.Lbl_Zoom->Caption(Scale_Label(s.map_zoom));
}

void OutMap_ZoomIn(Program& prg, const Map_Controls& w, int shift) {
    if (!w.map_view) return;
    auto& z = prg.fman.map_zoom;
    // The zoom stays at 1 or more: Ctrl takes 3 to 1, while 2 is halved to 1 with or without it.
    // At 1 the map is only redrawn.
    if (z > 1) {
        if (z > 2 && (shift & 2))
            z -= 2;
        else
            z = static_cast<int>(shared::Round_Even(z / 2.0));
    }
    OutMap_Draw(prg, w);
}

void OutMap_ZoomOut(Program& prg, const Map_Controls& w, int shift) {
    if (!w.map_view) return;
    auto& z = prg.fman.map_zoom;
    // The limit is tested before the step, so 100 still doubles to 200, and the next step out
    // leaves it there.
    if (z < 128) z = (shift & 2) ? z + 2 : 2 * z;
    OutMap_Draw(prg, w);
}

void Choose_Point(Program& prg, const Map_Controls& w, const std::string& line) {
    MDL_FMAN& s = prg.fman;
    // As much of the fields as the line holds: a line too short leaves them empty.
    auto part = [&line](shared::navdb::Field f) {
        return std::string(shared::Cols(line, f.first, f.last()));
    };
    s.report_map_centre = part(shared::navdb::WaypointLine::Position);
    const std::string region = part(shared::navdb::RouteRecord::Area);
    if (region != s.report_map_region) s.report_map_region = region;
    OutMap_Draw(prg, w);
}

} // namespace planner::map

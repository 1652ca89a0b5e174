#include "planner/scenario/map/map_navdata.h"

#include <cmath>
#include <string>

#include "planner/scenario/map/map_layers.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/list_control.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

namespace planner::map {

namespace {

// Drawn when either offset from the centre stays below the limit.
bool Within_Reach(Map_Point p) {
    return std::fabs(p.x) < kFarPixels || std::fabs(p.y) < kFarPixels;
}

} // namespace

void OutMap_Apt(ui::Canvas& c, const Map_Projection& pr, const Map_Layers& layers,
                const Nav_Sources& src, Map_Names& names) {
    if (src.centre.empty() || !layers.apt || !src.airports) return;
    const ui::Busy_Pointer busy(src.host);
    for (int i = 0; i < src.airports->ListCount(); ++i) {
        const std::string& apt = src.airports->List(i);
        const Map_Point p = pr.Project_Line(apt);
        if (Within_Reach(p))
            Double_Circle(c, names, Name_Rank::Background, p, 2, 4,
                          shared::navdb::get(apt, shared::navdb::AirportRecord::Icao));
    }
}

void OutMap_Nav(ui::Canvas& c, const Map_Projection& pr, const Map_Layers& layers,
                const Nav_Sources& src, Map_Names& names) {
    if (src.region.empty() || src.centre.empty()) return;
    OutMap_Apt(c, pr, layers, src, names);
    if (!layers.vor && !layers.ndb && !layers.wpt) return;
    const ui::Busy_Pointer busy(src.host);
    c.DrawWidth(1);
    const auto path = src.install.resolve(shared::navdb::files::Nav);
    std::string first_line;
    const auto encoded = shared::Is_ENC(path, first_line);
    if (!encoded) return; // no nav.dat, or one without a line: no navigation points
    src.enc_flag = *encoded;
    shared::navdb::RecordFile nav;
    nav.open(path, 162, src.enc_flag == shared::kEncoded);
    // The area's keys from the first one on, in index order, up to the first key of another
    // area or a record number outside nav.dat; slot 0 is closed again after the scan.
    for (const auto& hit : shared::navdb::find_area_points(src.index, src.region, nav)) {
        const shared::navdb::NavRecord rec(hit.record);
        const Map_Point p = pr.Project_Line(rec.text());
        if (!Within_Reach(p)) continue;
        const std::string kind = rec.get(shared::navdb::NavRecord::Kind);
        if (layers.vor && kind == "I")
            Circle(c, p, 4, kMapRed);
        else if (layers.vor && kind == "V")
            Circle(c, p, 4, kMapBlue);
        else if ((layers.ndb && kind == "N") || layers.wpt)
            Triangle(c, p, kMapGreen);
        else
            continue;
        names.Keep(c, Name_Rank::Background, rec.get(shared::navdb::NavRecord::Ident), p,
                   kPointHalfSize);
    }
}

} // namespace planner::map

// CONFIG\Cities.cfg over any bytes: every line becomes a city with finite degrees, and the
// route map's city layer draws them with nothing outside the picture and no failure. Input:
// the city file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <variant>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/ui/cities_file.h"
#include "routebuilder/ui/router_program.h"

// Parses the input directly to check each city's values, then stores the same text as the city
// file of a fresh scratch installation and redraws the route map there. The shapes left on the
// map's canvas are checked afterwards, and a broken rule aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);
    for (const routebuilder::City& c : routebuilder::Read_Cities(text))
        if (!std::isfinite(c.lat) || !std::isfinite(c.lon) || c.label.size() > size) std::abort();

    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write(routebuilder::kCitiesFile, text);
    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    ui::TestHost& host = rc.host;
    routebuilder::Frm_ROUT& w = p.frm_rout();
    ui::Canvas& c = w.picMAP.canvas();
    c.ScaleHeight(c.ScaleWidth());
    w.Toolbar1.ButtonValue(w.Toolbar1.position_of(routebuilder::map_keys::Country), true);
    p.rout.map_centre = "05000000001000000000000";
    p.rout.map_scale = 8;
    p.route_map().Map_Redraw();
    // The height was set equal to the width, so one limit serves both axes; a width of 6000 lets
    // coordinates run from -12000 to 12000.
    const double limit = 2 * c.ScaleWidth();
    for (const ui::DisplayItem& item : c.items()) {
        std::visit(
            [limit](const auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<T, ui::BoxItem>) {
                    // The finite test is needed beside the limit, because a NaN compares false
                    // with it and would pass.
                    for (double v : {shape.x1, shape.y1, shape.x2, shape.y2})
                        if (!std::isfinite(v) || std::fabs(v) > limit) std::abort();
                } else if constexpr (std::is_same_v<T, ui::TextItem>) {
                    // Text needs only finite coordinates, with no distance limit; shapes other
                    // than boxes and text go unchecked.
                    if (!std::isfinite(shape.x) || !std::isfinite(shape.y)) std::abort();
                }
            },
            item.shape);
    }
    // The redraw must leave the default mouse pointer behind.
    if (host.mouse_pointer() != ui::vbDefault) std::abort();
    s.check_contained();
    return 0;
}

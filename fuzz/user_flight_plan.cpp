// The simulator flight plan over any bytes, read as Read Route reads it and drawn as a repaint
// draws it: the first byte picks the projection, the rest is the file. Every waypoint that
// enters the plan stands at a position on the earth, every text entry is a line of the file
// that is no comment, the extent is one of the plan's own points, and everything drawn has
// finite coordinates.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/support/scratch.h"
#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"
#include "plotter/overlay/user_flight_plan.h"
#include "plotter/overlay/user_route.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Finite(double v) {
    return std::isfinite(v);
}

void CheckDrawn(const ui::Canvas& canvas) {
    for (const ui::LineItem& l : ui::lines_of(canvas.items()))
        Check(Finite(l.x1) && Finite(l.y1) && Finite(l.x2) && Finite(l.y2));
    for (const ui::DisplayItem& item : canvas.items()) {
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            Check(Finite(t->x) && Finite(t->y) && t->text.size() <= 253);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const std::string text(fuzz::as_text(data + 1, size - 1));
    std::istringstream in(text);
    plotter::UW_FP plan;
    const bool header = plotter::ReadFlightPlanFile(in, plan);
    Check(!header || text.size() >= 12);
    for (const plotter::UW_Wpt& w : plan.waypoints()) {
        if (w.IsText()) {
            Check(w.number == -1 && !w.extra.empty() && w.extra.front() != '#' &&
                  w.extra.front() != ' ' && w.extra.size() <= 253);
            Check(text.find(w.extra) != std::string::npos);
        } else {
            Check(!plotter::IsInvalidPosition(w.position));
            Check(std::fabs(w.position.lat) <= 9000 && std::fabs(w.position.lon) <= 18000);
        }
    }
    plotter::Position first, last;
    if (plan.GetExtent(first, last)) {
        Check(!plotter::IsInvalidPosition(first) && !plotter::IsInvalidPosition(last));
    } else {
        Check(plan.waypoints().empty());
    }

    plotter::Context ctx;
    ctx.projection.SetProjection(5000, -3500, 1, 4500, 6000, 0, 0, 640, 480, 800,
                                 (data[0] & 1) ? plotter::Orthographic : plotter::Lambert);
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::UserCommandState state;
    plotter::DrawUserRoute(ctx, state, plan, dc, {ui::vbBlue, 2, plotter::PenSolid},
                           {ui::vbBlue, 1, plotter::PenDash}, 12, 4, 1000);
    CheckDrawn(canvas);
    Check(state.font_size >= 0);
    s.check_contained();
    return 0;
}

// A PS1 region airport file of any bytes as the runway search and the runway drawing read it:
// both end, a found runway has a finite position and heading within 0..720, every runway line
// lies at finite coordinates; nothing is written outside the scratch folder.
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/ps1/runways.h"

namespace {

struct Store : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override { return key == "PS13Dir" ? "PS13" : ""; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write("PS13\\747NAM.APT", fuzz::as_text(data, size));
    Store store;
    plotter::Context ctx;
    ctx.control = &store;
    ctx.working = inst.root();
    ctx.projection.SetProjection(4000, -7000, 1, 3000, 5000, 0, 0, 640, 480, 2000,
                                 plotter::Lambert);
    ui::TestHost host;
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    for (const char* id : {"KJFK", "EGLL", "", "_"}) {
        for (int side = 0; side < 4; ++side) {
            plotter::RunwayInfo rw;
            if (plotter::GetRunwayCoords(ctx, host, {id, 4 + side * 9, side}, rw) &&
                (plotter::IsInvalidPosition(rw.pos) || !std::isfinite(rw.heading) ||
                 rw.heading < 0 || rw.heading > 720))
                fuzz::fail("a runway found at no position");
        }
        plotter::DrawAirportRunways(ctx, dc, host, true, id);
    }
    for (const ui::DisplayItem& item : canvas.items())
        if (const auto* l = std::get_if<ui::LineItem>(&item.shape))
            if (!std::isfinite(l->x1) || !std::isfinite(l->y1) || !std::isfinite(l->x2) ||
                !std::isfinite(l->y2))
                fuzz::fail("a runway at a coordinate that is not a number");
    s.check_contained();
    return 0;
}

// The three PS1 label layers over fuzzed files: the input holds 747WPT.DAT, a station file and
// an airport file, split at the separator line. Every label lies at finite coordinates on or
// near the chart; nothing is written outside the scratch folder.
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/ps1/label_layers.h"

namespace {

struct Store : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override {
        return key == "PS12Dir" ? "PS12\\" : key == "PS13Dir" ? "PS13\\" : "";
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    s.write("PS12\\747WPT.DAT", parts.size() > 0 ? parts[0] : "");
    s.write("PS12\\747EUR.STA", parts.size() > 1 ? parts[1] : "");
    s.write("PS13\\747EUR.APT", parts.size() > 2 ? parts[2] : "");
    Store store;
    plotter::Context ctx;
    ctx.control = &store;
    ctx.working = inst.root();
    ctx.projection.SetProjection(5000, -3000, 1, 4500, 6000, 0, 0, 640, 480, 200, plotter::Lambert);
    ui::TestHost host;
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    bool shown = false;
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    plotter::DrawPs1Stations(ctx, dc, true);
    plotter::DrawPs1Airports(ctx, dc, false);
    if (shown || !host.boxes().empty()) fuzz::fail("the waypoint file was reported missing");
    for (const ui::DisplayItem& item : canvas.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            if (!std::isfinite(t->x) || !std::isfinite(t->y) || std::fabs(t->x) > 3 * 640 ||
                std::fabs(t->y) > 3 * 480)
                fuzz::fail("a label off the widened chart");
    s.check_contained();
    return 0;
}

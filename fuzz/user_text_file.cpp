// USER.TXT over any bytes, run as a repaint with Show USER.TXT on runs it: the first byte
// picks the projection and the map range, the rest is the file. Nothing drawn has coordinates
// that are not numbers, no text is longer than a piece of a line, and the state's font size
// never turns negative.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/scratch.h"
#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const platform::fs::Path file = s.write("USER.TXT", fuzz::as_text(data + 1, size - 1));
    plotter::Context ctx;
    ctx.projection.SetProjection(5000, -3500, 1, 4500, 6000, 0, 0, 640, 480, 800,
                                 (data[0] & 1) ? plotter::Orthographic : plotter::Lambert);
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::UserCommandState state;
    const double ranges[] = {1000, 0.1, 11000, 0};
    plotter::DrawUserTextFile(ctx, state, dc, file, ranges[(data[0] >> 1) & 3]);
    // A second run starts from what the first left, as the next repaint does.
    plotter::DrawUserTextFile(ctx, state, dc, file, 1000);
    for (const ui::LineItem& l : ui::lines_of(canvas.items()))
        Check(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
              std::isfinite(l.y2));
    for (const ui::DisplayItem& item : canvas.items()) {
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            Check(std::isfinite(t->x) && std::isfinite(t->y) && t->text.size() <= 253 &&
                  std::isfinite(t->font.size) && std::isfinite(t->font.rotation));
    }
    Check(state.font_size >= 0 && state.char_height <= 0);
    s.check_contained();
    return 0;
}

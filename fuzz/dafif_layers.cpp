// The DAFIF extracts through their layers: the first byte chooses the file (routes, waypoints,
// airports, navaids or the ORTCA grid), the rest is its content, drawn with every switch on
// over the North Atlantic chart. A record draws at most one item, an ORTCA line two, and every
// item lies where a finite number puts it.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/overlay/dafif_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using namespace plotter::dafif;
    struct File {
        const char* name;
        std::size_t record;
    };
    const File files[] = {{"DAFR.BIN", RouteSize},
                          {"DAFW.BIN", WaypointSize},
                          {"DAFA.BIN", AirportSize},
                          {"DAFN.BIN", NavaidSize},
                          {"DAFORTCA.TXT", 0}};
    const File& file = files[data[0] % 5];
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const platform::fs::Path path = s.write(std::string("ORTELIA\\") + file.name, content);

    plotter::Projection projection;
    projection.SetProjection(5000, -3500, 1.0, 4500, 6000, 0, 0, 800, 600, 960, plotter::Lambert);
    plotter::DafifDrawing d;
    d.projection = &projection;
    d.map_range = (data[0] / 5) % 2 ? 1000 : 200;
    plotter::DafifFlags& f = d.flags;
    for (std::uint8_t* flag :
         {&f.airports7000, &f.airports5000, &f.airports3000, &f.airports0, &f.atsBoth, &f.atsHigh,
          &f.atsLow, &f.ortca, &f.vorHA, &f.vorL, &f.vorT, &f.ndbH, &f.ndbMH, &f.wptB, &f.wptH,
          &f.wptL, &f.wptR, &f.wptT})
        *flag = 1;
    int missing = 0;
    d.open = [&](platform::fs::InputFile& in, std::string_view name, std::ios::openmode,
                 bool& shown) {
        if (name == file.name) in.open(path);
        if (in.is_open()) return true;
        if (!shown) shown = true, ++missing;
        return false;
    };
    ui::Canvas canvas(800 * 15, 600 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::DafifShown shown;
    plotter::DrawDafif(dc, d, plotter::DafifPass1 | plotter::DafifPass2, shown);
    plotter::DrawDafif(dc, d, plotter::DafifPass1 | plotter::DafifPass2, shown);

    std::size_t limit = 0;
    if (file.record) {
        limit = 2 * (content.size() / file.record);
    } else {
        std::size_t lines = 1;
        for (char c : content) lines += c == '\n';
        limit = 2 * 2 * (lines + content.size() / 99);
    }
    if (canvas.items().size() > limit) fuzz::fail("more drawn than the file holds");
    for (const ui::DisplayItem& i : canvas.items()) {
        if (const auto* t = std::get_if<ui::TextItem>(&i.shape)) {
            if (!std::isfinite(t->x) || !std::isfinite(t->y)) fuzz::fail("text at no place");
            if (file.record && t->text.size() > 5) fuzz::fail("an identifier beyond its field");
        } else if (const auto* l = std::get_if<ui::LineItem>(&i.shape)) {
            if (!std::isfinite(l->x1) || !std::isfinite(l->y2)) fuzz::fail("line at no place");
        }
    }
    // Each missing file is reported once however often it is drawn.
    if (missing > 4) fuzz::fail("a missing file reported twice");
    s.check_contained();
    return 0;
}

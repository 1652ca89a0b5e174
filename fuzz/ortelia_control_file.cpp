// The plotter's start over any bytes as ORTELIA.CTL: the control-file reader, then every key
// the start reads, the map window's set-up on what was read, its first paint and a mouse move. Keys
// are stored in upper case and once each, a key with the upper-case flag holds an upper-case value,
// the folder keys end as the start leaves them, and nothing is written outside the scratch folder
// (the debug dump, when the input switches it on, inside).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "plotter/app/chart_table.h"
#include "plotter/app/control_keys.h"
#include "plotter/app/frame_win.h"
#include "plotter/chart/map_font_sizes.h"
#include "plotter/app/ortelia_app.h"

namespace {

void check_store(plotter::CtlStore& store) {
    std::set<std::string> keys;
    for (const plotter::CtlData& e : store.entries()) {
        if (!keys.insert(e.key).second) fuzz::fail("a key stored twice");
        for (char c : e.key)
            if (c >= 'a' && c <= 'z') fuzz::fail("a key not in upper case");
        if (e.upper)
            for (char c : e.value)
                if (c >= 'a' && c <= 'z') fuzz::fail("a flagged value not in upper case");
    }
    for (const char* key : {"PS13Dir", "PS12Dir", "NatTrackDir", "DataFolder"}) {
        const plotter::CtlData* e = store.find(key);
        if (e && e->value.size() > 1 && e->value.back() != '\\')
            fuzz::fail("a folder key without its backslash");
    }
    if (!store.find("RunFolder") || store.find("RunFolder")->value.back() != '\\')
        fuzz::fail("RunFolder not the program's folder");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("ORTELIA.CTL", fuzz::as_text(data, size));

    ui::TestHost host;
    auto program = plotter::make_program({inst.root().string(), false, &host, {}});
    program->start();
    auto& app = static_cast<plotter::OrteliaApp&>(*program);
    plotter::CtlStore& store = app.control();
    check_store(store);
    // The start's readings of every key it uses: none may fail or show a box.
    const bool dump = plotter::IsDebugOptionOn(store);
    if (dump != app.dump().is_open()) fuzz::fail("the debug dump does not follow its switch");
    const int state = app.frame()->WindowState();
    if (state != (plotter::RunMaximizedOn(store) ? 2 : 0)) fuzz::fail("the window state");
    if (app.frame()->MessageBar.Font().name.empty()) fuzz::fail("a status line without a face");
    if (!host.boxes().empty()) fuzz::fail("the start showed a box");
    // The map window's set-up: a view inside its limits, one projection.
    plotter::MainWin& w = app.frame()->Client;
    if (!(w.View.range >= plotter::kMinRange && w.View.range <= plotter::kMaxRange))
        fuzz::fail("a range outside its limits");
    if (!(std::fabs(w.View.centre_lat) <= 9000 && std::fabs(w.View.centre_lon) <= 18000))
        fuzz::fail("a centre that is no position");
    if (w.Flags.lambert == w.Flags.orthographic) fuzz::fail("not exactly one projection");
    int items = w.Flags.orthographic_item;
    for (auto b : w.Flags.bands) items += b;
    if (items != 1) fuzz::fail("not exactly one projection item checked");
    const int video = plotter::MapFontVideoSize(store),
              printer = plotter::MapFontPrinterSize(store);
    if (video < 1 || video > 71 || printer < 1 || printer > 72) fuzz::fail("a map font size");
    ui::paint_invalidated(*app.frame());
    w.MouseMove(w.drawing_width() / 3, w.drawing_height() / 3);
    if (!host.boxes().empty()) fuzz::fail("the first paint showed a box");
    s.check_contained();
    return 0;
}

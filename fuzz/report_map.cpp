// The report map drawn with every layer on over a damaged navigation database: a fuzzed
// NAVDB\nav.dat (cut, letters in its positions, encoded garbage) under a valid area index made
// for another nav.dat, with fuzzed route-list and overlay lines, and the route list's first line
// chosen as the centre. Nothing may escape or read past a file, and every drawing leaves the
// pen at width 1, solid.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/scratch.h"
#include "planner/data/program.h"
#include "planner/scenario/map/report_map.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/test_host.h"
#include "tests/planner/scenario/map_listing.h"
#include "tests/planner/scenario/map_navdb.h"

namespace {

std::unique_ptr<planner::Program> Context(const platform::fs::Installation& inst,
                                          ui::TestHost& host) {
    ui::ProgramOptions o;
    o.install_dir = inst.root().string();
    o.host = &host;
    return std::make_unique<planner::Program>(o);
}

// The area index of two areas with one before them, built once; the nav.dat it was made for is
// replaced by every input.
void Lay_Out_Index(fuzz::Scratch& s) {
    s.fresh();
    ui::TestHost host;
    auto prg = Context(s.install(), host);
    std::vector<std::string> nav;
    const char kinds[] = {'V', 'I', 'N', 'W', 'G'};
    for (int i = 0; i < 10; ++i)
        nav.push_back(map_test::Waypoint(("PT" + std::to_string(i)).c_str(), 50 + i * 0.2,
                                         8 + i * 0.2, kinds[i % 5], ' ',
                                         i < 6   ? "EUR"
                                         : i < 8 ? "EUS"
                                                 : "EUQ"));
    if (!map_test::Write_Map_Navdb(prg->request().index(), s.install().root(), nav)) std::abort();
}

void Fill(ui::ListBox& l, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        l.AddItem(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

void Check_Pen(const ui::PictureBox& pic) {
    if (pic.canvas().DrawWidth() != 1 || pic.canvas().DrawStyle() != ui::vbSolid) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (Lay_Out_Index(s), true);
    (void)laid_out;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    s.write("NAVDB\\nav.dat", parts[0]);

    ui::TestHost host;
    auto prg = Context(s.install(), host);
    ui::PictureBox pic;
    ui::Label zoom;
    ui::ListBox route, eromap;
    if (parts.size() > 1) Fill(route, parts[1]);
    if (parts.size() > 2) Fill(eromap, parts[2]);
    pic.Width(400 * 15);
    pic.Height(300 * 15);
    planner::map::Map_Controls w;
    w.picMAP = &pic;
    w.Lbl_Zoom = &zoom;
    w.LstMAP = &route;
    w.Lst_EROMAP = &eromap;
    w.airports = &route; // route lines serve as airport records too
    w.layers = {true, true, true, true, true};
    w.map_view = true;
    planner::MDL_FMAN& f = prg->fman;
    f.map_zoom = 8;
    f.report_map_centre = map_test::Block(50.5, 8.5);
    f.report_map_region = "EUR";
    planner::map::OutMap_Draw(*prg, w);
    Check_Pen(pic);
    if (route.ListCount() > 0) {
        planner::map::Choose_Point(*prg, w, route.List(0));
        Check_Pen(pic);
        planner::map::OutMap_ZoomOut(*prg, w, 0);
        Check_Pen(pic);
    }
    s.check_contained();
    return 0;
}

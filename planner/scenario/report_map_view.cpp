// The report window's map handlers: the route map drawn in picMAP from the window's route list,
// overlay list and layer keys, its zoom steps and the choice of its centre in the route list.
#include "planner/scenario/frm_report.h"
#include "planner/scenario/map/report_map.h"

namespace planner {

namespace {

// Tool-bar positions of the layer keys.
constexpr int kKeyApt = 5, kKeyVor = 6, kKeyNdb = 7, kKeyWpt = 8, kKeyGrid = 9;

map::Map_Controls Map_Of(Frm_REPORT& w) {
    map::Map_Controls m;
    m.picMAP = &w.picMAP;
    m.Lbl_Zoom = &w.Lbl_Zoom;
    m.LstMAP = &w.LstMAP;
    m.Lst_EROMAP = &w.Lst_EROMAP;
    m.airports = w.map_airports;
    const ui::ToolBar& tb = w.Toolbar1;
    m.layers = {tb.ButtonValue(kKeyApt), tb.ButtonValue(kKeyVor), tb.ButtonValue(kKeyNdb),
                tb.ButtonValue(kKeyWpt), tb.ButtonValue(kKeyGrid)};
    m.map_view = w.Map_View();
    return m;
}

} // namespace

void Frm_REPORT::Map_Draw() {
    map::OutMap_Draw(prg_, Map_Of(*this));
}

void Frm_REPORT::Zoom(bool in, int shift) {
    if (in)
        map::OutMap_ZoomIn(prg_, Map_Of(*this), shift);
    else
        map::OutMap_ZoomOut(prg_, Map_Of(*this), shift);
}

void Frm_REPORT::LstMAP_Click() {
    const int row = LstMAP.ListIndex();
    if (row < 0) return;
    Show_Map();
    map::Choose_Point(prg_, Map_Of(*this), LstMAP.List(row));
}

} // namespace planner

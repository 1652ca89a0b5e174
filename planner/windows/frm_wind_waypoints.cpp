// The waypoint layout of the upper-wind editor: a waypoint row chosen into the input panel, its
// grid point written and every row of that grid point updated, and LIST DONE.
#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "planner/data/waypoint_winds.h"
#include "planner/windows/frm_wind.h"
#include "platform/ui/host.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace planner {

void frm_Wind::Lst_WPT_Click() {
    const int i = Lst_WPT.ListIndex();
    if (i < 0) return;
    const std::string row = Lst_WPT.List(i);
    if (shared::Cols(row, 36, 38).find_first_not_of(' ') == std::string_view::npos) return;
    double lat = shared::Cols_Val(row, 36, 37);
    if (shared::Cols(row, 38, 38) == "S") lat = -lat;
    double lon = shared::Cols_Val(row, 40, 42);
    if (shared::Cols(row, 43, 43) == "W") lon = -lon;
    const int lat_idx = static_cast<int>(shared::Round_Even((90 - lat) / grid_step_));
    const int lon_idx = static_cast<int>(shared::Round_Even((180 - lon) / grid_step_));
    // A grid point the lists do not hold selects nothing and changes no input field.
    if (lat_idx < 0 || lat_idx >= Lst_LAT.ListCount() || lon_idx < 0 ||
        lon_idx >= Lst_LON.ListCount())
        return;
    Lst_LAT.ListIndex(lat_idx);
    Lst_LON.ListIndex(lon_idx);
    const double level = shared::Cols_Val(row, 45, 47);
    for (int k = 0; k < Lst_ALVL.ListCount(); ++k)
        if (shared::Cols_Val(Lst_ALVL.List(k), 1, 3) == level) {
            Lst_ALVL.ListIndex(k);
            break;
        }
    Lbl_Grid.Caption(std::string(shared::Cols(row, 36, 47)));
    if (shared::Cols(row, 50, 61).find_first_not_of(' ') != std::string_view::npos) {
        Lbl_TB.Caption(std::string(shared::Cols(row, 50, 51)));
        Lbl_DAT.Caption(std::string(shared::Cols(row, 52, 61)));
    }
    const std::string dat = Lbl_DAT.Caption();
    Txt_WDIR.Text(std::string(shared::Cols(dat, 1, 3)));
    Txt_KTS.Text(std::string(shared::Cols(dat, 4, 6)));
    Chk_TMP_min.Value(shared::Cols(dat, 7, 7) == "-" ? ui::vbChecked : ui::vbUnchecked);
    Txt_DEG.Text(std::string(shared::Cols(dat, 8, 10)));
}

void frm_Wind::Waypoint_OK() {
    // An empty list has no row to take the values from.
    if (Lst_WPT.ListCount() == 0) return;
    if (Lst_WPT.ListIndex() < 0) Lst_WPT.ListIndex(0);
    const std::string key(shared::Cols(Lst_WPT.List(Lst_WPT.ListIndex()), 36, 47));
    // A row without a position has no grid point, and its wind would go to no place.
    if (shared::Cols(key, 1, 3).find_first_not_of(' ') == std::string_view::npos) return;
    if (!Write_Selected()) return;
    for (int i = 0; i < Lst_WPT.ListCount(); ++i) {
        std::string row = Lst_WPT.List(i);
        if (shared::Cols(row, 36, 47) != key) continue;
        shared::Put_Cols(row, 52, 61, Lbl_DAT.Caption());
        shared::Put_Cols(row, 50, 51, Lbl_TB.Caption());
        Lst_WPT.List(i, row);
    }
    MDL_FMAN& f = prg_.fman;
    if (f.wind_edit == 1) {
        host().MsgBox("Wind Values changed : Recalc this Flight when Winds proceeded !    ",
                      ui::vbOKOnly | ui::vbExclamation, "UPPER WIND DATA BASE:");
        f.wind_edit = 2;
    }
    Focus(Lst_WPT);
}

void frm_Wind::Cmd_EXIT_Click() {
    if (Pic_WPT.Visible()) Copy_Waypoint_Winds(Lst_WPT, prg_.frm_dbg());
    Hide();
}

} // namespace planner

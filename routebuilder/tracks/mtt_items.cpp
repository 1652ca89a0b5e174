#include "routebuilder/tracks/mtt_items.h"

#include "routebuilder/core/distance.h"
#include "routebuilder/core/mdl_rout.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace routebuilder::tracks {

std::string block_at(std::string_view line, int first) {
    return shared::Fit(shared::Cols(line, first, first + 21), 22);
}

double leg_distance(MDL_ROUT& s, const std::string& from, const std::string& to) {
    Get_Dist(s, from + to);
    return s.dist_nm;
}

std::string waypoint_of(const MDL_ROUT& s, std::string_view item) {
    return item.size() > s.mtt_prefix ? std::string(item.substr(s.mtt_prefix)) : std::string();
}

double last_field(const ui::ListBox& list, int first, int last) {
    if (list.ListCount() == 0) return 0;
    return shared::Val(shared::Cols(list.List(list.ListCount() - 1), first, last));
}

void copy_list(const ui::ListBox& from, ui::ListBox& to) {
    to.Clear();
    for (int i = 0; i < from.ListCount(); ++i) to.AddItem(from.List(i));
}

} // namespace routebuilder::tracks

#include "planner/data/calc_row.h"

#include "platform/ui/list_control.h"

namespace planner {

std::string Calc_Row(std::string_view route_record, int rte_ofs) {
    if (rte_ofs < 0) rte_ofs = 0;
    const std::size_t split = kRecordSplit - 1; // record columns 1-49
    std::string row(route_record.substr(0, split));
    if (row.size() < split) row.append(split - row.size(), ' ');
    row.append(static_cast<std::size_t>(rte_ofs), ' ');
    if (route_record.size() > split) row.append(route_record.substr(split));
    // The loader copies the leg distance into the ESAD field, which lies in the inserted
    // columns and so is always there to write into.
    put(row, calc::Esad, get(row, calc::LegDist));
    return row;
}

std::string Reserved_Row(int rte_ofs) {
    return std::string(static_cast<std::size_t>(rte_ofs < 0 ? 0 : rte_ofs) + kReservedRowBase, ' ');
}

void Fill_Calc_Table(ui::ListBox& table, const std::vector<std::string>& route_records,
                     int rte_ofs) {
    table.Clear();
    for (const std::string& rec : route_records) table.AddItem(Calc_Row(rec, rte_ofs));
    table.AddItem(Reserved_Row(rte_ofs));
    table.AddItem(Reserved_Row(rte_ofs));
}

int Route_Points(const ui::ListBox& table) {
    const int n = table.ListCount() - 2;
    return n < 0 ? 0 : n;
}

} // namespace planner

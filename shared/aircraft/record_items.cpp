#include "shared/aircraft/record_items.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

std::string Item_Text(std::string_view record, const ItemDefinition& item) {
    if (!Item_Storable(record, item)) return {};
    return std::string(shared::Trim(shared::Cols(record, item.start, item.last())));
}

bool Item_Storable(std::string_view record, const ItemDefinition& item) {
    // The record's last character is its end mark "<", which no item may reach.
    return item.start >= 1 && item.length >= 1 &&
           static_cast<std::size_t>(item.last()) < record.size();
}

bool Put_Item(std::string& record, const ItemDefinition& item, std::string_view value) {
    if (!Item_Storable(record, item)) return false;
    shared::Put_Cols(record, item.start, item.last(),
                     shared::Fit(value, static_cast<std::size_t>(item.length)));
    return true;
}

} // namespace aircraft

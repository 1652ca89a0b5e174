#include "shared/aircraft/record_items.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

std::string Item_Text(std::string_view record, const ItemDefinition& item) {
    if (!Item_Storable(record, item)) return {};
    return std::string(shared::Trim(shared::Cols(record, item.start, item.last())));
}

bool Item_Storable(std::string_view record, const ItemDefinition& item) {
    // The end mark "<" after the last item is no item's to overwrite; a record that lacks it
    // (written elsewhere) has its items up to its last character.
    const std::size_t end = record.size() - (!record.empty() && record.back() == '<' ? 1 : 0);
    return item.start >= 1 && item.length >= 1 && static_cast<std::size_t>(item.last()) <= end;
}

bool Put_Item(std::string& record, const ItemDefinition& item, std::string_view value) {
    if (!Item_Storable(record, item)) return false;
    shared::Put_Cols(record, item.start, item.last(),
                     shared::Fit(value, static_cast<std::size_t>(item.length)));
    return true;
}

} // namespace aircraft

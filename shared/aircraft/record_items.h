// The items of a record as the dictionary places them: reading an item's columns and writing a
// value over them. A write changes only the item's own columns and never lengthens the record.
#pragma once

#include <string>
#include <string_view>

#include "shared/aircraft/record_dictionary.h"

namespace aircraft {

// True when the item's columns lie inside the record, before its end mark.
bool Item_Storable(std::string_view record, const ItemDefinition& item);

// The item's columns without surrounding blanks; empty when the item cannot be stored.
std::string Item_Text(std::string_view record, const ItemDefinition& item);

// Blanks the item's columns and writes `value` from its start column, as far as the item and
// the record reach. False (record unchanged) when the item cannot be stored.
bool Put_Item(std::string& record, const ItemDefinition& item, std::string_view value);

} // namespace aircraft

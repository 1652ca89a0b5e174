// The value an item editor writes, formed from the typed text by the item's type letter: "V" a
// whole number zero-padded to the item's length, "W" a number with two decimals, "F" a file name
// and any other letter a text, both upper-cased.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aircraft_editor {

// A "V" or "W" value; none when its form needs more characters than the item holds, since a
// cut number would be a different figure.
std::optional<std::string> Number_Value(std::string_view typed, char type, int length);

// A text or file name item: upper case, cut to the item's columns.
std::string Text_Value(std::string_view typed, int length);

} // namespace aircraft_editor

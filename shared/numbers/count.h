// Counts and other whole numbers read from files and boxes: as integers, in a stated range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shared {

// A whole number written as digits, with blanks or tabs around it and an optional sign: the
// value when it lies within [least, most], nothing for anything else (a fraction, an exponent,
// junk, an empty text, a value out of range). Never goes through a double, so no text can
// give a value that a cast would turn into something undefined.
std::optional<std::int64_t> Val_Whole(std::string_view text, std::int64_t least, std::int64_t most);

// A count of records: 0 up to `most`.
std::optional<int> Val_Count(std::string_view text, int most);

} // namespace shared

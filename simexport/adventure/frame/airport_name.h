// The name of an airport record as the adventure names the airport.
#pragma once

#include <string>
#include <string_view>

namespace simexport {

// Columns 21-49 without trailing blanks.
std::string Record_Name(std::string_view record);

} // namespace simexport

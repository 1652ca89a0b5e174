// The current UTC from the data-request library.
#pragma once

#include "shared/time/dates.h"

namespace platform::request {
class Library;
}

namespace shared {

// Whole seconds since 1970-01-01 00:00 UTC, 64-bit.
UtcSeconds Get_UTC_Sec(const platform::request::Library& library);

} // namespace shared

/*
 * Passes on the data-request library's own UTC second count, unconverted.
 */
#include "shared/time/utc_clock.h"

#include "platform/request/library.h"

namespace shared {

UtcSeconds Get_UTC_Sec(const platform::request::Library& library) {
    return library.utc_seconds();
}

} // namespace shared

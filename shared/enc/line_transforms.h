// The line transforms of encoded files as every program calls them: a line passes through the
// transform when its flag is -1 and comes back unchanged otherwise. The same call serves for
// reading (a stored line becomes plain) and for writing (a plain line becomes its stored form).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// The navigation-data transform: records of the navigation database, the mailer's password.
std::string ENCD(std::string_view bs, std::int16_t ste);

// The file transform: the suite's own files. `c` is a count (the segment-file writer passes
// list counts, every reader 0); the transform receives ENCOUT_Mode(c).
std::string ENCOUT(std::string_view bs, std::int16_t c, std::int16_t ste);

// The mode handed to the file transform: c - 1 when c is above 0, else 0.
inline int ENCOUT_Mode(std::int16_t c) {
    return c > 0 ? c - 1 : 0;
}

} // namespace shared

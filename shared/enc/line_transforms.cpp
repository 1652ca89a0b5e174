/*
 * Both functions let only the flag kEncoded (-1) through to a platform transform; with other
 * values the caller gets a plain copy.
 */
#include "shared/enc/line_transforms.h"

#include "platform/request/transforms.h"
#include "shared/enc/is_enc.h"

namespace shared {

std::string ENCD(std::string_view bs, std::int16_t ste) {
    if (ste != kEncoded) return std::string(bs);
    return platform::request::navdata_transform(bs);
}

std::string ENCOUT(std::string_view bs, std::int16_t c, std::int16_t ste) {
    if (ste != kEncoded) return std::string(bs);
    // A count of 3 gives mode 2, while 0 and 1 both give mode 0.
    return platform::request::file_transform(bs, ENCOUT_Mode(c));
}

} // namespace shared

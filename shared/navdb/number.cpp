/*
 * Reads a field's leading number and drops its fraction toward zero, so -3.7 becomes -3.
 */
#include "shared/navdb/number.h"

#include "shared/numbers/val.h"

#include <cmath>

namespace shared::navdb {

std::int64_t read_whole(std::string_view text) {
    const double v = shared::Val(text);
    // The negated test also catches NaN, and keeps the cast within range.
    if (!(std::fabs(v) < 9e15)) return 0;
    return static_cast<std::int64_t>(std::trunc(v));
}

} // namespace shared::navdb

/*
 * Puts typed runway and route texts into one fixed form; both functions start from Trimmed_Upper,
 * so letter case and outer blanks never matter.
 */
#include "simexport/app/panel_boxes.h"

#include "platform/text/compare.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/trim.h"

namespace simexport {

namespace {

std::string Trimmed_Upper(std::string_view typed) {
    return std::string(shared::Trim(platform::text::to_upper(typed)));
}

} // namespace

std::string Runway_Text(std::string_view typed) {
    const std::string text = Trimmed_Upper(typed);
    const double n = shared::Plain_Val(text);
    if (!(n > 0 && n <= 36)) return {};
    std::string out = shared::Format(n, "00");
    // Only a text whose number was in range gets here; "27 l" gives "27L".
    const char side = text.back();
    if (side == 'L' || side == 'C' || side == 'R') out += side;
    return out;
}

Via_To Split_Via(std::string_view typed) {
    Via_To v;
    v.box = Trimmed_Upper(typed);
    const std::size_t slash = v.box.find('/');
    if (slash == std::string::npos) {
        v.via = v.box;
        return v;
    }
    // A view into v.box, cut at the first slash only: "a/b/c" gives via "A" and to "B/C".
    const std::string_view box = v.box;
    v.via = std::string(shared::Trim(box.substr(0, slash)));
    v.to = std::string(shared::Trim(box.substr(slash + 1)));
    return v;
}

} // namespace simexport

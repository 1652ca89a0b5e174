/*
 * Turns a template line into a header and 1-based token columns, where row values can be written.
 */
#include "planner/output/row_template.h"

#include <algorithm>

#include "planner/output/field_placeholders.h"
#include "shared/text/columns.h"

namespace planner {

std::string Template_Header(std::string_view tmpl, int last) {
    // Without the clamp, a last of 0 would ask for -1 characters.
    std::string h(shared::Mid(tmpl, 2, std::max(0, last - 1)));
    std::replace(h.begin(), h.end(), '*', ' ');
    return h;
}

int Token_Column(std::string_view tmpl, std::string_view token) {
    const auto at = tmpl.find(token);
    // A match at offset 0 gives 1, which keeps 0 free for an absent token.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void Put_Value(std::string& row, int col, int width, std::string_view value) {
    Put_Field(row, col, Fill::Blanked, width, value);
}

} // namespace planner

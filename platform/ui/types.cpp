/*
 * Converts answers to names and back through one table, and looks up palette colours.
 */
#include "platform/ui/types.h"

#include <array>

namespace ui {

namespace {
// The index is the Answer value, so the order must follow that enum; 0 is no answer and stays
// blank.
constexpr std::array<const char*, 8> answer_names = {"",      "OK",     "Cancel", "Abort",
                                                     "Retry", "Ignore", "Yes",    "No"};
}

const char* answer_name(int answer) {
    if (answer < 1 || answer >= static_cast<int>(answer_names.size())) return "?";
    return answer_names[static_cast<std::size_t>(answer)];
}

int answer_from_name(const std::string& name) {
    // Starting at 1 makes an empty name unknown. Case matters.
    for (std::size_t i = 1; i < answer_names.size(); ++i)
        if (name == answer_names[i]) return static_cast<int>(i);
    return 0;
}

Color QBColor(int index) {
    static constexpr std::array<Color, 16> palette = {
        RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
    // Only the low four bits count: 16 wraps to 0 and -1 gives 15, white.
    return palette[static_cast<std::size_t>(index & 15)];
}

} // namespace ui

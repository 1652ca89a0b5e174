#include "simexport/freq_text.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

namespace simexport {

std::string FREQOUT(double f) {
    std::string text = shared::Format(f, "000.000");
    // The point stands in fourth place also where the formatter would write a comma.
    if (text.size() > 3) text[3] = '.';
    return text;
}

void CheckFreq(std::string& text) {
    const double f = shared::Val(text);
    text = f >= 118 && f < 136 ? FREQOUT(f) : std::string();
}

} // namespace simexport

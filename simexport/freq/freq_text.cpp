#include "simexport/freq/freq_text.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

namespace simexport {

// The suite's one formatter writes "." whatever the locale, so the point needs no forcing.
std::string FREQOUT(double f) {
    return shared::Format(f, "000.000");
}

void CheckFreq(std::string& text) {
    const double f = shared::Plain_Val(text);
    text = f >= 118 && f < 136 ? FREQOUT(f) : std::string();
}

} // namespace simexport

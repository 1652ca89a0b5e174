/*
 * Turns two control settings into point sizes, each kept when it lies in its own range and
 * otherwise replaced by its default.
 */
#include "plotter/chart/map_font_sizes.h"

#include "plotter/control_store.h"
#include "plotter/text_numbers.h"

namespace plotter {

int MapFontVideoSize(ControlStore& control) {
    const int points = TextToInteger(control.CtlLookup("MapFontVideoSize"));
    return points >= 1 && points <= 71 ? points : 7;
}

int MapFontPrinterSize(ControlStore& control) {
    const int points = TextToInteger(control.CtlLookup("MapFontPrinterSize"));
    return points >= 1 && points <= 72 ? points : 6;
}

} // namespace plotter

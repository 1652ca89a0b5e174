// The map fonts' sizes in points from the control file: a whole number of 1 to 71 on the
// screen (else 7), of 1 to 72 on paper (else 6).
#pragma once

namespace plotter {

class ControlStore;

int MapFontVideoSize(ControlStore& control);
int MapFontPrinterSize(ControlStore& control);

} // namespace plotter

// The two rounding rules: halves to even inside calculations, halves away from zero in text.
#pragma once

namespace shared {

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Used for minutes, levels, record numbers and whole degrees inside the calculations.
double Round_Even(double x);

// Rounds to `decimals` places on the value's decimal form (15 significant digits), an exact half
// going away from zero: 2.675 to 2 places gives 2.68 although its binary value lies just below.
// This is the rule of text made by format patterns.
double Round_Away(double x, int decimals);

} // namespace shared

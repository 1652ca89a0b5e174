// The decimal form of a binary value, rounded for display: shared by the rounding and format rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shared {

// A value as decimal digits with a fixed number of fraction digits.
struct FixedDigits {
    bool negative = false; // false whenever every digit is zero
    std::string int_part;  // at least one digit, no leading zeros ("0" for zero)
    std::string frac_part; // exactly the requested number of digits
};

// Takes the value to 15 significant digits (so 2.675 reads as 2.675, not 2.67499999...), then
// rounds it to `decimals` fraction digits with an exact half going away from zero. A value that
// is not finite gives zero.
//
// Values of the sizes the suite writes (below 10^9 in units of the last decimal, up to 6
// decimals) that lie clearly off a half are done in integer arithmetic, with the same result;
// the rest go the general way.
FixedDigits To_Fixed(double value, int decimals);

// The quick way of To_Fixed alone: |value| rounded to whole units of the last decimal, or
// nothing when the value must go the general way.
std::optional<std::uint64_t> Quick_Fixed_Units(double value, int decimals);

// The general way for any value: through the 15-digit decimal form.
FixedDigits To_Fixed_General(double value, int decimals);

// The whole number that To_Fixed(value, 0) writes for the size of `value`, as a number: what
// reading Format(|value|, "000") back would give, without the text.
double Whole_Digits(double value);

} // namespace shared

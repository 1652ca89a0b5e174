#include "shared/numbers/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace shared {

namespace {

// Adds one unit in the last place of a digit string; returns false when it carried out of it.
bool increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

} // namespace

FixedDigits To_Fixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    FixedDigits out;
    if (!std::isfinite(value) || value == 0.0) {
        out.int_part.assign(1, '0');
        out.frac_part.assign(static_cast<std::size_t>(decimals), '0');
        return out;
    }
    // d.dddddddddddddde+XX: 15 significant digits, correctly rounded from the binary value.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits.push_back(*p);
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    const int int_digits = exp10 + 1; // digits before the point (0 or less: leading zeros after it)

    std::string all;
    std::size_t intlen = 0;
    if (int_digits > 0) {
        all = digits;
        intlen = static_cast<std::size_t>(int_digits);
    } else {
        all.assign(static_cast<std::size_t>(-int_digits), '0');
        all += digits;
    }
    const std::size_t keep = intlen + static_cast<std::size_t>(decimals);
    if (all.size() < keep + 1) all.append(keep + 1 - all.size(), '0');
    const char dropped = all[keep];
    std::string kept = all.substr(0, keep);
    if (dropped >= '5' && !increment(kept)) {
        kept.insert(kept.begin(), '1');
        ++intlen;
    }
    std::string ip = kept.substr(0, intlen);
    const auto nz = ip.find_first_not_of('0');
    out.int_part = nz == std::string::npos ? "0" : ip.substr(nz);
    out.frac_part = kept.substr(intlen);
    const bool zero =
        out.int_part == "0" && out.frac_part.find_first_not_of('0') == std::string::npos;
    out.negative = value < 0 && !zero;
    return out;
}

} // namespace shared

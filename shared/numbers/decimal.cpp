#include "shared/numbers/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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

constexpr int kQuickDecimals = 6;
constexpr double kPow10[kQuickDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
constexpr std::uint64_t kPow10Int[kQuickDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Scaled to units of the last decimal, a value below 10^9 moves by less than 10^-5 units when
// taken to 15 significant digits (and by far less when scaled in binary), so one that lies more
// than 10^-4 units off a half rounds to the same whole number either way.
constexpr double kQuickLimit = 1e9;
constexpr double kHalfMargin = 1e-4;

void put_digits(std::string& out, std::uint64_t n, std::size_t width) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    const std::size_t len = static_cast<std::size_t>(res.ptr - buf);
    out.clear();
    if (len < width) out.append(width - len, '0');
    out.append(buf, len);
}

} // namespace

std::optional<std::uint64_t> Quick_Fixed_Units(double value, int decimals) {
    if (decimals < 0 || decimals > kQuickDecimals || !std::isfinite(value) || value == 0.0)
        return std::nullopt;
    const double scaled = std::fabs(value) * kPow10[decimals];
    if (!(scaled < kQuickLimit)) return std::nullopt;
    const double whole = std::floor(scaled);
    const double frac = scaled - whole;
    if (!(std::fabs(frac - 0.5) > kHalfMargin)) return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
}

FixedDigits To_Fixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    const std::optional<std::uint64_t> units = Quick_Fixed_Units(value, decimals);
    if (!units) return To_Fixed_General(value, decimals);
    const std::uint64_t n = *units;
    const std::uint64_t unit = kPow10Int[decimals];
    FixedDigits out;
    put_digits(out.int_part, n / unit, 1);
    if (decimals > 0) put_digits(out.frac_part, n % unit, static_cast<std::size_t>(decimals));
    out.negative = value < 0 && n != 0;
    return out;
}

double Whole_Digits(double value) {
    const double size = std::fabs(value);
    if (std::isfinite(value) && size < kQuickLimit) {
        const double whole = std::floor(size);
        const double frac = size - whole;
        if (std::fabs(frac - 0.5) > kHalfMargin) return whole + (frac > 0.5 ? 1 : 0);
    }
    return std::strtod(To_Fixed_General(value, 0).int_part.c_str(), nullptr);
}

FixedDigits To_Fixed_General(double value, int decimals) {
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

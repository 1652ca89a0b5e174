#include "planner/engine/passes/row_numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "shared/numbers/decimal.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

constexpr int kMostZeros = 8;

// The text of Format(value, "0...0") with `zeros` zeros, when it is plain digits: a value that
// rounds to whole units the quick way and is not below zero. Written before `end`; returns
// where it starts, or null for a value that goes Format's general way.
char* Zeros_Text(char* end, double value, int zeros) {
    if (value < 0 || zeros < 1 || zeros > kMostZeros) return nullptr;
    const std::optional<std::uint64_t> units = shared::Quick_Fixed_Units(value, 0);
    if (!units) return nullptr;
    char* p = end;
    for (std::uint64_t n = *units; n != 0; n /= 10) *--p = static_cast<char>('0' + n % 10);
    while (end - p < zeros) *--p = '0';
    return p;
}

} // namespace

void Put_Zeros(std::string& row, Field field, double value, int zeros) {
    char buf[32];
    char* const end = buf + sizeof buf;
    if (const char* p = Zeros_Text(end, value, zeros)) {
        put(row, field, std::string_view(p, static_cast<std::size_t>(end - p)));
        return;
    }
    put(row, field, shared::Format(value, std::string(static_cast<std::size_t>(zeros), '0')));
}

void Put_HHMM(std::string& row, Field field, double& minutes) {
    // The steps of Min_HHMM: to whole minutes, into the day, then hours and minutes, "00" each.
    double m = shared::Round_Even(minutes);
    if (!std::isfinite(m)) m = 0.0;
    if (m > 1440.0)
        m -= 1440.0;
    else if (m < 0.0)
        m += 1440.0;
    if (m == 0.0) m = 0.0;
    if (m < 0.0) {
        put(row, field, shared::Min_HHMM(minutes));
        return;
    }
    minutes = m;
    const double hours = std::floor(m / 60.0);
    const double mins = m - 60.0 * hours;
    char h_buf[32], m_buf[32];
    char* const h_end = h_buf + sizeof h_buf;
    char* const m_end = m_buf + sizeof m_buf;
    const char* h = Zeros_Text(h_end, hours, 2);
    const char* n = Zeros_Text(m_end, mins, 2);
    if (!h || !n) {
        put(row, field, shared::Format(hours, "00") + "." + shared::Format(mins, "00"));
        return;
    }
    char text[80];
    std::size_t len = 0;
    for (const char* c = h; c != h_end; ++c) text[len++] = *c;
    text[len++] = '.';
    for (const char* c = n; c != m_end; ++c) text[len++] = *c;
    put(row, field, std::string_view(text, len));
}

} // namespace planner

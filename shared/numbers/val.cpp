#include "shared/numbers/val.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace shared {

namespace {

bool is_skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the text, skipping blanks wherever they stand, and hands out the next significant byte.
class Cursor {
public:
    explicit Cursor(std::string_view t) : text_(t) {}
    char peek() {
        while (pos_ < text_.size() && is_skipped(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void next() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

double Val_General(std::string_view text) {
    Cursor cur(text);
    std::string buf;
    char c = cur.peek();
    if (c == '+' || c == '-') {
        if (c == '-') buf.push_back('-');
        cur.next();
    }
    bool digits = false;
    while (is_digit(c = cur.peek())) {
        buf.push_back(c);
        digits = true;
        cur.next();
    }
    if (c == '.') {
        buf.push_back('.');
        cur.next();
        while (is_digit(c = cur.peek())) {
            buf.push_back(c);
            digits = true;
            cur.next();
        }
    }
    if (!digits) return 0.0;
    c = cur.peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        cur.next();
        std::string exp = "e";
        char s = cur.peek();
        if (s == '+' || s == '-') {
            exp.push_back(s);
            cur.next();
        }
        bool exp_digits = false;
        while (is_digit(c = cur.peek())) {
            exp.push_back(c);
            exp_digits = true;
            cur.next();
        }
        if (exp_digits) buf += exp;
    }
    double value = 0.0;
    const char* first = buf.data();
    if (*first == '-') ++first; // from_chars takes no plus and we add the sign ourselves
    auto [ptr, ec] = std::from_chars(first, buf.data() + buf.size(), value);
    (void)ptr;
    if (ec != std::errc()) return 0.0;
    if (value == 0.0) return 0.0; // no negative zero
    return buf[0] == '-' ? -value : value;
}

namespace {

constexpr int kQuickDigits = 15;
constexpr double kDigitPow10[kQuickDigits + 1] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

// Columns of the tables hold a few digits: up to 15 digits without an exponent make a whole
// number and a power of ten that are both exact, and their quotient is the nearest double to
// the text, as the general reading gives it.
double Val(std::string_view text) {
    // One look at each byte: blanks may stand anywhere, as in the general reading.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && is_skipped(*p)) ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t whole = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; p != end; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (d < 10) {
            whole = whole * 10 + d;
            decimals += point ? 1 : 0;
            if (++digits > kQuickDigits) return Val_General(text);
        } else if (*p == '.' && !point) {
            point = true;
        } else if (!is_skipped(*p)) {
            break;
        }
    }
    if (digits == 0) return 0.0;
    if (p != end && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd')) return Val_General(text);
    if (whole == 0) return 0.0;
    const double value = static_cast<double>(whole) / kDigitPow10[decimals];
    return negative ? -value : value;
}

double Plain_Val(std::string_view text) {
    // The number's own characters, then the suite's reading of them, which finds no exponent.
    Cursor cur(text);
    std::string buf;
    char c = cur.peek();
    if (c == '+' || c == '-') {
        buf.push_back(c);
        cur.next();
    }
    bool point = false;
    while (is_digit(c = cur.peek()) || (c == '.' && !point)) {
        point = point || c == '.';
        buf.push_back(c);
        cur.next();
    }
    return Val(buf);
}

} // namespace shared

#include "platform/request/transforms.h"

#include <array>

namespace platform::request {
namespace {

using Table = std::array<unsigned char, 256>;

// Builds a byte involution: printable characters pair with high codes through an odd multiplier
// (a bijection modulo 128), the remaining control codes pair with the remaining high codes, and
// the high codes left over pair among themselves. NUL, LF, CR and 26 stay as they are.
constexpr Table make_table(unsigned mul, unsigned add, unsigned shift) {
    Table t{};
    std::array<bool, 256> used{};
    for (unsigned i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (unsigned fixed : {0u, 10u, 13u, 26u}) used[fixed] = true;
    for (unsigned p = 32; p <= 126; ++p) {
        const unsigned h = 128 + ((p - 32) * mul + add) % 128;
        t[p] = static_cast<unsigned char>(h);
        t[h] = static_cast<unsigned char>(p);
        used[p] = used[h] = true;
    }
    std::array<unsigned, 33> high{};
    unsigned nh = 0;
    for (unsigned h = 128; h < 256; ++h)
        if (!used[h]) high[nh++] = h;
    std::array<bool, 33> taken{};
    unsigned k = 0;
    for (unsigned c = 1; c < 128; ++c) {
        if (used[c]) continue;
        const unsigned idx = (k * 7 + shift) % nh; // 7 is prime to 33: distinct for k < 33
        ++k;
        t[c] = static_cast<unsigned char>(high[idx]);
        t[high[idx]] = static_cast<unsigned char>(c);
        used[c] = true;
        taken[idx] = true;
    }
    unsigned first = 256;
    for (unsigned i = 0; i < nh; ++i) {
        if (taken[i]) continue;
        if (first == 256) {
            first = high[i];
        } else {
            t[first] = static_cast<unsigned char>(high[i]);
            t[high[i]] = static_cast<unsigned char>(first);
            first = 256;
        }
    }
    return t;
}

constexpr Table kNavdata = make_table(37, 73, 5);
constexpr Table kFile = make_table(89, 19, 17);

constexpr bool is_involution(const Table& t) {
    for (unsigned i = 0; i < 256; ++i)
        if (t[t[i]] != i) return false;
    return true;
}
static_assert(is_involution(kNavdata) && is_involution(kFile));

void apply(const Table& t, std::string& line) {
    for (char& c : line) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
}

} // namespace

void navdata_transform_in_place(std::string& line) {
    apply(kNavdata, line);
}

std::string navdata_transform(std::string_view line) {
    std::string out(line);
    apply(kNavdata, out);
    return out;
}

void file_transform_in_place(std::string& line, int /*mode*/) {
    apply(kFile, line);
}

std::string file_transform(std::string_view line, int /*mode*/) {
    std::string out(line);
    apply(kFile, out);
    return out;
}

unsigned char navdata_byte(unsigned char c) {
    return kNavdata[c];
}
unsigned char file_byte(unsigned char c) {
    return kFile[c];
}

} // namespace platform::request

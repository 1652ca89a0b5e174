/*
 * Converts text between single bytes and Qt strings, one character at a time. Both directions
 * share one table of 32 entries, read by index one way and searched the other way.
 */
#include "platform/qt/cp1252.h"

#include <QList>
#include <array>

namespace qtui {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t to_unicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return static_cast<char16_t>(b);
}

char from_unicode(char32_t c) {
    // U+0080 is in neither range nor in the table, so it ends as '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString from_cp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) out.append(QChar(to_unicode(static_cast<unsigned char>(ch))));
    return out;
}

std::string to_cp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // UCS-4 keeps a character made of two UTF-16 surrogates whole, so it gives one '?' and not
    // two.
    for (char32_t c : text.toUcs4()) out.push_back(from_unicode(c));
    return out;
}

} // namespace qtui

// Windows-1252 <-> Unicode at the Qt boundary: the suite keeps text as single bytes, Qt wants
// QString. Nothing outside the Qt backend converts.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qtui {

// Every byte maps to one character; the five bytes the code page leaves unassigned map to the C1
// control of the same value, so that any byte string survives a round trip.
QString from_cp1252(std::string_view bytes);

// Characters the code page cannot hold become '?'.
std::string to_cp1252(const QString& text);

} // namespace qtui

// The line transform of the aircraft data set: every line of an encoded aircraft or performance
// file passes the file transform (count 0) when read and again when written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aircraft {

// A file is encoded when the first character of its first line has a code of 128 or more.
bool Is_Encoded_First_Line(std::string_view first_line);

// The line through the file transform when `encoded`, else unchanged. The transform is its own
// inverse, so this serves reading and writing alike.
std::string Code_Line(std::string_view line, bool encoded);

// Every line through Code_Line.
std::vector<std::string> Code_Lines(const std::vector<std::string>& lines, bool encoded);

} // namespace aircraft

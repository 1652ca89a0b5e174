// File names made from flight data (the short plan's first line, a flight's texts): one rule
// for every name the suite derives, so such a name always stays inside the folder it is meant for.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// The text with every character that cannot stand in a file name or could leave its folder
// ("\", "/", ":", "*", "?", '"', "<", ">", "|" and control characters) made "_"; a name made
// only of dots (".", "..") becomes as many "_". Other bytes, blanks included, stay.
std::string Clean_File_Name(std::string_view text);

// The stem of a segment or output file name: the first seven characters of the short plan's
// first line (fewer when it is shorter), trailing blanks removed, then cleaned. Leading blanks
// stay part of the stem.
std::string Segment_Stem(std::string_view first_line);

} // namespace shared

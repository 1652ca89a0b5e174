// File names made from flight data (the short plan's first line, a flight's texts): one rule
// for every name the suite derives, so such a name always stays inside the folder it is meant for.
#pragma once

#include <optional>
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

// The folder of the segment files under the installation folder.
inline constexpr const char* kSegmentFolder = "Flplan\\Segment\\";

// "STEM_ddd" of a stem (as Segment_Stem gives it) and a day of the year: the part that every
// segment file of that flight and day begins with.
std::string Segment_Prefix(std::string_view stem, int day_of_year);

// The segment file's name in its folder: prefix, "-", the number in three digits, "." and the
// extension (SEQ, RLS, PBR or IFT): "TVA0052_034-005.SEQ".
std::string Segment_File_Name(std::string_view prefix, int number, std::string_view ext);

// The day of the year a segment file's name carries (the "ddd" of "STEM_ddd-nnn.EXT", read from
// the right, so a stem may hold "_" or "-" itself): 1 to 366, or nothing when the name is not of
// that form (a file renamed by hand).
std::optional<int> Segment_Name_Day(std::string_view file_name);

} // namespace shared

// Where the aircraft data set lies in the installation folder, and the list of aircraft.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace aircraft {

// "Aircraft\<id>.AIR": the aircraft file.
std::string Aircraft_File(std::string_view id);
// "Aircraft\<id>": the aircraft folder with the performance files.
std::string Aircraft_Folder(std::string_view id);
// "Aircraft\<id>\<name>": one performance file of the aircraft folder.
std::string Performance_File(std::string_view id, std::string_view name);
// "Aircraft\ACFTED.CFG": the record dictionary.
inline constexpr std::string_view kDictionaryFile = "Aircraft\\ACFTED.CFG";

// The aircraft IDs of an installation: the names in the folder Aircraft that end in ".AIR"
// (exactly these upper-case letters), without the extension, in file-name order.
std::vector<std::string> Aircraft_List(const platform::fs::Installation& inst);

// An aircraft ID that can name a file of the folder Aircraft: a plain name, not empty, at most
// 12 characters. IDs from outside input pass this before they become paths.
bool Is_Usable_ID(std::string_view id);

} // namespace aircraft

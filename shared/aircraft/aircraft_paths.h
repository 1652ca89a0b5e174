// Where the aircraft data set lies in the installation folder, and the list of aircraft.
#pragma once

#include <optional>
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

// The characters an aircraft ID never holds: those that no plain file name holds, and the
// pattern characters, since the main program finds an aircraft file by a pattern of its ID.
inline constexpr std::string_view kIdRefusedCharacters = "\\/:*?";
// A new aircraft ID holds none of the characters that a Windows file name cannot hold, since the
// installation's files must stay valid there (aircraft made before still open).
inline constexpr std::string_view kIdRefusedInNewCharacters = "\\/:*?|<>\"";

// An aircraft ID that can name a file of the folder Aircraft: a plain name, not empty, at most
// 12 characters, none of kIdRefusedCharacters. IDs from outside input pass this before they
// become paths.
bool Is_Usable_ID(std::string_view id);

// The aircraft whose data set a path under the installation folder names ("\Aircraft\<id>.AIR"
// or a file of "\Aircraft\<id>\", letters in any case, as a file is found); none for any other
// path.
std::optional<std::string> Aircraft_Of_Path(std::string_view path);

} // namespace aircraft

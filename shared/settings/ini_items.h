// The settings-file pair of the set-up tool and the simulator export utility: one value of a
// profile file by section and key. GET_INI_ITEM reads through a buffer of 256 characters, so at
// most 255 come back, cut at a NUL; a missing file, section or key gives "0" and a key written
// with an empty value gives the empty text. PUT_INI_ITEM writes KEY=Wert, making the file,
// section or key when missing. Sections and keys match without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/profile/profile.h"

namespace shared::settings {

// `INIFILE` is a suite path: the installation folder followed by "\navdb\navcycle.ini", or a
// path relative to it.
std::string GET_INI_ITEM(const platform::fs::Installation& inst, std::string_view INIFILE,
                         std::string_view SECTION, std::string_view KEY);
// True when the file was written; the callers of the classic pair do not look. A value the file
// already holds leaves the file unwritten.
bool PUT_INI_ITEM(const platform::fs::Installation& inst, std::string_view INIFILE,
                  std::string_view SECTION, std::string_view KEY, std::string_view Wert);
// Several values of one section in order, with one write of the file.
bool PUT_INI_ITEMS(const platform::fs::Installation& inst, std::string_view INIFILE,
                   std::string_view SECTION, const platform::profile::Values& items);

} // namespace shared::settings

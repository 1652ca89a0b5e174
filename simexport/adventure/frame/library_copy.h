// The script libraries: ready-made script lines in "UtLib\NAME<ext>.lib", stored plain or encoded
// line by line, copied into the adventure script whole or with the via and to texts of a taxi
// route put in place of their markers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

// "UtLib\" NAME Lib_Ext ".lib".
std::string Library_File(std::string_view name, std::string_view lib_ext);

// The library's lines, decoded when `lib_encoded` is -1; nothing when the file is missing,
// cannot be read or holds no line (the script would lack what it calls).
std::optional<std::vector<std::string>> Read_Library(const platform::fs::Installation& inst,
                                                     std::string_view name,
                                                     std::string_view lib_ext, int lib_encoded);

// A via text as the script shows it: its first "<" as "<INNER>", else its first ">" as
// "<OUTER>", else unchanged.
std::string Shown_Via(std::string_view via);

// The markers of a copy: the via text V, the to text T, and whether they are in force (when
// not, every line holding "VIA" is left out).
struct Lib_Markers {
    std::string via, to;
    bool in_force = false;
};

// Every line unchanged.
void Copy_Plain(const std::vector<std::string>& lines, Adv_Script& out);
// Every line, with "$VIA", "@1VIA", "@2VIA" and "@0VIA" lines replaced by the via's scroll line
// or voice block.
void Copy_Markers(const std::vector<std::string>& lines, const Lib_Markers& m, Adv_Script& out);

} // namespace simexport

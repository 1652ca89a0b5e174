// The briefing of an FS2000/2 adventure: a short text of the flight, its aircraft, airports,
// runways and the plan's short list, written as "Flplan\FS2K\Tmp.BRF" and copied under the
// adventure's name into the FS2002 and FS2000 adventure folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace simexport {

struct Briefing_Input {
    std::string FLIGHT, ACFT, FLEET, DEPAPT, DESAPT, ALTAPT;
    std::string SRWY, DRWY, ARWY;
    std::vector<std::string> BRF; // Lst_BRF, item 0 first
};

inline constexpr const char* kBriefingTemp = "Flplan\\FS2K\\Tmp.BRF";

std::vector<std::string> Briefing_Lines(const Briefing_Input& in, std::string_view adv_name);

// Writes the briefing, copies it into the folders that are set and deletes the temporary file.
// The file that could not be written, or nothing when all went well.
std::optional<std::string> Write_Briefing(const platform::fs::Installation& inst,
                                          const std::vector<std::string>& lines,
                                          std::string_view adv_name, const std::string& fs2002,
                                          const std::string& fs2000);

} // namespace simexport

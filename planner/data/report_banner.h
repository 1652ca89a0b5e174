// The information-only banner that closes every report text while the outputs are marked so.
#pragma once

#include <string>

namespace planner {

// Seven blanks, then 61 characters: 68 characters each.
inline constexpr const char* kBannerStars =
    "       *************************************************************";
inline constexpr const char* kBannerNotice =
    "       !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!";

// The banner appended to a report text: an empty line, then the three banner lines.
inline void Append_Banner(std::string& text) {
    text += "\r\n";
    for (const char* l : {kBannerStars, kBannerNotice, kBannerStars}) {
        text += l;
        text += "\r\n";
    }
}

} // namespace planner

// The information-only banner that closes every report text while the outputs are marked so.
#pragma once

namespace planner {

// Seven blanks, then 61 characters: 68 characters each.
inline constexpr const char* kBannerStars =
    "       *************************************************************";
inline constexpr const char* kBannerNotice =
    "       !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!";

} // namespace planner

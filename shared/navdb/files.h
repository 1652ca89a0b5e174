// Names of the navigation database files, as suite paths under the installation folder.
#pragma once

#include <string_view>

namespace shared::navdb::files {

// The names below spell this folder out again, so changing it alone moves none of them;
// cycle_folder also writes the prefix itself.
inline constexpr std::string_view Folder = "NAVDB";

// Each doubled backslash is a single character in the name. read_cycle hands such a name to the
// installation object instead of opening it directly.
inline constexpr std::string_view Nav = "NAVDB\\nav.dat";
inline constexpr std::string_view Apt = "NAVDB\\apt.dat";
inline constexpr std::string_view Fir = "NAVDB\\fir.dat";
inline constexpr std::string_view Def = "NAVDB\\def.dat";
inline constexpr std::string_view Awy = "NAVDB\\awy.dat";
inline constexpr std::string_view Rti = "NAVDB\\RTI.dat";
// Letter case differs between entries, as in UNAV.DAT here and unav.ind below, so use the
// constants instead of retyping a name.
inline constexpr std::string_view UserNav = "NAVDB\\UNAV.DAT";
inline constexpr std::string_view UserApt = "NAVDB\\UAPT.DAT";
inline constexpr std::string_view UserAwy = "NAVDB\\UAWY.DAT";
inline constexpr std::string_view UserRti = "NAVDB\\URTI.DAT";
inline constexpr std::string_view Cycle = "NAVDB\\Cycle.inf";

// The index list has no entry for the airport or RTI files.
inline constexpr std::string_view NavInd = "NAVDB\\nav.ind";
inline constexpr std::string_view WptInd = "NAVDB\\wpt.ind";
inline constexpr std::string_view MapInd = "NAVDB\\map.ind";
inline constexpr std::string_view NatInd = "NAVDB\\nat.ind";
inline constexpr std::string_view FirInd = "NAVDB\\fir.ind";
inline constexpr std::string_view DefInd = "NAVDB\\def.ind";
inline constexpr std::string_view AwyInd = "NAVDB\\awy.ind";
inline constexpr std::string_view AwptInd = "NAVDB\\awpt.ind";
inline constexpr std::string_view UserNavInd = "NAVDB\\unav.ind";
inline constexpr std::string_view UserWptInd = "NAVDB\\uwpt.ind";
inline constexpr std::string_view UserMapInd = "NAVDB\\umap.ind";
inline constexpr std::string_view UserAwyInd = "NAVDB\\uawy.ind";
inline constexpr std::string_view UserAwptInd = "NAVDB\\uawpt.ind";

} // namespace shared::navdb::files
